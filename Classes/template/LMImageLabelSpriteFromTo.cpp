#include "template/LMImageLabelSpriteFromTo.h"

#include "template/LMImageLabelSpriteFormated.h"

#include "engine/Log.h"

#include <cmath>
#include <limits>
#include <string>

LMImageLabelSpriteFromTo* LMImageLabelSpriteFromTo::create(float duration, long long from, long long to) {
    return engine::createWithInit<LMImageLabelSpriteFromTo>(duration, from, to);
}

bool LMImageLabelSpriteFromTo::init(float duration, long long from, long long to) {
    return initWithDuration(duration, from, to);
}

bool LMImageLabelSpriteFromTo::initWithDuration(float duration, long long from, long long to) {
    if (!std::isfinite(duration)) {
        engine::log("LMImageLabelSpriteFromTo: duration is not finite");
        return false;
    }
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    from_ = from;
    to_ = to;
    return true;
}

void LMImageLabelSpriteFromTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
}

void LMImageLabelSpriteFromTo::update(float t) {
    auto* label = dynamic_cast<LMImageLabelSpriteFormated*>(target_);
    if (!label) {
        return;
    }
    // The step is taken in single precision (large counts move in rounded steps) and truncated
    // toward zero. The difference of two 64-bit values needs 65 bits, so it and the sum are formed
    // in 128 bits, and a sum that the float rounding carried past the 64-bit range is held at it.
    const float step = static_cast<float>(static_cast<double>(to_) - static_cast<double>(from_)) * t;
    const __int128 sum = static_cast<__int128>(from_) + static_cast<__int128>(std::trunc(step));
    const __int128 high = std::numeric_limits<long long>::max();
    const __int128 low = std::numeric_limits<long long>::min();
    const long long value = static_cast<long long>(sum > high ? high : (sum < low ? low : sum));
    label->displayString(std::to_string(value).c_str());
}

LMImageLabelSpriteFromTo* LMImageLabelSpriteFromTo::reverse() const {
    return create(duration_, to_, from_);
}
