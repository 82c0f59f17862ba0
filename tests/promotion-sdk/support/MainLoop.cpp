/*
 * Drives the shared scheduler from the calling thread, one update per pass, testing the caller's
 * condition after each.
 */
#include "MainLoop.h"

#include "KVSchedule.h"

#include <thread>

namespace kavuna::testing {

bool runMainLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Schedule::getInstance()->update(0.0f);
        if (done())
            return true;
        // Tested after done(), so even a zero timeout gives one tick and one check.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        if (!Schedule::getInstance()->hasQueuedFunctions())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void tickMainLoop(float dt) {
    Schedule::getInstance()->update(dt);
}

} // namespace kavuna::testing
