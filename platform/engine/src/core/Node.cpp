/*
 * Implements the scene graph node: a tree of children sorted by z, a cached local transform, and
 * the enter and exit life cycle that is passed down the tree. Adding a child to a running node
 * enters it at once, while removing it runs the exit hooks, then the optional cleanup, then the
 * detachment. Hooks may change the tree at any of these points, so walks that call them use a
 * snapshot of the children. Scheduling, actions and events are delegated to services owned by the
 * Director, which are told to pause or resume the node as its state changes.
 */
#include "engine/core/Node.h"

#include "engine/Log.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One counter serves all nodes and moves on with each insertion or reordering, so a larger number
// means a later arrival.
unsigned long g_nextOrderOfArrival = 1;

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// Index at which a child of z `localZOrder` goes: after every sibling of the same or lower z.
std::size_t insertionIndex(const Vector<Node*>& children, int localZOrder) {
    // With siblings at z 0, 1, 1, 3, a new z of 1 gives index 3 and a z of -1 gives index 0. The
    // list must already be sorted, since the search stops at the first larger z.
    std::size_t index = 0;
    while (index < children.size() && children.at(index)->getLocalZOrder() <= localZOrder) {
        ++index;
    }
    return index;
}

// Children copied with a reference each, so hooks may change the child list while we walk it.
std::vector<RefPtr<Node>> snapshot(const Vector<Node*>& children) {
    return {children.begin(), children.end()};
}

} // namespace

// ---- Construction ------------------------------------------------------------------------

Node* Node::create() {
    return createWithInit<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child can outlive this node when something else holds a reference to it, so its back
    // pointer must not be left dangling.
    for (Node* child : children_) {
        child->parent_ = nullptr;
    }
    Director* director = Director::getInstance();
    // The services were given this node's address as their target. Whatever they still hold for it
    // has to go before the memory does, because scheduled updates and listener callbacks use a
    // plain this.
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() {
    return true;
}

// ---- Children ----------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // A null child is passed on with placeholder values, so that the overload doing the work
    // reports it.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node: addChild with a null child");
        return;
    }
    // A node has at most one parent and must be removed from it before it is added elsewhere. The
    // test comes before any write, so a refused child keeps its tag, z and place.
    if (child->parent_ || child == this) {
        log("Node: addChild of a node that already has a parent (tag " + std::to_string(child->tag_) + ")");
        return;
    }
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log("Node: addChild with a null child");
        return;
    }
    if (child->parent_ || child == this) {
        log("Node: addChild of a node that already has a parent (name " + name + ")");
        return;
    }
    // This overload sets the name and leaves the tag as it was.
    child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    // Children stay sorted by z; a newcomer is the last arrival of its z.
    children_.insert(insertionIndex(children_, localZOrder), child);
    // The parent link is set before the enter hooks run, so that they can already reach the parent
    // and convert to world coordinates.
    child->parent_ = this;
    child->markTransformDirty();
    // A subtree entered by hand (for the notification node) is not entered twice.
    if (running_ && !child->running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

// The child must belong to this node, and the caller must hold a reference to it, because the
// hooks may release the others. The hooks run while the child is still attached, so they can still
// use its parent.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // A hook may already have detached the child.
    if (child->parent_ != this) {
        return;
    }
    // This reference takes over from the one the list is about to drop. Without it, erasing could
    // destroy the child before the lines below touch it.
    child->retain();
    children_.eraseObject(child);
    child->parent_ = nullptr;
    child->markTransformDirty();
    // The parent's reference ends with the frame, so a node removing itself stays valid.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    // An exit hook may itself detach the child, so this reference keeps it valid for the checks
    // that follow the hooks.
    RefPtr<Node> keep(child);
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("Node: removeChildByTag found no child with tag " + std::to_string(tag));
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    } else {
        log("Node: removeChildByName found no child named " + name);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const RefPtr<Node>& child : snapshot(children_)) {
        // A hook may have removed or moved a sibling that is still in the snapshot, and such a
        // node is skipped. A child that a hook adds during the walk is not in the snapshot and
        // stays.
        if (child->parent_ == this) {
            detachChild(child.get(), cleanup);
        }
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) {
        log("Node: reorderChild of a node that is not a child");
        return;
    }
    // Erasing drops the list's reference, which may be the last one. The parent link stays set
    // throughout, and no enter or exit hooks run for a reorder.
    RefPtr<Node> keep(child);
    children_.eraseObject(child);
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    children_.insert(insertionIndex(children_, localZOrder), child);
}

