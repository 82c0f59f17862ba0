/*
 * Reads the wall clock from the installed source or, without one, from gettimeofday. unixSeconds
 * and unixTime both go through readWallTime and differ in precision and in the value that marks a
 * failed read.
 */
#include "KVClock.h"

#include "KVFunctionSlot.h"

#include <sys/time.h>

namespace kavuna {

namespace {

// Empty while the system clock is in use.
FunctionSlot<Clock::Source>& sourceSlot() {
    static auto* const slot = new FunctionSlot<Clock::Source>(); // never destroyed, see KVSdkLock.cpp
    return *slot;
}

} // namespace

bool Clock::readWallTime(WallTime& out) {
    if (const auto source = sourceSlot().get()) {
        // The source fills a local, so one that writes a part and then fails leaves `out` as it
        // was.
        WallTime reading;
        if (!(*source)(reading)) {
            return false;
        }
        out = reading;
        return true;
    }
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0) {
        return false;
    }
    out.seconds = now.tv_sec;
    out.microseconds = now.tv_usec;
    return true;
}

std::time_t Clock::unixSeconds() {
    WallTime now;
    if (!readWallTime(now)) {
        return static_cast<std::time_t>(-1);
    }
    return static_cast<std::time_t>(now.seconds);
}

double Clock::unixTime() {
    WallTime now;
    if (!readWallTime(now)) {
        return 0.0;
    }
    // 3 seconds and 250000 microseconds give 3.25.
    return static_cast<double>(now.seconds) + static_cast<double>(now.microseconds) / 1000000.0;
}

void Clock::setSource(Source source) {
    sourceSlot().set(std::move(source));
}

} // namespace kavuna
