// The soak over the whole-game driver: the game started with the JVM as the host starts it, then
// played by the soak's random player (SoakRun.h) with the Java part's calls made from a thread of
// their own, which Java attaches.
#include "GameDriver.h"
#include "SoakJavaCalls.h"
#include "SoakRun.h"

#include "KVFileManager.h"
#include "androidhost/GameHost.h"
#include "androidhost/Jvm.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

namespace {

cooktest::GameDriverOptions soakOptions() {
    cooktest::GameDriverOptions options;
    options.randomSeed = soak::optionsFromEnvironment().seed;
    for (const std::string& key : soak::passFlagsOfDishesNotMade()) {
        options.storedValues.emplace_back(key, engine::Value(true));
    }
    return options;
}

class JvmHost : public soak::SoakHost {
public:
    JvmHost() : game_(soakOptions()) { soak::drawEvery(soak::drawEveryFromEnvironment()); }

    [[nodiscard]] bool launched() const override { return game_.launched(); }
    void step() override { game_.step(); }
    [[nodiscard]] engine::testing::FrameDriver& input() override { return game_.frames(); }
    void enterBackground() override { game_.enterBackground(); }
    void enterForeground() override { game_.enterForeground(); }
    bool relaunch() override {
        const bool ok = game_.relaunch();
        soak::drawEvery(soak::drawEveryFromEnvironment());
        return ok;
    }
    const char* callFromJava(std::uint32_t choice) override {
        JNIEnv* env = androidhost::env();
        if (env == nullptr || env->PushLocalFrame(32) != JNI_OK) {
            return "none";
        }
        const char* name = soak::callJavaExport(env, choice);
        env->PopLocalFrame(nullptr);
        // The recorded Java calls would otherwise pile up to the stand-ins' cap.
        (void)androidhost::takeCalls();
        return name;
    }
    [[nodiscard]] std::string keyValueFile() const override {
        return engine::UserDefault::getInstance()->getFilePath();
    }
    [[nodiscard]] std::string trackingDatabase() const override {
        return kavuna::FileManager::getInstance()->getWritablePath() + "trackers.db";
    }

private:
    cooktest::GameDriver game_;
};

TEST(GameSoak, ARandomPlayerReachesEveryDishAndMiniGameWithoutFaults) {
    // The JVM as on a device, with a heap of its own size: left to its default (a quarter of the
    // machine's memory) it grows for as long as the run lasts, and the resident size with it.
    androidhost::JvmOptions jvm;
    jvm.extraOptions = {"-Xmx96m"};
    ASSERT_TRUE(androidhost::loadGame(jvm));
    JvmHost host;
    soak::runAndCheck(host);
}

} // namespace
