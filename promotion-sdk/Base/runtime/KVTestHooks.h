#pragma once

// Test-only control of the SDK runtime: a hand-stepped clock, draining the main-thread queue,
// waiting for worker threads and putting the runtime back to its state at process start. Link
// the target sdk_runtime_testing (it defines KAVUNA_TEST_HOOKS); shipped code never includes this.

#ifndef KAVUNA_TEST_HOOKS
#error "KVTestHooks.h is for tests only: link sdk_runtime_testing"
#endif

#include "KVClock.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace kavuna::testing {

// Replaces the SDK clock while it exists; the destructor restores the system clock. Times are
// Unix seconds. Not copyable; one at a time.
class ManualClock {
public:
    explicit ManualClock(double startSeconds);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void setTime(double seconds);
    void advanceBy(double seconds);
    // While failing, every clock read fails (as a failing gettimeofday would).
    void setFailing(bool failing);
    [[nodiscard]] double now() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Runs one main-thread queue pass under the SDK lock; returns how many functions ran.
std::size_t runMainThreadQueue();

// How long the waits below allow by default: far longer than any wait of a test takes on a
// loaded machine under the sanitizers, so only a real hang runs into it.
inline constexpr std::chrono::milliseconds kDefaultWaitBound = std::chrono::seconds(60);

// Waits (without holding the SDK lock) until no worker thread is busy; false when `timeout`
// passed first.
bool waitForWorkers(std::chrono::milliseconds timeout = kDefaultWaitBound);

// Alternates waiting for workers and queue passes until no worker is busy and the queue is
// empty; false when `timeout` passed first.
bool drainMainThread(std::chrono::milliseconds timeout = kDefaultWaitBound);

// Runs one main-loop tick (SDK lock, scheduler update) with the given delta in seconds.
void tick(float dt);

// Puts the runtime back to its state at process start: no timers, an empty queue, no main-loop
// history or hooks, no error callback, no cached country, no pushed device id, no restart
// callbacks, no class loader or asset manager (as before nativeSetContext) and a silent log.
// The clock stays as it is (a ManualClock restores the system clock when it goes). Call it
// between tests, after drainMainThread.
void resetRuntime();

// The platform layer's part of resetRuntime: forgets the class loader and the asset manager that
// nativeSetContext handed over. Defined by the platform layer's test hooks.
void resetPlatform();

} // namespace kavuna::testing
