#include "KVAppManagerAux.h"

#include "KVAppManager.h"
#include "KVAppMethodManager.h"
#include "KVClock.h"
#include "KVDeviceInfoManager.h"
#include "KVDownloadManager.h"
#include "KVSchedule.h"
#include "KVTimeManager.h"
#include "KVTracedItem.h"
#include "KVTracedItemAction.h"
#include "KVTrackManager.h"
#include "KVUserDefaultManager.h"
#include "KVWebManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kavuna {

const AppScreenItem AppManagerAux::AppScreenItemNull;
const AppStickeeItem AppManagerAux::AppStickeeItemNull;
const AppAlertItem AppManagerAux::AppAlertItemNull;

// ---- types ---------------------------------------------------------------------------------

namespace {

constexpr const char* kInitFirstLoadKey = "KavunaInitFirstLoad";
constexpr const char* kInitRetryKey = "requestInit";
constexpr const char* kStickeeRotationKey = "checkAndShowStickee";
// Seconds between two looks for a showable stickee item while none is there.
constexpr float kStickeePollInterval = 1.0f;

DeviceInfoManager* device() {
    return DeviceInfoManager::getInstance();
}

UserDefaultManager* store() {
    return UserDefaultManager::getInstance();
}

// Whether the slot's picture window counts the item's picture as on the device. Alert pictures
// are the game's business, so an alert item never waits for one.
template <typename Item> bool pictureIsOnDevice(const Item& item) {
    return !item.getLocalImagePath().empty();
}
template <> bool pictureIsOnDevice<AppAlertItem>(const AppAlertItem& /*item*/) {
    return true;
}

std::int32_t presentedKey(std::uint32_t tag) {
    return static_cast<std::int32_t>(tag);
}

// A show or click record of one promoted package, filled from the device facts and the
// server-corrected clock.
template <typename Record>
Record trackedRecord(Mode mode, const std::string& targetPackage, float method,
                     FrameType frame = FrameTypeDefault) {
    const DeviceInfoManager* facts = device();
    Record record;
    record.setMode(mode);
    record.setDeviceId(facts->getDeviceId());
    record.setDeviceType(facts->getDeviceType());
    record.setPackage(facts->getPackageName());
    record.setCountry(facts->getCountry());
    record.setTargetPackage(targetPackage);
    record.setTime(TimeManager::getInstance()->getClientTime());
    record.setMethod(method);
    record.setFrame(frame);
    record.setPlatform(facts->getPlatform());
    return record;
}

template <typename Item> float methodOf() {
    return AppMethodManager<Item>::getInstance()->getMethod();
}

Mode screenMode(const AppScreenItem& item) {
    return item.getFrame() == FrameTypeStartInterstitial ? ModeScreenFull : ModeScreen;
}

Mode alertMode(const AppAlertItem& item) {
    return item.getUsingInBanner() != 0 ? ModeBanner : ModePopup;
}

bool isPopup(const AppAlertItem& item) {
    return item.getUsingInBanner() == 0;
}

// Records one show and preloads the store page when the item asks for it; nothing for no item.
template <typename Item> void recordShow(const Item& item, Mode mode, float method, FrameType frame) {
    if (!item)
        return;
    TrackManager::getInstance()->trackShow(
        trackedRecord<TracedItemShowSingle>(mode, item.getPackage(), method, frame));
    if (item.getStoreJumpAction() == StoreJumpActionPreload)
        device()->preloadStoreURL(item.getPackage(), item.getStoreURL());
}

// Records one click; nothing for no item.
template <typename Item> void recordClick(const Item& item, Mode mode, float method, FrameType frame) {
    if (!item)
        return;
    TrackManager::getInstance()->trackClick(
        trackedRecord<TracedItemClickSingle>(mode, item.getPackage(), method, frame));
}

// Opens the item's store page; nothing for no item.
template <typename Item> void openStore(const Item& item, StoreJumpAction action) {
    if (!item)
        return;
    device()->openStoreURL(item.getPackage(), item.getStoreURL(), action);
}

// Fills the fields shared by the stickee and alert start bodies.
void fillStartBody(TracedItemStartBody& body, const char* firstLoadKey) {
    const DeviceInfoManager* facts = device();
    body.setDeviceId(facts->getDeviceId());
    body.setDeviceType(facts->getDeviceType());
    body.setPackage(facts->getPackageName());
    body.setCountry(facts->getCountry());
    body.setFirstStart(store()->getBoolForKey(firstLoadKey, true));
    body.setPlatform(facts->getPlatform());
}

// Fills the fields shared by the stickee and alert catch bodies and the more body.
void fillCatchBody(TracedItemCatchBody& body) {
    const DeviceInfoManager* facts = device();
    body.setDeviceId(facts->getDeviceId());
    body.setPackage(facts->getPackageName());
    body.setCountry(facts->getCountry());
}

} // namespace

