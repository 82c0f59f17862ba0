// Screens of the brick breaker for review (label screens): at its start, in mid-play with a
// falling pick-up or a rocket when there is one, and at game over.
#include "MiniGameBreakOutPlay.h"
#include "MiniGamePlay.h"
#include "ScreenShots.h"

#include <gtest/gtest.h>

namespace {

TEST(MiniGameBreakOutScreens, StartMidPlayAndGameOver) {
    cooktest::GameDriverOptions options;
    options.render = true;
    cooktest::GameDriver game(options);
    auto* layer = gamestest::openGame<MiniGameBreakOutScene>(game, MiniGameBreakOutScene::kGameId);
    ASSERT_NE(layer, nullptr);
    game.step();
    EXPECT_TRUE(cooktest::saveScreen("minigame-4-breakout-start"));
    gamestest::BreakOutPlayer player(game, layer);
    for (int frame = 0; frame < 900; ++frame) {
        player.playFrame(true);
    }
    EXPECT_TRUE(cooktest::saveScreen("minigame-4-breakout-mid-play"));
    player.playToEnd(false, 20000);
    game.step(40);
    EXPECT_TRUE(cooktest::saveScreen("minigame-4-breakout-game-over"));
}

} // namespace
