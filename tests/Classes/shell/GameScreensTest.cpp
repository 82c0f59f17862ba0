// The title, the hall, the native-ad pause layer and the level tip played through the
// whole-game driver.
#include "GameDriver.h"
#include "ScopedSceneBuilder.h"

#include "engine/core/Director.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "shell/GameSharedService.h"
#include "shell/UI_NativeAdLayer.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The title after its start button has slid in.
void waitForStartButton(cooktest::GameDriver& game) {
    // A failed ASSERT in a helper leaves only the helper. The failure is recorded, but the calling
    // test goes on from its next line.
    ASSERT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
}

// Expects a driver whose title is up or still coming up, and leaves the hall on screen. It makes
// one start tap, which counts in the audio log unless the caller clears it afterwards.
void goToHall(cooktest::GameDriver& game) {
    waitForStartButton(game);
    ASSERT_TRUE(game.tapPicture("kais1.png"));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(30));
}

// Counts from the last clearAudioCalls, or from the launch if the log was never cleared. Other
// effects and the music calls do not count.
int clickEffects(const cooktest::GameDriver& game) {
    int clicks = 0;
    for (const engine::AudioCall& call : game.audioCalls()) {
        clicks += call.operation == "playEffect" && call.file == "sub_button.mp3" ? 1 : 0;
    }
    return clicks;
}

TEST(GameScreensTest, StartLeadsToTheHallWithTheStartInterstitialOffAndOn) {
    for (const char* config : {"", R"({"show_start_interstitial":true})"}) {
        SCOPED_TRACE(*config == '\0' ? "switch off" : "switch on");
        cooktest::GameDriverOptions options;
        options.appConfig = config;
        cooktest::GameDriver game(options);
        goToHall(game);
        // The log has not been cleared since the launch, so this also says that nothing before the
        // start tap played the click.
        EXPECT_EQ(clickEffects(game), 1);
        // The hall's back button returns to a new title.
        ASSERT_TRUE(game.tapPicture("nanniu7.png"));
        EXPECT_TRUE(game.waitForScreen<VO_StartScene>(5));
    }
}

TEST(GameScreensTest, StartPressedBeforeTheSlideInHasEndedStillLeadsToTheHall) {
    cooktest::GameDriver game;
    ASSERT_TRUE(game.waitForScreen<VO_StartScene>());
    // Shorter than the 0.8 s that waitForStartButton allows for the slide, so the tap meets a
    // moving button.
    game.stepSeconds(0.5f); // the button is on its way in
    auto* start = game.screen<VO_StartScene>()->getStartItem();
    ASSERT_NE(start, nullptr);
    // The centre has to be left of the right edge of the 640-wide screen; otherwise the tap would
    // land outside it and say nothing about an early press.
    ASSERT_LT(cooktest::GameDriver::centreOf(start).x, 640.f) << "on screen by now";
    ASSERT_TRUE(game.tap(start));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(5));
}

TEST(GameScreensTest, MusicSwitchStopsAndRestartsTheMusicAndARebuiltTitleShowsItOff) {
    cooktest::GameDriver game;
    waitForStartButton(game);
    game.clearAudioCalls();
    ASSERT_TRUE(game.tapPicture("anniu2.png"));
    EXPECT_FALSE(GameSharedService::getGameInstance()->getIsPlayMusic());
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // The button is found by its current picture, so from here on it answers to "anniu2_2.png"
    // until the music is switched on again.
    EXPECT_NE(game.findByPicture("anniu2_2.png"), nullptr) << "the switch shows off";

    // Through the hall and back: the new title shows the switch off and starts no music.
    ASSERT_TRUE(game.tapPicture("kais1.png"));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(30));
    // Cleared just before the return, so that the loop below sees the calls of the new title and
    // not the music started at launch.
    game.clearAudioCalls();
    ASSERT_TRUE(game.tapPicture("nanniu7.png"));
    ASSERT_TRUE(game.waitForScreen<VO_StartScene>(5));
    EXPECT_NE(game.findByPicture("anniu2_2.png"), nullptr);
    EXPECT_EQ(game.findByPicture("anniu2.png"), nullptr);
    // An empty log passes as well; what matters is that no entry starts the music.
    for (const engine::AudioCall& call : game.audioCalls()) {
        EXPECT_NE(call.operation, "playBackgroundMusic");
    }

    ASSERT_TRUE(game.tapPicture("anniu2_2.png"));
    EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPlayMusic());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.2f)
        << "the launch's volume";
}

