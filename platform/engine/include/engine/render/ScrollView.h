#pragma once
// A window onto a larger container node: the view (a layer of the view size) shows the part of its
// container that the content offset (the container's position) brings inside it, clipped to the
// view. Dragging moves the container along the allowed direction, kept between the minimum offset
// (view size - container size) and 0. Every change of the offset is reported to the delegate.
//
// The view takes touches once setTouchEnabled(true) is called (its one-by-one listener routes to
// the handlers below); a subclass may instead register its own listener and call these handlers.
#include "engine/core/Layer.h"
#include "engine/render/Renderer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

class ScrollView : public Layer, public ClipsChildren {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    // A null container gets an empty layer of the view size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    static ScrollView* create();
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    [[nodiscard]] const Size& getViewSize() const { return viewSize_; }
    // Replaces the container (the old one is removed with clean-up); its position becomes (0, 0).
    void setContainer(Node* container);
    // Null once the container has been removed (by any of the removal calls) until a new one is set.
    [[nodiscard]] Node* getContainer() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Direction getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    [[nodiscard]] bool isBounceable() const { return bounceable_; }

    // Moves the container to `offset`. Animated, it slides there over 0.15 s, reporting each step.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Slides over `duration` seconds (0: at once).
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    [[nodiscard]] Vec2 getContentOffset() const;
    [[nodiscard]] Vec2 minContainerOffset() const;
    [[nodiscard]] Vec2 maxContainerOffset() const;
    // Kept for callers that change the container's size: the limits follow the sizes by themselves,
    // and the offset is not moved (a grid smaller than the view may sit above offset 0).
    void updateInset();

    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isTouchMoved() const { return touchMoved_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void setContentSize(const Size& size) override;
    // Removing the container, alone or with all children, forgets it: the view then has no content
    // (offset (0, 0), no drag) until setContainer gives it one.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    [[nodiscard]] Rect getChildrenClipRect() const override;

protected:
    ScrollView() = default;
    friend struct Construction;

private:
    [[nodiscard]] Vec2 clampOffset(const Vec2& offset) const;
    void applyOffset(const Vec2& offset);
    void stepAnimation(float dt);
    [[nodiscard]] bool isTouchInside(Touch* touch) const;

    Size viewSize_;
    Node* container_ = nullptr; // child; cleared when removed
    Direction direction_ = Direction::BOTH;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounceable_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 lastTouchPoint_;
    // Animated slide.
    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animDuration_ = 0.f, animElapsed_ = 0.f;
};

} // namespace engine
