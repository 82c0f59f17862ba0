/*
 * Drives time-based callbacks: timers and per-frame updates sit in two lists, which runTimers and
 * runUpdates walk with the time step. Cancelling marks an entry dead, and compact erases dead
 * entries once no pass is running, so a callback can cancel entries without shifting the list
 * being walked. Pausing is a separate set of targets that both passes consult. Work given to
 * runOnFrameLoop travels through a mutex-guarded queue that runFrameLoopQueue empties; the timer
 * and update lists take no lock, so they belong to one thread.
 */
#include "engine/core/Scheduler.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {

// The timing every timer has, whatever calls it; negative times count as 0.
template <class Timer> void setTiming(Timer& t, float interval, unsigned int repeat, float delay) {
    t.interval = std::max(0.f, interval);
    t.delay = std::max(0.f, delay);
    t.repeat = repeat;
}

} // namespace

// ---- Timers ------------------------------------------------------------------------------

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector, const std::string& key) {
    for (Timer& t : timers_) {
        if (t.alive && t.target == target && t.selector == selector && t.key == key) {
            return &t;
        }
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                             const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, selector, key);
}

void Scheduler::addTimer(Timer timer, bool paused) {
    if (Timer* existing = findTimer(timer.target, timer.selector, timer.key)) {
        // Scheduling a live timer again changes just its interval; elapsed time, delay, repeat
        // count and pause state stay as they were.
        existing->interval = timer.interval;
        return;
    }
    if (paused) {
        pausedTargets_.insert(timer.target);
    }
    // With a delay, the first firing waits for the delay instead of the interval: delay 1 and
    // interval 0.5 give firings at about 1, 1.5 and 2 seconds.
    timer.waitingForDelay = timer.delay > 0.0;
    timer.createdFrame = frame_;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) {
        log("Scheduler: schedule with a null selector or target");
        return;
    }
    Timer t;
    t.ref = target;
    t.target = target;
    t.selector = selector;
    setTiming(t, interval, repeat, delay);
    addTimer(std::move(t), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.f, paused);
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target || key.empty()) {
        log("Scheduler: schedule with a null callback or target or an empty key");
        return;
    }
    Timer t;
    // The target is an opaque pointer here, used for matching and pausing; ref is not set from it.
    t.target = target;
    t.callback = callback;
    t.key = key;
    setTiming(t, interval, repeat, delay);
    addTimer(std::move(t), paused);
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* t = findTimer(target, selector, std::string())) {
        t->alive = false;
        compact();
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (key.empty()) {
        return;
    }
    if (Timer* t = findTimer(target, nullptr, key)) {
        t->alive = false;
        compact();
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return !key.empty() && findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (Timer& t : timers_) {
        if (t.target == target) {
            t.alive = false;
        }
    }
    for (Update& u : updates_) {
        if (u.target == target) {
            u.alive = false;
        }
    }
    // Forgetting the pause keeps a later object at the same address from starting out paused.
    pausedTargets_.erase(target);
    compact();
}

void Scheduler::unscheduleAll() {
    for (Timer& t : timers_) {
        t.alive = false;
    }
    for (Update& u : updates_) {
        u.alive = false;
    }
    compact();
}

// ---- Per-frame updates -------------------------------------------------------------------

void Scheduler::scheduleUpdate(Ref* target, const Callback& update, bool paused) {
    if (!target || !update) {
        log("Scheduler: scheduleUpdate with a null target or function");
        return;
    }
    // Registering again moves the target to the end of the update order.
    unscheduleUpdate(target);
    if (paused) {
        pausedTargets_.insert(target);
    }
    updates_.push_back(Update{target, target, update, true});
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (Update& u : updates_) {
        if (u.alive && u.target == target) {
            u.alive = false;
        }
    }
    compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [target](const Update& u) { return u.alive && u.target == target; });
}

// ---- Pausing -----------------------------------------------------------------------------

