#pragma once

#include <functional>

// The SDK main loop behind the Java exports nativeMainLoop, nativeOnPause and nativeOnResume:
// the per-frame delta (0 on the first tick and on the first tick after a resume, never
// negative), the tick of the scheduler, and the sleep and wake-up hooks.

namespace kavuna {

class MainLoop {
public:
    // One frame: holds the SDK lock, measures the delta and ticks the scheduler with it.
    static void tick();

    // The delta for this frame, in seconds, and the stored tick time moved on (see the header
    // comment). A failed clock read gives 0 and leaves the stored time as it was.
    static float nextDelta();

    // The app went to the background: runs the sleep hook when one is set.
    static void pause();
    // The app came back: makes the next delta 0, then runs the wake-up hook when one is set.
    static void resume();

    // Replace the hooks (DeviceInfoManager's setSleepCallback and setWeakupCallback do this).
    static void setSleepHook(std::function<void()> hook);
    static void setWakeUpHook(std::function<void()> hook);

    // Forgets the last tick time, the resumed flag and both hooks (used by the test hooks).
    static void resetForTesting();
};

} // namespace kavuna
