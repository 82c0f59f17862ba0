/*
 * Checks the shared random generator for repeatable sequences, for bounds and for even coverage of
 * integer ranges. The helpers draw from one static generator, so a seed fixes the results of a
 * whole mixed series of calls, and adding or dropping a draw shifts those after it. The range
 * tests rely on many draws instead of exact values.
 */
#include "engine/services/Random.h"

#include "ServicesFixture.h"

#include <array>
#include <limits>
#include <map>

using engine::Random;

class RandomTest : public ServicesTest {};

TEST_F(RandomTest, SameSeedGivesTheSameDrawsAcrossAllHelpers) {
    // Interleaves four helpers, so one that kept its own unseeded state would break the comparison
    // between two runs with the same seed.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::nextUint32());
            values.push_back(Random::next0To1());
            values.push_back(Random::nextMinus1To1());
            values.push_back(Random::nextIntInRange(-96, 192));
        }
        return values;
    };
    Random::setSeed(42);
    std::vector<double> first = draw();
    Random::setSeed(42);
    EXPECT_EQ(draw(), first);
    Random::setSeed(43);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, SequenceIsTheStandardMersenneTwister) {
    // The C++ standard fixes the 10000th output of std::mt19937 seeded with 5489.
    Random::setSeed(5489);
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = Random::nextUint32();
    }
    // Skipping, repeating or altering an output of the engine changes this value, so nextUint32
    // has to pass on raw outputs one by one.
    EXPECT_EQ(value, 4123659995u);
}

TEST_F(RandomTest, UnitRangesHoldEveryDraw) {
    for (int i = 0; i < 10000; ++i) {
        float unit = Random::next0To1();
        float signedUnit = Random::nextMinus1To1();
        // The only unit helper here whose upper end is excluded; the other two may return exactly
        // 1.
        float belowOne = Random::next0ToBelow1();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        ASSERT_GE(belowOne, 0.0f);
        ASSERT_LT(belowOne, 1.0f);
        ASSERT_GE(signedUnit, -1.0f);
        ASSERT_LE(signedUnit, 1.0f);
        ASSERT_GE(Random::nextInt31(), 0);
    }
}

TEST_F(RandomTest, IntegerRangesAreInclusiveAndEvenlyCovered) {
    struct Case {
        std::int32_t low, high;
    };
    const std::array<Case, 4> cases{{{0, 0}, {3, 3}, {2, 5}, {-3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        std::map<std::int32_t, int> counts;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            counts[Random::nextIntInRange(c.low, c.high)]++;
        }
        // Both ends count, so -3..1 has width 5: 1 - (-3) + 1.
        const int width = c.high - c.low + 1;
        // Exactly width distinct values, with the lowest and highest at the ends, means that every
        // value in the range was drawn and none outside it.
        ASSERT_EQ(static_cast<int>(counts.size()), width);
        EXPECT_EQ(counts.begin()->first, c.low);
        EXPECT_EQ(counts.rbegin()->first, c.high);
        for (const auto& [value, count] : counts) {
            // For -3..1 each value is expected 4000 / 5 = 800 times, give or take 160. For a
            // single-value range all 4000 draws must land on it.
            EXPECT_NEAR(count, draws / width, draws / width / 5) << value;
        }
    }
}

TEST_F(RandomTest, ExtremeAndReversedRangesStayInBounds) {
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2 to the power 32 values, a count that does not fit in 32 bits. Seeing
        // both signs shows that the width did not collapse to a sliver of the range.
        std::int32_t v = Random::nextIntInRange(min, max);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
        std::int32_t top = Random::nextIntInRange(max - 1, max);
        ASSERT_GE(top, max - 1);
    }
    EXPECT_TRUE(sawNegative && sawPositive);

    // Reversed bounds are exchanged and logged, so the draw comes from 5..10.
    std::int32_t swapped = Random::nextIntInRange(10, 5);
    EXPECT_GE(swapped, 5);
    EXPECT_LE(swapped, 10);
    EXPECT_TRUE(logged("swapped"));
}
