#pragma once

#include <functional>
#include <string>

// The SDK's static facade for the game and for Java: the game asks it whether a promotion of a
// slot is ready and asks it to show one. It has no instances; every operation is static and acts
// on the caller's thread. Callers hold the SDK entry lock (KVSdkLock.h) around each call.
//
// For now only the operations the game's facades call stand here, and each answers "nothing
// ready": the slot machinery (current items, the views, the delegate) connects at these entry
// points.
class VeskoGameShow {
public:
    VeskoGameShow() = delete;

    // Whether the screen slot has a showable full-screen item now. No side effect.
    [[nodiscard]] static bool hasInterstitial();
    // Shows the current full-screen item with the placement tag; nothing when none is ready.
    static void showInterstitial(const std::string& placement);
    // The launch-time interstitial: `done` is the caller's continuation, run exactly once per
    // call (at once when nothing is shown, else after the player closes or clicks the item).
    static void showStartInterstitial(const std::function<void()>& done, const std::string& placement);
    // Whether the more-games slot holds at least one item. No side effect.
    [[nodiscard]] static bool hasMore();
    // Shows the more-games list with the placement tag; nothing when the slot is empty.
    static void showMore(const std::string& placement);
};
