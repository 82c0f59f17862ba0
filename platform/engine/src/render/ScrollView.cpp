/*
 * Slides a container node under a fixed view rectangle by touch or by a timed animation. The
 * container's position is the scroll offset; drags, jumps and animation steps pass through
 * applyOffset, which moves it and tells the delegate. Drags are held within limits worked out from
 * the current sizes, while offsets set by code are not. A touch, a jump or the removal of the
 * container stops a running animation.
 */
#include "engine/render/ScrollView.h"

#include "engine/Log.h"
#include "engine/core/Touch.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kAnimatedScrollDuration = 0.15f;
const char* const kAnimationKey = "scroll-view-slide";
} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWithInit<ScrollView>([&](ScrollView& v) { return v.initWithViewSize(viewSize, container); });
}

ScrollView* ScrollView::create() {
    return create(Size(200.f, 200.f));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    setViewSize(viewSize);
    setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    if (!container) {
        container = Layer::create();
        if (!container) {
            return false;
        }
        container->setIgnoreAnchorPointForPosition(false);
        container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        container->setContentSize(viewSize);
    }
    setContainer(container);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The base version is named outright because this class's own setContentSize calls back here
    // and would never end.
    Layer::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    setViewSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) {
        return;
    }
    if (container_) {
        // This also clears container_ and stops a drag or slide before the new node is taken in.
        removeChild(container_, true);
    }
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // The offset limits assume that the container's position is its bottom left corner.
    container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(container_, container_->getLocalZOrder());
    container_->setPosition(Vec2::ZERO);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child == container_) {
        // Cleared before the base class lets go of the child, which may be freed by that.
        container_ = nullptr;
        dragging_ = false;
        animating_ = false;
        unschedule(kAnimationKey);
    }
    Layer::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (container_) {
        removeChild(container_, cleanup);
    }
    Layer::removeAllChildrenWithCleanup(cleanup);
}

Rect ScrollView::getChildrenClipRect() const {
    // The renderer's collect clips the children to this, in the view's own space.
    return Rect(Vec2::ZERO, viewSize_);
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2::ZERO;
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

Vec2 ScrollView::minContainerOffset() const {
    if (!container_) {
        return Vec2::ZERO;
    }
    const Size& c = container_->getContentSize();
    // A view 200 wide over content 500 wide gives -300, where the right edge shows. Content of 100
    // gives min(0, 100) = 0, so it cannot move.
    return {std::min(0.f, viewSize_.width - c.width * container_->getScaleX()),
            std::min(0.f, viewSize_.height - c.height * container_->getScaleY())};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // std::clamp needs lo <= hi, which holds because the lower limits are never above 0.
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::applyOffset(const Vec2& offset) {
    if (!container_) {
        return;
    }
    container_->setPosition(offset);
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollDuration);
    } else {
        animating_ = false;
        unschedule(kAnimationKey);
        applyOffset(offset);
    }
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    // stepAnimation divides by the duration, so zero or less becomes a jump.
    if (duration <= 0.f) {
        setContentOffset(offset, false);
        return;
    }
    animating_ = true;
    // Starting from the present offset lets a new slide take over from a running one without a
    // leap.
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animDuration_ = duration;
    animElapsed_ = 0.f;
    schedule([this](float dt) { stepAnimation(dt); }, 0.f, kAnimationKey);
}

void ScrollView::stepAnimation(float dt) {
    if (!animating_) {
        unschedule(kAnimationKey);
        return;
    }
    animElapsed_ += dt;
    float t = std::min(1.f, animElapsed_ / animDuration_);
    // After 0.05 of 0.15 seconds t is 1/3, so a slide from 0 to -90 stands at -30. The last step
    // uses animTo_ itself, free of rounding.
    applyOffset(t >= 1.f ? animTo_ : animFrom_ + (animTo_ - animFrom_) * t);
    if (t >= 1.f) {
        animating_ = false;
        unschedule(kAnimationKey);
    }
}

void ScrollView::updateInset() {
    // The limits are computed from the current sizes whenever they are needed, so there is nothing
    // to recompute; the offset itself is left where the caller put it.
}

bool ScrollView::isTouchInside(Touch* touch) const {
    // A hidden ancestor hides this view too, so it must not take touches.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return Rect(Vec2::ZERO, viewSize_).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // dragging_ lets one finger scroll at a time; a second is refused.
    if (!container_ || dragging_ || !isTouchInside(touch)) {
        return false;
    }
    animating_ = false;
    unschedule(kAnimationKey);
    dragging_ = true;
    touchMoved_ = false;
    lastTouchPoint_ = touch->getLocation();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!dragging_) {
        return;
    }
    Vec2 point = touch->getLocation();
    // The drag in the view's own space (the view may be scaled or turned).
    Vec2 delta = convertToNodeSpace(point) - convertToNodeSpace(lastTouchPoint_);
    lastTouchPoint_ = point;
    switch (direction_) {
    case Direction::HORIZONTAL:
        delta.y = 0.f;
        break;
    case Direction::VERTICAL:
        delta.x = 0.f;
        break;
    case Direction::NONE:
        delta = Vec2::ZERO;
        break;
    case Direction::BOTH:
        break;
    }
    if (delta == Vec2::ZERO) {
        return;
    }
    touchMoved_ = true;
    Vec2 next = clampOffset(getContentOffset() + delta);
    // At a limit the offset stays put, and the delegate is not called.
    if (next != getContentOffset()) {
        applyOffset(next);
    }
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    touchMoved_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}

} // namespace engine
