// The cake's whole road through the game as the host starts it: hall, the cake's level tip, the
// make scene played step by step, the eat layer, the balloons, the display scene and back to the
// hall with the cake's pass flag stored and the donut enabled; and the make scene's back key and
// mini-game button.
#include "CakePlayer.h"
#include "GameDriver.h"
#include "dishes/VO_MakeCakeScene.h"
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

cooktest::GameDriverOptions cheeseBurgerMade() {
    cooktest::GameDriverOptions options;
    options.storedValues = {{GameSharedService::passLevelKey(1, 1), engine::Value(true)}};
    return options;
}

// From the title through the hall and the cake's level tip into its make scene.
VO_MakeCakeScene* openCake(cooktest::GameDriver& game) {
    EXPECT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
    EXPECT_TRUE(game.tapPicture("kais1.png"));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(30));
    EXPECT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 1));
    EXPECT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    EXPECT_TRUE(game.tapPicture("anniu4.png"));
    EXPECT_TRUE(game.waitForScreen<VO_MakeCakeScene>(60));
    return game.screen<VO_MakeCakeScene>();
}

bool tapItem(cooktest::GameDriver& game, engine::MenuItem* item) {
    return item != nullptr && game.tap(item);
}

TEST(CakeGameTest, PlayedFromTheHallTheCakeIsEatenDisplayedAndUnlocksTheDonut) {
    cooktest::GameDriver game(cheeseBurgerMade());
    VO_MakeCakeScene* cake = openCake(game);
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 2);

    cooktest::CakePlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, cake);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(2, 1)))
        << "the pass flag waits for the balloons";

    VO_EatAndDrinkLayer* eat = cake->getEatLayer();
    const engine::RefPtr<engine::Layer> bottom = cake->getBottomLayer();
    ASSERT_TRUE(player.waitUntil([&] { return eat->getDoneItem() != nullptr; }));
    ASSERT_TRUE(tapItem(game, eat->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<UI_CheerfulBalloon>(30));
    ASSERT_TRUE(game.waitForScreen<VO_DisplayScene>(300));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(GameSharedService::passLevelKey(2, 1)));
    EXPECT_TRUE(flushed.at(GameSharedService::passLevelKey(2, 1)).asBool());
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 2);
    // The cook with her finished cake moved on to the display scene.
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
    auto* donut = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + 2));
    ASSERT_NE(donut, nullptr);
    EXPECT_TRUE(donut->isEnabled());
}

TEST(CakeGameTest, BackKeyAsksForTheExitDialogAndTheMiniGameButtonPushesTheSelectionPage) {
    cooktest::GameDriver game(cheeseBurgerMade());
    VO_MakeCakeScene* cake = openCake(game);
    ASSERT_NE(cake, nullptr);
    game.clearJavaCalls();
    game.pressBack();
    EXPECT_THAT(game.javaCalls("ZBJni."), Contains("ZBJni.showExitConfirmDlg()"));
    EXPECT_NE(game.screen<VO_MakeCakeScene>(), nullptr) << "the cake stays";

    const std::size_t depth = game.sceneStackSize();
    ASSERT_TRUE(tapItem(game, cake->getMiniGameButton()));
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth + 1);
    EXPECT_EQ(game.screen<VO_MakeCakeScene>(), nullptr) << "the selection page runs above the cake";
}

} // namespace
