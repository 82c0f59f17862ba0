#include "VeskoGameShow.h"

#include "KVAppManager.h"
#include "KVConsole.h"
#include "KVError.h"
#include "KVMoreShower.h"
#include "KVSchedule.h"
#include "KVScreenShower.h"
#include "KVStickeeShower.h"
#include "KVTimeManager.h"
#include "KVTrackManager.h"
#include "KVUserDefaultManager.h"

#include <memory>
#include <utility>

using kavuna::AppAlertItem;
using kavuna::AppManager;
using kavuna::AppMoreItem;
using kavuna::AppScreenItem;
using kavuna::AppStickeeItem;
using kavuna::Schedule;

namespace {

constexpr const char* kFirstStartKey = "StartInterstitialFirstStart";
constexpr const char* kClosedTimerKey = "StartInterstitialClosed";
constexpr const char* kWatchdogKey = "StartInterstitialWatchdog";
constexpr float kClosedDelay = 0.1f;

// One showStartInterstitial call that handed an item to the view: its continuation, run once.
struct StartRun {
    std::function<void()> done;
    bool finished = false;

    void finish() {
        if (finished) {
            return;
        }
        finished = true;
        if (done) {
            done();
        }
    }
};

// ---- state ----------------------------------------------------------------------------------

VeskoGameShowDelegate* delegate = nullptr;
bool startInterstitialShowed = false;
bool startInterstitialShowing = false;
std::string interstitialTag;
std::string startInterstitialTag;
std::string stickeeTag;
std::string alertTag;
std::string bannerTag;
std::string moreTag;
AppAlertItem bannerAlertItem;
// The run whose view has not answered yet, and the run whose close timer is armed.
std::shared_ptr<StartRun> awaitedStartRun;
std::shared_ptr<StartRun> closingStartRun;

// ---- internals ------------------------------------------------------------------------------

// Calls `report` on the delegate when one is set.
template <typename Report> void tellDelegate(Report report) {
    if (delegate != nullptr) {
        report(*delegate);
    }
}

bool isFirstStart() {
    return kavuna::UserDefaultManager::getInstance()->getBoolForKey(kFirstStartKey, true);
}

bool startShownOnceThisRun() {
    return AppManager::getInstance()->getStartFullShowMode() == kavuna::StartFullShowModeOnce &&
           startInterstitialShowed;
}

// The view answered the run (display or decline): no more waiting for it.
void stopAwaiting(const std::shared_ptr<StartRun>& run) {
    if (awaitedStartRun == run) {
        awaitedStartRun.reset();
        Schedule::getInstance()->unschedule(kWatchdogKey);
    }
    startInterstitialShowing = false;
}

// The run's continuation 0.1 s from now; a report within that time re-arms the same timer. A run
// whose timer another run's report replaces finishes first, so its continuation is not lost.
void armCloseTimer(const std::shared_ptr<StartRun>& run) {
    Schedule* schedule = Schedule::getInstance();
    schedule->unschedule(kClosedTimerKey);
    if (closingStartRun && closingStartRun != run) {
        std::exchange(closingStartRun, nullptr)->finish();
    }
    closingStartRun = run;
    schedule->schedule(
        [schedule, run] {
            if (closingStartRun == run) {
                closingStartRun.reset();
            }
            run->finish();
            schedule->unschedule(kClosedTimerKey);
        },
        kClosedDelay, kClosedTimerKey);
}

// Gives up on a view that neither displays nor declines the start interstitial, so that later
// start interstitials (and the caller waiting on `done`) are not held back for ever.
void armWatchdog(const std::shared_ptr<StartRun>& run, float startDelay) {
    Schedule* schedule = Schedule::getInstance();
    awaitedStartRun = run;
    schedule->unschedule(kWatchdogKey);
    const float wait =
        (startDelay > 0.0f ? startDelay : 0.0f) + VeskoGameShow::kStartInterstitialWatchdogMargin;
    schedule->schedule(
        [schedule, run] {
            schedule->unschedule(kWatchdogKey);
            if (awaitedStartRun != run) {
                return;
            }
            kavuna::Console::log(
                "VeskoGameShow: the start interstitial view did not answer; going on without it");
            stopAwaiting(run);
            run->finish();
        },
        wait, kWatchdogKey);
}

void installStartInterstitialCallbacks(kavuna::ScreenShower& view, const std::shared_ptr<StartRun>& run) {
    view.setShouldShowAppCallback([run](const AppScreenItem&) {
        const bool answer = delegate != nullptr && delegate->shouldDisplayStartInterstitial();
        if (!answer) {
            stopAwaiting(run);
            run->finish();
        }
        return answer;
    });
    view.setDidShowAppCallback([run](const AppScreenItem& item) {
        stopAwaiting(run);
        startInterstitialShowed = true;
        AppManager::getInstance()->setAppIsPresented(item);
        tellDelegate([](VeskoGameShowDelegate& d) { d.didDisplayStartInterstitial(startInterstitialTag); });
    });
    view.setDidCloseAppCallback([run](const AppScreenItem&) {
        armCloseTimer(run);
        tellDelegate([](VeskoGameShowDelegate& d) { d.didCloseStartInterstitial(); });
    });
    view.setDidClickAppCallback([run](const AppScreenItem& item) {
        AppManager::getInstance()->setAppIsClicked(item);
        armCloseTimer(run);
        tellDelegate([](VeskoGameShowDelegate& d) { d.didClickStartInterstitial(startInterstitialTag); });
    });
}

} // namespace

