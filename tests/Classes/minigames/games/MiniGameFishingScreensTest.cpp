// Screens of the fishing game for review (label screens): at its start (the count-down over the
// still hook), in mid-play with a catch on the line, and at game over.
#include "MiniGameFishingPlay.h"
#include "MiniGamePlay.h"
#include "ScreenShots.h"

#include <gtest/gtest.h>

namespace {

TEST(MiniGameFishingScreens, StartMidPlayAndGameOver) {
    cooktest::GameDriverOptions options;
    options.render = true;
    cooktest::GameDriver game(options);
    ASSERT_TRUE(game.launched());
    auto* layer = gamestest::openGame<MiniGameFishingScene>(game, MiniGameFishingScene::kGameId, -1);
    ASSERT_NE(layer, nullptr);
    game.step(30);
    EXPECT_TRUE(cooktest::saveScreen("minigame-5-fishing-start"));
    ASSERT_TRUE(game.waitUntil([&] { return layer->getPlayState() == MiniGameFishingScene::kRunning; }, 300));
    gamestest::FishingPlayer player(game, layer);
    // Into the game, then on until a fish hangs below the hook well under water.
    const auto hanging = [&] {
        for (FishTag* fish : layer->getFish()) {
            if (fish->getCatchState() == FishTag::kOnHook &&
                fish->getPositionX() == layer->getHook()->getPositionX() &&
                layer->getHook()->getPositionY() < layer->getWaterLine() - 150.f) {
                return true;
            }
        }
        return false;
    };
    for (int frame = 0; frame < 600 || (frame < 2400 && !hanging()); ++frame) {
        player.playFrame();
    }
    EXPECT_TRUE(hanging());
    EXPECT_TRUE(cooktest::saveScreen("minigame-5-fishing-mid-play"));
    player.playToEnd(4000);
    game.step(40);
    EXPECT_TRUE(cooktest::saveScreen("minigame-5-fishing-game-over"));
}

} // namespace
