/*
 * Moves the game layer against the bird's x so that the bird keeps its place in the window, then
 * passes a quarter of that shift to the scenery.
 */
#include "minigames/games/birdfly/BirdFollow.h"

#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include "engine/core/Director.h"

#include <algorithm>

BirdFollow* BirdFollow::create(engine::Node* followedNode, const engine::Rect& worldRect) {
    return engine::createWithInit<BirdFollow>(
        [&](BirdFollow& follow) { return follow.initWithTarget(followedNode, worldRect); });
}

bool BirdFollow::initWithTarget(engine::Node* followedNode, const engine::Rect& worldRect) {
    if (!Follow::initWithTarget(followedNode, worldRect)) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Set after the base call, which fills the same field; step() uses it as the bird's place in
    // the window.
    halfScreenSize_ = engine::Vec2(0.25f * window.width, 0.5f * window.height);
    return true;
}

void BirdFollow::step(float /*dt*/) {
    if (target_ == nullptr || followedNode_ == nullptr) {
        return;
    }
    if (boundarySet_) {
        if (boundaryFullyCovered_) {
            return;
        }
        // With a window of 960 and a world of 9600, a bird at 1000 gives 240 - 1000 = -760, a bird
        // at 100 gives 140, held at 0, and the far limit is -8640.
        const float x = std::clamp(halfScreenSize_.x - followedNode_->getPositionX(),
                                   fullScreenSize_.x - (worldRect_.origin.x + worldRect_.size.width), 0.f);
        target_->setPosition(x, 0.f);
    } else {
        target_->setPosition(halfScreenSize_ - followedNode_->getPosition());
    }
    if (auto* scene = dynamic_cast<MiniGameBirdFlyScene*>(target_->getParent())) {
        scene->placeScenery(target_->getPositionX() * 0.25f, target_->getPositionY());
    }
}

void BirdFollow::placeOnce() {
    // The qualified call bypasses the override above.
    Follow::step(0.f);
}