// ---- start and screen slot --------------------------------------------------------------------

void VeskoGameShow::startWithDelegate(VeskoGameShowDelegate* newDelegate) {
    delegate = newDelegate;
    kavuna::TimeManager::getInstance()->start();
    kavuna::Error::setCallback(
        [](const std::string& event, const std::string& detail, const std::string& reason) {
            tellDelegate([&](VeskoGameShowDelegate& d) { d.didReciveError(event, detail, reason); });
        });
    kavuna::TrackManager::getInstance()->setTrackResultCallback(
        [](const std::string& event, const std::string& country, const std::string& value) {
            tellDelegate(
                [&](VeskoGameShowDelegate& d) { d.didReciveWebRespondTimeTrack(event, country, value); });
        });
    AppManager::getInstance()->startInit();
}

void VeskoGameShow::cacheInterstitial() {
    Schedule::getInstance()->performFunctionInMainThread([] { AppManager::getInstance()->startScreen(); });
}

bool VeskoGameShow::hasInterstitial() {
    return static_cast<bool>(AppManager::getInstance()->getCurrentAppScreenItem());
}

void VeskoGameShow::willShowInterstitlal() {
    if (!hasInterstitial()) {
        tellDelegate([](VeskoGameShowDelegate& d) { d.didFailedToShowInterstitial(""); });
    }
}

void VeskoGameShow::showInterstitial(const std::string& placement) {
    interstitialTag = placement;
    if (!hasInterstitial()) {
        return;
    }
    const AppScreenItem item = AppManager::getInstance()->getCurrentAppScreenItem();
    kavuna::ScreenShower& view = *kavuna::ScreenShower::getInstance();
    view.setAppScreenItem(item);
    view.setShouldShowAppCallback(
        [](const AppScreenItem&) { return delegate != nullptr && delegate->shouldDisplayInterstitial(); });
    view.setDidShowAppCallback([](const AppScreenItem& shown) {
        AppManager::getInstance()->setAppIsPresented(shown);
        tellDelegate([](VeskoGameShowDelegate& d) { d.didDisplayInterstitial(interstitialTag); });
    });
    view.setDidCloseAppCallback([](const AppScreenItem&) {
        tellDelegate([](VeskoGameShowDelegate& d) { d.didCloseInterstitial(); });
    });
    view.setDidClickAppCallback([](const AppScreenItem& clicked) {
        AppManager::getInstance()->setAppIsClicked(clicked);
        tellDelegate([](VeskoGameShowDelegate& d) { d.didClickInterstitial(interstitialTag); });
    });
    view.show();
}

