// The mini-games' random integer and length doubling.
#include "minigames/framework/MiniGameGlobals.h"

#include "engine/services/Random.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>

namespace {

class MiniGameGlobalsTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
};

TEST_F(MiniGameGlobalsTest, RandomIntegersStayInTheirRangeAndSpreadEvenly) {
    struct Case {
        int lo, hi;
        int expectedLow, expectedHigh;
    };
    // A negative lo counts as 0; hi = INT_MAX does not overflow.
    constexpr std::array<Case, 6> cases{{
        {0, 0, 0, 0},
        {3, 3, 3, 3},
        {2, 5, 2, 5},
        {-96, 192, 0, 192},
        {0, INT_MAX, 0, INT_MAX},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        std::map<int, int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int r = createRandomInt(c.lo, c.hi);
            ASSERT_GE(r, c.expectedLow);
            ASSERT_LE(r, c.expectedHigh);
            ++seen[r];
        }
        // Holds only for the case 2..5, where 5 - 2 = 3: four values share 4000 draws, so about
        // 1000 each. The standard deviation is about 27, which puts the tolerance of 120 beyond
        // four of them.
        if (c.expectedHigh - c.expectedLow == 3) {
            for (const auto& [value, times] : seen) {
                EXPECT_NEAR(times, 1000, 120) << value;
            }
            // The loop above visits only values that came up, so a value that was never drawn is
            // caught here.
            EXPECT_EQ(seen.size(), 4u);
        }
    }
}

TEST_F(MiniGameGlobalsTest, RandomIntegersKeepTheRedrawRuleOnTheThirtyOneBitDraw) {
    // r = draw mod (hi + 1), drawn again while r < lo: replay the draws by hand.
    engine::Random::setSeed(11);
    std::vector<int> expected;
    for (int n = 0; n < 50; ++n) {
        // A draw of 23 gives 23 mod 10 = 3, below 4, and is drawn again; 27 gives 7 and is kept.
        // The rejected draws use up the sequence too, so one draw more or less in createRandomInt
        // would shift the results after it.
        int r = 0;
        do {
            r = engine::Random::nextInt31() % 10;
        } while (r < 4);
        expected.push_back(r);
    }
    engine::Random::setSeed(11);
    for (int n = 0; n < 50; ++n) {
        EXPECT_EQ(createRandomInt(4, 9), expected[static_cast<std::size_t>(n)]) << n;
    }
}

TEST_F(MiniGameGlobalsTest, EmptyRangesAnswerTheirLowerBoundAtOnceWithoutDrawing) {
    struct Case {
        int lo, hi, answer;
    };
    // In -5..-1 the lower bound first counts as 0, which leaves 0..-1, an empty range answered
    // with 0. In 5..3 the answer is 5, although it lies above hi.
    constexpr std::array<Case, 4> cases{{{0, -1, 0}, {-5, -1, 0}, {5, 3, 5}, {INT_MAX, 0, INT_MAX}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        engine::Random::setSeed(5);
        // Reads the first number of seed 5 ahead, then seeds again. If createRandomInt drew
        // anything, the read after it would return a later number of the sequence.
        const std::uint32_t firstDraw = engine::Random::nextUint32();
        engine::Random::setSeed(5);
        driver.clearLog();
        EXPECT_EQ(createRandomInt(c.lo, c.hi), c.answer);
        EXPECT_TRUE(driver.logContains("createRandomInt: empty range"));
        EXPECT_EQ(engine::Random::nextUint32(), firstDraw) << "nothing was drawn";
    }
}

TEST_F(MiniGameGlobalsTest, DynamicValueDoubles) {
    EXPECT_FLOAT_EQ(dynamicValue(50.f), 100.f);
    EXPECT_FLOAT_EQ(dynamicValue(-1.5f), -3.f);
    EXPECT_EQ(globle_GameId, -1) << "no game chosen at program start";
}

} // namespace
