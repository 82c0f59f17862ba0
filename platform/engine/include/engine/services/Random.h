#pragma once
// The engine's one source of random numbers: a Mersenne Twister (std::mt19937, whose sequence
// the C++ standard fixes), seeded from the system at start-up and reseeded by tests for
// reproducible runs. Every helper draws from the same source; safe to call from any thread.
#include <cstdint>

namespace engine {

class Random {
public:
    Random() = delete;

    // Restarts the sequence: the same seed gives the same draws, whatever the platform.
    static void setSeed(std::uint32_t seed);

    // A uniform 32-bit unsigned value.
    static std::uint32_t nextUint32();
    // A uniform non-negative 31-bit integer, 0 to 2147483647.
    static std::int32_t nextInt31();
    // nextInt31() converted to float and divided by 2^31: in [0, 1]; only a draw that rounds
    // up in the float conversion gives exactly 1.0.
    static float next0To1();
    // A uniform float in [0, 1), never 1.0: the top 24 bits of nextUint32() divided by 2^24, so
    // every value is exact. For draws compared against a rate where a rate of 1 must always win.
    static float next0ToBelow1();
    // 2 * next0To1() - 1: in [-1, 1].
    static float nextMinus1To1();
    // A uniform integer in [low, high], both included, without modulo bias. Bounds given the
    // wrong way round are swapped (with a log line).
    static std::int32_t nextIntInRange(std::int32_t low, std::int32_t high);
};

} // namespace engine
