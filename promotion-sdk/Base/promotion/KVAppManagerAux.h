#pragma once

#include "KVAppItem.h"
#include "KVRespondItemSlot.h"
#include "KVSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

// The worker behind the promotion manager (AppManager): the request cycle of the four promotion
// slots, screen (full-screen interstitial), stickee (sticky banner), alert (popup or banner data
// for the game) and more (more-games list). It runs the init exchange until it has succeeded once
// on the device, holds slot starts back until then, sends each slot's start and catch requests
// and takes their replies, answers which item of a slot may be shown now, records shows and
// clicks for the next upload, opens store pages and runs the stickee rotation.
//
// Threads: no lock of its own. Every operation runs on the SDK main thread or under the SDK entry
// lock (KVSdkLock.h); replies, retries and the rotation run on the SDK main thread. There is no
// guard against a request already in flight: each start sends a new request and the last reply
// to arrive wins.
//
// Timers (SDK scheduler keys): "requestInit", "requestScreenStart", "requestStickeeStart",
// "requestAlertStart", "requestMore", "requestScreenCatch", "requestStickeeCatch",
// "requestAlertCatch", each a 30 s retry of a failed exchange that runs once and is scheduled
// again by its next failure; "checkAndShowStickee", the stickee rotation.
//
// Key-value store (bools, default true, written false and flushed, never set true again):
//   "KavunaInitFirstLoad"     true while the init exchange has never succeeded on the device
//   "KavunaScreenFirstLoad"   sent as first-start of the screen start body until a screen start
//                             reply succeeds; "KavunaStickeeFirstLoad", "KavunaAlertFirstLoad" the
//                             same for the stickee and alert slots
//
// Tags: each list a reply brings is numbered T+1, T+2, ... in list order, where T is the device
// clock in whole seconds, or the slot's last tag when that is higher, so a tag never repeats
// within a run and an item of a new list never counts as already shown. The marks of shown items
// belong to the current list: a new list and the used-up test clear them.
//
// Shows and clicks become rows of the tracking store (TrackManager): a record with the slot's
// mode, the device's id, type, package, country and platform, the promoted package, the
// server-corrected time and the wait-after-click minutes of the slot (the stickee slot's for the
// more list). A call with no item (empty package) records no row and opens no store page, but
// still runs the slot's used-up test.
namespace kavuna {

// What the request cycle knows of one slot: its list and the marks of items shown from it.
template <typename Item> struct AppSlotState {
    // A start came before the init was done.
    bool pending = false;
    // A start reply succeeded (screen, stickee, alert).
    bool started = false;
    std::vector<Item> items;
    // Tags of items already shown (only the keys count).
    std::map<std::int32_t, bool> presented;
    // The highest tag given so far in this run.
    std::uint32_t lastTag = 0;
};

class AppManagerAux : public Singleton<AppManagerAux> {
public:
    // Restart names of the server-corrected clock whose intervals the start replies set; the
    // more reply sets the alert slot's.
    static constexpr const char* kScreenRestartName = "Screen";
    static constexpr const char* kStickeeRestartName = "Stickee";
    static constexpr const char* kAlertRestartName = "Alert";
    // Seconds between two attempts of a failed exchange.
    static constexpr float kRetryInterval = 30.0f;
    // The smallest upload interval (seconds) a reply may set: 0 or less would read the tracking
    // store on every tick.
    static constexpr float kMinimumUploadInterval = 1.0f;

    // What a slot answers when it has nothing to show: a default item (empty package, false).
    static const AppScreenItem AppScreenItemNull;
    static const AppStickeeItem AppStickeeItemNull;
    static const AppAlertItem AppAlertItemNull;

    // ---- init and starts ----

    // Sends the init request while "KavunaInitFirstLoad" holds; otherwise the init is done and
    // the starts that came before it are sent now.
    void startInit();
    // From now on the screen start and catch bodies ask for the configuration's own
    // interstitial first.
    void showScreenAsS3ConfigFirst();
    // Start (or restart) a slot: once the init is done, starts the tracking store and sends the
    // slot's start request; before that, remembers the start until the init succeeds. A start
    // remembered so is sent once.
    void startScreen();
    void startStickee();
    void startAlert();
    void startMore();
    // Build a fresh body (device facts and first-start keys read again) and send it.
    void requestInit();
    void requestScreenStart();
    void requestStickeeStart();
    void requestAlertStart();
    void requestMore();
    // Called after every alert list taken (start or catch reply), once the list is in place.
    void setAlertDataRespondCallback(const std::function<void()>& callback);

    // ---- availability, current items, catch ----

