#include "KVSchedule.h"

#include <cmath>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace kavuna {

// ---- state ----------------------------------------------------------------------------------

namespace {

using TimerList = std::list<std::shared_ptr<TimerTargetCallback>>;

// File-level state of the one scheduler: it exists from library load until process exit.
struct ScheduleState {
    TimerList timers;
    // Position of the timer being advanced while update() walks the list; timers.end() otherwise.
    // When that timer is removed while it is advanced, the cursor moves back to the timer before
    // it (or to end() with `cursorAtFront` when it was the first), so that the pass goes on with
    // whatever follows, timers appended meanwhile included.
    TimerList::iterator cursor = timers.end();
    // Set when the timer under the cursor was removed while it was being advanced.
    bool cursorRemoved = false;
    bool cursorAtFront = false;
    std::vector<std::function<void()>> queue;
    std::recursive_mutex queueMutex;
    std::recursive_mutex timerMutex;
};

ScheduleState& state() {
    static auto* const s = new ScheduleState(); // never destroyed, see KVSdkLock.cpp
    return *s;
}

TimerList::iterator findTimer(ScheduleState& s, const std::string& key) {
    for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
        if ((*it)->getKey() == key) {
            return it;
        }
    }
    return s.timers.end();
}

} // namespace

// ---- Timer ----------------------------------------------------------------------------------

void Timer::setupTimerWithInterval(float interval) {
    elapsed_ = -1.0f;
    interval_ = interval;
}

void Timer::update(float dt) {
    if (elapsed_ == -1.0f) {
        // The first tick arms the timer; its delta does not count.
        elapsed_ = 0.0f;
        return;
    }
    elapsed_ += dt;
    const float step = interval_ > 0.0f ? interval_ : elapsed_;
    while (elapsed_ >= step) {
        trigger(step);
        // A trigger that removed this timer (a one-shot cancelling itself) ends its firing: a
        // further whole interval in this long tick must not run it again.
        if (unscheduled_) {
            return;
        }
        const float left = elapsed_ - step;
        if (left == elapsed_ && step > 0.0f) {
            // The elapsed time has grown so large (a wall clock that jumped years ahead) that a
            // float can no longer count it down by one interval: keep what a whole number of
            // intervals leaves over, instead of firing forever.
            elapsed_ = std::fmod(elapsed_, step);
            return;
        }
        elapsed_ = left;
        if (elapsed_ <= 0.0f) {
            return;
        }
    }
}

// ---- TimerTargetCallback --------------------------------------------------------------------

bool TimerTargetCallback::initWithCallback(Schedule* scheduler, std::function<void()> callback,
                                           const std::string& key, float interval) {
    scheduler_ = scheduler;
    callback_ = std::move(callback);
    key_ = key;
    setupTimerWithInterval(interval);
    return true;
}

void TimerTargetCallback::trigger(float /*dt*/) {
    if (!callback_) {
        return;
    }
    // A copy, so that the callback may replace or remove its own timer while it runs.
    const std::function<void()> running = callback_;
    running();
}

void TimerTargetCallback::cancel() {
    if (scheduler_ != nullptr) {
        scheduler_->unschedule(key_);
    }
}

// ---- Schedule -------------------------------------------------------------------------------

Schedule* Schedule::getInstance() {
    static Schedule instance;
    return &instance;
}

void Schedule::schedule(std::function<void()> callback, float interval, const std::string& key) {
    ScheduleState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerMutex);
    const auto match = findTimer(s, key);
    if (match != s.timers.end()) {
        (*match)->setInterval(interval);
        (*match)->setCallback(std::move(callback));
        return;
    }
    auto timer = std::make_shared<TimerTargetCallback>();
    timer->initWithCallback(this, std::move(callback), key, interval);
    s.timers.push_back(std::move(timer));
}

void Schedule::unschedule(const std::string& key) {
    ScheduleState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerMutex);
    const auto match = findTimer(s, key);
    if (match == s.timers.end()) {
        return;
    }
    (*match)->markUnscheduled();
    if (match == s.cursor) {
        s.cursorAtFront = match == s.timers.begin();
        s.cursor = s.cursorAtFront ? s.timers.end() : std::prev(match);
        s.cursorRemoved = true;
    }
    s.timers.erase(match);
}

void Schedule::performFunctionInMainThread(const std::function<void()>& function) {
    ScheduleState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.queueMutex);
    s.queue.push_back(function);
}

void Schedule::update(float dt) {
    ScheduleState& s = state();
    s.cursor = s.timers.begin();
    while (s.cursor != s.timers.end()) {
        s.cursorRemoved = false;
        s.cursorAtFront = false;
        // Keeps the timer alive while it runs, even when its own trigger removes it.
        const std::shared_ptr<Timer> current = *s.cursor;
        current->update(dt);
        if (s.cursorRemoved) {
            s.cursor = s.cursorAtFront ? s.timers.begin() : std::next(s.cursor);
        } else {
            ++s.cursor;
        }
    }
    s.cursor = s.timers.end();
    runQueuedFunctions();
}

std::size_t Schedule::runQueuedFunctions() {
    ScheduleState& s = state();
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard<std::recursive_mutex> lock(s.queueMutex);
        pending.swap(s.queue);
    }
    for (const auto& function : pending) {
        if (function) {
            function();
        }
    }
    return pending.size();
}

void Schedule::clearForTesting() {
    ScheduleState& s = state();
    TimerList droppedTimers;
    std::vector<std::function<void()>> droppedQueue;
    {
        std::lock_guard<std::recursive_mutex> lock(s.timerMutex);
        for (const auto& timer : s.timers) {
            timer->markUnscheduled();
        }
        droppedTimers.swap(s.timers);
        s.cursor = s.timers.end();
        s.cursorRemoved = false;
        s.cursorAtFront = false;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(s.queueMutex);
        droppedQueue.swap(s.queue);
    }
}

bool Schedule::hasQueuedFunctions() const {
    ScheduleState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.queueMutex);
    return !s.queue.empty();
}

} // namespace kavuna
