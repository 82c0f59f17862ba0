// The ladder climb played from the selection page to its result screen by a scripted player
// that looks at the clouds ahead of the climber: to the end of the clock jumping over every bomb,
// and onto the first bomb, which ends the game 18 frames later.
#include "MiniGamePlay.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/games/jumpladder/MiniGameJumpLadderScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using gamestest::openGame;

enum class Aim { AvoidBombs, FirstBomb };

struct Tally {
    int jumps = 0;
    int landedPoints = 0;
    int jumpsOverBombs = 0;
};

[[nodiscard]] bool buttonsEnabled(const MiniGameJumpLadderScene* layer) {
    return layer->getOneStepButton()->isEnabled() && layer->getTwoStepButton()->isEnabled();
}

[[nodiscard]] bool isBombAt(const MiniGameJumpLadderScene* layer, int index) {
    const LadderProp* step = layer->getSteps().at(static_cast<std::size_t>(index));
    return step != nullptr && step->isBomb();
}

// One jump chosen by looking at the next two clouds; false when the game is no longer running.
bool jumpOnce(cooktest::GameDriver& game, MiniGameJumpLadderScene* layer, Aim aim, Tally& tally) {
    const int index = layer->getStepIndex();
    const bool nextIsBomb = isBombAt(layer, index + 1);
    const bool afterIsBomb = isBombAt(layer, index + 2);
    int n = 1;
    if (aim == Aim::AvoidBombs) {
        n = nextIsBomb ? 2 : (afterIsBomb ? 1 : 1 + tally.jumps % 2);
    } else {
        n = (!nextIsBomb && afterIsBomb) ? 2 : 1;
    }
    const bool first = tally.jumps == 0;
    const engine::Vec2 climberBefore = layer->getClimber()->getPosition();
    const std::size_t stepsBefore = layer->getSteps().size();
    const engine::Vec2 topBefore = layer->getSteps().back()->getPosition();
    const int scoreBefore = layer->getScore();

    EXPECT_TRUE(game.tap(n == 1 ? layer->getOneStepButton() : layer->getTwoStepButton()));
    EXPECT_FALSE(buttonsEnabled(layer)) << "both buttons wait for the jump's end";
    ++tally.jumps;
    // A jump under way when the clock runs out still lands and scores.
    if (!game.waitUntil([&] { return buttonsEnabled(layer); }, 30)) {
        ADD_FAILURE() << "the jump did not end";
        return false;
    }
    if (layer->isBombHit()) {
        EXPECT_EQ(layer->getScore(), scoreBefore) << "a bomb scores nothing";
        return false;
    }
    tally.landedPoints += n;
    tally.jumpsOverBombs += (n == 2 && nextIsBomb) ? 1 : 0;
    EXPECT_EQ(layer->getScore(), scoreBefore + n);

    const engine::Vec2 climber = layer->getClimber()->getPosition();
    if (first) {
        EXPECT_NEAR(climber.x, climberBefore.x + 124.f * n, 0.01f) << "the first jump moves the climber";
        EXPECT_NEAR(climber.y, climberBefore.y + 88.f * n, 0.01f);
        EXPECT_EQ(layer->getSteps().size(), stepsBefore) << "and adds no step";
    } else {
        EXPECT_NEAR(climber.x, climberBefore.x, 0.01f) << "later jumps move the world instead";
        EXPECT_NEAR(climber.y, climberBefore.y, 0.01f);
    }
    // A later jump adds one step per step jumped and moves the world down as far: the top of the
    // staircase stays where it was.
    EXPECT_NEAR(layer->getSteps().back()->getPositionX(), topBefore.x, 0.01f);
    EXPECT_NEAR(layer->getSteps().back()->getPositionY(), topBefore.y, 0.01f);
    const LadderProp* under = layer->getSteps().at(static_cast<std::size_t>(layer->getStepIndex()));
    EXPECT_NEAR(under->getPositionX(), climber.x, 0.01f)
        << "the climber stands on the step at the step index";
    EXPECT_NEAR(under->getPositionY(), climber.y, 0.01f);
    EXPECT_GE(layer->getSteps().front()->getPositionX(), 0.f - 124.f) << "steps that left are dropped";
    return layer->getPlayState() == 0;
}