const AppManagerAux::SlotNames AppManagerAux::kScreenNames{"requestScreenStart", "requestScreenCatch",
                                                           "KavunaScreenFirstLoad", kScreenRestartName};
const AppManagerAux::SlotNames AppManagerAux::kStickeeNames{"requestStickeeStart", "requestStickeeCatch",
                                                            "KavunaStickeeFirstLoad", kStickeeRestartName};
const AppManagerAux::SlotNames AppManagerAux::kAlertNames{"requestAlertStart", "requestAlertCatch",
                                                          "KavunaAlertFirstLoad", kAlertRestartName};
// The more slot has no restart entry of its own: its reply sets the alert slot's interval.
const AppManagerAux::SlotNames AppManagerAux::kMoreNames{"requestMore", nullptr, nullptr, kAlertRestartName};

// ---- init and starts -----------------------------------------------------------------------

void AppManagerAux::startInit() {
    if (store()->getBoolForKey(kInitFirstLoadKey, true)) {
        requestInit();
        return;
    }
    // Done on an earlier launch: starts asked for before this call go out now.
    initDone_ = true;
    runPendingStarts();
}

void AppManagerAux::showScreenAsS3ConfigFirst() {
    s3ConfigFirst_ = true;
}

void AppManagerAux::startScreen() {
    startSlot<AppScreenItem>(&AppManagerAux::requestScreenStart);
}

void AppManagerAux::startStickee() {
    startSlot<AppStickeeItem>(&AppManagerAux::requestStickeeStart);
}

void AppManagerAux::startAlert() {
    startSlot<AppAlertItem>(&AppManagerAux::requestAlertStart);
}

void AppManagerAux::startMore() {
    startSlot<AppMoreItem>(&AppManagerAux::requestMore);
}

void AppManagerAux::requestInit() {
    TracedItemInit body;
    body.setDeviceId(device()->getDeviceId());
    WebManager::getInstance()->sendInitRequest(body,
                                               [this](const RespondItem& reply) { onInitReply(reply); });
}

void AppManagerAux::requestScreenStart() {
    const DeviceInfoManager* facts = device();
    TracedItemScreenStart body;
    body.setDeviceId(facts->getDeviceId());
    body.setDeviceType(facts->getDeviceType());
    body.setDeviceWidth(facts->getDeviceWidth());
    body.setDeviceHeight(facts->getDeviceHeight());
    body.setDirection(facts->getDeviceDirection());
    body.setPackage(facts->getPackageName());
    body.setCountry(facts->getCountry());
    body.setFirstStart(store()->getBoolForKey(kScreenNames.firstLoadKey, true));
    body.setPlatform(facts->getPlatform());
    body.setS3ConfigFirst(s3ConfigFirst_);
    WebManager::getInstance()->sendScreenStartRequest(body, [this](const RespondItem& reply) {
        onScreenStartReply(static_cast<const RespondItemScreenStart&>(reply));
    });
}

void AppManagerAux::requestStickeeStart() {
    TracedItemStickeeStart body;
    fillStartBody(body, kStickeeNames.firstLoadKey);
    WebManager::getInstance()->sendStickeeStartRequest(body, [this](const RespondItem& reply) {
        onStickeeStartReply(static_cast<const RespondItemStickeeStart&>(reply));
    });
}

void AppManagerAux::requestAlertStart() {
    TracedItemAlertStart body;
    fillStartBody(body, kAlertNames.firstLoadKey);
    body.setLanguage(device()->getLanguage());
    WebManager::getInstance()->sendAlertStartRequest(body, [this](const RespondItem& reply) {
        onAlertStartReply(static_cast<const RespondItemAlertStart&>(reply));
    });
}

void AppManagerAux::requestMore() {
    TracedItemMore body;
    fillCatchBody(body);
    body.setLanguage(device()->getLanguage());
    WebManager::getInstance()->sendMoreRequest(
        body, [this](const RespondItem& reply) { onMoreReply(static_cast<const RespondItemMore&>(reply)); });
}

