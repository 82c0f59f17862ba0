// The donut's whole road through the game as the host starts it: hall, the donut's level tip, the
// make scene played step by step, the eat layer, the balloons, the display scene and back to the
// hall with the donut's pass flag stored and the milk shake enabled; and the make scene's back key
// and mini-game button.
#include "DishRoad.h"
#include "DonutPlayer.h"
#include "GameDriver.h"
#include "dishes/VO_MakeTianTianQuanScene.h"
#include "engine/spine/SkeletonAnimation.h"
#include "shell/GameSharedService.h"
#include "shell/VO_DisplayScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;
using Scene = VO_MakeTianTianQuanScene;

constexpr int kDonut = Scene::kDishNumber;

int effectsPlayed(const cooktest::GameDriver& game, const std::string& file) {
    int count = 0;
    for (const engine::AudioCall& call : game.audioCalls()) {
        count += call.operation == "playEffect" && call.file == file ? 1 : 0;
    }
    return count;
}

TEST(DonutGameTest, PlayedFromTheHallTheDonutIsEatenDisplayedAndUnlocksTheMilkShake) {
    cooktest::GameDriver game(cooktest::dishesMade(kDonut - 1));
    Scene* donut = cooktest::openDish<Scene>(game, kDonut);
    ASSERT_NE(donut, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 3);

    cooktest::DonutPlayer player(
        game.frames(), [&game](int frames) { game.step(frames); }, donut);
    player.playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(effectsPlayed(game, "cut.mp3"), 1);
    EXPECT_FALSE(game.keyValueStore().count(GameSharedService::passLevelKey(3, 1)))
        << "the pass flag waits for the balloons";

    const engine::RefPtr<engine::Layer> bottom = donut->getBottomLayer();
    ASSERT_NO_FATAL_FAILURE(cooktest::tapEatDone(game, player, donut->getEatLayer()));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 3) << "set when the eating is done";
    ASSERT_NO_FATAL_FAILURE(cooktest::waitForBalloonsAndDisplay(game));

    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(GameSharedService::passLevelKey(3, 1)));
    EXPECT_TRUE(flushed.at(GameSharedService::passLevelKey(3, 1)).asBool());
    // The cook with her glazed donut moved on to the display scene.
    VO_DisplayScene* display = game.screen<VO_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(cooktest::rootOf(bottom.get()), game.runningScene());
    engine::spine::SkeletonAnimation* cook = nullptr;
    for (engine::Node* child : bottom->getChildren()) {
        cook = cook != nullptr ? cook : dynamic_cast<engine::spine::SkeletonAnimation*>(child);
    }
    ASSERT_NE(cook, nullptr);
    ASSERT_NE(cook->getCurrent(0), nullptr);
    EXPECT_EQ(cook->getCurrent(0)->getAnimationName(), "G_mojiang04_14")
        << "she still shows the glazed donut";

    game.stepSeconds(1.f);
    cooktest::returnToHallWithDishEnabled(game, display, kDonut + 1);
}

TEST(DonutGameTest, BackKeyAsksForTheExitDialogAndTheMiniGameButtonPushesTheSelectionPage) {
    cooktest::GameDriver game(cooktest::dishesMade(kDonut - 1));
    Scene* donut = cooktest::openDish<Scene>(game, kDonut);
    ASSERT_NE(donut, nullptr);
    cooktest::expectBackKeyAsksToExit<Scene>(game, "the donut stays");
    cooktest::expectMiniGameButtonPushesSelection(game, donut, "the selection page runs above the donut");
}

// The donut asks for the sticky banner at position 5 when it comes on screen (make scenes
// elsewhere pass 2) and hides it with 2 when it goes.
TEST(DonutGameTest, TheStickyBannerShowsAtFiveOnEnteringAndHidesOnLeaving) {
    cooktest::GameDriverOptions options = cooktest::dishesMade(kDonut - 1);
    options.appConfig = R"({"show_stickee":true})";
    cooktest::GameDriver game(options);
    game.clearJavaCalls();
    Scene* donut = cooktest::openDish<Scene>(game, kDonut);
    ASSERT_NE(donut, nullptr);
    EXPECT_THAT(game.javaCalls("ZBJni.showMCAdStickee"), Contains("ZBJni.showMCAdStickee(true, 5)"));
    game.clearJavaCalls();
    ASSERT_TRUE(cooktest::tapItem(game, donut->getMiniGameButton()));
    game.step(2);
    EXPECT_THAT(game.javaCalls("ZBJni.showMCAdStickee"), Contains("ZBJni.showMCAdStickee(false, 2)"));
}

} // namespace