Node* Node::getChildByTag(int tag) const {
    // Children are searched in z order, so with duplicate tags the one with the lowest z wins, and
    // among equals the earliest arrival.
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    // An unchanged z keeps the node's place among its equals, whereas calling reorderChild
    // directly with the same z moves it behind them.
    if (z == localZOrder_) {
        return;
    }
    if (parent_) {
        // The parent has to make the change, because writing the field alone would leave its child
        // list unsorted.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// ---- Geometry ----------------------------------------------------------------------------

void Node::markTransformDirty() {
    // Only this node is marked. The cache holds the node-to-parent transform, and world transforms
    // are composed afresh on each call, so descendants have nothing to invalidate.
    transformDirty_ = true;
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) on 200 x 100 gives (100, 50).
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    // The matrix is rebuilt on the first request after a change, so any new setter that affects it
    // must call markTransformDirty or the old matrix is returned.
    if (!transformDirty_) {
        return transform_;
    }
    // position . rotate (clockwise) . scale . (minus anchor): the anchor point is the pivot and
    // lands on the position, unless the anchor is ignored for positioning.
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 pos = position_;
    if (ignoreAnchorPointForPosition_) {
        // Adding the anchor cancels its subtraction below, so an unscaled, unrotated node has its
        // (0, 0) corner on the position. Scaling and rotation still pivot on the anchor.
        pos += anchor;
    }
    float cs = 1.f;
    float sn = 0.f;
    if (rotation_ != 0.f) {
        // The sign is flipped because positive degrees turn clockwise while sin and cos assume
        // counter-clockwise. For 90 degrees cs is about 0 and sn is -1, so the x axis ends up
        // pointing down.
        double radians = -static_cast<double>(rotation_) * kDegreesToRadians;
        cs = static_cast<float>(std::cos(radians));
        sn = static_cast<float>(std::sin(radians));
    }
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // With position (100, 100), anchor (50, 25) and scale 2 the translation is (0, 50). The anchor
    // then maps to (2 * 50 + 0, 2 * 25 + 50), which is the position again.
    t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after what has been gathered so far, from the innermost
    // outwards. World space is therefore the space in which the root node is positioned.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->getNodeToParentTransform().after(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The AR variants measure from the anchor point instead of the node's origin. With the anchor
    // at (100, 50), node point (120, 60) becomes (20, 10).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives the same result as a touch exactly on the node's origin, so callers that
    // care must check first.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
    // The box is in the parent's coordinates and covers this node's own content size, not its
    // children.
    return getNodeToParentTransform().applyToRect({0.f, 0.f, contentSize_.width, contentSize_.height});
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

// ---- Appearance --------------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    float value = opacity_;
    for (const Node* n = parent_; n; n = n->parent_) {
        // The flag belongs to the ancestor that passes its opacity down; one without it is
        // skipped, but the walk goes on above it. For 128 under a cascading parent of 128, 128 *
        // 128 / 255 is 64.25, which gives 64. Rounding happens once, at the end, so errors do not
        // add up over deep trees.
        if (n->cascadeOpacity_) {
            value = value * static_cast<float>(n->opacity_) / 255.f;
        }
    }
    return static_cast<uint8_t>(std::lround(value));
}

// ---- Life cycle --------------------------------------------------------------------------

void Node::onEnter() {
    // The node counts as running before its children enter, so a child added by one of their hooks
    // is entered by insertChild.
    running_ = true;
    applyPausedState();
    for (const RefPtr<Node>& child : snapshot(children_)) {
        // The running check skips a child that a hook has entered in the meantime.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
    // Exit goes in the opposite order to enter: the children leave first, while this node still
    // counts as running.
    running_ = false;
    applyPausedState();
}

void Node::cleanup() {
    // Unlike a pause this cannot be resumed: actions and callbacks are removed throughout the
    // subtree, running or not. Event listeners are not touched here and go in the destructor.
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : snapshot(children_)) {
        child->cleanup();
    }
}

void Node::pause() {
    // The request is stored apart from running_, so that entering or leaving the scene does not
    // overwrite it. It applies to this node alone and is not passed to the children.
    userPaused_ = true;
    applyPausedState();
}

void Node::resume() {
    userPaused_ = false;
    applyPausedState();
}

void Node::applyPausedState() {
    Director* director = Director::getInstance();
    // Callers update running_ or userPaused_ first, because the state is evaluated here. Event
    // listeners are not informed.
    if (isActive()) {
        director->getScheduler()->resumeTarget(this);
        director->getActionManager()->resumeTarget(this);
    } else {
        director->getScheduler()->pauseTarget(this);
        director->getActionManager()->pauseTarget(this);
    }
}

// ---- Scheduling --------------------------------------------------------------------------

void Node::update(float /*dt*/) {}

void Node::scheduleUpdate() {
    // Work scheduled on an inactive node is registered as paused, and applyPausedState resumes it
    // once the node is active. The same holds for the schedule overloads and runAction.
    getScheduler()->scheduleUpdate(
        this, [this](float dt) { update(dt); }, !isActive());
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const {
    return getScheduler()->isUpdateScheduled(this);
}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.f, REPEAT_FOREVER, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, REPEAT_FOREVER, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !isActive());
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // The waiting time goes in as the delay, not the interval, and the repeat count is 0.
    schedule(selector, 0.f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    getScheduler()->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return getScheduler()->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    // The node stays alive while its own callback runs.
    auto guarded = [this, callback](float dt) {
        // The callback may remove the node and release its last other reference; without this one
        // the destructor would run in the middle of the call.
        RefPtr<Node> keep(this);
        callback(dt);
    };
    getScheduler()->schedule(guarded, this, interval, repeat, delay, !isActive(), key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

// ---- Actions -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node: runAction with a null action");
        return nullptr;
    }
    getActionManager()->addAction(action, this, !isActive());
    // The same pointer is handed back, so a caller can create, start and keep an action in one
    // expression.
    return action;
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Only the action is passed on, while the variants that work by tag also name this node as the
    // target.
    getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- Services ----------------------------------------------------------------------------

Scheduler* Node::getScheduler() const {
    // The services are looked up on each call and not stored in the node. The Director must
    // therefore be usable for as long as nodes exist, including while they are being destroyed.
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

} // namespace engine