bool VeskoGameShow::isStartInterstitialShowed() {
    return isFirstStart() || startShownOnceThisRun();
}

void VeskoGameShow::showStartInterstitial(const std::function<void()>& done, const std::string& placement) {
    startInterstitialTag = placement;
    if (startInterstitialShowing) {
        return;
    }
    const auto goOn = [&done] {
        if (done) {
            done();
        }
    };
    if (isFirstStart()) {
        goOn();
        kavuna::UserDefaultManager* store = kavuna::UserDefaultManager::getInstance();
        store->setBoolForKey(kFirstStartKey, false);
        store->flush();
        return;
    }
    if (!hasInterstitial() || startShownOnceThisRun()) {
        goOn();
        return;
    }
    startInterstitialShowing = true;
    AppScreenItem item = AppManager::getInstance()->getCurrentAppScreenItem();
    item.setFrame(kavuna::FrameTypeStartInterstitial);
    const auto run = std::make_shared<StartRun>();
    run->done = done;
    kavuna::ScreenShower& view = *kavuna::ScreenShower::getInstance();
    view.setAppScreenItem(item);
    installStartInterstitialCallbacks(view, run);
    armWatchdog(run, item.getStartFullDelayTime());
    view.show();
}

void VeskoGameShow::showInterstitialAsS3ConfigFirst() {
    AppManager::getInstance()->showScreenAsS3ConfigFirst();
}

// ---- stickee slot ---------------------------------------------------------------------------------

void VeskoGameShow::cacheStickee() {
    Schedule::getInstance()->performFunctionInMainThread([] {
        AppManager* manager = AppManager::getInstance();
        manager->startStickee();
        kavuna::StickeeShower& view = *kavuna::StickeeShower::getInstance();
        view.setDidShowAppCallback([](const AppStickeeItem&) {
            tellDelegate([](VeskoGameShowDelegate& d) { d.didDisplayStickee(stickeeTag); });
        });
        view.setDidCloseAppCallback([](const AppStickeeItem&) {
            AppManager::getInstance()->stopAutoShowStickeeApp();
            tellDelegate([](VeskoGameShowDelegate& d) { d.didCloseStickee(); });
        });
        view.setDidClickAppCallback([](const AppStickeeItem& item) {
            AppManager::getInstance()->setAppIsClicked(item);
            tellDelegate([](VeskoGameShowDelegate& d) { d.didClickStickee(stickeeTag); });
        });
        manager->setStickeeAppWillDisplayCallback([](const AppStickeeItem& item) {
            kavuna::StickeeShower& shower = *kavuna::StickeeShower::getInstance();
            shower.setAppStickeeItem(item);
            shower.show();
        });
        manager->setStickeeAppWillCloseCallback([] { kavuna::StickeeShower::getInstance()->hide(); });
    });
}

void VeskoGameShow::showStickee(StickeePosition position, const std::string& placement) {
    stickeeTag = placement;
    Schedule::getInstance()->performFunctionInMainThread([position] {
        kavuna::StickeeShower::getInstance()->setPosition(
            static_cast<kavuna::StickeeShower::Position>(position));
        AppManager::getInstance()->startAutoShowStickeeApp();
    });
}

void VeskoGameShow::hideStickee() {
    AppManager::getInstance()->stopAutoShowStickeeApp();
}

// ---- alert slot and the game's banner -----------------------------------------------------------

void VeskoGameShow::cacheAlert() {
    Schedule::getInstance()->performFunctionInMainThread([] {
        AppManager* manager = AppManager::getInstance();
        manager->startAlert();
        manager->setAlertDataRespondCallback(
            [] { tellDelegate([](VeskoGameShowDelegate& d) { d.didCacheAlertData(); }); });
    });
}

bool VeskoGameShow::hasAlert() {
    return static_cast<bool>(AppManager::getInstance()->getCurrentAppAlertItem());
}

