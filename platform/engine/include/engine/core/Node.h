#pragma once
// The scene-graph node: a transform (position, anchor, size, scale, rotation), a sorted list of
// children it retains, a back-pointer to its parent that owns nothing, and the hooks through which
// the director tells it that it entered or left the screen. Timers, per-frame updates and actions
// registered through a node run only while the node is running (on the screen) and not paused.
//
// Coordinates are points, origin bottom left, y up; rotation is degrees clockwise. Colour belongs
// to the node alone; opacity too, unless a node opts in to passing its opacity down (below).
#include "engine/Types.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <functional>
#include <string>

namespace engine {

class Action;
class ActionManager;
class Director;
class EventDispatcher;
class Renderer;
class Scheduler;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;

    // ---- Initialisation -------------------------------------------------------------------
    // Subclasses extend init(); `create` returns null when it returns false.
    virtual bool init();

    // ---- Children -------------------------------------------------------------------------
    // A child that already has a parent is refused with a log line. Equal z orders keep the order
    // of arrival. Adding to a running node enters the child at once.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    // Removal: a running child exits first; with cleanup its actions and timers (the whole
    // subtree's) are stopped for good. Its event listeners are kept (paused while it is off the
    // screen) so the node can be added elsewhere. The parent's reference is handed to the
    // autorelease pool, so a node removed during a frame lives until the end of that frame.
    virtual void removeFromParent(); // with cleanup
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(); // with cleanup
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Changes a child's z order; the child also becomes the last arrival of its z.
    virtual void reorderChild(Node* child, int localZOrder);

    // Children in draw order: ascending local z, equal z in order of arrival. Negative z children
    // are drawn before the node itself, the others after it.
    [[nodiscard]] const Vector<Node*>& getChildren() const { return children_; }
    [[nodiscard]] std::size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    [[nodiscard]] Node* getParent() const { return parent_; }

    // ---- Identity -------------------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    // A new z moves the node behind its new z's siblings; the same z changes nothing.
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZOrder_; }
    // Order of arrival among siblings (grows with every add or reorder).
    [[nodiscard]] unsigned long getOrderOfArrival() const { return orderOfArrival_; }
    // Global z overrides the tree order when the renderer sorts what it draws (and so the order
    // in which touches are offered). Default 0.
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    [[nodiscard]] float getGlobalZOrder() const { return globalZOrder_; }

    // ---- Geometry -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }

    // Anchor point as a fraction of the content size; (0, 0) for a plain node.
    virtual void setAnchorPoint(const Vec2& anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchorPoint_; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's bottom-left corner instead of its anchor point
    // (scenes and layers); rotation and scale still turn about the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    [[nodiscard]] const Size& getContentSize() const { return contentSize_; }

    // Uniform scale sets both axes; getScale() returns the x scale. -1 mirrors an axis.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }

    // ---- Appearance -----------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] uint8_t getOpacity() const { return opacity_; }
    // Opacity cascade, off by default: a node that has it on scales the drawn opacity of its whole
    // subtree by its own opacity, so a fade on a holder node (a menu item with its images, a view
    // with its grid) fades everything under it. Each node keeps its own opacity value; only the
    // displayed value changes.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // The opacity the node is drawn with: its own, times (value / 255) of every ancestor that has
    // the cascade on, rounded to the nearest step.
    [[nodiscard]] uint8_t getDisplayedOpacity() const;
    // Colour does not cascade: the displayed colour is the node's own.
    virtual void setColor(const Color3B& color) { color_ = color; }
    [[nodiscard]] const Color3B& getColor() const { return color_; }
    [[nodiscard]] const Color3B& getDisplayedColor() const { return color_; }

    // ---- Transforms -----------------------------------------------------------------------
    // Maps the node's own coordinates into its parent's.
    [[nodiscard]] AffineTransform getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    // World: the space of the root of the node's tree (the scene, whose origin is the window's).
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with the node's anchor point as origin of its space.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // A touch's GL location in this node's space.
    [[nodiscard]] Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle (0, 0, content size) transformed into the parent's space (its
    // axis-aligned bounds).
    [[nodiscard]] Rect getBoundingBox() const;

    // Drawing: the renderer calls this for each visible node with its node-to-world transform.
    // A plain node draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // ---- Life cycle -----------------------------------------------------------------------
    // Called when the node (or an ancestor) is put on the screen: the node becomes running and
    // enters its children, parent first. Subclasses call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // Called when the node leaves the screen; subclasses call the base last. Children exit too.
    virtual void onExit();
    // Stops the actions and timers of this node and its whole subtree.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return running_; }

    // Stops (and resume() restarts) this node's actions, timers and per-frame update. Listeners of
    // a paused node get no events. Independent of the running state: a paused node stays paused
    // when it re-enters the screen.
    virtual void pause();
    virtual void resume();
    [[nodiscard]] bool isPaused() const { return userPaused_; }

    // ---- Scheduling -----------------------------------------------------------------------
    // The per-frame hook; the scheduler calls it once a frame after scheduleUpdate().
    virtual void update(float dt);
    // Registers update(); registering again moves the node to the end of the update order.
    void scheduleUpdate();
    void unscheduleUpdate();
    [[nodiscard]] bool isUpdateScheduled() const;

    // Member-function timers. Interval 0 fires every frame; repeat counts the extra firings
    // after the first (REPEAT_FOREVER for no end); the first firing waits `delay` when it is
    // positive, else one interval. Scheduling a selector that is already scheduled only updates
    // its interval.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    // Fires once after `delay` seconds; a delay of 0 fires on the next frame.
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    [[nodiscard]] bool isScheduled(SEL_SCHEDULE selector) const;

    template <class T> void schedule(void (T::*method)(float)) { schedule(scheduleSelector(method)); }
    template <class T> void schedule(void (T::*method)(float), float interval) {
        schedule(scheduleSelector(method), interval);
    }
    template <class T>
    void schedule(void (T::*method)(float), float interval, unsigned int repeat, float delay) {
        schedule(scheduleSelector(method), interval, repeat, delay);
    }
    template <class T> void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(scheduleSelector(method), delay);
    }
    template <class T> void unschedule(void (T::*method)(float)) { unschedule(scheduleSelector(method)); }
    template <class T> [[nodiscard]] bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(scheduleSelector(method));
    }

    // Lambda timers, addressed by a key unique per node.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;

    // Every timer and the per-frame update of this node (not of its children).
    void unscheduleAllCallbacks();

    // ---- Actions --------------------------------------------------------------------------
    // Runs the action on this node; returns it. A null action is ignored (null returned).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // ---- Services -------------------------------------------------------------------------
    [[nodiscard]] Scheduler* getScheduler() const;
    [[nodiscard]] ActionManager* getActionManager() const;
    [[nodiscard]] EventDispatcher* getEventDispatcher() const;

protected:
    // True while the node's timers, actions and listeners should be live.
    [[nodiscard]] bool isActive() const { return running_ && !userPaused_; }

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void applyPausedState();
    void markTransformDirty();

    Node* parent_ = nullptr;
    Vector<Node*> children_;
    int localZOrder_ = 0;
    unsigned long orderOfArrival_ = 0;
    float globalZOrder_ = 0.f;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_ = Color3B::WHITE;

    bool running_ = false;
    bool userPaused_ = false;
};

} // namespace engine
