#pragma once
// Actions change a node over time. The action manager owns running actions: Node::runAction hands
// the action to it, it calls startWithTarget at once and then step(dt) once a frame until
// isDone(), then stop().
//
// Actions are objects of one run: an action object runs on one node at a time.
#include "engine/Types.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    [[nodiscard]] virtual bool isDone() const;
    // Binds the action to its node and resets its progress.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; the target is forgotten.
    virtual void stop();
    // One frame of `dt` seconds.
    virtual void step(float dt);
    // Progress t in [0, 1] for timed actions.
    virtual void update(float t);

    [[nodiscard]] Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    [[nodiscard]] Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a fixed duration in seconds.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    FiniteTimeAction() = default;

    float duration_ = 0.f;
};

// The camera: moves its target (the node that runs it, usually a layer) so that the followed
// node stays at a point of the window, optionally kept inside a world rectangle. Subclasses may
// override initWithTarget and step and use the protected state.
class Follow : public Action {
public:
    // Null followed node: null. A zero rectangle means no world limits.
    static Follow* create(Node* followedNode, const Rect& worldRect = Rect::ZERO);
    ~Follow() override;

    // Holds the followed node at the middle of the window; with a world rectangle the target's
    // position is clamped so the window never shows outside it. Retains the followed node.
    virtual bool initWithTarget(Node* followedNode, const Rect& worldRect = Rect::ZERO);

    // Places the target: position = anchor point - followed node's position, clamped to the
    // limits when a world rectangle is set; nothing when the window covers the whole world.
    void step(float dt) override;
    // Done once the followed node has left the screen.
    [[nodiscard]] bool isDone() const override;
    void stop() override;

    [[nodiscard]] Node* getFollowedNode() const { return followedNode_.get(); }
    [[nodiscard]] bool isBoundarySet() const { return boundarySet_; }

protected:
    Follow() = default;
    friend struct Construction;

    RefPtr<Node> followedNode_;
    // The window point at which the followed node is held (half the window by default).
    Vec2 halfScreenSize_;
    Vec2 fullScreenSize_;
    Rect worldRect_;
    bool boundarySet_ = false;
    // True when the window covers the world rectangle in both directions: the target stays put.
    bool boundaryFullyCovered_ = false;
    float leftBoundary_ = 0.f;
    float rightBoundary_ = 0.f;
    float topBoundary_ = 0.f;
    float bottomBoundary_ = 0.f;
};

} // namespace engine
