#pragma once
// The count of an LMImageLabelSpriteFormated: an interval action that shows, each step, the value
// from + (to - from) x t on its target (through displayString), ending on `to`. The product is
// taken in single precision, so counts between very large values show rounded steps. A target
// that is not an LMImageLabelSpriteFormated is left alone.
#include "engine/core/ActionInterval.h"

class LMImageLabelSpriteFromTo : public engine::ActionInterval {
public:
    // Null (with a log line) when the duration is negative or not finite.
    static LMImageLabelSpriteFromTo* create(float duration, long long from, long long to);
    bool init(float duration, long long from, long long to);
    bool initWithDuration(float duration, long long from, long long to);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    // A new count with the same duration from `to` back to `from`.
    [[nodiscard]] LMImageLabelSpriteFromTo* reverse() const;

    [[nodiscard]] long long getFrom() const { return from_; }
    [[nodiscard]] long long getTo() const { return to_; }

private:
    long long to_ = 0;
    long long from_ = 0;
};
