// Screens of bird fly for review (label screens): the start with the tap overlay, mid-play with
// the camera moved on and pick-ups ahead, and the game-over overlay after the bird reached the
// ground; rendered through the whole-game driver into build/screens/ and its contact sheet.
#include "MiniGamePlay.h"
#include "ScreenShots.h"

#include "minigames/games/birdfly/Bird.h"
#include "minigames/games/birdfly/BirdFlyElement.h"
#include "minigames/games/birdfly/BirdFlyGameLayer.h"
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include <gtest/gtest.h>

namespace {

TEST(BirdFlyScreens, StartMidPlayAndGameOver) {
    cooktest::GameDriverOptions options;
    options.render = true;
    options.randomSeed = 5;
    cooktest::GameDriver game(options);
    auto* scene = gamestest::openGame<MiniGameBirdFlyScene>(game, MiniGameBirdFlyScene::kGameId,
                                                            MiniGameBirdFlyScene::kWaiting);
    ASSERT_NE(scene, nullptr);
    game.step(20);
    EXPECT_TRUE(cooktest::saveScreen("minigame-2-birdfly-start"));

    game.tapAt({320.f, 480.f});
    BirdFlyGameLayer* layer = scene->getGameLayer();
    // Climb and sink in turns until pick-ups lie ahead on the screen.
    for (int frame = 0; frame < 420; ++frame) {
        if (frame % 40 == 0) {
            game.frames().touchBegan({100.f, 100.f});
        } else if (frame % 40 == 20) {
            game.frames().touchEnded({100.f, 100.f});
        }
        game.step();
    }
    game.frames().touchEnded({100.f, 100.f});
    EXPECT_LT(layer->getPositionX(), -2000.f) << "the camera moved on";
    EXPECT_TRUE(cooktest::saveScreen("minigame-2-birdfly-mid-play"));

    // Without the finger the bird sinks to the ground.
    ASSERT_TRUE(
        game.waitUntil([&] { return scene->getPlayState() == MiniGameBirdFlyScene::kOverlayShown; }, 300));
    game.step(40); // the panel has popped up
    EXPECT_TRUE(cooktest::saveScreen("minigame-2-birdfly-game-over"));
}

} // namespace
