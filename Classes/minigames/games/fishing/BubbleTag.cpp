/*
 * Drives a bubble through two phases in update: the height ends the rise, a frame count ends the
 * fade.
 */
#include "minigames/games/fishing/BubbleTag.h"

#include "engine/core/ActionInterval.h"

BubbleTag* BubbleTag::create(const std::string& picture) {
    return engine::createWithInit<BubbleTag>([&](BubbleTag& bubble) { return bubble.initWithFile(picture); });
}

void BubbleTag::update(float /*dt*/) {
    if (state_ == kRising) {
        if (getPositionY() >= topY_) {
            // Stops the rising action, so the bubble fades where it is.
            stopAllActions();
            state_ = kFading;
            counter_ = 0;
            runAction(engine::FadeOut::create(1.f));
        }
        return;
    }
    ++counter_;
    if (counter_ >= kFadeFrames) {
        removeFromParent();
    }
}
