// Screens of tilt jump for review (label screens): the start with the tap overlay over the jumper
// bouncing in place, mid-play with the camera moved up among the platforms and clouds, and the
// game-over overlay after the jumper fell; rendered through the whole-game driver into
// build/screens/ and its contact sheet.
#include "MiniGamePlay.h"
#include "ScreenShots.h"

#include "minigames/games/jump/GameElement.h"
#include "minigames/games/jump/JumpGameLayer.h"
#include "minigames/games/jump/Jumper.h"
#include "minigames/games/jump/MiniGameJumpScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Tilt toward the highest platform below the jumper (the nearest landing), sides not wrapped.
double steerToLanding(const JumpGameLayer& layer, const Jumper& jumper) {
    float bestY = -1e9f;
    float x = jumper.getPositionX();
    for (engine::Node* child : layer.getChildren()) {
        auto* element = dynamic_cast<GameElement*>(child);
        if (element != nullptr && element->getKind() == GameElement::kPlatform &&
            element->getPositionY() < jumper.getPositionY() && element->getPositionY() > bestY &&
            element->getPositionX() > 0.f && element->getPositionX() < 640.f) {
            bestY = element->getPositionY();
            x = element->getPositionX();
        }
    }
    return std::clamp(double(x - jumper.getPositionX()) / 25.0, -0.6, 0.6);
}

TEST(JumpScreens, StartMidPlayAndGameOver) {
    cooktest::GameDriverOptions options;
    options.render = true;
    options.randomSeed = 5;
    cooktest::GameDriver game(options);
    auto* scene =
        gamestest::openGame<MiniGameJumpScene>(game, MiniGameJumpScene::kGameId, MiniGameJumpScene::kRunning);
    ASSERT_NE(scene, nullptr);
    JumpGameLayer* layer = scene->getGameLayer();
    Jumper* jumper = layer->getJumper();
    game.step(20);
    EXPECT_TRUE(cooktest::saveScreen("minigame-3-jump-start"));

    game.tapAt({320.f, 480.f});
    for (int frame = 0; frame < 400 && scene->getPlayState() == MiniGameJumpScene::kRunning; ++frame) {
        game.tilt(steerToLanding(*layer, *jumper), 0.0, -0.9);
    }
    ASSERT_EQ(scene->getPlayState(), MiniGameJumpScene::kRunning);
    EXPECT_LT(layer->getPositionY(), -500.f) << "the camera moved up";
    EXPECT_TRUE(cooktest::saveScreen("minigame-3-jump-mid-play"));

    // Steered away from every landing, the jumper falls.
    game.tilt(0.0, 0.0, -1.0);
    for (int frame = 0; frame < 1200 && scene->getPlayState() == MiniGameJumpScene::kRunning; ++frame) {
        game.tilt(-steerToLanding(*layer, *jumper), 0.0, -0.9);
    }
    ASSERT_EQ(scene->getPlayState(), MiniGameJumpScene::kOverlayShown);
    game.step(40); // the panel has popped up
    EXPECT_TRUE(cooktest::saveScreen("minigame-3-jump-game-over"));
}

} // namespace
