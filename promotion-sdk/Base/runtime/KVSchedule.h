#pragma once

#include <functional>
#include <string>

// The SDK's own scheduler: repeating timers addressed by a string key, and the queue of
// functions that other threads hand to the SDK main thread. The SDK main thread is the one that
// ticks the scheduler through the main-loop export; every timer callback and every queued
// function runs there. The scheduler's state is one set per process; it lives until exit.

namespace kavuna {

class Schedule;

// Base of every scheduled timer. `elapsed` is -1 until the timer's first tick; `interval` <= 0
// fires the timer on every tick.
class Timer {
public:
    virtual ~Timer() = default;

    // Runs the timer's job; `dt` is the step that elapsed for this firing.
    virtual void trigger(float dt) = 0;
    // Removes the timer from its scheduler.
    virtual void cancel() = 0;

    // Replaces the interval only; the elapsed time stays.
    void setInterval(float interval) { interval_ = interval; }
    // Resets the timer to "not ticked yet" with the given interval.
    void setupTimerWithInterval(float interval);
    // Advances the timer by `dt` seconds and fires it once per whole interval that fits. The
    // first tick only arms the timer. Stops firing as soon as the timer is unscheduled, and
    // after one firing when the elapsed time is too large for a float to count it down.
    void update(float dt);

    // Set by the scheduler when the timer leaves its list; an unscheduled timer never fires.
    void markUnscheduled() { unscheduled_ = true; }
    [[nodiscard]] bool isUnscheduled() const { return unscheduled_; }

protected:
    Schedule* scheduler_ = nullptr;

private:
    float elapsed_ = -1.0f;
    float interval_ = 0.0f;
    bool unscheduled_ = false;
};

// A timer that calls a function and knows its key.
class TimerTargetCallback : public Timer {
public:
    // Stores owner, callback and key and sets the timer up with `interval`; returns true.
    bool initWithCallback(Schedule* scheduler, std::function<void()> callback, const std::string& key,
                          float interval);
    // Replaces the callback; a callback that is running stays intact until it returns.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    [[nodiscard]] const std::string& getKey() const { return key_; }

    // Calls the callback when one is set; `dt` is not used.
    void trigger(float dt) override;
    // Asks the owning scheduler to unschedule this timer's key.
    void cancel() override;

private:
    std::function<void()> callback_;
    std::string key_;
};

class Schedule {
public:
    // The scheduler of the process; never null.
    [[nodiscard]] static Schedule* getInstance();

    // Registers the repeating timer `key`, or replaces the interval and callback of the one
    // already registered under it (its elapsed time stays). A new timer first fires `interval`
    // seconds after the first tick that sees it. SDK main thread only.
    void schedule(std::function<void()> callback, float interval, const std::string& key);

    // Removes the timer `key`; nothing happens when there is none. Allowed inside any timer
    // callback, the timer's own included. SDK main thread only.
    void unschedule(const std::string& key);

    // Queues `function` to run on the SDK main thread during a later tick, after that tick's
    // timers. Callable from any thread.
    void performFunctionInMainThread(const std::function<void()>& function);

    // One tick: advances every timer by `dt` seconds, then runs the functions queued before
    // the queue pass began, in posting order. Called only by the main loop.
    void update(float dt);

    // Runs the functions queued so far, in posting order (the queue pass of a tick); functions
    // they post wait for the next pass. Returns how many ran.
    std::size_t runQueuedFunctions();

    // Drops every timer and every queued function (used by the test hooks).
    void clearForTesting();

    // Whether functions are waiting in the main-thread queue.
    [[nodiscard]] bool hasQueuedFunctions() const;

private:
    Schedule() = default;
};

} // namespace kavuna
