/*
 * Gives actions their base behaviour, holding a target between start and stop, and builds on it
 * the action that scrolls a node to keep another in view. The scroll limits are worked out once,
 * at creation, from the window size of that moment. Each step then clamps the new position against
 * them, until stop clears the target.
 */
#include "engine/core/Action.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    // originalTarget_ keeps its value, so only target_ tells whether the action is still attached.
    target_ = nullptr;
}

void Action::step(float /*dt*/) {}

void Action::update(float /*t*/) {}

// ---- Follow ------------------------------------------------------------------------------

Follow* Follow::create(Node* followedNode, const Rect& worldRect) {
    return createWithInit<Follow>(
        [&](Follow& follow) { return follow.initWithTarget(followedNode, worldRect); });
}

Follow::~Follow() = default;

bool Follow::initWithTarget(Node* followedNode, const Rect& worldRect) {
    if (!followedNode) {
        log("Follow: no node to follow");
        return false;
    }
    followedNode_ = followedNode;
    worldRect_ = worldRect;
    boundarySet_ = worldRect != Rect::ZERO;
    boundaryFullyCovered_ = false;

    Size win = Director::getInstance()->getWinSize();
    fullScreenSize_ = Vec2(win.width, win.height);
    halfScreenSize_ = fullScreenSize_ * 0.5f;

    // A world of (0, 0, 1000, 600) in a 480 x 320 window lets x run from -520 to 0 and y from -280
    // to 0.
    if (boundarySet_) {
        // Limits of the target's position that keep the window inside the world.
        leftBoundary_ = -((worldRect.origin.x + worldRect.size.width) - fullScreenSize_.x);
        rightBoundary_ = -worldRect.origin.x;
        topBoundary_ = -worldRect.origin.y;
        bottomBoundary_ = -((worldRect.origin.y + worldRect.size.height) - fullScreenSize_.y);
        // A world narrower (or lower) than the window: keep it centred on that axis.
        if (rightBoundary_ < leftBoundary_) {
            // A world 400 wide in a 480 window gives limits 80 and 0; both become 40. std::clamp
            // in step needs a low limit that is not above the high one.
            rightBoundary_ = leftBoundary_ = (leftBoundary_ + rightBoundary_) / 2.f;
        }
        if (topBoundary_ < bottomBoundary_) {
            topBoundary_ = bottomBoundary_ = (topBoundary_ + bottomBoundary_) / 2.f;
        }
        boundaryFullyCovered_ = topBoundary_ == bottomBoundary_ && leftBoundary_ == rightBoundary_;
    }
    return true;
}

void Follow::step(float /*dt*/) {
    if (!target_ || !followedNode_) {
        return;
    }
    // A followed node at (300, 200) in a 480 x 320 window gives (-60, -40).
    Vec2 pos = halfScreenSize_ - followedNode_->getPosition();
    if (boundarySet_) {
        if (boundaryFullyCovered_) {
            return;
        }
        pos.x = std::clamp(pos.x, leftBoundary_, rightBoundary_);
        pos.y = std::clamp(pos.y, bottomBoundary_, topBoundary_);
    }
    target_->setPosition(pos);
}

bool Follow::isDone() const {
    return !followedNode_ || !followedNode_->isRunning();
}

void Follow::stop() {
    Action::stop();
}

} // namespace engine
