// The start-up through the whole-game driver: the game library loaded in the JVM, its entry and
// launch hook as the host calls them. First and second launch, the design size of a table of
// screens, the order of the launch's calls, and background and foreground.
#include "GameDriver.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "shell/GameApplication.h"
#include "shell/VO_StartScene.h"
#include "template/KXDesignSize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The cast gives null both when no application exists and when the running one is of another
// class, so a single null check covers both cases.
GameApplication* application() {
    return dynamic_cast<GameApplication*>(engine::Application::getInstance());
}

// The default of -1 keeps a missing key apart from a stored 0: "My_Coins" is expected to be 0
// after the first launch, and that check must fail if the key was never written.
int storedInt(const engine::ValueMap& store, const std::string& key, int absent = -1) {
    const auto found = store.find(key);
    return found == store.end() ? absent : found->second.asInt();
}

TEST(GameLaunchTest, FirstLaunchWritesAndFlushesItsKeysAndASecondLaunchKeepsTheCoins) {
    cooktest::GameDriver game;
    ASSERT_TRUE(game.launched());
    ASSERT_NE(application(), nullptr) << "the start-up entry made the game's application";
    EXPECT_NE(game.screen<VO_StartScene>(), nullptr);
    // The flushed store is read here instead of the live one, so a key that was set at launch but
    // not flushed fails the checks below.
    engine::ValueMap flushed = game.flushedKeyValueStore();
    EXPECT_EQ(storedInt(flushed, "App_first_launch"), 1);
    EXPECT_EQ(storedInt(flushed, "My_Coins"), 0);

    // 70 differs from the 0 that a first launch writes, so a relaunch that ran the first-launch
    // branch again would show up as 0 in the check below.
    engine::UserDefault::getInstance()->setIntegerForKey("My_Coins", 70);
    engine::UserDefault::getInstance()->flush();
    ASSERT_TRUE(game.relaunch());
    EXPECT_EQ(storedInt(game.keyValueStore(), "My_Coins"), 70) << "a second launch leaves the coins";
    EXPECT_NE(game.screen<VO_StartScene>(), nullptr);
}

TEST(GameLaunchTest, LaunchCallsJavaAndTheAudioEngineInItsOrderAndAsksForTheGlSurface) {
    cooktest::GameDriver game;
    const std::vector<std::string> calls = game.javaCalls("ZBJni.");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "ZBJni.loadAD()") << "the banner is loaded first";
    EXPECT_THAT(calls, Contains("ZBJni.showAD(false)")) << "the title shows the banner";

    std::vector<std::string> music;
    // Operations without "Music" in their name are skipped. Each remaining call becomes one string
    // of operation, file, an optional " loop" and, for the volume call only, the volume with the
    // six decimals of std::to_string.
    for (const engine::AudioCall& call : game.audioCalls()) {
        if (call.operation.find("Music") != std::string::npos) {
            music.push_back(
                call.operation + " " + call.file + (call.loop ? " loop" : "") +
                (call.operation == "setBackgroundMusicVolume" ? " " + std::to_string(call.volume) : ""));
        }
    }
    // ElementsAre fixes order and count, so one extra music call at launch fails the test. The
    // volume entry has two spaces because its file name is empty and the separator before it is
    // still added.
    EXPECT_THAT(music, ElementsAre("preloadBackgroundMusic game.mp3", "playBackgroundMusic game.mp3 loop",
                                   "setBackgroundMusicVolume  0.200000"));

    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
    engine::Director* director = engine::Director::getInstance();
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 0.5f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_NE(director->getNotificationNode(), nullptr);
}

