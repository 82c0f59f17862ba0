// The reminder bar asked for from a Java thread of the real JVM while the frame loop runs: the
// host's share service calls its two natives on its own thread, and every node change happens on
// the frame loop.
#include "template/KXAutoWarnVideo.h"
#include "JvmFixture.h"
#include "WidgetTestSupport.h"

#include "androidhost/Jvm.h"
#include "engine/render/LayerColor.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stand-ins for the host's share-service exports, which hand the requests to the controller.
void JNICALL showWarnVideoNative(JNIEnv*, jclass) {
    KXAutoWarnVideo::getInstance()->showWarnVideo();
}
void JNICALL removeWarnVideoNative(JNIEnv*, jclass) {
    KXAutoWarnVideo::getInstance()->removeWarn();
}

constexpr const char* kShareService = "com/stagekit/vesko/template/PubShareService";

class ReminderBarTest : public templatetest::WidgetTestOn<JvmTest> {
protected:
    static void SetUpTestSuite() {
        JvmTest::SetUpTestSuite();
        JNIEnv* env = androidhost::env();
        jclass service = env->FindClass(kShareService);
        ASSERT_NE(service, nullptr);
        const JNINativeMethod natives[] = {
            {const_cast<char*>("showWarnVideo"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&showWarnVideoNative)},
            {const_cast<char*>("removeWarnVideo"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&removeWarnVideoNative)},
        };
        ASSERT_EQ(env->RegisterNatives(service, natives, 2), JNI_OK);
        env->DeleteLocalRef(service);
    }

    void TearDown() override {
        KXAutoWarnVideo::getInstance()->setManuallyCloseWarn(false);
        templatetest::WidgetTestOn<JvmTest>::TearDown();
    }

    // Calls the share service's static methods, in order, on a thread of its own attached to the
    // JVM, while this thread keeps stepping frames (checking `eachFrame` after each); returns once
    // that thread has finished and `until` holds. A loaded machine may take its time to start the
    // thread and run the calls, so the frames run for as long as it takes, up to two minutes of
    // real time; how many frames that is differs from run to run.
    void callFromJavaThreadWhileFramesRun(
        const std::vector<const char*>& methods, const std::function<bool()>& until,
        const std::function<void()>& eachFrame = [] {}) {
        std::atomic<bool> done{false};
        std::thread java([&] {
            JNIEnv* env = androidhost::env();
            jclass service = env->FindClass(kShareService);
            for (const char* method : methods) {
                env->CallStaticVoidMethod(service, env->GetStaticMethodID(service, method, "()V"));
            }
            env->DeleteLocalRef(service);
            done = true;
        });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!(done && until()) && std::chrono::steady_clock::now() < giveUp) {
            driver->step();
            eachFrame();
        }
        java.join();
        EXPECT_TRUE(until());
    }

    static std::vector<std::string> flurryEvents() {
        std::vector<std::string> events;
        for (const std::string& call : androidhost::takeCalls()) {
            if (call.rfind("ZBJni.logFlurryEvent(", 0) == 0) {
                events.push_back(call);
            }
        }
        return events;
    }

    static KXAutoWarnVideo* bar() { return KXAutoWarnVideo::getInstance(); }
};

TEST_F(ReminderBarTest, JavaThreadShowsOneBarAndRemovesItWhileFramesRun) {
    // Where the bar stood on the first frame it was there: the frames that run before the Java
    // thread has made its last call already slide it in.
    std::optional<float> firstX;
    callFromJavaThreadWhileFramesRun(
        {"showWarnVideo", "showWarnVideo", "showWarnVideo"}, [] { return bar()->getBar() != nullptr; },
        [&firstX] {
            if (!firstX && bar()->getBar())
                firstX = bar()->getBar()->getPositionX();
        });
    EXPECT_EQ(notificationNode->getChildrenCount(), 1u) << "three requests, one bar";
    EXPECT_THAT(flurryEvents(), ElementsAre("ZBJni.logFlurryEvent(\"DisplayAutoVideoButton\")"));

    engine::RefPtr<engine::Sprite> shown(bar()->getBar());
    const engine::Size window = driver->director()->getWinSize();
    ASSERT_TRUE(firstX.has_value());
    EXPECT_GT(*firstX, window.width) << "starts off the window, right of it";
    driver->stepSeconds(0.45f);
    EXPECT_FLOAT_EQ(shown->getPositionX(), window.width) << "comes to rest on the right edge";
    EXPECT_FLOAT_EQ(shown->getPositionY(), window.height / 2.f);
    saveScreenshot("reminder_bar");

    callFromJavaThreadWhileFramesRun({"removeWarnVideo", "removeWarnVideo"},
                                     [] { return bar()->getBar() == nullptr; });
    EXPECT_EQ(notificationNode->getChildrenCount(), 0u);
    EXPECT_FALSE(shown->isRunning());
}

TEST_F(ReminderBarTest, AStormOfJavaRequestsNeverBuildsASecondBar) {
    std::vector<const char*> storm;
    for (int i = 0; i < 300; ++i) {
        storm.push_back(i % 3 == 2 ? "removeWarnVideo" : "showWarnVideo");
    }
    std::size_t most = 0;
    callFromJavaThreadWhileFramesRun(
        storm, [] { return true; }, [&] { most = std::max(most, notificationNode->getChildrenCount()); });
    driver->stepSeconds(1.f);
    EXPECT_LE(most, 1u);
    EXPECT_LE(notificationNode->getChildrenCount(), 1u);

    // Settled either way, a further request is answered as usual.
    bar()->removeWarn();
    driver->stepSeconds(1.f);
    EXPECT_EQ(bar()->getBar(), nullptr);
    bar()->showWarnVideo();
    driver->step(2);
    EXPECT_NE(bar()->getBar(), nullptr);
}

TEST_F(ReminderBarTest, SwitchedOffOrNothingToRemoveDoesNothing) {
    bar()->removeWarn();
    driver->step(3);
    EXPECT_EQ(notificationNode->getChildrenCount(), 0u);

    bar()->setManuallyCloseWarn(true);
    bar()->showWarnVideo();
    driver->step(3);
    EXPECT_EQ(bar()->getBar(), nullptr);
    EXPECT_THAT(flurryEvents(), IsEmpty()) << "nothing built, nothing logged";
}

TEST_F(ReminderBarTest, PlayLeavesTheBarAndItStaysAboveANewScene) {
    bar()->showWarnVideo();
    driver->step(2);
    ASSERT_NE(bar()->getBar(), nullptr);
    driver->stepSeconds(0.45f);
    (void)androidhost::takeCalls();

    // At rest the bar's lower left corner is (640 - 200, 480 - 80); play sits at (124, 80) in it.
    driver->tap({440.f + 124.f, 400.f + 80.f});
    const std::vector<std::string> calls = androidhost::takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "ZBJni.logFlurryEvent(\"ClickAutoVideoButton\")");
    EXPECT_THAT(calls[1], ::testing::HasSubstr("Video")) << "a rewarded video is asked for";
    EXPECT_NE(bar()->getBar(), nullptr) << "the bar stays";

    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)));
    driver->director()->replaceScene(next);
    driver->step(2);
    ASSERT_NE(bar()->getBar(), nullptr);
    const engine::Color4B overBar = framePixel(440.f + 10.f, 480.f);
    EXPECT_NE(overBar, (engine::Color4B{0, 0, 255, 255})) << "the bar is drawn above the new scene";
    EXPECT_EQ(framePixel(100.f, 480.f), (engine::Color4B{0, 0, 255, 255}));
}

} // namespace