TEST(GameScreensTest, MiniGamesButtonPushesTheSelectionPageOverTheTitleAndLogsTheVisit) {
    cooktest::GameDriver game;
    waitForStartButton(game);
    // Kept so that the end of the test can compare pointers: a title built anew would look the
    // same but be another scene.
    engine::Scene* title = game.runningScene();
    game.clearJavaCalls();
    ASSERT_TRUE(game.tapPicture("common/pt_play4.png"));
    EXPECT_EQ(game.sceneStackSize(), 2u) << "pushed, not replaced";
    EXPECT_NE(game.runningScene(), title);
    EXPECT_THAT(game.javaCalls("ZBJni.logFlurry"), Contains(HasSubstr("MiniGamesFromStart")));
    engine::Director::getInstance()->popScene();
    // The frame lets the director carry out the pop before the running scene is compared.
    game.step();
    EXPECT_EQ(game.runningScene(), title) << "leaving the pages returns to the title as it was";
}

TEST(GameScreensTest, HallEnablesDishesByPassFlagsAndPutsTheArrowOnTheNextDish) {
    struct Case {
        // These are dish numbers counted from 1, while the positions in enabled and the value of
        // arrowOn count from 0.
        std::vector<int> passed;
        std::vector<bool> enabled;
        int arrowOn; // dish index, -1 for none
    };
    // The highest passed dish decides: every dish up to the one after it is open, and the arrow
    // points at that next dish. With only dish 3 passed, dishes 1 and 2 are open although they
    // have no flag of their own, and the arrow is on index 3, which is dish 4. Once dish 4 is
    // passed there is no next dish and so no arrow.
    const std::vector<Case> cases{
        {{}, {true, false, false, false}, 0},     {{1}, {true, true, false, false}, 1},
        {{1, 2, 3}, {true, true, true, true}, 3}, {{1, 2, 3, 4}, {true, true, true, true}, -1},
        {{3}, {true, true, true, true}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.passed));
        cooktest::GameDriverOptions options;
        // The pass flags have to be in the options before the driver is made, so that the launched
        // game finds them in its store.
        for (int dish : c.passed) {
            options.storedValues.emplace_back(GameSharedService::passLevelKey(dish, 1), engine::Value(true));
        }
        cooktest::GameDriver game(options);
        goToHall(game);
        VO_HallScene* hall = game.screen<VO_HallScene>();
        for (int i = 0; i < 4; ++i) {
            // The button of dish n carries the tag kDishTagBase + n - 1, so i = 0 is dish 1.
            auto* item = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + i));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isEnabled(), c.enabled[static_cast<std::size_t>(i)]) << "dish " << i + 1;
        }
        engine::Sprite* arrow = hall->getArrow();
        if (c.arrowOn < 0) {
            // With no arrow expected the position checks below have nothing to look at, and the
            // loop moves on to the next case.
            EXPECT_EQ(arrow, nullptr);
            continue;
        }
        ASSERT_NE(arrow, nullptr);
        const engine::Node* item = game.findByTag(VO_HallScene::kDishTagBase + c.arrowOn);
        const engine::Vec2 itemCentre = cooktest::GameDriver::centreOf(item);
        // The local origin of the arrow is its lower left corner. That corner, not the arrow's
        // middle, has to lie on the centre of the dish button.
        const engine::Vec2 arrowCorner = arrow->convertToWorldSpace(engine::Vec2::ZERO);
        EXPECT_NEAR(arrowCorner.x, itemCentre.x, 0.5f);
        EXPECT_NEAR(arrowCorner.y, itemCentre.y, 0.5f);
        EXPECT_EQ(arrow->getOpacity(), 127);
        EXPECT_GT(arrow->getNumberOfRunningActions(), 0u) << "blinking";
    }
}

TEST(GameScreensTest, DisabledDishDoesNothingAndAnEnabledOneOpensItsLevelTip) {
    cooktest::GameDriver game;
    goToHall(game);
    // The tap itself succeeds even on a locked dish, so the ASSERT only shows that the button was
    // found and touched. Whether it did anything is judged by the screen that is up afterwards.
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 2));
    game.step(3);
    EXPECT_NE(game.screen<VO_HallScene>(), nullptr) << "the donut is locked";
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    ASSERT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    EXPECT_EQ(game.screen<VO_SelectLevelTipLayer>()->getDishNumber(), 1);
    // Opening the tip also makes its dish the current level in the shared service.
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 1);
}

