// The milk shake's whole road through the game as the host starts it: hall, the milk shake's level
// tip, the make scene played step by step (apron, page flash, ice-cream box, blender, three scoop
// taps, milk, sugar, blender tap, cup, five dial turns, cream, straw), the eat layer, the balloons,
// the display scene and back to the hall with the pass flag stored; and the make scene's back key
// and its mini-game button, which the end of the apron step disables.
#include "GameDriver.h"
#include "MilkShakePlayer.h"
#include "dishes/VO_MakeMilkShake.h"
#include "engine/render/MenuItem.h"
#include "shell/GameSharedService.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;

cooktest::GameDriverOptions threeDishesMade() {
    cooktest::GameDriverOptions options;
    for (int dish = 1; dish <= 3; ++dish) {
        options.storedValues.emplace_back(GameSharedService::passLevelKey(dish, 1), engine::Value(true));
    }
    return options;
}

// From the title through the hall and the milk shake's level tip into its make scene.
VO_MakeMilkShake* openMilkShake(cooktest::GameDriver& game) {
    EXPECT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
    EXPECT_TRUE(game.tapPicture("kais1.png"));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(30));
    EXPECT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 3));
    EXPECT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    EXPECT_TRUE(game.tapPicture("anniu4.png"));
    EXPECT_TRUE(game.waitForScreen<VO_MakeMilkShake>(60));
    return game.screen<VO_MakeMilkShake>();
}

bool tapItem(cooktest::GameDriver& game, engine::MenuItem* item) {
    return item != nullptr && game.tap(item);
}

TEST(MilkShakeGameTest, PlayedFromTheHallTheMilkShakeIsDrunkDisplayedAndStored) {
    cooktest::GameDriver game(threeDishesMade());
    VO_MakeMilkShake* shake = openMilkShake(game);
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
    ASSERT_TRUE(player.waitUntil([&] { return eat->getDoneItem() != nullptr; }));
    ASSERT_TRUE(tapItem(game, eat->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<UI_CheerfulBalloon>(30));
    ASSERT_TRUE(game.waitForScreen<VO_DisplayScene>(300));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count("LEVEL_4_PASSED_1"));
    EXPECT_TRUE(flushed.at("LEVEL_4_PASSED_1").asBool());
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 4);
    // The cook with her drink moved on to the display scene, the shake and its cream drunk.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    engine::Node* root = cookLayer.get();
    while (root->getParent() != nullptr) {
        root = root->getParent();
    }
    EXPECT_EQ(root, game.runningScene());
    game.stepSeconds(1.f);
    EXPECT_EQ(cook->findSlot("naixi4")->getAttachment(), nullptr);
    EXPECT_EQ(cook->findSlot("naiyou04")->getAttachment(), nullptr);

    ASSERT_TRUE(tapItem(game, display->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(60));
    auto* button = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + 3));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
}

TEST(MilkShakeGameTest, BackKeyAsksForTheExitDialogAndTheMiniGameButtonWorksOnlyDuringTheApron) {
    cooktest::GameDriver game(threeDishesMade());
    VO_MakeMilkShake* shake = openMilkShake(game);
    ASSERT_NE(shake, nullptr);
    game.clearJavaCalls();
    game.pressBack();
    EXPECT_THAT(game.javaCalls("ZBJni."), Contains("ZBJni.showExitConfirmDlg()"));
    EXPECT_NE(game.screen<VO_MakeMilkShake>(), nullptr) << "the milk shake stays";

    cooktest::MilkShakePlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, shake);
    ASSERT_TRUE(player.waitForLiveTool(VO_MakeMilkShake::kApron));
    EXPECT_TRUE(shake->getMiniGameButton()->isEnabled());
    player.dragToolOntoArrow(VO_MakeMilkShake::kApron);
    ASSERT_TRUE(player.waitForLiveTool(VO_MakeMilkShake::kIceCreamBox));
    EXPECT_FALSE(shake->getMiniGameButton()->isEnabled());
    const std::size_t depth = game.sceneStackSize();
    tapItem(game, shake->getMiniGameButton());
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth);
    EXPECT_NE(game.screen<VO_MakeMilkShake>(), nullptr);
}

TEST(MilkShakeGameTest, TheMiniGameButtonDuringTheApronPushesTheSelectionPage) {
    cooktest::GameDriver game(threeDishesMade());
    VO_MakeMilkShake* shake = openMilkShake(game);
    ASSERT_NE(shake, nullptr);
    const std::size_t depth = game.sceneStackSize();
    ASSERT_TRUE(tapItem(game, shake->getMiniGameButton()));
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth + 1);
    EXPECT_EQ(game.screen<VO_MakeMilkShake>(), nullptr) << "the selection page runs above the milk shake";
}

} // namespace
