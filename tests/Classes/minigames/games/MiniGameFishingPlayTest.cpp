// Fishing played from the selection page through its instruction screen and count-down to the
// result screen and back to a fresh selection page, by a scripted player timing its shots with a
// seeded random source: fish worth 2 and 5, shells worth 10, a special fish moving the clock 300
// frames back, the end at 2700 frames, the score as the points of what landed, a pause during a
// catch, and the best-score rule.
#include "MiniGameFishingPlay.h"
#include "MiniGamePlay.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameResult.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using gamestest::FishingPlayer;

struct Played {
    int score = -1;
    int framesAtEnd = -1;
    FishingPlayer::Tally tally;
};

// A seeded game played to its result screen; a score of -1 when a step fails.
Played playGame(cooktest::GameDriver& game) {
    Played played;
    auto* layer = gamestest::openGame<MiniGameFishingScene>(game, MiniGameFishingScene::kGameId);
    if (layer == nullptr) {
        return played;
    }
    EXPECT_EQ(layer->getFish().size(), 5u) << "the count-down's end releases five fish";
    FishingPlayer player(game, layer);
    player.playToEnd(4000);
    played.framesAtEnd = layer->getFrames();
    EXPECT_EQ(layer->getPlayState(), MiniGameFishingScene::kEnded);
    EXPECT_NE(gamestest::gameOverShown(game), nullptr) << "the overlay comes in the frame of the end";
    // Catches in flight at the end still land while the overlay is up.
    player.watch(130);
    // The clock stopped (a special fish swimming into a hook left out may still take 300 off).
    EXPECT_LE(layer->getFrames(), MiniGameFishingScene::kFrameLimit);
    EXPECT_EQ(layer->getPlayState(), MiniGameFishingScene::kEnded);
    played.tally = player.tally();
    EXPECT_EQ(layer->getScore(), played.tally.landedPoints) << "2 or 5 a fish by its kind, 10 a shell";
    played.score = layer->getScore();
    MiniGameResult* result = gamestest::confirmGameOver(game);
    EXPECT_NE(result, nullptr);
    if (result != nullptr) {
        EXPECT_EQ(result->getScore(), played.score);
    }
    return played;
}

TEST(MiniGameFishingPlay, PlayedFromTheSelectionPageToTheResultAndBack) {
    FishingPlayer::Tally all;
    int games = 0;
    for (std::uint32_t seed = 1; seed <= 8 && (games == 0 || all.bonusesSeen == 0 || all.landedShells == 0);
         ++seed) {
        SCOPED_TRACE(seed);
        cooktest::GameDriverOptions options;
        options.randomSeed = seed;
        cooktest::GameDriver game(options);
        ASSERT_TRUE(game.launched());
        const std::size_t stackBefore = game.sceneStackSize();
        const Played played = playGame(game);
        ASSERT_GE(played.score, 0);
        ++games;
        EXPECT_EQ(played.framesAtEnd, MiniGameFishingScene::kFrameLimit);
        EXPECT_GT(played.tally.hooked, 5) << "the player's shots are timed to hit";
        all.hooked += played.tally.hooked;
        all.specialsHooked += played.tally.specialsHooked;
        all.bonusesSeen += played.tally.bonusesSeen;
        all.landedTwo += played.tally.landedTwo;
        all.landedFive += played.tally.landedFive;
        all.landedShells += played.tally.landedShells;
        EXPECT_EQ(played.tally.bonusesSeen, played.tally.specialsHooked)
            << "each special moved the clock back";

        MiniGameResult* result = gamestest::findBelow<MiniGameResult>(game.runningScene());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getBest(), played.score);
        // Quit, once armed: back on a fresh selection page over the title.
        game.step(32);
        ASSERT_TRUE(game.tapPicture(MiniGameUtil::getUICommonPath("quit1.png")));
        ASSERT_TRUE(game.waitForScreen<MiniGameMainPage>(10));
        EXPECT_EQ(gamestest::findBelow<MiniGameFishingScene>(game.runningScene()), nullptr);
        EXPECT_EQ(game.sceneStackSize(), stackBefore + 1);
    }
    EXPECT_GT(all.landedTwo, 0) << "fish worth 2 landed";
    EXPECT_GT(all.landedFive, 0) << "fish worth 5 landed";
    EXPECT_GT(all.landedShells, 0) << "shells worth 10 landed";
    EXPECT_GT(all.bonusesSeen, 0) << "a special fish moved the clock 300 frames back";
}

TEST(MiniGameFishingPlay, TheCountDownKeepsTouchesFromTheStillHook) {
    cooktest::GameDriver game;
    ASSERT_TRUE(game.launched());
    auto* layer = gamestest::openGame<MiniGameFishingScene>(game, MiniGameFishingScene::kGameId,
                                                            MiniGameFishingScene::kWaiting);
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 rest = layer->getHook()->getPosition();
    game.tapAt({320.f, 300.f});
    game.step(30);
    EXPECT_EQ(layer->getHookState(), MiniGameFishingScene::kSwingRising);
    EXPECT_TRUE(layer->getHook()->getPosition() == rest) << "the hook hangs still while waiting";
    EXPECT_TRUE(layer->getFish().empty());
    ASSERT_TRUE(game.waitUntil([&] { return layer->getPlayState() == MiniGameFishingScene::kRunning; }, 300));
    EXPECT_EQ(layer->getFish().size(), 5u);
    game.tapAt({320.f, 300.f});
    EXPECT_EQ(layer->getHookState(), MiniGameFishingScene::kShooting) << "once started, a touch shoots";
}

TEST(MiniGameFishingPlay, APauseDuringACatchBringsTheReelSoundBack) {
    cooktest::GameDriver game;
    ASSERT_TRUE(game.launched());
    auto* layer = gamestest::openGame<MiniGameFishingScene>(game, MiniGameFishingScene::kGameId);
    ASSERT_NE(layer, nullptr);
    FishingPlayer player(game, layer);
    // Play until something is on the hook, with the line still far out.
    for (int frame = 0; frame < 2000 && !(layer->isCatching() && layer->getLineStretch() > 60.f); ++frame) {
        player.playFrame();
    }
    player.release();
    ASSERT_TRUE(layer->isCatching());
    ASSERT_TRUE(game.tapPicture(MiniGameUtil::getUICommonPath("pause1.png")));
    ASSERT_TRUE(game.waitForScreen<MiniGamePause>(10));
    const int frames = layer->getFrames();
    game.step(20);
    EXPECT_EQ(layer->getFrames(), frames) << "the game waits under the pause screen";
    game.clearAudioCalls();
    ASSERT_TRUE(game.tapPicture(MiniGameUtil::getUICommonPath("x1.png")));
    ASSERT_TRUE(game.waitUntil([&] { return game.runningScene() == layer->getParent(); }, 60));
    const auto reels = [&] {
        const std::vector<engine::AudioCall> calls = game.audioCalls();
        return std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == MiniGameFishingScene::kReelSound;
        });
    };
    EXPECT_EQ(layer->getFrames(), frames + 1) << "the first frame back";
    EXPECT_EQ(reels(), 0);
    game.step();
    EXPECT_EQ(reels(), 1) << "the reel sound starts again on the second frame back";
    EXPECT_FALSE(layer->getStatusBar()->isPausePressed());
}

TEST(MiniGameFishingPlay, BestScoreIsStoredOnlyWhenBeaten) {
    const int score = gamestest::checkBestScoreRule(
        MiniGameFishingScene::kBestScoreKey, [](cooktest::GameDriver& game) { return playGame(game).score; });
    EXPECT_GT(score, 0);
}

} // namespace