    // May the item be shown now: it is an item, its picture is on the device (screen and
    // stickee only), it was not shown from this list and its wait after a click is over.
    [[nodiscard]] bool checkAppScreenItemIsAvailable(const AppScreenItem& item) const;
    [[nodiscard]] bool checkAppStickeeItemIsAvailable(const AppStickeeItem& item) const;
    [[nodiscard]] bool checkAppAlertItemIsAvailable(const AppAlertItem& item) const;
    // The first available item of the slot's list, or the null item while the slot has not had
    // a successful start reply or nothing is available. The reference lives until the list
    // changes (a reply, a used-up test): copy it at once.
    [[nodiscard]] const AppScreenItem& getCurrentAppScreenItem() const;
    [[nodiscard]] const AppStickeeItem& getCurrentAppStickeeItem() const;
    [[nodiscard]] const AppAlertItem& getCurrentAppAlertItem() const;
    // When no item of the list is left unshown and out of its wait (pictures do not count; an
    // empty list is used up): clears the list and its shown marks and sends the catch request.
    void checkAndRecatchScreen();
    void checkAndRecatchStickee();
    void checkAndRecatchAlert();
    void requestScreenCatch();
    void requestStickeeCatch();
    void requestAlertCatch();
    // Whether a more list has arrived (it is never emptied again).
    [[nodiscard]] bool hasMore() const;
    // The more list ordered by the number of clicks on each package, least first, then by tag
    // (the server's order).
    [[nodiscard]] std::vector<AppMoreItem> getSortedMoreItems() const;

    // ---- presentation, clicks, rotation ----
    // Each handler works on its own copy of the item, so the current item may be passed straight
    // in even though the used-up test may clear the list it lives in.

    void setAppScreenIsPresented(const AppScreenItem& item);
    void setAppStickeeIsPresented(const AppStickeeItem& item);
    // A popup (used-in-banner 0) always uses the item up; a banner use only with `flag`. The
    // show is recorded either way, as a popup or a banner.
    void setAppAlertIsPresented(const AppAlertItem& item, bool flag);
    // Records one group of shows, then asks the server for a new more list.
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items);
    void setAppScreenIsClicked(const AppScreenItem& item);
    void setAppStickeeIsClicked(const AppStickeeItem& item);
    // A banner click (used-in-banner not 0) counts nothing and starts no wait.
    void setAppAlertIsClicked(const AppAlertItem& item);
    void setAppIsClicked(const AppMoreItem& item);

    // The stickee rotation: while on, every step puts the next available stickee item up
    // through the will-display callback (marking it shown) and comes back after the switch
    // time, or polls once a second while nothing is available.
    void startAutoShowStickeeApp();
    // Only when on: stops the rotation and calls the will-close callback.
    void stopAutoShowStickeeApp();
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback);
    void setStickeeAppWillCloseCallback(std::function<void()> callback);
    // One step of the rotation; nothing while it is off or the stickee slot has not started.
    void checkAndShowStickee();

    // Back to the state at process start (tests; timers are the runtime's to clear).
    void resetForTesting();

private:
    friend class Singleton<AppManagerAux>;
    AppManagerAux() = default;

    using Request = void (AppManagerAux::*)();
    template <typename Item> using Slot = AppSlotState<Item>;
    // The names one slot uses: its retry timers, its first-load key (none for the more slot,
    // which also has no started flag) and the restart name whose interval its start reply sets.
    struct SlotNames {
        const char* startRetryKey;
        const char* catchRetryKey;
        const char* firstLoadKey;
        const char* restartName;
    };
    static const SlotNames kScreenNames;
    static const SlotNames kStickeeNames;
    static const SlotNames kAlertNames;
    static const SlotNames kMoreNames;

    template <typename Item> Slot<Item>& slot() { return std::get<Slot<Item>>(slots_); }
    template <typename Item> const Slot<Item>& slot() const { return std::get<Slot<Item>>(slots_); }

    void onInitReply(const RespondItem& reply);
    void onScreenStartReply(const RespondItemScreenStart& reply);
    void onStickeeStartReply(const RespondItemStickeeStart& reply);
    void onAlertStartReply(const RespondItemAlertStart& reply);
    void onMoreReply(const RespondItemMore& reply);
    void onScreenCatchReply(const RespondItemScreenCatch& reply);
    void onStickeeCatchReply(const RespondItemStickeeCatch& reply);
    void onAlertCatchReply(const RespondItemAlertCatch& reply);

    void runPendingStarts();
    template <typename Item> void runPendingStart(Request start);
    template <typename Item> void startSlot(Request request);
    void scheduleRetry(const char* key, Request request);
    template <typename Item, typename Reply>
    bool acceptStartReply(const Reply& reply, const SlotNames& names, Request request);
    template <typename Item, typename Reply>
    bool acceptCatchReply(const Reply& reply, const SlotNames& names, Request request);
    template <typename Item> void takeList(const std::vector<Item>& apps);
    template <typename Item> void applyMethod(float minutes);
    template <typename Item> void fetchPictures(int windowSize);
    void setUploadInterval(int seconds);

    template <typename Item> bool isUnusedAndOutOfWait(const Item& item) const;
    template <typename Item> bool isShowable(const Item& item) const;
    template <typename Item> const Item& currentItem(const Item& none) const;
    template <typename Item> void recatchIfUsedUp(Request catchRequest);
    template <typename Item> void markPresented(const Item& item);

    bool initDone_ = false;
    bool s3ConfigFirst_ = false;
    std::tuple<Slot<AppScreenItem>, Slot<AppStickeeItem>, Slot<AppAlertItem>, Slot<AppMoreItem>> slots_;
    float stickeeSwitchTime_ = 0.0f;
    bool stickeeAutoShow_ = false;
    std::function<void(const AppStickeeItem&)> stickeeWillDisplay_;
    std::function<void()> stickeeWillClose_;
    std::function<void()> alertDataRespond_;
};

} // namespace kavuna
