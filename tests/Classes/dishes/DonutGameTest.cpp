// The donut's whole road through the game as the host starts it: hall, the donut's level tip, the
// make scene played step by step, the eat layer, the balloons, the display scene and back to the
// hall with the donut's pass flag stored and the milk shake enabled; and the make scene's back key
// and mini-game button.
#include "DonutPlayer.h"
#include "GameDriver.h"
#include "dishes/VO_MakeTianTianQuanScene.h"
#include "engine/render/MenuItem.h"
#include "engine/spine/SkeletonAnimation.h"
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
using Scene = VO_MakeTianTianQuanScene;

cooktest::GameDriverOptions cakeMade() {
    cooktest::GameDriverOptions options;
    options.storedValues = {{GameSharedService::passLevelKey(1, 1), engine::Value(true)},
                            {GameSharedService::passLevelKey(2, 1), engine::Value(true)}};
    return options;
}

// From the title through the hall and the donut's level tip into its make scene.
Scene* openDonut(cooktest::GameDriver& game) {
    EXPECT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
    EXPECT_TRUE(game.tapPicture("kais1.png"));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(30));
    EXPECT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 2));
    EXPECT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    EXPECT_TRUE(game.tapPicture("anniu4.png"));
    EXPECT_TRUE(game.waitForScreen<Scene>(60));
    return game.screen<Scene>();
}

bool tapItem(cooktest::GameDriver& game, engine::MenuItem* item) {
    return item != nullptr && game.tap(item);
}

int effectsPlayed(const cooktest::GameDriver& game, const std::string& file) {
    int count = 0;
    for (const engine::AudioCall& call : game.audioCalls()) {
        count += call.operation == "playEffect" && call.file == file ? 1 : 0;
    }
    return count;
}

TEST(DonutGameTest, PlayedFromTheHallTheDonutIsEatenDisplayedAndUnlocksTheMilkShake) {
    cooktest::GameDriver game(cakeMade());
    Scene* donut = openDonut(game);
    ASSERT_NE(donut, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 3);

    cooktest::DonutPlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, donut);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(effectsPlayed(game, "cut.mp3"), 1);
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(3, 1)))
        << "the pass flag waits for the balloons";

    VO_EatAndDrinkLayer* eat = donut->getEatLayer();
    const engine::RefPtr<engine::Layer> bottom = donut->getBottomLayer();
    ASSERT_TRUE(player.waitUntil([&] { return eat->getDoneItem() != nullptr; }));
    ASSERT_TRUE(tapItem(game, eat->getDoneItem()));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 3) << "set when the eating is done";
    ASSERT_TRUE(game.waitForScreen<UI_CheerfulBalloon>(30));
    ASSERT_TRUE(game.waitForScreen<VO_DisplayScene>(300));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(GameSharedService::passLevelKey(3, 1)));
    EXPECT_TRUE(flushed.at(GameSharedService::passLevelKey(3, 1)).asBool());
    // The cook with her glazed donut moved on to the display scene.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    engine::Node* root = bottom.get();
    while (root->getParent() != nullptr) {
        root = root->getParent();
    }
    EXPECT_EQ(root, game.runningScene());
    engine::spine::SkeletonAnimation* cook = nullptr;
    for (engine::Node* child : bottom->getChildren()) {
        cook = cook != nullptr ? cook : dynamic_cast<engine::spine::SkeletonAnimation*>(child);
    }
    ASSERT_NE(cook, nullptr);
    ASSERT_NE(cook->getCurrent(0), nullptr);
    EXPECT_EQ(cook->getCurrent(0)->getAnimationName(), "G_mojiang04_14")
        << "she still shows the glazed donut";

    game.stepSeconds(1.f);
    ASSERT_TRUE(tapItem(game, display->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(60));
    auto* milkShake = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + 3));
    ASSERT_NE(milkShake, nullptr);
    EXPECT_TRUE(milkShake->isEnabled());
}

TEST(DonutGameTest, BackKeyAsksForTheExitDialogAndTheMiniGameButtonPushesTheSelectionPage) {
    cooktest::GameDriver game(cakeMade());
    Scene* donut = openDonut(game);
    ASSERT_NE(donut, nullptr);
    game.clearJavaCalls();
    game.pressBack();
    EXPECT_THAT(game.javaCalls("ZBJni."), Contains("ZBJni.showExitConfirmDlg()"));
    EXPECT_NE(game.screen<Scene>(), nullptr) << "the donut stays";

    const std::size_t depth = game.sceneStackSize();
    ASSERT_TRUE(tapItem(game, donut->getMiniGameButton()));
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth + 1);
    EXPECT_EQ(game.screen<Scene>(), nullptr) << "the selection page runs above the donut";
}

// The donut asks for the sticky banner at position 5 when it comes on screen (make scenes
// elsewhere pass 2) and hides it with 2 when it goes.
TEST(DonutGameTest, TheStickyBannerShowsAtFiveOnEnteringAndHidesOnLeaving) {
    cooktest::GameDriverOptions options = cakeMade();
    options.appConfig = R"({"show_stickee":true})";
    cooktest::GameDriver game(options);
    game.clearJavaCalls();
    Scene* donut = openDonut(game);
    ASSERT_NE(donut, nullptr);
    EXPECT_THAT(game.javaCalls("ZBJni.showMCAdStickee"), Contains("ZBJni.showMCAdStickee(true, 5)"));
    game.clearJavaCalls();
    ASSERT_TRUE(tapItem(game, donut->getMiniGameButton()));
    game.step(2);
    EXPECT_THAT(game.javaCalls("ZBJni.showMCAdStickee"), Contains("ZBJni.showMCAdStickee(false, 2)"));
}

} // namespace
