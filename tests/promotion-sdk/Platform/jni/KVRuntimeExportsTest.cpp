#include "KVDeviceInfoManager.h"
#include "KVMainLoop.h"
#include "KVSchedule.h"
#include "KVSdkLock.h"
#include "KVTimeManager.h"
#include "SdkJvmFixture.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Whether another thread can take the SDK lock right now.
bool sdkLockIsFree() {
    bool free = false;
    std::thread([&free] {
        std::recursive_mutex& lock = kavuna::SdkLock::mutex();
        free = lock.try_lock();
        if (free) {
            lock.unlock();
        }
    }).join();
    return free;
}

class RuntimeExportsTest : public SdkContextTest {
protected:
    kavuna::testing::ManualClock clock{50000.0};
    std::vector<std::string> fired;

    void mainLoop() { Java_com_tamble_veskogameshow_VeskoGameShow_nativeMainLoop(env, nullptr); }
    void pause() { Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnPause(env, nullptr); }
    void resume() { Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnResume(env, nullptr); }

    void pushDeviceId(const char* id) {
        jstring javaId = id != nullptr ? env->NewStringUTF(id) : nullptr;
        Java_com_tamble_veskogameshow_KVHelper_setDeviceId(env, nullptr, javaId);
        if (javaId != nullptr) {
            env->DeleteLocalRef(javaId);
        }
    }
};

TEST_F(RuntimeExportsTest, MainLoopTicksTimersByWallTimeAndIgnoresTimeSpentPaused) {
    kavuna::Schedule::getInstance()->schedule([this] { fired.push_back("upload"); }, 10.0f, "doAutoUpload");
    mainLoop(); // first tick: delta 0, arms the timer
    clock.advanceBy(9.5);
    mainLoop();
    EXPECT_TRUE(fired.empty());
    clock.advanceBy(0.5);
    mainLoop();
    EXPECT_EQ(fired.size(), 1u);

    pause();
    clock.advanceBy(3600.0);
    resume();
    mainLoop(); // zero delta after the resume
    EXPECT_EQ(fired.size(), 1u);
    clock.advanceBy(10.0);
    mainLoop();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(RuntimeExportsTest, LongBackgroundStayRunsDueRestartCallbacksInNameOrder) {
    kavuna::TimeManager& time = *kavuna::TimeManager::getInstance();
    time.start();
    for (const auto& [name, interval] : std::vector<std::pair<std::string, float>>{
             {"TrackingService", 90.0f}, {"Screen", 7200.0f}, {"AppConfig", 90.0f}, {"Alert", 7200.0f}}) {
        time.setRestartCallback(name, interval, [this, name = name] { fired.push_back(name); });
    }
    pause();
    clock.advanceBy(91.0);
    resume();
    EXPECT_EQ(fired, (std::vector<std::string>{"AppConfig", "TrackingService"}));

    fired.clear();
    pause();
    clock.advanceBy(7201.0);
    resume();
    EXPECT_EQ(fired, (std::vector<std::string>{"Alert", "AppConfig", "Screen", "TrackingService"}));
}

TEST_F(RuntimeExportsTest, PushedDeviceIdIsKeptAndEmptyOrNullIdsAreIgnored) {
    androidhost::setAnswer("KVHelper.getDeviceId", "from-java");
    pushDeviceId("");
    pushDeviceId(nullptr);
    EXPECT_EQ(kavuna::DeviceInfoManager::getInstance()->getDeviceId(), "from-java");
    pushDeviceId("abc");
    pushDeviceId("");
    EXPECT_EQ(kavuna::DeviceInfoManager::getInstance()->getDeviceId(), "abc");
}

TEST_F(RuntimeExportsTest, MainLoopHoldsTheSdkLockForTheWholeTick) {
    bool otherThreadGotTheLock = true;
    kavuna::Schedule::getInstance()->performFunctionInMainThread(
        [&otherThreadGotTheLock] { otherThreadGotTheLock = sdkLockIsFree(); });
    mainLoop();
    EXPECT_FALSE(otherThreadGotTheLock);
    EXPECT_TRUE(sdkLockIsFree()) << "released when the tick ends";
}

TEST_F(RuntimeExportsTest, PauseAndResumeHoldTheSdkLockWhileTheirHooksRunAndReleaseIt) {
    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> setHook;
        std::function<void()> entry;
    };
    const Case cases[] = {
        {"nativeOnPause", [](std::function<void()> hook) { kavuna::MainLoop::setSleepHook(std::move(hook)); },
         [this] { pause(); }},
        {"nativeOnResume",
         [](std::function<void()> hook) { kavuna::MainLoop::setWakeUpHook(std::move(hook)); },
         [this] { resume(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool hookRan = false;
        bool freeDuringHook = true;
        c.setHook([&] {
            hookRan = true;
            freeDuringHook = sdkLockIsFree();
        });
        c.entry();
        EXPECT_TRUE(hookRan);
        EXPECT_FALSE(freeDuringHook);
        EXPECT_TRUE(sdkLockIsFree()) << "released when the export returns";
    }
}

using RuntimeExportsWithoutContextTest = SdkJvmTest;

TEST_F(RuntimeExportsWithoutContextTest, ContextWithoutAssetManagerStillGivesTheClassLoader) {
    androidhost::setAnswer("KVHelper.getCountry", "IT");
    EXPECT_EQ(kavuna::DeviceInfoManager::getInstance()->getCountry(), "");
    Java_com_tamble_veskogameshow_VeskoGameShow_nativeSetContext(env, nullptr, androidhost::context(),
                                                                 nullptr);
    EXPECT_EQ(kavuna::DeviceInfoManager::getInstance()->getCountry(), "it");
}

} // namespace
