// The end of a dish's road in the running game (whole-game driver): from the hall through the
// level tip into a stand-in make scene registered for dish 1, eaten, celebrated and displayed;
// Share opens the share sheet with the screenshot in the game's writable folder and comes back
// when the app returns to the foreground; Done leads to a hall in which the next dish is open.
#include "GameDriver.h"
#include "ScopedSceneBuilder.h"
#include "StandInDish.h"

#include "engine/render/MenuItem.h"
#include "shell/GameSharedService.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using shelltest::StandInDish;
using ::testing::ElementsAre;

engine::Scene* standInBurgerScene() {
    return StandInDish::create(1)->scene();
}

class DishRoadEndGameTest : public ::testing::Test {
protected:
    shelltest::ScopedSceneBuilder standIn_{1, &standInBurgerScene};
};

TEST_F(DishRoadEndGameTest, AFinishedDishIsSharedAndLeadsBackToAHallWithTheNextDishOpen) {
    cooktest::GameDriverOptions options;
    options.render = true; // a screenshot is saved while a frame is drawn
    cooktest::GameDriver game(options);
    ASSERT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
    ASSERT_TRUE(game.tapPicture("kais1.png"));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(30));
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    ASSERT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(5));
    ASSERT_TRUE(game.tapPicture("anniu4.png"));
    ASSERT_TRUE(game.waitForScreen<StandInDish>(60));

    StandInDish* dish = game.screen<StandInDish>();
    dish->openEatLayer();
    game.stepSeconds(0.3f);
    game.tapAt({302.f, 491.f});
    ASSERT_TRUE(game.tapPicture("common/ui_done_3.png"));
    EXPECT_EQ(dish->finishCalls, 1);
    ASSERT_TRUE(game.waitForScreen<VO_DisplayScene>(150));
    EXPECT_EQ(game.keyValueStore().at(GameSharedService::passLevelKey(1, 1)).asBool(), true);

    // Share: the sheet with the saved picture, then Share waits for the app to come back.
    auto* share = dynamic_cast<engine::MenuItem*>(game.findByPicture("common/ui_share_1.png"));
    ASSERT_NE(share, nullptr);
    game.clearJavaCalls();
    ASSERT_TRUE(game.tap(share));
    game.step(2);
    const std::string shot = (std::filesystem::path(game.writablePath()) / "screen.png").string();
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_THAT(game.javaCalls("ZBJni.showNativeShareUI"),
                ElementsAre("ZBJni.showNativeShareUI(\"\", \"" + shot + "\")"));
    EXPECT_FALSE(share->isEnabled());
    game.enterBackground();
    game.step();
    game.enterForeground();
    game.step();
    EXPECT_TRUE(share->isEnabled());

    ASSERT_TRUE(game.tapPicture("common/ui_done.png"));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(5));
    auto* next = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + 1));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isEnabled()) << "the cake follows the finished burger";
}

} // namespace
