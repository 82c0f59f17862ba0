/*
 * Stores a last-tap time and a tap count per package, and decides from the time whether an item
 * may be shown again. A click writes both values; the availability test compares the stored time
 * with the clock and the current minutes. A new list runs that same test on its items, so the
 * minutes must be set first or the old wait decides whether the times are cleared.
 */
#include "KVAppMethodManager.h"

#include "KVAppItem.h"
#include "KVConsole.h"
#include "KVLocalCBItem.h"
#include "KVTimeManager.h"
#include "KVUserDefaultManager.h"

#include <algorithm>

namespace kavuna {

std::string appMethodWaitKey(const std::string& package) {
    return "AppMethodWait_" + package;
}

std::string appMethodTimesKey(const std::string& package) {
    return "AppMethodTimes_" + package;
}

template <typename T> void AppMethodManager<T>::appOnClick(const T& item) {
    if (!static_cast<bool>(item))
        return;
    UserDefaultManager* store = UserDefaultManager::getInstance();
    const std::string& package = item.getPackage();
    store->setDoubleForKey(appMethodWaitKey(package).c_str(), TimeManager::getInstance()->getClientTime());
    store->flush();
    const std::string timesKey = appMethodTimesKey(package);
    store->setIntegerForKey(timesKey.c_str(), store->getIntegerForKey(timesKey.c_str(), 0) + 1);
    store->flush();
}

template <typename T> void AppMethodManager<T>::appOnSetNewGroup(const std::vector<T>& items) {
    if (std::any_of(items.begin(), items.end(), [this](const T& item) { return appIsAvailable(item); }))
        return;
    Console::log("App method trigger clear! No apps can display");
    UserDefaultManager* store = UserDefaultManager::getInstance();
    for (const T& item : items) {
        // The key holds no item kind, so this also ends the package's wait in the other slots that
        // list it.
        store->setDoubleForKey(appMethodWaitKey(item.getPackage()).c_str(), 0.0);
        store->flush();
    }
}

template <typename T> bool AppMethodManager<T>::appIsAvailable(const T& item) {
    const double wait =
        UserDefaultManager::getInstance()->getDoubleForKey(appMethodWaitKey(item.getPackage()).c_str(), 0.0);
    const double now = TimeManager::getInstance()->getClientTime();
    // The product is formed in single precision, the comparison in double precision.
    const float hidden = getMethod() * 60.0f;
    // With 2.5 minutes, hidden is 150: a tap at 1000 still blocks at 1150 and is over at 1151.
    // With 0 minutes the item stays blocked until the clock passes the tap time.
    return now - wait > static_cast<double>(hidden);
}

template <typename T> int AppMethodManager<T>::appClickTimes(const T& item) {
    return UserDefaultManager::getInstance()->getIntegerForKey(appMethodTimesKey(item.getPackage()).c_str(),
                                                               0);
}

// The member templates are defined in this source file, so a new item kind needs a line here and a
// matching extern declaration in the header.
template class AppMethodManager<AppScreenItem>;
template class AppMethodManager<AppStickeeItem>;
template class AppMethodManager<AppAlertItem>;
template class AppMethodManager<AppMoreItem>;
template class AppMethodManager<LocalCBItem>;

} // namespace kavuna