int playUntilTheClockRunsOut(cooktest::GameDriver& game, Tally& tally) {
    auto* layer = openGame<MiniGameJumpLadderScene>(game, MiniGameJumpLadderScene::kGameId);
    if (layer == nullptr) {
        return -1;
    }
    while (jumpOnce(game, layer, Aim::AvoidBombs, tally)) {
        game.step(3); // a player's pause between presses
    }
    EXPECT_EQ(layer->getFrames(), MiniGameJumpLadderScene::kFrameLimit) << "45 s of frames";
    EXPECT_FALSE(layer->isBombHit());
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    game.step(5);
    EXPECT_EQ(layer->getFrames(), MiniGameJumpLadderScene::kFrameLimit) << "the clock stops at the end";
    gamestest::confirmGameOver(game);
    return layer->getScore();
}

TEST(MiniGameJumpLadderPlay, PlayedToTheEndOfTheClockOverEveryBomb) {
    Tally first;
    const int score = gamestest::checkBestScoreRule(
        MiniGameJumpLadderScene::kBestScoreKey, [&first](cooktest::GameDriver& game) {
            Tally tally;
            const int played = playUntilTheClockRunsOut(game, tally);
            if (first.jumps == 0) {
                first = tally;
            }
            return played;
        });
    EXPECT_EQ(score, first.landedPoints) << "1 point a one-step, 2 points a two-step landing";
    EXPECT_GT(first.jumps, 50);
    EXPECT_GT(first.jumpsOverBombs, 0) << "a jump over a bomb scores like any two-step jump";
}

TEST(MiniGameJumpLadderPlay, LandingOnABombEndsTheGameEighteenFramesLater) {
    cooktest::GameDriver game;
    auto* layer = openGame<MiniGameJumpLadderScene>(game, MiniGameJumpLadderScene::kGameId);
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->getSteps().at(0)->getItemSprite() != nullptr) << "the first cloud carries nothing";
    ASSERT_TRUE(layer->getSteps().at(5)->isBomb()) << "the sixth cloud of the first staircase is a bomb";

    Tally tally;
    while (jumpOnce(game, layer, Aim::FirstBomb, tally)) {
        game.step();
    }
    ASSERT_TRUE(layer->isBombHit());
    EXPECT_EQ(layer->getScore(), tally.landedPoints);
    const int landing = layer->getFrames(); // the frame of the landing counts as the first
    const LadderProp* bomb = layer->getSteps().at(static_cast<std::size_t>(layer->getStepIndex()));
    EXPECT_FALSE(bomb->isVisible());
    EXPECT_NE(game.findByPicture(MiniGameUtil::getGetJumpLadderPath("baozha_1.png")), nullptr)
        << "the explosion";
    const std::vector<engine::AudioCall> calls = game.audioCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const engine::AudioCall& call) { return call.file == "WhackBoo_boom.mp3"; }));

    // The buttons are enabled again but a press does nothing after the bomb.
    const int index = layer->getStepIndex();
    EXPECT_TRUE(buttonsEnabled(layer));
    game.tap(layer->getOneStepButton());
    EXPECT_EQ(layer->getStepIndex(), index);
    game.waitUntil([&] { return layer->getPlayState() != 0; }, 40);
    EXPECT_EQ(layer->getFrames() - landing + 1, MiniGameJumpLadderScene::kBombDelayFrames);
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    game.step(30);
    EXPECT_EQ(layer->getFrames() - landing + 1, MiniGameJumpLadderScene::kBombDelayFrames)
        << "once ended, stays";

    MiniGameResult* result = gamestest::confirmGameOver(game);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), tally.landedPoints);
    EXPECT_EQ(game.flushedKeyValueStore().at(MiniGameJumpLadderScene::kBestScoreKey).asInt(),
              tally.landedPoints);
}

} // namespace