VeskoAlertData VeskoGameShow::getVeskoAlertData() {
    const AppAlertItem item = AppManager::getInstance()->getCurrentAppAlertItem();
    VeskoAlertData data;
    data.tag = static_cast<int>(item.getTag());
    data.package = item.getPackage();
    data.imageURL = item.getImageURL();
    data.storeURL = item.getStoreURL();
    data.name = item.getName();
    data.description = item.getDescription();
    return data;
}

void VeskoGameShow::setAlertIsPresented(const std::string& placement, bool flag) {
    alertTag = placement;
    const AppAlertItem item = AppManager::getInstance()->getCurrentAppAlertItem();
    AppManager::getInstance()->setAppIsPresented(item, flag);
    tellDelegate([](VeskoGameShowDelegate& d) { d.didDisplayAlert(alertTag); });
}

void VeskoGameShow::setAlertIsClicked() {
    const AppAlertItem item = AppManager::getInstance()->getCurrentAppAlertItem();
    AppManager::getInstance()->setAppIsClicked(item);
    tellDelegate([](VeskoGameShowDelegate& d) { d.didClickAlert(alertTag); });
}

void VeskoGameShow::setBannerIsPresented(const std::string& placement, bool flag) {
    bannerTag = placement;
    AppAlertItem item = AppManager::getInstance()->getCurrentAppAlertItem();
    item.setUsingInBanner(1);
    bannerAlertItem = item;
    AppManager::getInstance()->setAppIsPresented(item, flag);
    tellDelegate([](VeskoGameShowDelegate& d) { d.didDisplayBanner(bannerTag); });
}

void VeskoGameShow::setBannerIsClicked() {
    AppAlertItem item = bannerAlertItem;
    item.setUsingInBanner(1);
    AppManager::getInstance()->setAppIsClicked(item);
    tellDelegate([](VeskoGameShowDelegate& d) { d.didClickBanner(bannerTag); });
}

// ---- more slot ----------------------------------------------------------------------------------

void VeskoGameShow::cacheMore() {
    Schedule::getInstance()->performFunctionInMainThread([] {
        AppManager::getInstance()->startMore();
        kavuna::MoreShower& view = *kavuna::MoreShower::getInstance();
        view.setShouldShowMoreCallback([] { return delegate != nullptr && delegate->shouldDisplayMore(); });
        view.setDidShowMoreCallback([](const std::vector<AppMoreItem>& items) {
            AppManager::getInstance()->setMoreItemsIsPresented(items);
            tellDelegate([](VeskoGameShowDelegate& d) { d.didDisplayMore(moreTag); });
        });
        view.setDidCloseMoreCallback(
            [] { tellDelegate([](VeskoGameShowDelegate& d) { d.didCloseMore(); }); });
        view.setDidClickMoreItemCallback([](const AppMoreItem& item) {
            AppManager::getInstance()->setAppIsClicked(item);
            tellDelegate([](VeskoGameShowDelegate& d) { d.didClickMore(moreTag); });
        });
    });
}

bool VeskoGameShow::hasMore() {
    return AppManager::getInstance()->hasMore();
}

void VeskoGameShow::showMore(const std::string& placement) {
    moreTag = placement;
    const std::vector<AppMoreItem> items = AppManager::getInstance()->getSortedMoreItems();
    if (items.empty()) {
        return;
    }
    kavuna::MoreShower& view = *kavuna::MoreShower::getInstance();
    view.setAppMoreItems(items);
    view.show();
}

void VeskoGameShow::resetForTesting() {
    delegate = nullptr;
    startInterstitialShowed = false;
    startInterstitialShowing = false;
    for (std::string* tag :
         {&interstitialTag, &startInterstitialTag, &stickeeTag, &alertTag, &bannerTag, &moreTag}) {
        tag->clear();
    }
    bannerAlertItem = AppAlertItem();
    awaitedStartRun.reset();
    closingStartRun.reset();
}