// The pause layer comes up when the setting holds and Java has an ad.
cooktest::GameDriverOptions nativeAdOptions(bool adReady) {
    cooktest::GameDriverOptions options;
    // The setting stays on for both values of adReady, so Java's answer alone decides whether the
    // layer comes up.
    options.appConfig = R"({"game_function_setting":{"APPCONFIG_S3_LOADING_NATIVE_SHOULD_SHOW":true,
        "APPCONFIG_S3_LOADING_NATIVE_DELAY_TIME":1.0}})";
    options.javaAnswers = {{"ZBJni.hasNativeAd", adReady ? "true" : "false"}};
    // With dish 1 passed, dish 2 is open, which the tests that tap kDishTagBase + 1 rely on.
    options.storedValues = {{GameSharedService::passLevelKey(1, 1), engine::Value(true)}};
    return options;
}

TEST(GameScreensTest, NativeAdLayerShowsTheAdInItsBoxForItsDelayThenOpensTheLevelTip) {
    cooktest::GameDriver game(nativeAdOptions(true));
    goToHall(game);
    game.clearJavaCalls();
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 1));
    game.step();
    UI_NativeAdLayer* pause = nullptr;
    // The layer is a child of the running hall scene, not a scene of its own, so it is looked for
    // among the children; the conditional keeps the first match.
    for (engine::Node* child : game.runningScene()->getChildren()) {
        pause = pause != nullptr ? pause : dynamic_cast<UI_NativeAdLayer*>(child);
    }
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), VO_HallScene::kNativeAdLayerZ);
    EXPECT_NE(game.screen<VO_HallScene>(), nullptr) << "the hall stays under the layer";

    // The box "dk.png" (560 x 380) at (320, 960 x 0.3375) in a 640 x 960 frame: left 40, top 514.
    const engine::Rect& rect = pause->getAdRect();
    // The left edge is 320 - 560 / 2 = 40. The vertical value is the top edge measured upwards
    // from the bottom of the screen: the centre is at 960 * 0.3375 = 324, and half the height of
    // 380 brings it to 514.
    EXPECT_NEAR(rect.origin.x, 40.f, 0.01f);
    EXPECT_NEAR(rect.origin.y, 514.f, 0.01f);
    EXPECT_NEAR(rect.size.width, 560.f, 0.01f);
    EXPECT_NEAR(rect.size.height, 380.f, 0.01f);
    EXPECT_THAT(game.javaCalls("ZBJni."), Contains("ZBJni.setNativeAdRect(40.0, 514.0, 560.0, 380.0)"));
    EXPECT_THAT(game.javaCalls("ZBJni."),
                Contains(std::string("ZBJni.showNativeAd(\"") + UI_NativeAdLayer::kAdStyle + "\", \"\")"));

    // While it is up the hall's buttons take no touch.
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 1) << "unchanged";

    ASSERT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(70));
    // The tip belongs to dish 2, whose button raised the layer, although dish 1 was tapped while
    // the layer was up.
    EXPECT_EQ(game.screen<VO_SelectLevelTipLayer>()->getDishNumber(), 2);
    EXPECT_THAT(game.javaCalls("ZBJni."), Contains("ZBJni.hideNativeAd(true)"));
}

TEST(GameScreensTest, WithoutAReadyNativeAdTheDishButtonOpensTheLevelTipAtOnce) {
    // Dish 2 is tapped under the same setting as in the test before, so the missing ad is the only
    // difference that can skip the pause.
    cooktest::GameDriver game(nativeAdOptions(false));
    goToHall(game);
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 1));
    EXPECT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(2));
}

TEST(GameScreensTest, NativeAdRectangleIsInScreenPixelsOnAScaledScreen) {
    cooktest::GameDriverOptions options = nativeAdOptions(true);
    // At 1080 x 1920 the design and the screen differ in size, so a rectangle left in design
    // points would fail here, while at 640 x 960 the two agree.
    options.frameSize = engine::Size(1080.f, 1920.f);
    cooktest::GameDriver game(options);
    goToHall(game);
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    game.step();
    UI_NativeAdLayer* pause = nullptr;
    for (engine::Node* child : game.runningScene()->getChildren()) {
        pause = pause != nullptr ? pause : dynamic_cast<UI_NativeAdLayer*>(child);
    }
    ASSERT_NE(pause, nullptr);
    // Design 640 x 1137.78: the frame is stretched to it, the box stays 560 x 380 points; every
    // coordinate is then multiplied by 1080 / 640 = 1.6875.
    const engine::Rect& rect = pause->getAdRect();
    engine::Sprite* frame = pause->getFrame();
    ASSERT_NE(frame, nullptr);
    // The centre lies at 1137.78 * 0.3375 = 384 points from the bottom, and half of the stretched
    // height is added to reach the top edge. For a vertical scale of 1 that would be 384 + 190 =
    // 574 points, or 968.6 pixels after the factor 1.6875.
    const float boxTopInDesign = 1137.7778f * 0.3375f + 380.f * frame->getScaleY() / 2.f;
    EXPECT_NEAR(rect.origin.x, (320.f - 560.f * frame->getScaleX() / 2.f) * 1.6875f, 0.05f);
    EXPECT_NEAR(rect.origin.y, boxTopInDesign * 1.6875f, 0.05f);
    // Two factors apply to the width: the stretch of the frame in design points, then the step
    // from points to pixels.
    EXPECT_NEAR(rect.size.width, 560.f * frame->getScaleX() * 1.6875f, 0.05f);
}

