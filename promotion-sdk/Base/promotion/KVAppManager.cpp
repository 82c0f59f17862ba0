#include "KVAppManager.h"

#include "KVAppManagerAux.h"
#include "KVConstants.h"
#include "KVTimeManager.h"

#include <utility>

namespace kavuna {

namespace {

AppManagerAux* worker() {
    return AppManagerAux::getInstance();
}

// Starts the slot on the worker, then (re)registers its restart callback with the default
// interval; the slot's next start reply replaces the interval with the server's.
void startWithRestart(void (AppManagerAux::*start)(), const char* restartName, float interval) {
    (worker()->*start)();
    TimeManager::getInstance()->setRestartCallback(restartName, interval, [start] { (worker()->*start)(); });
}

} // namespace

void AppManager::startInit() {
    worker()->startInit();
}

void AppManager::showScreenAsS3ConfigFirst() {
    worker()->showScreenAsS3ConfigFirst();
}

void AppManager::startScreen() {
    startWithRestart(&AppManagerAux::startScreen, AppManagerAux::kScreenRestartName, kScreenRestartInterval);
}

const AppScreenItem& AppManager::getCurrentAppScreenItem() const {
    return worker()->getCurrentAppScreenItem();
}

StartFullShowMode AppManager::getStartFullShowMode() const {
    return startFullShowMode_;
}

void AppManager::setStartFullShowMode(StartFullShowMode mode) {
    startFullShowMode_ = mode;
}

void AppManager::setAppIsPresented(const AppScreenItem& item) {
    worker()->setAppScreenIsPresented(item);
}

void AppManager::setAppIsClicked(const AppScreenItem& item) {
    worker()->setAppScreenIsClicked(item);
}

void AppManager::startStickee() {
    startWithRestart(&AppManagerAux::startStickee, AppManagerAux::kStickeeRestartName,
                     kStickeeRestartInterval);
}

void AppManager::setAppIsClicked(const AppStickeeItem& item) {
    worker()->setAppStickeeIsClicked(item);
}

void AppManager::startAutoShowStickeeApp() {
    worker()->startAutoShowStickeeApp();
}

void AppManager::stopAutoShowStickeeApp() {
    worker()->stopAutoShowStickeeApp();
}

void AppManager::setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback) {
    worker()->setStickeeAppWillDisplayCallback(std::move(callback));
}

void AppManager::setStickeeAppWillCloseCallback(std::function<void()> callback) {
    worker()->setStickeeAppWillCloseCallback(std::move(callback));
}

void AppManager::startAlert() {
    startWithRestart(&AppManagerAux::startAlert, AppManagerAux::kAlertRestartName, kAlertRestartInterval);
}

void AppManager::setAlertDataRespondCallback(const std::function<void()>& callback) {
    worker()->setAlertDataRespondCallback(callback);
}

const AppAlertItem& AppManager::getCurrentAppAlertItem() const {
    return worker()->getCurrentAppAlertItem();
}

void AppManager::setAppIsPresented(const AppAlertItem& item, bool flag) {
    worker()->setAppAlertIsPresented(item, flag);
}

void AppManager::setAppIsClicked(const AppAlertItem& item) {
    worker()->setAppAlertIsClicked(item);
}

void AppManager::startMore() {
    worker()->startMore();
}

bool AppManager::hasMore() {
    return worker()->hasMore();
}

std::vector<AppMoreItem> AppManager::getSortedMoreItems() const {
    return worker()->getSortedMoreItems();
}

void AppManager::setMoreItemsIsPresented(const std::vector<AppMoreItem>& items) {
    worker()->setMoreItemsIsPresented(items);
}

void AppManager::setAppIsClicked(const AppMoreItem& item) {
    worker()->setAppIsClicked(item);
}

void AppManager::resetForTesting() {
    startFullShowMode_ = StartFullShowModeOnce;
}

} // namespace kavuna
