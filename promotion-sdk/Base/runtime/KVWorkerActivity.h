#pragma once

#include <chrono>

// Counts the SDK's worker threads (HTTP transfers, database tasks) that are busy, so that a test
// can wait until every piece of work started so far has posted its result. A worker holds a
// Scope for as long as it works on something whose result reaches the main-thread queue.

namespace kavuna {

class WorkerActivity {
public:
    // Marks one piece of work as running for the lifetime of the object.
    class Scope {
    public:
        Scope() { WorkerActivity::begin(); }
        ~Scope() { WorkerActivity::end(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // One more / one less piece of work running. Every begin() is paired with one end().
    static void begin();
    static void end();

    // Waits until no work is running; false when `timeout` passed first.
    static bool waitUntilIdle(std::chrono::milliseconds timeout);

    // The number of pieces of work running now.
    [[nodiscard]] static int runningCount();
};

} // namespace kavuna
