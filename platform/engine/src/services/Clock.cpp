/*
 * Gives the time in seconds, either from the system clock or from a value that is fixed and moved
 * by hand. One mutex guards the flag and the value together, so a reader cannot see one without
 * the other.
 */
#include "engine/services/Clock.h"

#include "engine/Log.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    double seconds = 0.0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

} // namespace

double Clock::nowSeconds() {
    {
        // The inner scope releases the lock before the system clock is read, which needs no shared
        // state.
        std::lock_guard<std::mutex> lock(state().mutex);
        if (state().fixed) {
            return state().seconds;
        }
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void Clock::fixTime(double seconds) {
    if (!std::isfinite(seconds)) {
        log("Clock: refused to fix the time at " + std::to_string(seconds));
        return;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    state().fixed = true;
    state().seconds = seconds;
}

void Clock::advanceBy(double seconds) {
    // A NaN or infinity added once would spoil every later sum. Negative steps are accepted and
    // move the time back.
    if (!std::isfinite(seconds)) {
        log("Clock: refused to advance by " + std::to_string(seconds));
        return;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!state().fixed) {
        log("Clock: advanceBy on the system clock ignored");
        return;
    }
    // After fixTime(10) a step of 0.5 makes nowSeconds return 10.5.
    state().seconds += seconds;
}

void Clock::followSystemTime() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().fixed = false;
}

bool Clock::isFixed() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().fixed;
}

} // namespace engine
