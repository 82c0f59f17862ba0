#include "minigames/framework/MiniGameGlobals.h"

#include "engine/Log.h"
#include "engine/services/Random.h"

#include <algorithm>
#include <cstdint>

int globle_GameId = -1;

namespace {

// Above this many expected draws the redraw loop gives way to one draw over the range's width.
constexpr std::int64_t kMostExpectedDraws = 1024;

} // namespace

int createRandomInt(int lo, int hi) {
    const std::int64_t low = std::max(lo, 0);
    if (hi < low) {
        engine::logFormat("createRandomInt: empty range [%d, %d], answering %lld", lo, hi,
                          static_cast<long long>(low));
        return static_cast<int>(low);
    }
    // 64-bit arithmetic: hi + 1 does not overflow for hi = INT_MAX.
    const std::int64_t modulus = static_cast<std::int64_t>(hi) + 1;
    const std::int64_t width = modulus - low;
    if (width * kMostExpectedDraws < modulus) {
        return static_cast<int>(low + engine::Random::nextInt31() % width);
    }
    std::int64_t r = 0;
    do {
        r = engine::Random::nextInt31() % modulus;
    } while (r < low);
    return static_cast<int>(r);
}

float dynamicValue(float x) {
    return x + x;
}
