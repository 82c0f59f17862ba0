/*
 * Drags a sprite by adding the finger's displacement to its position. The hit test works in the
 * sprite's own space, the movement in its parent's. touchBegan() claims the touch and records the
 * starting point; touchMoved() and touchEnded() act only while touched_ is set, so that flag gates
 * the whole drag.
 */
#include "template/LMTouchableSprite.h"

#include "engine/core/EventDispatcher.h"
#include "template/KXUtilities.h"

#include <algorithm>

LMTouchableSprite* LMTouchableSprite::create(const char* file) {
    return engine::createWithInit<LMTouchableSprite>(file);
}

bool LMTouchableSprite::init(const char* file) {
    if (file == nullptr || !initWithFile(file)) {
        return false;
    }
    initSprite();
    return true;
}

void LMTouchableSprite::initSprite() {
    touchEnabled_ = true;
    touched_ = false;
    lastTouchPoint_ = engine::Vec2::ZERO;
    hitRect_ = engine::Rect::ZERO;
    hitRectSet_ = false;
    moveDelegateOnExit_ = true;
    priority_ = 1;
    needUsedToolLevel_ = -1;
}

LMTouchableSpriteDelegate* LMTouchableSprite::getDelegate() {
    return delegate_;
}
void LMTouchableSprite::setDelegate(LMTouchableSpriteDelegate* delegate) {
    delegate_ = delegate;
}
int LMTouchableSprite::getNeedUsedToolLevel() {
    return needUsedToolLevel_;
}
void LMTouchableSprite::setNeedUsedToolLevel(int level) {
    needUsedToolLevel_ = level;
}
bool LMTouchableSprite::getMoveDelelgateOnExit() {
    return moveDelegateOnExit_;
}
void LMTouchableSprite::setMoveDelelgateOnExit(bool move) {
    moveDelegateOnExit_ = move;
}

void LMTouchableSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (!enabled) {
        touched_ = false;
    }
}

void LMTouchableSprite::setRect(const engine::Rect& rect) {
    hitRect_ = rect;
    hitRectSet_ = true;
}

engine::Rect LMTouchableSprite::getRect() const {
    if (hitRectSet_) {
        return hitRect_;
    }
    const float minimum = shouldShowHighRetinaImages() ? 100.f : 50.f;
    const engine::Size content = getContentSize();
    const float width = std::max(minimum, content.width);
    const float height = std::max(minimum, content.height);
    // With a minimum of 50, a 30 x 80 picture gets width 50, height 80 and origin (-10, 0): the
    // extra 20 is split evenly between left and right.
    return engine::Rect(-(width - content.width) / 2.f, -(height - content.height) / 2.f, width, height);
}

bool LMTouchableSprite::shouldShowHighRetinaImages() {
    return KXUtilities::shouldShowHighRetinaImages();
}

void LMTouchableSprite::onEnter() {
    engine::Sprite::onEnter();
    if (listener_) {
        return;
    }
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { touchMoved(touch); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    // A cancelled touch ends the drag like a lifted finger; otherwise touched_ would stay set and
    // the delegate would get no end report.
    listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

bool LMTouchableSprite::isShownWithAncestors() const {
    // A hidden ancestor hides the sprite while the sprite's own flag stays true, so the whole
    // chain is checked.
    for (const engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

engine::Vec2 LMTouchableSprite::pointInParent(const engine::Touch* touch) const {
    const engine::Node* parent = getParent();
    return parent != nullptr ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool LMTouchableSprite::touchBegan(engine::Touch* touch) {
    if (!touchEnabled_ || !isShownWithAncestors()) {
        return false;
    }
    touched_ = getRect().containsPoint(convertTouchToNodeSpace(touch));
    if (!touched_) {
        return false;
    }
    // Taken before the start reports but stored after them, so the sprite must still exist when
    // the delegate's handlers return.
    const engine::Vec2 inParent = pointInParent(touch);
    if (delegate_ != nullptr) {
        delegate_->didStartMovingSprite(this);
        delegate_->didStartMovingSpriteWithTouch(this, touch);
    }
    lastTouchPoint_ = inParent;
    return true;
}

void LMTouchableSprite::touchMoved(engine::Touch* touch) {
    if (!touchEnabled_ || !touched_) {
        return;
    }
    const engine::Vec2 inParent = pointInParent(touch);
    // Grabbed at (100, 100) with the sprite at (90, 80), a move to (110, 105) puts the sprite at
    // (100, 85), so the grab offset of (10, 20) is kept.
    setPosition(getPosition() + (inParent - lastTouchPoint_));
    lastTouchPoint_ = inParent;
    if (delegate_ != nullptr) {
        delegate_->didMoveSprite(this);
        delegate_->didMoveSpriteWithTouch(this, touch);
    }
}

void LMTouchableSprite::touchEnded(engine::Touch* touch) {
    if (!touchEnabled_ || !touched_) {
        return;
    }
    // Cleared before the reports, so isTouched() already answers false inside the end handlers.
    touched_ = false;
    if (delegate_ != nullptr) {
        delegate_->didEndMovingSprite(this);
        delegate_->didEndMovingSpriteWithTouch(this, touch);
    }
}
