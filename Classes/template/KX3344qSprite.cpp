#include "template/KX3344qSprite.h"

#include "template/KXPromotionButton.h"
#include "template/ZBSpread.h"

#include "engine/core/ActionInterval.h"
#include "engine/services/AudioEngine.h"

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Letters overlap: each takes 0.8 of its width along the row or arc.
constexpr float kLetterStep = 0.8f;
constexpr float kPopScale = 2.f;
constexpr float kPopHalfSeconds = 0.1f;
constexpr float kPopGapSeconds = 0.1f;

} // namespace

KX3344qSprite* KX3344qSprite::create() {
    return engine::createWithInit<KX3344qSprite>(0.f, 72.f, 1.4f, true);
}

KX3344qSprite* KX3344qSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    return engine::createWithInit<KX3344qSprite>(offsetAlpha, radius, animStartDelay, false);
}

bool KX3344qSprite::init(float offsetAlpha, float radius, float animStartDelay, bool withStartButton) {
    if (!engine::Node::init()) {
        return false;
    }
    offsetAlpha_ = offsetAlpha;
    radius_ = radius;
    animStartDelay_ = animStartDelay;
    initSprite();
    if (withStartButton) {
        initMenu();
    }
    return true;
}

void KX3344qSprite::initSprite() {
    std::array<float, kLetterCount> widths{};
    float total = 0.f;
    for (int i = 0; i < kLetterCount; ++i) {
        engine::Sprite* letter = engine::Sprite::create("3344q/" + std::to_string(i + 1) + ".png");
        letters_[i] = letter;
        if (!letter) {
            continue;
        }
        letter->setAnchorPoint({0.5f, 0.5f});
        addChild(letter);
        letter->setScale(0.f);
        widths[i] = letter->getContentSize().width;
        total += kLetterStep * widths[i];
    }

    float delay = animStartDelay_;
    float rowOffset = 0.f;
    double arcSum = 0.0;
    const double arc = radius_ != 0.f ? static_cast<double>(total) / radius_ : 0.0;
    for (int i = 0; i < kLetterCount; ++i) {
        engine::Sprite* letter = letters_[i];
        if (radius_ == 0.f) {
            if (letter) {
                letter->setPosition(-total / 2.f + rowOffset + widths[i] / 2.f, 0.f);
            }
            rowOffset += kLetterStep * widths[i];
        } else {
            arcSum += i == 0 ? (widths[0] / 2.0) / radius_
                             : kLetterStep * (widths[i - 1] / 2.0 + widths[i] / 2.0) / radius_;
            const double angle = kPi / 2.0 - arc / 2.0 + (arc - arcSum);
            if (letter) {
                letter->setPosition(static_cast<float>(radius_ * std::cos(angle)),
                                    static_cast<float>(radius_ * std::sin(angle)));
                letter->setRotation(static_cast<float>((kPi / 2.0 - angle) * 180.0 / kPi));
            }
        }
        // Every letter's cycle lasts animStartDelay + 1.1 s, so the nine pop in turn 0.1 s apart.
        if (letter) {
            letter->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(delay), engine::ScaleTo::create(kPopHalfSeconds, kPopScale),
                engine::ScaleTo::create(kPopHalfSeconds, 1.f),
                engine::DelayTime::create(animStartDelay_ + 0.9f - delay))));
        }
        delay += kPopGapSeconds;
    }
}

void KX3344qSprite::initMenu() {
    // Behind the letters.
    startItem_ = KXPromotionButton::addTo(this, "3344q/ui_start.png", "3344q/ui_start1.png", this,
                                          engine::menuSelector(&KX3344qSprite::open3344qClick), -1);
    if (!startItem_) {
        return;
    }

    setScale(0.f);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.f), engine::ScaleTo::create(0.2f, 1.f),
                                       engine::ScaleTo::create(0.2f, 0.8f)));
}

void KX3344qSprite::open3344qClick(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect("sub_button.mp3", false, 1.f, 0.f, 1.f);
    ZBSpread::open3344qUrl();
}