void AppManagerAux::setAlertDataRespondCallback(const std::function<void()>& callback) {
    alertDataRespond_ = callback;
}

// ---- availability, current items, catch ----------------------------------------------------

bool AppManagerAux::checkAppScreenItemIsAvailable(const AppScreenItem& item) const {
    return isShowable(item);
}

bool AppManagerAux::checkAppStickeeItemIsAvailable(const AppStickeeItem& item) const {
    return isShowable(item);
}

bool AppManagerAux::checkAppAlertItemIsAvailable(const AppAlertItem& item) const {
    return isShowable(item);
}

const AppScreenItem& AppManagerAux::getCurrentAppScreenItem() const {
    return currentItem(AppScreenItemNull);
}

const AppStickeeItem& AppManagerAux::getCurrentAppStickeeItem() const {
    return currentItem(AppStickeeItemNull);
}

const AppAlertItem& AppManagerAux::getCurrentAppAlertItem() const {
    return currentItem(AppAlertItemNull);
}

void AppManagerAux::checkAndRecatchScreen() {
    recatchIfUsedUp<AppScreenItem>(&AppManagerAux::requestScreenCatch);
}

void AppManagerAux::checkAndRecatchStickee() {
    recatchIfUsedUp<AppStickeeItem>(&AppManagerAux::requestStickeeCatch);
}

void AppManagerAux::checkAndRecatchAlert() {
    recatchIfUsedUp<AppAlertItem>(&AppManagerAux::requestAlertCatch);
}

void AppManagerAux::requestScreenCatch() {
    const DeviceInfoManager* facts = device();
    TracedItemScreenCatch body;
    body.setDeviceId(facts->getDeviceId());
    body.setDeviceWidth(facts->getDeviceWidth());
    body.setDeviceHeight(facts->getDeviceHeight());
    body.setDirection(facts->getDeviceDirection());
    body.setPackage(facts->getPackageName());
    body.setCountry(facts->getCountry());
    body.setS3ConfigFirst(s3ConfigFirst_);
    WebManager::getInstance()->sendScreenCatchRequest(body, [this](const RespondItem& reply) {
        onScreenCatchReply(static_cast<const RespondItemScreenCatch&>(reply));
    });
}

void AppManagerAux::requestStickeeCatch() {
    TracedItemStickeeCatch body;
    fillCatchBody(body);
    WebManager::getInstance()->sendStickeeCatchRequest(body, [this](const RespondItem& reply) {
        onStickeeCatchReply(static_cast<const RespondItemStickeeCatch&>(reply));
    });
}

void AppManagerAux::requestAlertCatch() {
    TracedItemAlertCatch body;
    fillCatchBody(body);
    body.setLanguage(device()->getLanguage());
    WebManager::getInstance()->sendAlertCatchRequest(body, [this](const RespondItem& reply) {
        onAlertCatchReply(static_cast<const RespondItemAlertCatch&>(reply));
    });
}

bool AppManagerAux::hasMore() const {
    return !slot<AppMoreItem>().items.empty();
}

std::vector<AppMoreItem> AppManagerAux::getSortedMoreItems() const {
    // Each package's click count is read once, not on every comparison.
    AppMethodManager<AppMoreItem>* clicks = AppMethodManager<AppMoreItem>::getInstance();
    std::vector<std::pair<int, const AppMoreItem*>> order;
    for (const AppMoreItem& item : slot<AppMoreItem>().items)
        order.emplace_back(clicks->appClickTimes(item), &item);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->getTag() < b.second->getTag();
    });
    std::vector<AppMoreItem> sorted;
    sorted.reserve(order.size());
    for (const auto& entry : order)
        sorted.push_back(*entry.second);
    return sorted;
}

// ---- presentation, clicks, rotation --------------------------------------------------------

void AppManagerAux::setAppScreenIsPresented(const AppScreenItem& given) {
    // A copy: the caller may pass the current item, and the used-up test may clear its list.
    const AppScreenItem item = given;
    markPresented(item);
    checkAndRecatchScreen();
    recordShow(item, screenMode(item), methodOf<AppScreenItem>(), item.getFrame());
}

