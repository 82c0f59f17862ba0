#pragma once

#include "VeskoAlertData.h"
#include "VeskoGameShowDelegate.h"

#include <functional>
#include <string>

// The SDK's static facade for the game and for Java: it starts the SDK, asks the promotion
// manager whether a slot has something to show, hands the chosen item to the slot's view, and
// turns the view's reports into shown and clicked marks and into calls of the game's delegate.
// It decides nothing about which app is promoted. It has no instances; every operation is
// static. Callers hold the SDK entry lock (KVSdkLock.h) around each call: the game's facades
// and the Java exports do; timers and queued work run under the main loop's lock.
//
// Placement tags: each show or report operation stores the tag it is given before anything else,
// and the slot's delegate calls hand the stored tag back.
//
// The start interstitial: `done` runs exactly once per showStartInterstitial call that is not
// refused because another one is under way: at once when nothing is shown (first launch, no
// item, already shown in this process while the mode is "once"), when the delegate declines,
// 0.1 s after the player closes or clicks the item (timer "StartInterstitialClosed"), or, when
// the view neither displays nor declines the item, once the watchdog ("StartInterstitialWatchdog",
// the item's start delay plus kStartInterstitialWatchdogMargin seconds) gives up on it.
class VeskoGameShow {
public:
    // Passed unchanged to the stickee view.
    enum StickeePosition : int {};

    // Seconds the watchdog waits, beyond the item's start delay, for the view's answer.
    static constexpr float kStartInterstitialWatchdogMargin = 10.0f;

    VeskoGameShow() = delete;

    // Stores the delegate (borrowed; may be null; a second call replaces it), starts the
    // server-corrected clock, routes error and response-time reports to the delegate and starts
    // the init exchange of the promotion slots.
    static void startWithDelegate(VeskoGameShowDelegate* delegate);

    // Screen slot. cacheInterstitial starts the slot's request cycle on the next main-loop tick.
    static void cacheInterstitial();
    // Whether the screen slot has a showable item now. No side effect.
    [[nodiscard]] static bool hasInterstitial();
    // Tells the delegate (didFailedToShowInterstitial with "") when nothing could be shown.
    static void willShowInterstitlal();
    // Shows the current item with the placement tag; nothing when none is ready.
    static void showInterstitial(const std::string& placement);
    // Whether a start interstitial counts as shown (always on the first launch).
    [[nodiscard]] static bool isStartInterstitialShowed();
    // The launch-time interstitial; `done` is the caller's continuation (see the class comment).
    // A call while another start interstitial is under way returns without calling its `done`.
    static void showStartInterstitial(const std::function<void()>& done, const std::string& placement);
    static void showInterstitialAsS3ConfigFirst();

    // Stickee slot. cacheStickee starts the slot and wires its rotation to the view on the next
    // tick; showStickee stores the tag at once and starts the rotation on the next tick.
    static void cacheStickee();
    static void showStickee(StickeePosition position, const std::string& placement);
    static void hideStickee();

    // Alert slot.
    static void cacheAlert();
    [[nodiscard]] static bool hasAlert();
    [[nodiscard]] static VeskoAlertData getVeskoAlertData();
    static void setAlertIsPresented(const std::string& placement, bool flag);
    static void setAlertIsClicked();
    // The current alert item shown inside the game's banner; the click reports that same item
    // even when the current alert item has changed since.
    static void setBannerIsPresented(const std::string& placement, bool flag);
    static void setBannerIsClicked();

    // More slot.
    static void cacheMore();
    // Whether the more slot holds at least one item. No side effect.
    [[nodiscard]] static bool hasMore();
    // Shows the sorted more list with the placement tag; nothing when it is empty.
    static void showMore(const std::string& placement);

    // Back to the state at library load: no delegate, no tags, nothing shown or under way (tests).
    static void resetForTesting();
};
