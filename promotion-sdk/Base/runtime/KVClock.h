#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// The SDK's one source of wall-clock time. Every reading of "now" in the SDK (the main loop's
// delta, the server-corrected clock, item tags, waits, response times) goes through Clock, so
// that tests can replace the system clock with one they step by hand. Production reads
// gettimeofday().

namespace kavuna {

// A wall-clock reading as gettimeofday gives it: Unix seconds and microseconds within the second.
struct WallTime {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

class Clock {
public:
    // A replacement time source: fills the reading and returns false when the read fails.
    using Source = std::function<bool(WallTime&)>;

    // Reads the wall clock into `out`. Returns false (and leaves `out` unchanged) when the
    // clock cannot be read.
    static bool readWallTime(WallTime& out);

    // Unix time in whole seconds, as time(nullptr) gives it; -1 when the clock cannot be read.
    [[nodiscard]] static std::time_t unixSeconds();

    // Unix time in seconds with the microseconds as fraction; 0 when the clock cannot be read.
    [[nodiscard]] static double unixTime();

    // Replaces the time source for the whole process; an empty source restores the system
    // clock. Meant for tests (see KVTestHooks.h); safe to call from any thread.
    static void setSource(Source source);
};

} // namespace kavuna
