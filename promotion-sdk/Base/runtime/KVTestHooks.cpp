// Drives the SDK runtime by hand for tests. A manual clock installs itself as the clock source and
// keeps its time in atomics, so that other threads can read it without a lock. Queue passes and
// ticks take the SDK lock while waits for workers do not, and draining alternates the two under
// one deadline. The reset clears scheduler, main loop and managers in one locked run.
#define KAVUNA_TEST_HOOKS 1
#include "KVTestHooks.h"

#include "KVConsole.h"
#include "KVDeviceInfoManager.h"
#include "KVError.h"
#include "KVMainLoop.h"
#include "KVSchedule.h"
#include "KVSdkLock.h"
#include "KVTimeManager.h"
#include "KVWorkerActivity.h"

#include <atomic>
#include <cmath>
#include <memory>

namespace kavuna::testing {

// ---- ManualClock ----------------------------------------------------------------------------

struct ManualClock::State {
    std::atomic<std::int64_t> microseconds{0};
    std::atomic<bool> failing{false};
};

namespace {

std::int64_t toMicroseconds(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1000000.0));
}

} // namespace

ManualClock::ManualClock(double startSeconds) : state_(std::make_shared<State>()) {
    state_->microseconds = toMicroseconds(startSeconds);
    // The source shares ownership of the state, so a read still running in it does not depend on
    // this object's lifetime.
    Clock::setSource([state = state_](WallTime& out) {
        if (state->failing) {
            return false;
        }
        const std::int64_t us = state->microseconds;
        // A time of 1.5 s is held as 1500000 and comes out as 1 s and 500000 us.
        out.seconds = us / 1000000;
        out.microseconds = us % 1000000;
        return true;
    });
}

ManualClock::~ManualClock() {
    Clock::setSource(nullptr);
}

void ManualClock::setTime(double seconds) {
    state_->microseconds = toMicroseconds(seconds);
}
void ManualClock::advanceBy(double seconds) {
    state_->microseconds += toMicroseconds(seconds);
}
void ManualClock::setFailing(bool failing) {
    state_->failing = failing;
}
double ManualClock::now() const {
    return static_cast<double>(state_->microseconds.load()) / 1000000.0;
}

// ---- queue and workers ----------------------------------------------------------------------

std::size_t runMainThreadQueue() {
    const SdkEntryLock lock;
    return Schedule::getInstance()->runQueuedFunctions();
}

bool waitForWorkers(std::chrono::milliseconds timeout) {
    return WorkerActivity::waitUntilIdle(timeout);
}

bool drainMainThread(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0 || !WorkerActivity::waitUntilIdle(left)) {
            return false;
        }
        const std::size_t ran = runMainThreadQueue();
        // A queued function may start a worker, and a worker may post after the pass, so an empty
        // pass alone proves nothing. The count is read before the queue: a worker that posts
        // before it ends is then caught by one of the two checks.
        if (ran == 0 && WorkerActivity::runningCount() == 0 &&
            !Schedule::getInstance()->hasQueuedFunctions()) {
            return true;
        }
    }
}

void tick(float dt) {
    const SdkEntryLock lock;
    Schedule::getInstance()->update(dt);
}

void resetRuntime() {
    const SdkEntryLock lock;
    Schedule::getInstance()->clearForTesting();
    MainLoop::resetForTesting();
    Error::resetForTesting();
    DeviceInfoManager::getInstance()->resetForTesting();
    TimeManager::getInstance()->resetForTesting();
    resetPlatform();
    Console::setSink(nullptr);
}

} // namespace kavuna::testing
