// The milk shake's whole road through the game as the host starts it: hall, the milk shake's level
// tip, the make scene played step by step (apron, page flash, ice-cream box, blender, three scoop
// taps, milk, sugar, blender tap, cup, five dial turns, cream, straw), the eat layer, the balloons,
// the display scene and back to the hall with the pass flag stored; and the make scene's back key
// and its mini-game button, which the end of the apron step disables.
#include "DishRoad.h"
#include "GameDriver.h"
#include "MilkShakePlayer.h"
#include "dishes/VO_MakeMilkShake.h"
#include "shell/GameSharedService.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kMilkShake = VO_MakeMilkShake::kDishNumber;

TEST(MilkShakeGameTest, PlayedFromTheHallTheMilkShakeIsDrunkDisplayedAndStored) {
    cooktest::GameDriver game(cooktest::dishesMade(kMilkShake - 1));
    VO_MakeMilkShake* shake = cooktest::openDish<VO_MakeMilkShake>(game, kMilkShake);
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 4);

    cooktest::MilkShakePlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, shake);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 4) << "set when the eat layer opens";
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(4, 1)))
        << "the pass flag waits for the balloons";

    VO_EatAndDrinkLayer* eat = shake->getEatLayer();
    const engine::RefPtr<engine::Layer> cookLayer = shake->getCookLayer();
    const engine::RefPtr<engine::spine::SkeletonAnimation> cook = shake->getCook();
    ASSERT_NO_FATAL_FAILURE(cooktest::tapEatDone(game, player, eat));
    ASSERT_NO_FATAL_FAILURE(cooktest::waitForBalloonsAndDisplay(game));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count("LEVEL_4_PASSED_1"));
    EXPECT_TRUE(flushed.at("LEVEL_4_PASSED_1").asBool());
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 4);
    // The cook with her drink moved on to the display scene, the shake and its cream drunk.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(cooktest::rootOf(cookLayer.get()), game.runningScene());
    game.stepSeconds(1.f);
    EXPECT_EQ(cook->findSlot("naixi4")->getAttachment(), nullptr);
    EXPECT_EQ(cook->findSlot("naiyou04")->getAttachment(), nullptr);

    cooktest::returnToHallWithDishEnabled(game, display, kMilkShake);
}

TEST(MilkShakeGameTest, BackKeyAsksForTheExitDialogAndTheMiniGameButtonWorksOnlyDuringTheApron) {
    cooktest::GameDriver game(cooktest::dishesMade(kMilkShake - 1));
    VO_MakeMilkShake* shake = cooktest::openDish<VO_MakeMilkShake>(game, kMilkShake);
    ASSERT_NE(shake, nullptr);
    cooktest::expectBackKeyAsksToExit<VO_MakeMilkShake>(game, "the milk shake stays");

    cooktest::MilkShakePlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, shake);
    ASSERT_TRUE(player.waitForLiveTool(VO_MakeMilkShake::kApron));
    EXPECT_TRUE(shake->getMiniGameButton()->isEnabled());
    player.dragToolOntoArrow(VO_MakeMilkShake::kApron);
    ASSERT_TRUE(player.waitForLiveTool(VO_MakeMilkShake::kIceCreamBox));
    EXPECT_FALSE(shake->getMiniGameButton()->isEnabled());
    const std::size_t depth = game.sceneStackSize();
    cooktest::tapItem(game, shake->getMiniGameButton());
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth);
    EXPECT_NE(game.screen<VO_MakeMilkShake>(), nullptr);
}

TEST(MilkShakeGameTest, TheMiniGameButtonDuringTheApronPushesTheSelectionPage) {
    cooktest::GameDriver game(cooktest::dishesMade(kMilkShake - 1));
    VO_MakeMilkShake* shake = cooktest::openDish<VO_MakeMilkShake>(game, kMilkShake);
    ASSERT_NE(shake, nullptr);
    cooktest::expectMiniGameButtonPushesSelection(game, shake,
                                                  "the selection page runs above the milk shake");
}

} // namespace
