#pragma once
// The sprite the player drags with one finger (every tool on a make scene's shelf). It claims a
// touch that lands on its hit area, swallows it, follows the finger's displacement (keeping the
// offset at which it was grabbed) and reports the start, every move and the end of the drag to
// its delegate. It knows nothing of targets: the delegate decides what a move or a drop means.
// The delegate is not owned and must outlive the sprite or be reset to null first.
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"

class LMTouchableSprite;

// Receiver of a drag's reports. For one drag, in this order: start, start with touch; for every
// move event move, move with touch (the sprite has already moved); end, end with touch.
class LMTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(LMTouchableSprite* sprite) = 0;
    virtual void didMoveSprite(LMTouchableSprite* sprite) = 0;
    virtual void didEndMovingSprite(LMTouchableSprite* sprite) = 0;
    virtual void didStartMovingSpriteWithTouch(LMTouchableSprite*, engine::Touch*) {}
    virtual void didMoveSpriteWithTouch(LMTouchableSprite*, engine::Touch*) {}
    virtual void didEndMovingSpriteWithTouch(LMTouchableSprite*, engine::Touch*) {}

protected:
    ~LMTouchableSpriteDelegate() = default;
};

class LMTouchableSprite : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static LMTouchableSprite* create(const char* file);

    LMTouchableSprite() = default;
    // The creation step: the sprite from the picture, then initSprite (virtual).
    bool init(const char* file);
    using engine::Sprite::init;

    virtual LMTouchableSpriteDelegate* getDelegate();
    virtual void setDelegate(LMTouchableSpriteDelegate* delegate);
    // A number kept for the owner; the sprite never reads it. -1 after creation.
    virtual int getNeedUsedToolLevel();
    virtual void setNeedUsedToolLevel(int level);
    // Touch on, not dragging, no custom hit area, last point (0, 0), priority 1, tool level -1,
    // move-delegate-on-exit true. The delegate is left as it is.
    virtual void initSprite();
    // A flag kept for the owner; the sprite never reads it. True after creation.
    virtual bool getMoveDelelgateOnExit();
    virtual void setMoveDelelgateOnExit(bool move);

    // Off makes the sprite ignore touches and ends a drag in progress without an end report;
    // switching on again does not resume it.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    // True while a drag this sprite claimed is in progress.
    [[nodiscard]] bool isTouched() const { return touched_; }

    // A custom hit area in the sprite's own (unscaled) coordinates; it replaces the computed one
    // for good.
    void setRect(const engine::Rect& rect);
    // The hit area in the sprite's own coordinates: the custom one when set, else the content box
    // grown symmetrically to at least 50 x 50 (100 x 100 on high-resolution iOS devices).
    [[nodiscard]] engine::Rect getRect() const;
    // True on an iPad, or an iPhone whose window is wider than 320 points; false on Android.
    [[nodiscard]] static bool shouldShowHighRetinaImages();

    // Kept only: the touch order follows the draw order.
    void setTouchableSpritePriority(int priority) { priority_ = priority; }
    void registerWithTouchDispatcher() {}
    void unregisterWithTouchDispatcher() {}

    void onEnter() override;

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    [[nodiscard]] bool isShownWithAncestors() const;
    [[nodiscard]] engine::Vec2 pointInParent(const engine::Touch* touch) const;

    LMTouchableSpriteDelegate* delegate_ = nullptr;
    int needUsedToolLevel_ = -1;
    engine::Vec2 lastTouchPoint_;
    int priority_ = 1;
    bool moveDelegateOnExit_ = true;
    engine::Rect hitRect_;
    bool hitRectSet_ = false;
    bool touched_ = false;
    bool touchEnabled_ = true;
    // Registered on the first entry; the engine keeps it paused while the sprite is off the
    // screen and drops it with the sprite.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