TEST(GameLaunchTest, DesignSizeFollowsTheScreensShape) {
    struct Case {
        engine::Size frame;
        engine::Size design;
    };
    // The design keeps a height of 960 when width / height is at least 2/3 and scales the width:
    // 1536 x 2048 gives 960 * 1536 / 2048 = 720. Below 2/3 it keeps a width of 640 and scales the
    // height: 1080 x 1920 gives 640 * 1920 / 1080 = 1137.78. The 639-wide case sits just past the
    // border, where 640 * 960 / 639 = 961.50.
    const std::vector<Case> cases{
        {{640.f, 960.f}, {640.f, 960.f}},        // exactly 2:3 takes the wide branch
        {{1536.f, 2048.f}, {720.f, 960.f}},      // 3:4, wider
        {{1080.f, 1920.f}, {640.f, 1137.7778f}}, // 9:16, narrower
        {{960.f, 1440.f}, {640.f, 960.f}},       // 2:3 at another size
        {{639.f, 960.f}, {640.f, 961.50235f}},   // just narrower than 2:3
        {{1920.f, 1080.f}, {1706.6666f, 960.f}}, // landscape
    };
    // The frame size goes in through the options before the launch, so each shape needs a driver
    // of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + " x " + std::to_string(c.frame.height));
        cooktest::GameDriverOptions options;
        options.frameSize = c.frame;
        cooktest::GameDriver game(options);
        ASSERT_TRUE(game.launched());
        const engine::Size design =
            engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        EXPECT_NEAR(design.width, c.design.width, 0.01f);
        EXPECT_NEAR(design.height, c.design.height, 0.01f);
        EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getResolutionPolicy(),
                  engine::ResolutionPolicy::SHOW_ALL);
        EXPECT_NEAR(kSizeDevice.width, c.design.width, 0.01f);
        EXPECT_NEAR(kSizeDevice.height, c.design.height, 0.01f);
        // These two are compared exactly, without the tolerance above: the mini games' size has to
        // be the same value as the device size, not a separately rounded one.
        EXPECT_EQ(kMiniGameSizeDevice.width, kSizeDevice.width);
        EXPECT_EQ(kMiniGameSizeDevice.height, kSizeDevice.height);
    }
}

// The shortcut offer counts every request in "UDK_RESUME_APP_NUM", which tells how often the
// application asked for it.
int shortcutRequests(const cooktest::GameDriver& game) {
    // A missing key counts as 0 requests here, unlike the -1 that storedInt gives by default.
    return storedInt(game.keyValueStore(), "UDK_RESUME_APP_NUM", 0);
}

TEST(GameLaunchTest, BackgroundAndForegroundPauseAndResumeAndOfferTheShortcutOnlyAfterLongAbsences) {
    // A date past 2038: the time away is counted in 64 bits.
    cooktest::GameDriverOptions options;
    // A signed 32-bit integer ends at 2147483647, below 2200000000, so a background time narrowed
    // to 32 bits would fail the comparison in the loop.
    options.startTime = 2.2e9;
    cooktest::GameDriver game(options);
    ASSERT_TRUE(game.launched());
    EXPECT_EQ(shortcutRequests(game), 1) << "the launch always asks";

    // The observer only serves as the identity under which the callback is added and removed. The
    // callback holds a reference to the local counter, so it has to be removed before this test's
    // locals go out of scope.
    struct Observer : engine::Ref {};
    Observer observer;
    int shareEnables = 0;
    engine::NotificationCenter::getInstance()->addObserver(&observer, "NOTIFICATION_SHAREBUTTON_ENABLE",
                                                           [&](engine::Ref*) { ++shareEnables; });

    game.enterForeground();
    EXPECT_EQ(shareEnables, 0) << "a foreground without a background does nothing";

    struct Absence {
        double seconds;
        bool offers;
    };
    // The launch's own request is the starting point; over the three absences the expected total
    // runs 1, 2, 2.
    int expectedRequests = 1;
    // 45 s and 46 s stand on either side of the limit, the first without an offer and the second
    // with one. The 10 s that follow show that an earlier offer does not carry over to the next
    // short absence.
    for (const Absence& away : {Absence{45.0, false}, Absence{46.0, true}, Absence{10.0, false}}) {
        SCOPED_TRACE(away.seconds);
        // The log is emptied in each round, otherwise the pause and resume of an earlier round
        // would satisfy the Contains checks below.
        game.clearAudioCalls();
        game.enterBackground();
        EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
        // The same time is expected in every round because the end of the loop sets the clock back
        // by the length of the absence.
        EXPECT_EQ(application()->getLastBackgroundTime(), static_cast<std::int64_t>(2.2e9));
        game.advanceClock(away.seconds);
        game.enterForeground();
        EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
        game.step(2);
        expectedRequests += away.offers ? 1 : 0;
        EXPECT_EQ(shortcutRequests(game), expectedRequests);
        std::vector<std::string> music;
        for (const engine::AudioCall& call : game.audioCalls()) {
            music.push_back(call.operation);
        }
        EXPECT_THAT(music, Contains("pauseBackgroundMusic"));
        EXPECT_THAT(music, Contains("resumeBackgroundMusic"));
        game.advanceClock(-away.seconds); // the next absence starts from the same time
    }
    // One notification for each of the three returns, whether or not the shortcut was offered; the
    // foreground without a background added none.
    EXPECT_EQ(shareEnables, 3);
    engine::NotificationCenter::getInstance()->removeObserver(&observer, "NOTIFICATION_SHAREBUTTON_ENABLE");
}

} // namespace
