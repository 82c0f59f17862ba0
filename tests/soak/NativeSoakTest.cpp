// The soak without a JVM, as the sanitizer build runs it: the game library's start-up entry and
// launch hooks called as the host calls them (every call into Java then answers its default), the
// SDK ticked through its main-loop export, and the Java part's calls made from a thread of their
// own with no Java environment. Played by the soak's random player (SoakRun.h).
#include "SoakJavaCalls.h"
#include "SoakRun.h"

#include "KVRuntimeExports.h"
#include "VeskoGameShowExports.h"
#include "VeskoUserTrackExports.h"
#include "engine/android/StartupEntry.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/services/UserDefault.h"
#include "shell/GameApplication.h"
#include "shell/GameSharedService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// A small quarantine, so that the resident size after the first round is not mostly freed memory
// the sanitizer still holds (the environment's ASAN_OPTIONS still win).
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
#endif

namespace {

engine::testing::DriverOptions driverOptions() {
    engine::testing::DriverOptions options;
    options.randomSeed = soak::optionsFromEnvironment().seed;
    options.resourceRoot = COOK_RESOURCE_DIR;
    return options;
}

class NativeHost : public soak::SoakHost {
public:
    NativeHost() : frames_(std::make_unique<engine::testing::FrameDriver>(driverOptions())) {
        engine::Clock::fixTime(1.8e9);
        // Without Java the SDK's writable folder is the working folder: keep its files in ours.
        if (::chdir(frames_->writablePath().c_str()) != 0) {
            ADD_FAILURE() << "cannot enter " << frames_->writablePath();
        }
        engine::UserDefault* store = engine::UserDefault::getInstance();
        for (const std::string& key : soak::passFlagsOfDishesNotMade()) {
            store->setBoolForKey(key, true);
        }
        store->flush();
        cook_android_app_init(nullptr);
        launched_ = launch();
        // What the Java part does once the activity runs: the SDK and its ad-event tracker start.
        Java_com_tamble_veskogameshow_VeskoGameShow_start(nullptr, nullptr);
        Java_com_tamble_veskogameshow_VeskoUserTrack_start(nullptr, nullptr);
    }
    ~NativeHost() override {
        frames_.reset();
        engine::Clock::followSystemTime();
    }
    NativeHost(const NativeHost&) = delete;
    NativeHost& operator=(const NativeHost&) = delete;

    [[nodiscard]] bool launched() const override { return launched_; }
    void step() override {
        Java_com_tamble_veskogameshow_VeskoGameShow_nativeMainLoop(nullptr, nullptr);
        frames_->step();
    }
    [[nodiscard]] engine::testing::FrameDriver& input() override { return *frames_; }
    void enterBackground() override {
        engine::Application::getInstance()->applicationDidEnterBackground();
        Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnPause(nullptr, nullptr);
    }
    void enterForeground() override {
        Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnResume(nullptr, nullptr);
        engine::Application::getInstance()->applicationWillEnterForeground();
    }
    bool relaunch() override {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setOpenGLView(engine::GLView::createWithFrameSize("soak", engine::Size(640.f, 960.f)));
        frames_->reopenKeyValueStore();
        launched_ = launch();
        return launched_;
    }
    const char* callFromJava(std::uint32_t choice) override { return soak::callJavaExport(nullptr, choice); }
    [[nodiscard]] std::string keyValueFile() const override {
        return engine::UserDefault::getInstance()->getFilePath();
    }
    // Without Java the SDK knows no writable folder, and its tracking store never opens a file.
    [[nodiscard]] std::string trackingDatabase() const override { return {}; }

private:
    bool launch() {
        GameSharedService::getGameInstance()->resetForRelaunch();
        auto* app = dynamic_cast<GameApplication*>(engine::Application::getInstance());
        if (app == nullptr) {
            return false;
        }
        app->resetForRelaunch();
        app->initGLContextAttrs();
        const bool ok = app->applicationDidFinishLaunching();
        soak::drawEvery(soak::drawEveryFromEnvironment());
        step();
        return ok;
    }

    std::unique_ptr<engine::testing::FrameDriver> frames_;
    bool launched_ = false;
};

TEST(NativeSoak, ARandomPlayerReachesEveryDishAndMiniGameWithoutFaults) {
    NativeHost host;
    soak::runAndCheck(host);
}

} // namespace
