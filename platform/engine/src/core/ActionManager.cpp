/*
 * Runs actions on nodes: addAction starts one, update steps the live entries whose target is not
 * paused, and the remove methods stop them. Removal goes through kill, which only marks an entry
 * dead, and compact erases dead entries once no update pass is running, so indices stay valid
 * during the pass. Pausing is kept per target in pausedTargets_, apart from the entries.
 */
#include "engine/core/ActionManager.h"

#include "engine/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

// An action can have one live entry in the whole manager, whatever its target; a second add is
// logged and ignored.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction with a null action or target");
        return;
    }
    for (const Entry& e : entries_) {
        if (e.alive && e.action == action) {
            log("ActionManager: the action is already running");
            return;
        }
    }
    // Pauses the target as a whole, so its other actions are no longer stepped either. Passing
    // false does not resume a target that is already paused.
    if (paused) {
        pausedTargets_.insert(target);
    }
    // Listed before it is started, so code run by startWithTarget already finds the action here.
    entries_.push_back(Entry{action, target, true});
    action->startWithTarget(target);
}

void ActionManager::kill(Entry& entry, bool callStop) {
    if (!entry.alive) {
        return;
    }
    // Cleared before stop runs, so a nested removal of the same action finds no live entry and
    // does not stop it twice.
    entry.alive = false;
    // Held to the end of the call: stopping may call back into the manager and move the entries.
    const RefPtr<Action> action = std::move(entry.action);
    if (callStop) {
        action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    for (Entry& e : entries_) {
        if (e.alive && e.action == action) {
            kill(e, true);
            // Leaves the loop at once, because stop may have changed entries_ and invalidated the
            // iterators.
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    // Stopping may call back into the manager (a stopped action may stop others).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].alive && entries_[i].target == target) {
            kill(entries_[i], true);
        }
    }
    // The pause is forgotten too, so actions added to this target later run unless it is paused
    // again.
    pausedTargets_.erase(target);
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.alive && e.target == target && e.action->getTag() == tag) {
            kill(e, true);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.alive && e.target == target && e.action->getTag() == tag) {
            kill(e, true);
        }
    }
    compact();
}

// Returns the match that was added first, paused or not, and null if there is none.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (e.alive && e.target == target && e.action->getTag() == tag) {
            return e.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return e.alive && e.target == target;
    }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void ActionManager::pauseTarget(const Node* target) {
    pausedTargets_.insert(target);
}

void ActionManager::resumeTarget(const Node* target) {
    pausedTargets_.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return pausedTargets_.count(target) != 0;
}

void ActionManager::update(float dt) {
    ++passDepth_;
    // Actions started during the pass are first stepped in the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.alive || isTargetPaused(e.target)) {
            continue;
        }
        // The step may drop the last other reference to the node or the action; these hold both
        // until the iteration ends.
        RefPtr<Node> keepTarget(e.target);
        RefPtr<Action> keepAction(e.action);
        // The reference e must not be used after this call: an action added during the step can
        // reallocate entries_, so the entry is looked up again by index.
        e.action->step(dt);
        // The entry may have been stopped during the step (a call-back stopping its node).
        if (entries_[i].alive && entries_[i].action->isDone()) {
            kill(entries_[i], true);
        }
    }
    --passDepth_;
    compact();
}

// Does nothing inside an update pass; update calls it again after lowering passDepth_. The
// surviving entries keep their order.
void ActionManager::compact() {
    if (passDepth_ > 0) {
        return;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

// Drops the actions without calling stop, unlike the remove methods.
void ActionManager::reset() {
    for (Entry& e : entries_) {
        if (e.alive) {
            e.alive = false;
            e.action = nullptr;
        }
    }
    entries_.clear();
    pausedTargets_.clear();
}

} // namespace engine
