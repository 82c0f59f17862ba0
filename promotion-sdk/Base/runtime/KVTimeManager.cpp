/*
 * Keeps a server-corrected clock and runs restart callbacks after long stays in the background.
 * Starting it hands sleep and wake-up handlers to the device manager; the first stores the local
 * time, the second compares the time away with each callback's interval. The entries live in a
 * separate singleton, and the recursive lock lets a callback change them during the wake-up pass.
 */
#include "KVTimeManager.h"

#include "KVClock.h"
#include "KVDeviceInfoManager.h"

#include <atomic>
#include <map>

namespace kavuna {

namespace {

// The sleep time and the restart entries, guarded by the TimeManager's lock.
class TimeManagerInner : public Singleton<TimeManagerInner> {
public:
    double sleepTime = 0.0;
    std::map<std::string, double> restartIntervals;
    std::map<std::string, std::function<void()>> restartCallbacks;

private:
    friend class Singleton<TimeManagerInner>;
    TimeManagerInner() = default;
};

std::atomic<bool>& startedFlag() {
    static std::atomic<bool> started{false};
    return started;
}

double localTime() {
    return static_cast<double>(Clock::unixSeconds());
}

} // namespace

void TimeManager::start() {
    if (startedFlag().exchange(true)) {
        return;
    }
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    device->setSleepCallback([this] { onSleep(); });
    device->setWeakupCallback([this] { onWakeUp(); });
}

void TimeManager::setServerTime(double serverTime) {
    // A server time of 1000 at local time 990 stores 10, so at local time 995 the client time is
    // 1005.
    offset_ = serverTime - localTime();
}

double TimeManager::getClientTime() const {
    return localTime() + offset_;
}

double TimeManager::getClientUncorrectedTime() const {
    return localTime();
}

void TimeManager::setRestartCallback(const std::string& name, float interval,
                                     std::function<void()> callback) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    TimeManagerInner* inner = TimeManagerInner::getInstance();
    inner->restartCallbacks[name] = std::move(callback);
    inner->restartIntervals[name] = static_cast<double>(interval);
}

void TimeManager::setRestartTimeInterval(const std::string& name, float interval) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    TimeManagerInner::getInstance()->restartIntervals[name] = static_cast<double>(interval);
}

void TimeManager::onSleep() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    TimeManagerInner::getInstance()->sleepTime = localTime();
}

void TimeManager::onWakeUp() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    TimeManagerInner* inner = TimeManagerInner::getInstance();
    const double away = localTime() - inner->sleepTime;
    // Zero means that no sleep has been recorded, so there is no time away to measure.
    if (inner->sleepTime == 0.0) {
        return;
    }
    // A copy: a callback may register or replace restart entries while the pass runs.
    const auto callbacks = inner->restartCallbacks;
    // Intervals are looked up live, so a change made by one callback counts for the names after
    // it, while a callback replaced during the pass still runs in its old form.
    for (const auto& [name, callback] : callbacks) {
        const auto interval = inner->restartIntervals.find(name);
        const double limit = interval == inner->restartIntervals.end() ? 0.0 : interval->second;
        // The comparison is strict: with an interval of 300, 300 s away runs nothing and 301 s
        // runs the callback.
        if (away > limit && callback) {
            callback();
        }
    }
}

void TimeManager::resetForTesting() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    offset_ = 0.0;
    TimeManagerInner* inner = TimeManagerInner::getInstance();
    inner->sleepTime = 0.0;
    inner->restartIntervals.clear();
    inner->restartCallbacks.clear();
    // With the flag still raised, a later start() would return early and install no hooks.
    startedFlag() = false;
}

} // namespace kavuna
