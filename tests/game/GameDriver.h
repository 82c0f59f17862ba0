#pragma once
// The whole-game driver of the game's tests: starts the game exactly as the host does (the JVM
// with the Java stand-ins, System.load of the game library, whose JNI_OnLoad runs the start-up
// entry, then the GL-attributes and launch hooks; androidhost/GameHost.h) on the engine's
// fixed-step frame driver, and plays it like a player: tap a node found by its picture name or
// tag, drag from one node to another, tilt, shake, press back, wait a number of frames or until
// a screen class runs; and reads what the game did: Java calls, audio calls, the key-value store,
// the scene stack. Every frame ticks the promotion SDK's main loop first, as the Java part does.
//
// Usage (a test program links game_test_driver and is a JVM test):
//   GameDriver game;                                   // launched: the title runs
//   ASSERT_TRUE(game.waitForScreen<VO_StartScene>());
//   game.stepSeconds(0.8f);                            // the start button has slid in
//   ASSERT_TRUE(game.tapPicture("kais1.png"));
//   ASSERT_TRUE(game.waitForScreen<VO_HallScene>());
//   EXPECT_THAT(game.javaCalls("ZBJni."), Contains(...));
//
// Process rules: the JVM and the library load happen once per process (HotSpot runs one JVM; a
// library loads once), so the start-up entry runs once; each GameDriver then launches the game
// afresh on a reset engine with a new temporary writable folder (the key-value store and the
// SDK's files live there) and the game's in-memory state back at its start values. One driver
// at a time. ctest runs every test case in a process of its own.
//
// Time: the wall clock (engine::Clock) is fixed at options.startTime and moves only by
// advanceClock; frames advance by the fixed delta; the random source starts at the seed.
#include "engine/Types.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Value.h"
#include "engine/testing/FrameDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cooktest {

struct GameDriverOptions {
    engine::Size frameSize{640.f, 960.f}; // the device's screen in pixels
    std::uint32_t randomSeed = 1;
    // Seconds since the epoch the wall clock stands at when the game launches.
    double startTime = 1.8e9;
    // Draws every frame with the software renderer (screenshots, pixel checks).
    bool render = false;
    bool echoLog = false;
    // Java answers set before the launch ("ZBJni.hasNativeAd" -> "true"...; androidhost/Jvm.h).
    std::vector<std::pair<std::string, std::string>> javaAnswers;
    // Key-value entries written (and flushed) before the launch, as a store left by earlier runs.
    std::vector<std::pair<std::string, engine::Value>> storedValues;
    // The app configuration the SDK holds at launch (the JSON of its "appconfig.json", e.g.
    // {"show_start_interstitial":true,"game_function_setting":{"KEY":true}}); "" keeps the
    // packaged default, which has every switch off and no settings.
    std::string appConfig;
    // Frames stepped after the launch hook before the constructor returns (the title scene runs
    // from the first).
    int framesAfterLaunch = 1;
};

class GameDriver {
public:
    explicit GameDriver(const GameDriverOptions& options = GameDriverOptions());
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Whether the game was loaded and its launch hook answered true.
    [[nodiscard]] bool launched() const { return launched_; }
    // A new start of the app on the same device: the engine is reset, the key-value store is
    // read again from its file, the game's in-memory state goes back to its start values, and
    // the launch hook runs again. Answers what it answered.
    bool relaunch();

    // ---- Frames -----------------------------------------------------------------------------
    // Each frame: the SDK's tick, then one engine frame of the fixed delta.
    void step(int frames = 1);
    void stepSeconds(float seconds);
    // Steps until `done` holds (checked before each frame), at most maxFrames; whether it held.
    bool waitUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Steps until a layer of class T is a direct child of the running scene.
    template <class T> bool waitForScreen(int maxFrames = 600) {
        return waitUntil([this] { return screen<T>() != nullptr; }, maxFrames);
    }
    // The running scene's first direct child of class T, or null.
    template <class T> [[nodiscard]] T* screen() const {
        engine::Scene* scene = runningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // ---- Finding nodes ----------------------------------------------------------------------
    // Depth first through the running scene, then the notification node. A picture name finds
    // the sprite showing that picture file ("kais1.png"), or the menu item whose normal image
    // it is; null when none is on screen.
    [[nodiscard]] engine::Node* findByPicture(const std::string& picture) const;
    [[nodiscard]] engine::Node* findByTag(int tag) const;
    // Every node showing the picture, in tree order.
    [[nodiscard]] std::vector<engine::Node*> findAllByPicture(const std::string& picture) const;
    // The node's centre in world (design) points.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node);

    // ---- Input ------------------------------------------------------------------------------
    // A tap on the node's centre: began, a frame, ended, a frame. False when the node is null.
    bool tap(const engine::Node* node);
    bool tapPicture(const std::string& picture) { return tap(findByPicture(picture)); }
    bool tapTag(int tag) { return tap(findByTag(tag)); }
    void tapAt(const engine::Vec2& point);
    // A drag from one node's centre to another's in `moves` steps, a frame after each.
    bool drag(const engine::Node* from, const engine::Node* to, int moves = 8);
    void dragBetween(const engine::Vec2& from, const engine::Vec2& to, int moves = 8);
    // One accelerometer reading in g, then a frame.
    void tilt(double x, double y, double z);
    // Readings of +2 g and -2 g on x, `times` of each with a frame after every one, then rest.
    void shake(int times = 3);
    // The back key pressed and released, then a frame.
    void pressBack();

    // ---- App life cycle --------------------------------------------------------------------
    void enterBackground();
    void enterForeground();
    // Moves the wall clock (time away from the app and the like).
    static void advanceClock(double seconds);

    // ---- What the game did ------------------------------------------------------------------
    // Java calls recorded since the driver started (or since clearJavaCalls), oldest first, as
    // lines like ZBJni.showAD(false); only those starting with `prefix`.
    [[nodiscard]] std::vector<std::string> javaCalls(const std::string& prefix = "") const;
    void clearJavaCalls();
    [[nodiscard]] std::vector<engine::AudioCall> audioCalls() const { return frames_->audioCalls(); }
    void clearAudioCalls() { frames_->clearAudioCalls(); }
    [[nodiscard]] engine::ValueMap keyValueStore() const { return frames_->keyValueStore(); }
    // The store as the file on disk holds it (what a flush made durable).
    [[nodiscard]] engine::ValueMap flushedKeyValueStore() const;
    [[nodiscard]] engine::Scene* runningScene() const;
    [[nodiscard]] std::size_t sceneStackSize() const;
    // The class names of the running scene's direct children, in order.
    [[nodiscard]] std::vector<std::string> screenClassNames() const;
    [[nodiscard]] bool logContains(const std::string& text) const { return frames_->logContains(text); }
    [[nodiscard]] engine::testing::FrameDriver& frames() { return *frames_; }
    [[nodiscard]] const std::string& writablePath() const { return frames_->writablePath(); }

private:
    bool launch();
    void collectJavaCalls() const;

    GameDriverOptions options_;
    std::unique_ptr<engine::testing::FrameDriver> frames_;
    bool launched_ = false;
    mutable std::vector<std::string> javaCalls_;
};

} // namespace cooktest