// A stand-in make scene, registered for one dish.
int madeScenes = 0;
// The builder is registered as a plain function and cannot carry state of its own, so the count of
// built scenes is kept in a variable outside it.
engine::Scene* stubMakeScene() {
    ++madeScenes;
    return engine::Scene::create();
}

TEST(GameScreensTest, LevelTipStartOpensTheDishSceneSixTenthsOfASecondLaterAndOnlyOnce) {
    const shelltest::ScopedSceneBuilder stub(1, &stubMakeScene);
    // The counter outlives a single test run, so it starts again from zero here.
    madeScenes = 0;
    cooktest::GameDriver game;
    goToHall(game);
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    ASSERT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    VO_SelectLevelTipLayer* tip = game.screen<VO_SelectLevelTipLayer>();
    engine::Scene* tipScene = game.runningScene();
    // The taps that led here have played clicks too; without this the counts below would not stand
    // for the start button alone.
    game.clearAudioCalls();
    ASSERT_TRUE(game.tapPicture("anniu4.png")); // began, a frame, ended, a frame
    EXPECT_FALSE(tip->getStartItem()->isEnabled());
    EXPECT_EQ(clickEffects(game), 1);
    // The tap is delivered and returns true although the button is disabled; the unchanged click
    // count is what shows that the press was ignored.
    ASSERT_TRUE(game.tapPicture("anniu4.png")) << "a second press within the 0.6 s";
    EXPECT_EQ(clickEffects(game), 1) << "the disabled button plays nothing";
    // The press was taken in the first tap's last frame; 0.6 s is 36 frames from there, of which
    // the second tap took 2.
    game.step(33);
    EXPECT_EQ(madeScenes, 0);
    EXPECT_EQ(game.runningScene(), tipScene);
    // The second tap's 2 frames and the 33 above make 35, at which nothing may have been built.
    // This one is the 36th, and 36 / 60 = 0.6 s.
    game.step(1);
    EXPECT_EQ(madeScenes, 1);
    game.step(); // the replacement holds from the next frame
    EXPECT_NE(game.runningScene(), tipScene);
    // Checked again after the scene change, so a second build set off by the second press would be
    // noticed.
    EXPECT_EQ(madeScenes, 1);
}

TEST(GameScreensTest, LevelTipOfADishWithoutItsSceneLogsAndStaysAndBackReturnsToTheHall) {
    // A null builder leaves dish 3 without a make scene while this object lives, whatever is
    // registered for it otherwise.
    const shelltest::ScopedSceneBuilder withoutDishThree(3, nullptr);
    cooktest::GameDriverOptions options;
    // A flag on dish 4 alone opens all four dishes, so the button of dish 3 takes the tap below.
    options.storedValues = {{GameSharedService::passLevelKey(4, 1), engine::Value(true)}};
    cooktest::GameDriver game(options);
    goToHall(game);
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + 2));
    ASSERT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    ASSERT_TRUE(game.tapPicture("anniu4.png"));
    // Longer than the 0.6 s between the press and the scene change, so by now the start has run
    // and found no scene to open.
    game.stepSeconds(1.0f);
    EXPECT_NE(game.screen<VO_SelectLevelTipLayer>(), nullptr);
    EXPECT_TRUE(game.logContains("no make scene for dish 3"));
    ASSERT_TRUE(game.tapPicture("nanniu7.png"));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(3));
}

TEST(GameScreensTest, LevelTipShowsTheBoardAndTextOfItsDish) {
    cooktest::GameDriver game;
    // The tip is put up directly, without the hall, so dish 3 needs no pass flag to be shown.
    engine::Director::getInstance()->replaceScene(VO_SelectLevelTipLayer::scene(3));
    game.step();
    EXPECT_NE(game.findByPicture("shuoming3.png"), nullptr);
    EXPECT_NE(game.findByPicture("shuoming9.png"), nullptr) << "the text of language 0";
    // No hall button was pressed in this test, so it is the tip itself that sets the current
    // level.
    EXPECT_EQ(GameSharedService::getGameInstance()->getCurrentUnlockLevelId(), 3);
}

} // namespace
