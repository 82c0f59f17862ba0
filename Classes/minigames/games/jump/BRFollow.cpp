/*
 * Keeps the followed node in view by moving the target the opposite way, within the boundaries
 * when they are set. Initialisation fixes the screen point to hold the node at, and step() then
 * shifts the target and passes its new place to the jump scene's sky.
 */
#include "minigames/games/jump/BRFollow.h"

#include "minigames/games/jump/MiniGameJumpScene.h"

#include "engine/core/Director.h"

#include <algorithm>

BRFollow* BRFollow::create(engine::Node* followedNode, const engine::Rect& worldRect) {
    return engine::createWithInit<BRFollow>(
        [&](BRFollow& follow) { return follow.initWithTarget(followedNode, worldRect); });
}

bool BRFollow::initWithTarget(engine::Node* followedNode, const engine::Rect& worldRect) {
    if (!Follow::initWithTarget(followedNode, worldRect)) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Using 0.4 of the height holds the node below the middle, with more view above it.
    halfScreenSize_ = engine::Vec2(0.5f * window.width, 0.4f * window.height);
    return true;
}

void BRFollow::step(float /*dt*/) {
    if (target_ == nullptr || followedNode_ == nullptr) {
        return;
    }
    if (boundarySet_) {
        if (boundaryFullyCovered_) {
            return;
        }
        const float x =
            std::clamp(halfScreenSize_.x - followedNode_->getPositionX(), leftBoundary_, rightBoundary_);
        const float y =
            std::clamp(halfScreenSize_.y - followedNode_->getPositionY(), bottomBoundary_, topBoundary_);
        target_->setPosition(x, y);
    } else {
        target_->setPosition(halfScreenSize_ - followedNode_->getPosition());
    }
    if (auto* scene = dynamic_cast<MiniGameJumpScene*>(target_->getParent())) {
        // With a window 1000 high and the node at y 700, an unclamped target goes to 400 - 700 =
        // -300 and the sky gets -75.
        scene->placeSky(target_->getPositionX(), target_->getPositionY() * 0.25f);
    }
}

void BRFollow::placeOnce() {
    // The qualified name bypasses the override above, including its sky step.
    Follow::step(0.f);
}
