// The brick breaker played from the selection page through its instruction screen to the result
// screen by a scripted player with a seeded random source: each of the three walls, a player who
// catches every ball (extra balls and rockets included) and one who lets the ball go, the end
// and its overlay one frame later, the score as the bricks removed, and the best-score rule.
#include "MiniGameBreakOutPlay.h"
#include "MiniGamePlay.h"

#include "minigames/framework/MiniGameResult.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kBricks[] = {114, 114, 109};

struct Played {
    int layout = -1;
    int score = -1;
    int bricksLeft = -1;
    int ballsMade = 0;
    bool rocketSeen = false;
};

// A seeded game played to its result screen; null result fields when a step fails.
Played playGame(cooktest::GameDriver& game, bool catching) {
    Played played;
    auto* layer = gamestest::openGame<MiniGameBreakOutScene>(game, MiniGameBreakOutScene::kGameId);
    if (layer == nullptr) {
        return played;
    }
    played.layout = layer->getLayout();
    EXPECT_EQ(layer->getBricksLeft(), kBricks[played.layout]);
    gamestest::BreakOutPlayer player(game, layer);
    for (int frame = 0; frame < 40000 && layer->getPlayState() == MiniGameBreakOutScene::kRunning; ++frame) {
        player.playFrame(catching);
        played.rocketSeen = played.rocketSeen || layer->getRocket() != nullptr;
    }
    player.release();
    EXPECT_EQ(layer->getPlayState(), MiniGameBreakOutScene::kEndDetected);
    EXPECT_TRUE(layer->getBallsInPlay() == 0 || layer->getBricksLeft() == 0);
    EXPECT_EQ(gamestest::gameOverShown(game), nullptr) << "the overlay comes a frame after the end";
    game.step();
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    played.score = layer->getScore();
    played.bricksLeft = layer->getBricksLeft();
    played.ballsMade = layer->getBallsMade();
    EXPECT_EQ(played.score, kBricks[played.layout] - played.bricksLeft) << "1 point per brick removed";
    MiniGameResult* result = gamestest::confirmGameOver(game);
    EXPECT_NE(result, nullptr);
    if (result != nullptr) {
        EXPECT_EQ(result->getScore(), played.score);
    }
    return played;
}

TEST(MiniGameBreakOutPlay, EachWallIsPlayedToItsEndByAPlayerWhoCatchesEveryBall) {
    std::set<int> layouts;
    bool extraBall = false;
    bool rocket = false;
    for (std::uint32_t seed = 1; seed <= 12 && layouts.size() < 3; ++seed) {
        cooktest::GameDriverOptions options;
        options.randomSeed = seed;
        cooktest::GameDriver game(options);
        ASSERT_TRUE(game.launched());
        const Played played = playGame(game, true);
        if (played.layout < 0 || layouts.count(played.layout) != 0) {
            continue;
        }
        SCOPED_TRACE(played.layout);
        EXPECT_EQ(played.bricksLeft, 0) << "the wall is cleared with balls still in play";
        EXPECT_EQ(played.score, kBricks[played.layout]);
        layouts.insert(played.layout);
        extraBall = extraBall || played.ballsMade > 1;
        rocket = rocket || played.rocketSeen;
    }
    EXPECT_EQ(layouts, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(extraBall) << "an extra ball was caught";
    EXPECT_TRUE(rocket) << "a rocket was caught and fired";
}

TEST(MiniGameBreakOutPlay, APlayerWhoLetsTheBallGoEndsWithTheLostBall) {
    cooktest::GameDriver game;
    const Played played = playGame(game, false);
    EXPECT_GT(played.bricksLeft, 0);
    EXPECT_EQ(played.ballsMade, 1);
}

TEST(MiniGameBreakOutPlay, BestScoreIsStoredOnlyWhenBeaten) {
    const int score =
        gamestest::checkBestScoreRule(MiniGameBreakOutScene::kBestScoreKey,
                                      [](cooktest::GameDriver& game) { return playGame(game, false).score; });
    EXPECT_GT(score, 0);
}

} // namespace
