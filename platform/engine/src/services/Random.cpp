/*
 * Hands out pseudo-random numbers from one process-wide Mersenne Twister guarded by a mutex. The
 * float, 31-bit and range helpers all build on nextUint32(), which takes the lock for a single
 * draw, so a fixed seed repeats results only if the calls come in the same order.
 */
#include "engine/services/Random.h"

#include "engine/Log.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
};

Source& source() {
    static Source s;
    return s;
}

} // namespace

void Random::setSeed(std::uint32_t seed) {
    std::lock_guard<std::mutex> lock(source().mutex);
    source().generator.seed(seed);
}

std::uint32_t Random::nextUint32() {
    std::lock_guard<std::mutex> lock(source().mutex);
    return static_cast<std::uint32_t>(source().generator());
}

std::int32_t Random::nextInt31() {
    return static_cast<std::int32_t>(nextUint32() >> 1);
}

// The largest draw, 2147483647, rounds up to 2147483648 as a float, so 1.0 itself can be returned.
float Random::next0To1() {
    return static_cast<float>(nextInt31()) / 2147483648.0f;
}

// 24 bits fit a float exactly, so the top result is 16777215 / 16777216, still below 1.
float Random::next0ToBelow1() {
    return static_cast<float>(nextUint32() >> 8) / 16777216.0f;
}

float Random::nextMinus1To1() {
    return 2.0f * next0To1() - 1.0f;
}

std::int32_t Random::nextIntInRange(std::int32_t low, std::int32_t high) {
    if (low > high) {
        log("Random: range [" + std::to_string(low) + ", " + std::to_string(high) + "] swapped");
        std::swap(low, high);
    }
    // Width of the range minus one, computed in 64 bits so [INT_MIN, INT_MAX] does not overflow.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    if (span == 0xFFFFFFFFu) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(low) + nextUint32());
    }
    // Rejection sampling: draws at or above the largest multiple of the range are drawn again.
    std::uint64_t range = span + 1;
    // For a range of 10 the limit is 4294967290; the six draws above that would favour the low
    // remainders.
    std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
    std::uint64_t draw = nextUint32();
    while (draw >= limit) {
        draw = nextUint32();
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(low) +
                                     static_cast<std::int64_t>(draw % range));
}

} // namespace engine
