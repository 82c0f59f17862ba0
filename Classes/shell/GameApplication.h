#pragma once
// The game's application object: the engine calls its hooks when launching has finished and
// when the app goes to the background and comes back. The launch fixes the design size (stored
// in kSizeDevice and kMiniGameSizeDevice), writes the first-launch keys, makes the notification
// node, starts the sound preloading and the music and runs the title scene. Exactly one exists:
// the native start-up entry creates it and it lives until the process ends. Frame loop only.
#include "engine/Types.h"
#include "engine/core/Ref.h"
#include "engine/services/Application.h"

#include <cstdint>

#include "shell/WeakListener.h"

class GameApplication : public engine::Application {
public:
    // Seconds away after which a return to the foreground offers the home-screen shortcut again.
    static constexpr std::int64_t kShortcutOfferAfterSeconds = 45;

    GameApplication() = default;

    // Red, green, blue, alpha 8 bits, depth 24, stencil 8.
    void initGLContextAttrs() override;
    // The launch sequence; always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop's drawing, pauses the music, records the time.
    void applicationDidEnterBackground() override;
    // Only after applicationDidEnterBackground: restarts drawing, posts
    // "NOTIFICATION_SHAREBUTTON_ENABLE", resumes the music, may offer the shortcut and refreshes
    // the configuration.
    void applicationWillEnterForeground() override;

    // Asks the shortcut offer to show itself when more than 45 whole seconds have passed since
    // the app last went to the background (always at launch: the time starts at 0).
    void showAddShortcutDialog();

    // The design size for a frame: 640 x 960 portrait base; frames at least as wide as 2:3 keep
    // the height 960, narrower ones keep the width 640.
    [[nodiscard]] static engine::Size designSizeForFrame(const engine::Size& frame);

    [[nodiscard]] std::int64_t getLastBackgroundTime() const { return lastBackgroundTime_; }
    [[nodiscard]] bool isInBackground() const { return inBackground_; }
    [[nodiscard]] WeakListener* getWeakListener() const { return weakListener_.get(); }

    // Back to the values of a new start of the app (the driver of the game's tests relaunches
    // the game in one process).
    void resetForRelaunch();

private:
    // Seconds since the epoch, kept in 64 bits.
    std::int64_t lastBackgroundTime_ = 0;
    bool inBackground_ = false;
    engine::RefPtr<WeakListener> weakListener_;
};
