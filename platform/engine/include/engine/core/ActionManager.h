#pragma once
// Runs the actions of all nodes. Actions are stepped once a frame in the order in which they were
// started (so a move started before a call-back sequence of the same length ends first in the
// frame in which both end). The first step of a timed action shows its start (progress 0) and
// each later step adds the frame's delta, so an action of duration D started before the action
// step of frame N ends in frame N + D / dt. Actions started during the action step itself are
// first stepped in the next frame.
// Actions of paused targets (nodes off the screen or paused) are not stepped.
//
// The manager retains each action until it is done or stopped. It does not retain targets between
// frames: a node stops its actions when it is cleaned up or destroyed. While an action is stepped,
// both the action and its target are retained, so a call-back may remove the target or stop its
// actions safely.
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <unordered_set>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target at once (startWithTarget). Null action or target: a log
    // line and nothing happens.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    [[nodiscard]] bool isTargetPaused(const Node* target) const;

    // One frame (the director calls this).
    void update(float dt);

    // Drops every action without stopping it (tests, director reset).
    void reset();

private:
    struct Entry {
        RefPtr<Action> action; // held while alive
        Node* target = nullptr;
        bool alive = true;
    };

    void kill(Entry& entry, bool callStop);
    void compact();

    std::deque<Entry> entries_;
    std::unordered_set<const Node*> pausedTargets_;
    int passDepth_ = 0;
};

} // namespace engine
