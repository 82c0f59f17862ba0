/*
 * Turns wall-clock readings into frame deltas and hands them to the scheduler while the SDK lock
 * is held. The last tick time, the resumed flag and both hooks live in one shared state. Resuming
 * only raises the flag, and the next successful clock read consumes it.
 */
#include "KVMainLoop.h"

#include "KVClock.h"
#include "KVFunctionSlot.h"
#include "KVSchedule.h"
#include "KVSdkLock.h"

#include <atomic>
#include <mutex>

namespace kavuna {

namespace {

struct LoopState {
    std::mutex mutex;
    bool hasLastTick = false;
    WallTime lastTick;
    std::atomic<bool> resumed{false};
    FunctionSlot<std::function<void()>> sleepHook;
    FunctionSlot<std::function<void()>> wakeUpHook;
};

LoopState& loopState() {
    static LoopState s;
    return s;
}

void runHook(const FunctionSlot<std::function<void()>>& slot) {
    if (const auto hook = slot.get()) {
        (*hook)();
    }
}

} // namespace

void MainLoop::tick() {
    const SdkEntryLock lock;
    const float delta = nextDelta();
    Schedule::getInstance()->update(delta);
}

float MainLoop::nextDelta() {
    LoopState& s = loopState();
    WallTime now;
    // Returning before the exchange below keeps a pending resume for the next tick that can read
    // the clock.
    if (!Clock::readWallTime(now)) {
        return 0.0f;
    }
    std::lock_guard<std::mutex> lock(s.mutex);
    float delta = 0.0f;
    if (s.resumed.exchange(false)) {
        delta = 0.0f;
    } else if (s.hasLastTick) {
        // The microsecond part may be negative and borrows from the seconds: 10 s 900000 us to 11
        // s 100000 us gives 1 - 0.8 = 0.2 s. Subtracting before the cast keeps digits that a float
        // of Unix seconds would lose.
        delta = static_cast<float>(now.seconds - s.lastTick.seconds) +
                static_cast<float>(now.microseconds - s.lastTick.microseconds) / 1000000.0f;
        if (delta < 0.0f) {
            delta = 0.0f;
        }
    }
    s.lastTick = now;
    s.hasLastTick = true;
    return delta;
}

void MainLoop::pause() {
    runHook(loopState().sleepHook);
}

void MainLoop::resume() {
    loopState().resumed = true;
    runHook(loopState().wakeUpHook);
}

void MainLoop::setSleepHook(std::function<void()> hook) {
    loopState().sleepHook.set(std::move(hook));
}

void MainLoop::setWakeUpHook(std::function<void()> hook) {
    loopState().wakeUpHook.set(std::move(hook));
}

void MainLoop::resetForTesting() {
    LoopState& s = loopState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.hasLastTick = false;
        s.lastTick = WallTime{};
    }
    s.resumed = false;
    s.sleepHook.set(nullptr);
    s.wakeUpHook.set(nullptr);
}

} // namespace kavuna
