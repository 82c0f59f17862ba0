// The cake's whole road through the game as the host starts it: hall, the cake's level tip, the
// make scene played step by step, the eat layer, the balloons, the display scene and back to the
// hall with the cake's pass flag stored and the donut enabled; and the make scene's back key and
// mini-game button.
#include "CakePlayer.h"
#include "DishRoad.h"
#include "GameDriver.h"
#include "dishes/VO_MakeCakeScene.h"
#include "shell/GameSharedService.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCake = VO_MakeCakeScene::kDishNumber;

TEST(CakeGameTest, PlayedFromTheHallTheCakeIsEatenDisplayedAndUnlocksTheDonut) {
    cooktest::GameDriver game(cooktest::dishesMade(kCake - 1));
    VO_MakeCakeScene* cake = cooktest::openDish<VO_MakeCakeScene>(game, kCake);
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 2);

    cooktest::CakePlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, cake);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(2, 1)))
        << "the pass flag waits for the balloons";

    const engine::RefPtr<engine::Layer> bottom = cake->getBottomLayer();
    ASSERT_NO_FATAL_FAILURE(cooktest::tapEatDone(game, player, cake->getEatLayer()));
    ASSERT_NO_FATAL_FAILURE(cooktest::waitForBalloonsAndDisplay(game));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(GameSharedService::passLevelKey(2, 1)));
    EXPECT_TRUE(flushed.at(GameSharedService::passLevelKey(2, 1)).asBool());
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 2);
    // The cook with her finished cake moved on to the display scene.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(cooktest::rootOf(bottom.get()), game.runningScene());

    game.stepSeconds(1.f);
    cooktest::returnToHallWithDishEnabled(game, display, kCake + 1);
}

TEST(CakeGameTest, BackKeyAsksForTheExitDialogAndTheMiniGameButtonPushesTheSelectionPage) {
    cooktest::GameDriver game(cooktest::dishesMade(kCake - 1));
    VO_MakeCakeScene* cake = cooktest::openDish<VO_MakeCakeScene>(game, kCake);
    ASSERT_NE(cake, nullptr);
    cooktest::expectBackKeyAsksToExit<VO_MakeCakeScene>(game, "the cake stays");
    cooktest::expectMiniGameButtonPushesSelection(game, cake, "the selection page runs above the cake");
}

} // namespace
