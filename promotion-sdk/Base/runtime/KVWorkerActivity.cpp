/*
 * Keeps a mutex-guarded count of running work and wakes the waiters when it falls to zero.
 */
#include "KVWorkerActivity.h"

#include <condition_variable>
#include <mutex>

namespace kavuna {

namespace {

struct ActivityState {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

ActivityState& activity() {
    static auto* const s = new ActivityState(); // never destroyed, see KVSdkLock.cpp
    return *s;
}

} // namespace

void WorkerActivity::begin() {
    ActivityState& s = activity();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.running;
}

void WorkerActivity::end() {
    ActivityState& s = activity();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Keeps an unmatched end() from leaving -1, after which the next begin() would bring the count
    // to 0 and look idle.
    if (s.running > 0) {
        --s.running;
    }
    if (s.running == 0) {
        s.idle.notify_all();
    }
}

bool WorkerActivity::waitUntilIdle(std::chrono::milliseconds timeout) {
    ActivityState& s = activity();
    std::unique_lock<std::mutex> lock(s.mutex);
    // The predicate is tested before waiting, so an idle count gives true even with a zero
    // timeout, and spurious wake-ups do not end the wait.
    return s.idle.wait_for(lock, timeout, [&s] { return s.running == 0; });
}

int WorkerActivity::runningCount() {
    ActivityState& s = activity();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.running;
}

} // namespace kavuna
