#pragma once

#include "KVSingleton.h"

#include <functional>
#include <mutex>
#include <string>

// The SDK's notion of "now": the device clock corrected by the last time the promotion server
// reported, and the named restart callbacks that run when the app returns from a stay in the
// background longer than their interval.

namespace kavuna {

class TimeManager : public Singleton<TimeManager> {
public:
    // Once per process: installs the sleep and wake-up hooks of the device facts. Later calls
    // do nothing.
    void start();

    // offset := serverTime - local time (Unix seconds).
    void setServerTime(double serverTime);
    // Local Unix time plus the offset, in seconds.
    [[nodiscard]] double getClientTime() const;
    // Local Unix time in whole seconds.
    [[nodiscard]] double getClientUncorrectedTime() const;

    // Stores the callback and its interval (seconds) under `name`, replacing an earlier pair.
    void setRestartCallback(const std::string& name, float interval, std::function<void()> callback);
    // Replaces the interval of `name` (creating the entry), leaving its callback.
    void setRestartTimeInterval(const std::string& name, float interval);

    // Sleep hook: remembers the local time.
    void onSleep();
    // Wake-up hook: runs, in name order, every callback whose interval the time away exceeds.
    void onWakeUp();

    // Back to the state at process start (used by the test hooks).
    void resetForTesting();

private:
    friend class Singleton<TimeManager>;
    TimeManager() = default;

    double offset_ = 0.0;
    std::recursive_mutex mutex_;
};

} // namespace kavuna
