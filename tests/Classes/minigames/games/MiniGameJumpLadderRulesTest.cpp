// The ladder climb's rules that a play-through cannot pin down: the scenery jitter's wrapping
// arithmetic, the first staircase and the bomb odds of later steps.
#include "RulesFixture.h"

#include "minigames/games/jumpladder/MiniGameJumpLadderScene.h"

#include <array>
#include <cstdint>
#include <limits>

#include "engine/services/Random.h"

namespace {

using gamestest::RulesTest;

// The expected values follow from taking draw times factor modulo 2^32, reading the result as a
// signed 32-bit number and then applying the truncating % of C++, so a negative wrapped product
// gives a negative remainder. For kMax times 10, five wraps leave -10, and -10 % 4 is -2, not 2.
TEST(MiniGameJumpLadderJitter, TheProductWrapsAndKeepsItsSign) {
    struct Case {
        std::int32_t draw;
        std::uint32_t factor;
        int divisor;
        int expected;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::array<Case, 6> cases{{
        {7, 5, 10, 5},          // 35, no wrap
        {kMax, 5, 10, 3},       // wraps twice to 2147483643
        {429496730, 5, 10, -6}, // 2147483650 wraps to -2147483646
        {kMax, 10, 4, -2},      // wraps to -10
        {214748365, 10, 4, -2}, // 2147483650 wraps to -2147483646
        {3, 10, 4, 2},          // 30, no wrap
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(MiniGameJumpLadderScene::wrappedRemainder(c.draw, c.factor, c.divisor), c.expected);
    }
    engine::Random::setSeed(7);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t draw = MiniGameJumpLadderScene::random();
        ASSERT_GE(draw, 0);
        const int j1 = MiniGameJumpLadderScene::wrappedRemainder(draw, 5, 10);
        const int j2 = MiniGameJumpLadderScene::wrappedRemainder(draw, 10, 4);
        // A truncated remainder stays strictly inside plus or minus the divisor, so the jitters
        // span at most -9 to 9 and -3 to 3.
        ASSERT_TRUE(j1 > -10 && j1 < 10 && j2 > -4 && j2 < 4) << draw;
    }
}

// The fixture supplies the stage and driver used below; the jitter test does without them because
// it calls only static functions.
class MiniGameJumpLadderRules : public RulesTest {};

TEST_F(MiniGameJumpLadderRules, TheFirstStaircaseRisesFromAPlainCloudToABomb) {
    MiniGameJumpLadderScene* layer = MiniGameJumpLadderScene::create();
    ASSERT_NE(layer, nullptr);
    stage->addChild(layer);
    const engine::Vector<LadderProp*>& steps = layer->getSteps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps.at(0)->getKind(), LadderProp::kPlainCloud);
    EXPECT_EQ(steps.at(0)->getItemSprite(), nullptr);
    // Starts at 1 because each step is measured against the one before it; the bomb at index 5 is
    // checked separately.
    for (std::size_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(steps.at(i)->getKind(), 1);
        EXPECT_LE(steps.at(i)->getKind(), LadderProp::kPropKinds);
        EXPECT_NE(steps.at(i)->getItemSprite(), nullptr);
        EXPECT_NEAR(steps.at(i)->getPositionX() - steps.at(i - 1)->getPositionX(), 124.f, 0.01f);
        EXPECT_NEAR(steps.at(i)->getPositionY() - steps.at(i - 1)->getPositionY(), 88.f, 0.01f);
    }
    EXPECT_TRUE(steps.at(5)->isBomb());
    // 0.3 of 960 puts the first cloud at y = 288.
    EXPECT_NEAR(steps.at(0)->getPositionY(), 0.3f * 960.f, 0.01f);
    EXPECT_EQ(steps.at(0)->getOpacity(), 0) << "the step's own picture only gives its size";
    EXPECT_EQ(layer->getClimber()->getPosition(), steps.at(0)->getPosition());
    EXPECT_TRUE(driver->logContains("prop NUM = 6"));
}

TEST_F(MiniGameJumpLadderRules, BombsNeedTwoSafeStepsAndGrowLikelierWithTheSafeRun) {
    MiniGameJumpLadderScene* layer = MiniGameJumpLadderScene::create();
    ASSERT_NE(layer, nullptr);
    stage->addChild(layer);
    // Bombs and steps by the safe run before the step was made (the first staircase ends on a bomb).
    std::array<int, 8> made{};
    std::array<int, 8> bombs{};
    // Zero matches the bomb that ends the first staircase.
    int safeRun = 0;
    for (int i = 0; i < 6000; ++i) {
        layer->addPropActor();
        const bool bomb = layer->getSteps().back()->isBomb();
        // The bucket is the run before this step, so it must be taken before safeRun changes. Runs
        // of 7 or more share the last bucket. Two safe steps and then a bomb count in buckets 0, 1
        // and 2, and the run returns to 0.
        const std::size_t bucket = static_cast<std::size_t>(std::min(safeRun, 7));
        ++made[bucket];
        bombs[bucket] += bomb ? 1 : 0;
        safeRun = bomb ? 0 : safeRun + 1;
    }
    EXPECT_EQ(bombs[0] + bombs[1], 0) << "never fewer than two safe steps after a bomb";
    struct Odds {
        std::size_t run;
        double chance;
    };
    for (const Odds& odds : {Odds{2, 0.2}, Odds{3, 0.3}, Odds{5, 0.3}, Odds{6, 0.5}, Odds{7, 0.5}}) {
        SCOPED_TRACE(odds.run);
        // Enough samples keep the measured rate steady and rule out a division by zero below.
        ASSERT_GT(made[odds.run], 150);
        // The tolerance of 0.08 is narrower than the 0.1 between the closest odds, 0.2 and 0.3.
        EXPECT_NEAR(static_cast<double>(bombs[odds.run]) / made[odds.run], odds.chance, 0.08);
    }
}

} // namespace