void AppManagerAux::setAppStickeeIsPresented(const AppStickeeItem& given) {
    const AppStickeeItem item = given;
    markPresented(item);
    checkAndRecatchStickee();
    recordShow(item, ModeStickee, methodOf<AppStickeeItem>(), FrameTypeDefault);
}

void AppManagerAux::setAppAlertIsPresented(const AppAlertItem& given, bool flag) {
    const AppAlertItem item = given;
    if (flag || isPopup(item)) {
        markPresented(item);
        checkAndRecatchAlert();
    }
    recordShow(item, alertMode(item), methodOf<AppAlertItem>(), FrameTypeDefault);
}

void AppManagerAux::setMoreItemsIsPresented(const std::vector<AppMoreItem>& items) {
    const float method = methodOf<AppStickeeItem>();
    std::vector<TracedItemShowSingle> shows;
    shows.reserve(items.size());
    for (const AppMoreItem& item : items)
        shows.push_back(trackedRecord<TracedItemShowSingle>(ModeMore, item.getPackage(), method));
    TracedItemShowGroup group;
    group.setItems(shows);
    TrackManager::getInstance()->trackShow(group);
    requestMore();
}

void AppManagerAux::setAppScreenIsClicked(const AppScreenItem& given) {
    const AppScreenItem item = given;
    AppMethodManager<AppScreenItem>::getInstance()->appOnClick(item);
    checkAndRecatchScreen();
    recordClick(item, screenMode(item), methodOf<AppScreenItem>(), item.getFrame());
    openStore(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppStickeeIsClicked(const AppStickeeItem& given) {
    const AppStickeeItem item = given;
    AppMethodManager<AppStickeeItem>::getInstance()->appOnClick(item);
    checkAndRecatchStickee();
    recordClick(item, ModeStickee, methodOf<AppStickeeItem>(), FrameTypeDefault);
    // A new item replaces the tapped one at once.
    checkAndShowStickee();
    openStore(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppAlertIsClicked(const AppAlertItem& given) {
    const AppAlertItem item = given;
    if (isPopup(item)) {
        AppMethodManager<AppAlertItem>::getInstance()->appOnClick(item);
        checkAndRecatchAlert();
    }
    recordClick(item, alertMode(item), methodOf<AppAlertItem>(), FrameTypeDefault);
    openStore(item, item.getStoreJumpAction());
}

void AppManagerAux::setAppIsClicked(const AppMoreItem& item) {
    AppMethodManager<AppMoreItem>::getInstance()->appOnClick(item);
    recordClick(item, ModeMore, methodOf<AppStickeeItem>(), FrameTypeDefault);
    openStore(item, StoreJumpActionDefault);
}

void AppManagerAux::startAutoShowStickeeApp() {
    if (stickeeAutoShow_)
        return;
    stickeeAutoShow_ = true;
    checkAndShowStickee();
}

void AppManagerAux::stopAutoShowStickeeApp() {
    if (!stickeeAutoShow_)
        return;
    stickeeAutoShow_ = false;
    Schedule::getInstance()->unschedule(kStickeeRotationKey);
    // Copies: a callback may replace itself while it runs.
    if (const auto close = stickeeWillClose_)
        close();
}

void AppManagerAux::setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback) {
    stickeeWillDisplay_ = std::move(callback);
}

void AppManagerAux::setStickeeAppWillCloseCallback(std::function<void()> callback) {
    stickeeWillClose_ = std::move(callback);
}

void AppManagerAux::checkAndShowStickee() {
    if (!stickeeAutoShow_ || !slot<AppStickeeItem>().started)
        return;
    Schedule* scheduler = Schedule::getInstance();
    scheduler->unschedule(kStickeeRotationKey);
    // A copy: presenting it may clear the list it came from.
    const AppStickeeItem item = getCurrentAppStickeeItem();
    const auto step = [this] { checkAndShowStickee(); };
    if (!item) {
        scheduler->schedule(step, kStickeePollInterval, kStickeeRotationKey);
        return;
    }
    if (const auto display = stickeeWillDisplay_) {
        setAppStickeeIsPresented(item);
        display(item);
    }
    if (stickeeSwitchTime_ > 0.0f)
        scheduler->schedule(step, stickeeSwitchTime_, kStickeeRotationKey);
}

void AppManagerAux::resetForTesting() {
    initDone_ = false;
    s3ConfigFirst_ = false;
    slots_ = decltype(slots_)();
    stickeeSwitchTime_ = 0.0f;
    stickeeAutoShow_ = false;
    stickeeWillDisplay_ = nullptr;
    stickeeWillClose_ = nullptr;
    alertDataRespond_ = nullptr;
}

// ---- replies -------------------------------------------------------------------------------

void AppManagerAux::onInitReply(const RespondItem& reply) {
    if (!reply.getSuccess()) {
        scheduleRetry(kInitRetryKey, &AppManagerAux::requestInit);
        return;
    }
    store()->setBoolForKey(kInitFirstLoadKey, false);
    store()->flush();
    initDone_ = true;
    runPendingStarts();
}

void AppManagerAux::onScreenStartReply(const RespondItemScreenStart& reply) {
    if (!acceptStartReply<AppScreenItem>(reply, kScreenNames, &AppManagerAux::requestScreenStart))
        return;
    applyMethod<AppScreenItem>(reply.getMethod());
    fetchPictures<AppScreenItem>(reply.getCache());
    AppManager::getInstance()->setStartFullShowMode(reply.getStartFullShowMode());
    setUploadInterval(reply.getTrackInterval());
}

void AppManagerAux::onStickeeStartReply(const RespondItemStickeeStart& reply) {
    if (!acceptStartReply<AppStickeeItem>(reply, kStickeeNames, &AppManagerAux::requestStickeeStart))
        return;
    applyMethod<AppStickeeItem>(reply.getMethod());
    stickeeSwitchTime_ = reply.getSwitchTime();
    fetchPictures<AppStickeeItem>(reply.getCache());
    checkAndShowStickee();
    setUploadInterval(reply.getTrackInterval());
}

void AppManagerAux::onAlertStartReply(const RespondItemAlertStart& reply) {
    if (!acceptStartReply<AppAlertItem>(reply, kAlertNames, &AppManagerAux::requestAlertStart))
        return;
    applyMethod<AppAlertItem>(reply.getMethod());
    if (const auto respond = alertDataRespond_)
        respond();
    setUploadInterval(reply.getTrackInterval());
}

void AppManagerAux::onMoreReply(const RespondItemMore& reply) {
    if (!acceptStartReply<AppMoreItem>(reply, kMoreNames, &AppManagerAux::requestMore))
        return;
    setUploadInterval(reply.getTrackInterval());
}

void AppManagerAux::onScreenCatchReply(const RespondItemScreenCatch& reply) {
    if (!acceptCatchReply<AppScreenItem>(reply, kScreenNames, &AppManagerAux::requestScreenCatch))
        return;
    fetchPictures<AppScreenItem>(reply.getCache());
    AppManager::getInstance()->setStartFullShowMode(reply.getStartFullShowMode());
}

void AppManagerAux::onStickeeCatchReply(const RespondItemStickeeCatch& reply) {
    // The rotation's poll picks the new list up; the switch time stays the start reply's.
    if (!acceptCatchReply<AppStickeeItem>(reply, kStickeeNames, &AppManagerAux::requestStickeeCatch))
        return;
    fetchPictures<AppStickeeItem>(reply.getCache());
}

void AppManagerAux::onAlertCatchReply(const RespondItemAlertCatch& reply) {
    if (!acceptCatchReply<AppAlertItem>(reply, kAlertNames, &AppManagerAux::requestAlertCatch))
        return;
    if (const auto respond = alertDataRespond_)
        respond();
}

// ---- internals -----------------------------------------------------------------------------

void AppManagerAux::runPendingStarts() {
    runPendingStart<AppScreenItem>(&AppManagerAux::startScreen);
    runPendingStart<AppStickeeItem>(&AppManagerAux::startStickee);
    runPendingStart<AppAlertItem>(&AppManagerAux::startAlert);
    runPendingStart<AppMoreItem>(&AppManagerAux::startMore);
}

// The flag is cleared first, so a pending start goes out once however often the init ends.
template <typename Item> void AppManagerAux::runPendingStart(Request start) {
    Slot<Item>& held = slot<Item>();
    if (!held.pending)
        return;
    held.pending = false;
    (this->*start)();
}

template <typename Item> void AppManagerAux::startSlot(Request request) {
    if (!initDone_) {
        slot<Item>().pending = true;
        return;
    }
    TrackManager::getInstance()->start();
    (this->*request)();
}

// A one-shot retry: the timer removes itself before it sends the request again.
void AppManagerAux::scheduleRetry(const char* key, Request request) {
    const std::string name = key;
    Schedule::getInstance()->schedule(
        [this, name, request] {
            Schedule::getInstance()->unschedule(name);
            (this->*request)();
        },
        kRetryInterval, name);
}

// The steps every start reply shares, up to taking its list; false when the handling ends
// there (a failure, retried, or an empty list, which keeps the slot's list and settings).
template <typename Item, typename Reply>
bool AppManagerAux::acceptStartReply(const Reply& reply, const SlotNames& names, Request request) {
    if (!reply.getSuccess()) {
        scheduleRetry(names.startRetryKey, request);
        return false;
    }
    if (names.firstLoadKey != nullptr) {
        store()->setBoolForKey(names.firstLoadKey, false);
        store()->flush();
        slot<Item>().started = true;
    }
    TimeManager* clock = TimeManager::getInstance();
    clock->setServerTime(reply.getTime());
    clock->setRestartTimeInterval(names.restartName, static_cast<float>(reply.getRestartInterval()));
    if (reply.getApps().empty())
        return false;
    takeList<Item>(reply.getApps());
    return true;
}

// The steps every catch reply shares; a catch reply writes no first-load key, sets no started
// flag and changes no restart or upload interval. False on a failure (retried) or an empty
// list (the slot stays empty).
template <typename Item, typename Reply>
bool AppManagerAux::acceptCatchReply(const Reply& reply, const SlotNames& names, Request request) {
    if (!reply.getSuccess()) {
        scheduleRetry(names.catchRetryKey, request);
        return false;
    }
    if (reply.getApps().empty())
        return false;
    takeList<Item>(reply.getApps());
    TimeManager::getInstance()->setServerTime(reply.getTime());
    applyMethod<Item>(reply.getMethod());
    return true;
}

template <typename Item> void AppManagerAux::takeList(const std::vector<Item>& apps) {
    Slot<Item>& target = slot<Item>();
    target.items = apps;
    // Every tag of the new list lies above the tags given before, so the marks of earlier lists
    // can never match again; dropping them keeps the map as small as the list.
    target.presented.clear();
    const std::int64_t now = Clock::unixSeconds();
    std::uint32_t tag =
        now > static_cast<std::int64_t>(target.lastTag) ? static_cast<std::uint32_t>(now) : target.lastTag;
    for (Item& item : target.items)
        item.setTag(++tag);
    target.lastTag = tag;
}

template <typename Item> void AppManagerAux::applyMethod(float minutes) {
    AppMethodManager<Item>* method = AppMethodManager<Item>::getInstance();
    method->setMethod(minutes);
    method->appOnSetNewGroup(slot<Item>().items);
}

template <typename Item> void AppManagerAux::fetchPictures(int windowSize) {
    DownloadManager<Item>* pictures = DownloadManager<Item>::getInstance();
    pictures->setCache(windowSize);
    pictures->setApps(slot<Item>().items);
}

void AppManagerAux::setUploadInterval(int seconds) {
    TrackManager::getInstance()->setInterval(std::max(kMinimumUploadInterval, static_cast<float>(seconds)));
}

template <typename Item> bool AppManagerAux::isUnusedAndOutOfWait(const Item& item) const {
    return slot<Item>().presented.count(presentedKey(item.getTag())) == 0 &&
           AppMethodManager<Item>::getInstance()->appIsAvailable(item);
}

template <typename Item> bool AppManagerAux::isShowable(const Item& item) const {
    return static_cast<bool>(item) && pictureIsOnDevice(item) && isUnusedAndOutOfWait(item);
}

template <typename Item> const Item& AppManagerAux::currentItem(const Item& none) const {
    const Slot<Item>& held = slot<Item>();
    if (!held.started)
        return none;
    for (const Item& item : held.items) {
        if (isShowable(item))
            return item;
    }
    return none;
}

template <typename Item> void AppManagerAux::recatchIfUsedUp(Request catchRequest) {
    Slot<Item>& held = slot<Item>();
    for (const Item& item : held.items) {
        if (static_cast<bool>(item) && isUnusedAndOutOfWait(item))
            return;
    }
    held.presented.clear();
    held.items.clear();
    (this->*catchRequest)();
}

template <typename Item> void AppManagerAux::markPresented(const Item& item) {
    slot<Item>().presented[presentedKey(item.getTag())] = true;
    DownloadManager<Item>::getInstance()->onAppPresented(item);
}

} // namespace kavuna
