// The parts every make scene sets up alike: the ad strip across the top of the screen, the
// background, the cook standing in her idle loop, and her listeners reaching the make layer until
// they are cleared.
#include "dishes/DishSceneParts.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kCookJson = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.atlas";
const engine::Size kScreen{640.f, 960.f};

class DishScenePartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        layer = engine::Layer::create();
    }
    void TearDown() override {
        layer = nullptr;
        driver.reset();
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::RefPtr<engine::Layer> layer;
};

// What the cook's listeners reach.
struct ListenerRecorder {
    std::vector<std::string> calls;
    void started(int track) { calls.push_back("start " + std::to_string(track)); }
    void ended(int track) { calls.push_back("end " + std::to_string(track)); }
    void completed(int track, int) { calls.push_back("complete " + std::to_string(track)); }
    void fired(int, const engine::spine::Event& event) { calls.push_back("event " + event.getName()); }
};

TEST_F(DishScenePartsTest, AdStripHangsFromTheTopLeftAcrossTheScreen) {
    engine::Sprite* strip = dishes::addAdStrip(layer.get(), kScreen, 5);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getParent(), layer.get());
    EXPECT_EQ(strip->getLocalZOrder(), 5);
    EXPECT_EQ(strip->getAnchorPoint(), engine::Vec2(0.f, 1.f));
    EXPECT_EQ(strip->getPosition(), engine::Vec2(0.f, 960.f));
    EXPECT_NEAR(strip->getContentSize().width * strip->getScaleX(), 640.f, 1e-3f);
    EXPECT_GT(dishes::stripHeight(strip), 0.f);
    EXPECT_EQ(dishes::stripHeight(strip), strip->getContentSize().height);
    EXPECT_EQ(dishes::stripHeight(nullptr), 0.f);
}

TEST_F(DishScenePartsTest, BackgroundCoversTheScreenAndAMissingOneAddsNothing) {
    engine::Sprite* background = dishes::addScreenBackground("beijing2.png", layer.get(), kScreen, -1);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), -1);
    EXPECT_EQ(background->getPosition(), engine::Vec2(320.f, 480.f));
    EXPECT_NEAR(background->getBoundingBox().size.width, 640.f, 1e-3f);
    EXPECT_NEAR(background->getBoundingBox().size.height, 960.f, 1e-3f);

    EXPECT_EQ(dishes::addScreenBackground("no-such-background.png", layer.get(), kScreen, 0), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(DishScenePartsTest, CookStandsInHerIdleLoopPlayingInRealTime) {
    engine::spine::SkeletonAnimation* cook = dishes::standCook(kCookJson, kCookAtlas, 0.9f, layer.get(),
                                                               engine::Vec2(256.f, 80.f), 2, "G_wenqun03_1");
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->getParent(), layer.get());
    EXPECT_EQ(cook->getLocalZOrder(), 2);
    EXPECT_EQ(cook->getPosition(), engine::Vec2(256.f, 80.f));
    ASSERT_NE(cook->getCurrent(0), nullptr);
    EXPECT_EQ(cook->getCurrent(0)->getAnimationName(), "G_wenqun03_1");
    EXPECT_TRUE(cook->getCurrent(0)->isLooping());
    EXPECT_TRUE(cook->isUpdateScheduled());

    EXPECT_EQ(dishes::standCook("no-such-cook.json", kCookAtlas, 0.9f, layer.get(), engine::Vec2(0.f, 0.f), 0,
                                "G_wenqun03_1"),
              nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(DishScenePartsTest, CookListenersReachTheirMembersUntilDetached) {
    engine::spine::SkeletonAnimation* cook = dishes::standCook(kCookJson, kCookAtlas, 0.9f, layer.get(),
                                                               engine::Vec2(256.f, 80.f), 0, "G_wenqun03_1");
    ASSERT_NE(cook, nullptr);
    ListenerRecorder recorder;
    dishes::attachCookListeners(cook, &recorder, &ListenerRecorder::started, &ListenerRecorder::ended,
                                &ListenerRecorder::completed, &ListenerRecorder::fired);
    // The batter's pour fires two events on its way.
    cook->setAnimation(0, "G_xinxingrenqi03_9", false);
    for (int frame = 0; frame < 600; ++frame) {
        cook->update(1.f / 60.f);
    }
    for (const char* call : {"start 0", "event G_daoyeti01", "event G_daoyeti02", "complete 0"}) {
        EXPECT_NE(std::find(recorder.calls.begin(), recorder.calls.end(), call), recorder.calls.end())
            << call;
    }

    dishes::detachCookListeners(cook);
    recorder.calls.clear();
    cook->setAnimation(0, "G_xinxingrenqi03_9", false);
    for (int frame = 0; frame < 600; ++frame) {
        cook->update(1.f / 60.f);
    }
    EXPECT_TRUE(recorder.calls.empty());
    dishes::detachCookListeners(nullptr);
}

} // namespace
