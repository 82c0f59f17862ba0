#pragma once
// The clock both start-up programs measure with: CLOCK_MONOTONIC is one clock for every process
// of the machine, so a parent's reading before it spawns a child and the child's reading at its
// milestone give the time from process start to that milestone. The child prints the
// milliseconds as its one line on standard output.
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace startupbench {

inline double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// Prints the milliseconds since `spawnedAt` (the parent's reading, given as the argument).
inline void reportSince(const char* spawnedAt) {
    std::printf("%.3f\n", monotonicMilliseconds() - std::strtod(spawnedAt, nullptr));
    std::fflush(stdout);
}

} // namespace startupbench
