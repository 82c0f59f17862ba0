// The cheese burger's whole road through the game as the host starts it on a fresh install:
// hall, the burger's level tip, the make scene played step by step, the eat layer, the balloons,
// the display scene and back to the hall with dish 1's pass flag stored and the cake enabled;
// and the make scene's back key.
#include "BurgerPlayer.h"
#include "DishRoad.h"
#include "GameDriver.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"
#include "shell/GameSharedService.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

#include <gtest/gtest.h>

namespace {

using Burger = VO_MakeCheeseBurgerScene;

constexpr int kBurger = Burger::kDishNumber;

TEST(BurgerGameTest, PlayedFromTheHallTheBurgerIsEatenDisplayedAndUnlocksTheCake) {
    cooktest::GameDriver game;
    Burger* burger = cooktest::openDish<Burger>(game, kBurger);
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 1);

    cooktest::BurgerPlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, burger);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(1, 1)))
        << "the pass flag waits for the balloons";

    const engine::RefPtr<engine::Layer> bottom = burger->getBottomLayer();
    ASSERT_NO_FATAL_FAILURE(cooktest::tapEatDone(game, player, burger->getEatLayer()));
    ASSERT_NO_FATAL_FAILURE(cooktest::waitForBalloonsAndDisplay(game));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(GameSharedService::passLevelKey(1, 1)));
    EXPECT_TRUE(flushed.at(GameSharedService::passLevelKey(1, 1)).asBool());
    EXPECT_EQ(GameSharedService::passLevelKey(1, 1), "LEVEL_1_PASSED_1");
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 1);
    // The cook with her finished burger moved on to the display scene.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(cooktest::rootOf(bottom.get()), game.runningScene());

    game.stepSeconds(1.f);
    cooktest::returnToHallWithDishEnabled(game, display, kBurger + 1);
}

TEST(BurgerGameTest, BackKeyAsksForTheExitDialogAndTheBurgerStays) {
    cooktest::GameDriver game;
    Burger* burger = cooktest::openDish<Burger>(game, kBurger);
    ASSERT_NE(burger, nullptr);
    cooktest::expectBackKeyAsksToExit<Burger>(game, "the burger stays");
    cooktest::expectMiniGameButtonPushesSelection(game, burger, "the selection page runs above the burger");
}

} // namespace