void Scheduler::pauseTarget(const void* target) {
    // Pausing is per target, so it holds back the target's timers and its update together.
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

// ---- Frame steps -------------------------------------------------------------------------

void Scheduler::runUpdates(float dt) {
    // While the depth is above zero, compact does nothing, which keeps the indexes of this loop
    // valid when a callback cancels entries.
    ++passDepth_;
    // Updates registered during the pass start next frame.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!updates_[i].alive || isTargetPaused(updates_[i].target)) {
            continue;
        }
        // The target stays alive across its call (a node may remove itself in its own callback).
        const RefPtr<Ref> keep(updates_[i].ref);
        // Copied because the callback may register another update, and growing updates_ would move
        // the function while it runs.
        Callback callback = updates_[i].callback;
        callback(dt);
    }
    --passDepth_;
    compact();
}

void Scheduler::fire(const Timer& timer, float elapsed) {
    // Copies what the call needs: the callback may unschedule this very timer.
    const RefPtr<Ref> keep(timer.ref);
    if (timer.selector) {
        SEL_SCHEDULE selector = timer.selector;
        (timer.ref->*selector)(elapsed);
    } else {
        Callback callback = timer.callback;
        callback(elapsed);
    }
}

void Scheduler::runTimers(float dt) {
    ++passDepth_;
    // Timers created during this frame (also inside this pass) start counting next frame.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (!t.alive || t.createdFrame == frame_ || isTargetPaused(t.target)) {
            continue;
        }
        // Paused timers were skipped above, so time spent paused does not count towards the next
        // firing.
        t.elapsed += dt;
        const double due = t.waitingForDelay ? t.delay : t.interval;
        if (t.elapsed < due) {
            continue;
        }
        const auto firedAfter = static_cast<float>(t.elapsed);
        // The overshoot carries over to keep the average rate: with interval 0.5 and steps of 0.2,
        // the timer fires at 0.6 and starts the next round at 0.1.
        t.elapsed -= due;
        // One firing per frame at most: a timer shorter than a frame builds no backlog.
        if (t.elapsed >= t.interval) {
            // With interval 0.1 and a step of 0.25, the remaining 0.15 would already be due again,
            // so it is dropped. An interval of 0 ends up here too and fires once per frame.
            t.elapsed = 0.0;
        }
        t.waitingForDelay = false;
        // repeat counts the firings after the first: 0 fires once, and 2 fires when timesFired is
        // 0, 1 and 2, three times in all.
        const bool last = t.repeat != REPEAT_FOREVER && t.timesFired >= t.repeat;
        ++t.timesFired;
        if (last) {
            // A one-shot is gone before its callback runs, so the callback may schedule it again.
            t.alive = false;
        }
        // The callback may schedule a timer and make timers_ reallocate, so t must not be used
        // once fire has started.
        const Timer copy = t;
        fire(copy, firedAfter);
    }
    --passDepth_;
    compact();
}

void Scheduler::compact() {
    // A depth rather than a flag, so a pass nested inside another leaves the cleaning to the
    // outermost one.
    if (passDepth_ > 0) {
        return;
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.alive; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const Update& u) { return !u.alive; }),
                   updates_.end());
}

// ---- Frame-loop queue --------------------------------------------------------------------

void Scheduler::runOnFrameLoop(std::function<void()> work) {
    if (!work) {
        return;
    }
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void Scheduler::runFrameLoopQueue() {
    std::vector<std::function<void()>> work;
    {
        // The lock covers just the swap. Work items run without it, so they may call
        // runOnFrameLoop themselves; what they add waits for the next call.
        std::lock_guard<std::mutex> lock(queueMutex_);
        work.swap(queue_);
    }
    for (auto& item : work) {
        item();
    }
}

void Scheduler::reset() {
    timers_.clear();
    updates_.clear();
    pausedTargets_.clear();
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

} // namespace engine
