/*
 * Exercises FrameDriver through the engine's own singletons: a test builds a driver, uses the
 * engine as a game would, then checks what the driver reports or what the engine still holds. The
 * driver's lifetime marks out the engine state, so the tests about isolation close one driver's
 * scope before they build the next. Frames advance just when a test steps the driver, so frame
 * counts can be compared exactly.
 */
#include "engine/testing/FrameDriver.h"
#include "Recorder.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace engine {
namespace {

using test::Journal;
using test::RecorderNode;

TEST(FrameDriverTest, KeyValueStoreKeepsFlushedValuesAcrossAReopenAndLosesTheOthers) {
    testing::FrameDriver driver;
    UserDefault::getInstance()->setIntegerForKey("My_Coins", 120);
    UserDefault::getInstance()->setBoolForKey("LEVEL_1_PASSED_1", true);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    UserDefault::getInstance()->setIntegerForKey("unflushed", 7);
    driver.reopenKeyValueStore();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("My_Coins"), 120);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("LEVEL_1_PASSED_1"));
    // The default of -1 tells a missing key from a stored 0; the 7 was set after the flush, so
    // reopening drops it.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("unflushed", -1), -1);
    EXPECT_EQ(driver.keyValueStore().size(), 2u);
}

TEST(FrameDriverTest, EachDriverStartsFromACleanEngine) {
    // Declared outside the block because the path is checked after the first driver is destroyed.
    std::string firstFolder;
    {
        testing::FrameDriver driver;
        firstFolder = driver.writablePath();
        UserDefault::getInstance()->setIntegerForKey("App_first_launch", 1);
        UserDefault::getInstance()->flush();
        Scene* scene = Scene::create();
        driver.runScene(scene);
        // Due after one second and still pending when the block ends. The 120 steps at the end of
        // the test cover two seconds at 60 frames a second, so a timer that survived would fire
        // and fail the test.
        scene->scheduleOnce([](float) { FAIL() << "a timer of an earlier test fired"; }, 1.f, "stale");
        // Leaves the director stopped, so the isAnimating check below shows that a new driver
        // starts it again.
        driver.director()->stopAnimation();
        AudioEngine::getInstance()->playEffect("missing.wav");
    }
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    testing::FrameDriver driver;
    EXPECT_NE(driver.writablePath(), firstFolder);
    EXPECT_EQ(driver.runningScene(), nullptr);
    EXPECT_TRUE(driver.director()->isAnimating());
    EXPECT_TRUE(driver.keyValueStore().empty());
    EXPECT_TRUE(driver.audioCalls().empty());
    driver.step(120);
}

TEST(FrameDriverTest, FixedSeedGivesTheSameDrawsInEveryTest) {
    std::vector<std::int32_t> first;
    {
        testing::FrameDriver driver;
        for (int i = 0; i < 5; ++i) {
            first.push_back(Random::nextIntInRange(0, 99));
        }
    }
    testing::FrameDriver driver;
    for (int i = 0; i < 5; ++i) {
        // Compares draw by draw, so an extra draw before either loop would shift the sequence and
        // break the match.
        EXPECT_EQ(Random::nextIntInRange(0, 99), first[static_cast<std::size_t>(i)]);
    }
}

TEST(FrameDriverTest, AudioRecordShowsWhatPlayed) {
    testing::FrameDriver driver;
    const std::string sound = driver.writablePath() + "button.wav";
    std::ofstream(sound) << "RIFF";
    AudioEngine::getInstance()->playEffect(sound);
    const auto calls = driver.audioCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "playEffect");
    EXPECT_EQ(calls[0].file, sound);
    driver.clearAudioCalls();
    EXPECT_TRUE(driver.audioCalls().empty());
}

TEST(FrameDriverTest, SceneGraphCanBeSearchedAndPrinted) {
    Journal journal;
    testing::FrameDriver driver;
    Scene* scene = Scene::create();
    Node* layer = Node::create();
    layer->setName("layer");
    scene->addChild(layer, 2);
    Node* button = Node::create();
    layer->addChild(button, 0, 100 + 2);
    button->setPosition(30.f, 40.f);
    driver.runScene(scene);
    EXPECT_EQ(driver.findByName("layer"), layer);
    EXPECT_EQ(driver.findByTag(102), button);
    EXPECT_EQ(driver.findByTag(7), nullptr);
    const std::string tree = driver.dumpTree();
    EXPECT_NE(tree.find("engine::Scene"), std::string::npos);
    // Two spaces of indent per level: the scene has none, the layer two, the button four.
    EXPECT_NE(tree.find("  engine::Node name=layer z=2"), std::string::npos);
    EXPECT_NE(tree.find("    engine::Node tag=102 z=0 pos=(30, 40)"), std::string::npos);
}

TEST(FrameDriverTest, StepSecondsCountsWholeFramesOfTheFixedDelta) {
    testing::FrameDriver driver;
    driver.stepSeconds(0.5f);
    EXPECT_EQ(driver.frames(), 30u);
    // 0.001 s is just 0.06 of a frame, yet one whole frame runs: 30 becomes 31.
    driver.stepSeconds(0.001f);
    EXPECT_EQ(driver.frames(), 31u);
    // The negative time and the NaN below step one frame each, taking the count from 31 to 33.
    driver.stepSeconds(-2.f);
    driver.stepSeconds(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(driver.frames(), 33u) << "no time at all still steps one frame";
}

TEST(FrameDriverTest, FrameDeltaThatIsNoTimeFallsBackToASixtiethWithALogLine) {
    testing::DriverOptions options;
    options.frameDelta = 0.f;
    testing::FrameDriver driver(options);
    EXPECT_FLOAT_EQ(driver.frameDelta(), 1.f / 60.f);
    EXPECT_TRUE(driver.logContains("frame delta"));
    // Shows that stepping uses the fallback delta too: one second at 1/60 is 60 frames.
    driver.stepSeconds(1.f);
    EXPECT_EQ(driver.frames(), 60u);
}

} // namespace
} // namespace engine
