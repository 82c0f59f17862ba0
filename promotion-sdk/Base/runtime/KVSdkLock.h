#pragma once

#include <mutex>

// The one lock of the SDK's entry points. The game's frame loop, Java threads and the SDK main
// loop all reach managers that hold no lock of their own; every entry (the main-loop tick, each
// Java export, each call the game makes into the SDK) holds this recursive lock for its whole
// run. Code holding it never waits for another thread.

namespace kavuna {

class SdkLock {
public:
    // The process-wide recursive mutex behind SdkEntryLock.
    [[nodiscard]] static std::recursive_mutex& mutex();
};

// Holds the SDK lock for the lifetime of the object: put one at the top of every entry point.
class SdkEntryLock {
public:
    SdkEntryLock() : lock_(SdkLock::mutex()) {}
    SdkEntryLock(const SdkEntryLock&) = delete;
    SdkEntryLock& operator=(const SdkEntryLock&) = delete;

private:
    std::lock_guard<std::recursive_mutex> lock_;
};

} // namespace kavuna
