// The cheese burger's whole road through the game as the host starts it on a fresh install:
// hall, the burger's level tip, the make scene played step by step, the eat layer, the balloons,
// the display scene and back to the hall with dish 1's pass flag stored and the cake enabled;
// and the make scene's back key.
#include "BurgerPlayer.h"
#include "GameDriver.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"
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

namespace {

using ::testing::Contains;
using Burger = VO_MakeCheeseBurgerScene;

// From the title through the hall and the burger's level tip into its make scene.
Burger* openBurger(cooktest::GameDriver& game) {
    EXPECT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
    EXPECT_TRUE(game.tapPicture("kais1.png"));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(30));
    EXPECT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    EXPECT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    EXPECT_TRUE(game.tapPicture("anniu4.png"));
    EXPECT_TRUE(game.waitForScreen<Burger>(60));
    return game.screen<Burger>();
}

bool tapItem(cooktest::GameDriver& game, engine::MenuItem* item) {
    return item != nullptr && game.tap(item);
}

TEST(BurgerGameTest, PlayedFromTheHallTheBurgerIsEatenDisplayedAndUnlocksTheCake) {
    cooktest::GameDriver game;
    Burger* burger = openBurger(game);
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 1);

    cooktest::BurgerPlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, burger);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(1, 1)))
        << "the pass flag waits for the balloons";

    VO_EatAndDrinkLayer* eat = burger->getEatLayer();
    const engine::RefPtr<engine::Layer> bottom = burger->getBottomLayer();
    ASSERT_TRUE(player.waitUntil([&] { return eat->getDoneItem() != nullptr; }));
    ASSERT_TRUE(tapItem(game, eat->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<UI_CheerfulBalloon>(30));
    ASSERT_TRUE(game.waitForScreen<VO_DisplayScene>(300));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(GameSharedService::passLevelKey(1, 1)));
    EXPECT_TRUE(flushed.at(GameSharedService::passLevelKey(1, 1)).asBool());
    EXPECT_EQ(GameSharedService::passLevelKey(1, 1), "LEVEL_1_PASSED_1");
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 1);
    // The cook with her finished burger moved on to the display scene.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    engine::Node* root = bottom.get();
    while (root->getParent() != nullptr) {
        root = root->getParent();
    }
    EXPECT_EQ(root, game.runningScene());

    game.stepSeconds(1.f);
    ASSERT_TRUE(tapItem(game, display->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(60));
    auto* cake = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + 1));
    ASSERT_NE(cake, nullptr);
    EXPECT_TRUE(cake->isEnabled());
}

TEST(BurgerGameTest, BackKeyAsksForTheExitDialogAndTheBurgerStays) {
    cooktest::GameDriver game;
    Burger* burger = openBurger(game);
    ASSERT_NE(burger, nullptr);
    game.clearJavaCalls();
    game.pressBack();
    EXPECT_THAT(game.javaCalls("ZBJni."), Contains("ZBJni.showExitConfirmDlg()"));
    EXPECT_NE(game.screen<Burger>(), nullptr);

    const std::size_t depth = game.sceneStackSize();
    ASSERT_TRUE(tapItem(game, burger->getMiniGameButton()));
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth + 1);
    EXPECT_EQ(game.screen<Burger>(), nullptr) << "the selection page runs above the burger";
}

} // namespace
