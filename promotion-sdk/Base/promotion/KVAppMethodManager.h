#pragma once

#include "KVSingleton.h"

#include <atomic>
#include <string>
#include <vector>

// The wait after a click: once the user has tapped a promoted app, the app stays off screen for
// the minutes that the promotion server sends with each slot's list. One manager per item kind;
// all kinds share the per-package entries of the SDK key-value store, so a tap in one slot holds
// the app back in every slot that lists it (each slot with its own minutes).
//
// Key-value store entries (persist across launches):
//   "AppMethodWait_"  + package   double  server-corrected time of the last tap (0: never, or reset)
//   "AppMethodTimes_" + package   int     number of taps, never reset
//
// Instances exist for AppScreenItem, AppStickeeItem, AppAlertItem, AppMoreItem and LocalCBItem.
// The manager holds no lock: the minutes are atomic, every other state is in the store, and the
// callers (the slot request cycle, the picture windows) run on the SDK main loop or under the SDK
// entry lock.

namespace kavuna {

template <typename T> class AppMethodManager : public Singleton<AppMethodManager<T>> {
public:
    // Minutes an app stays hidden after a tap; 0 until the first setMethod.
    virtual float getMethod() const { return method_.load(); }
    virtual void setMethod(float minutes) { method_.store(minutes); }

    // Records a tap on an item that converts to true (a promoted item with a package, an
    // available local item): stores the corrected time and counts the tap. Others change nothing.
    virtual void appOnClick(const T& item);
    // Called with each new list of the slot, right after setMethod. When no item of the list is
    // available (every one is waiting, or the list is empty) the waits of the list's packages
    // are reset to 0, so the whole list can be shown again; click counts stay.
    virtual void appOnSetNewGroup(const std::vector<T>& items);
    // Whether the item may be shown as far as the wait goes: the corrected time since its last
    // tap is strictly greater than the minutes times 60. Never tapped means available.
    virtual bool appIsAvailable(const T& item);
    // The app's tap count in all slots; 0 when never tapped.
    virtual int appClickTimes(const T& item);

private:
    friend class Singleton<AppMethodManager<T>>;
    AppMethodManager() = default;

    std::atomic<float> method_{0.0f};
};

// The store keys of a package.
[[nodiscard]] std::string appMethodWaitKey(const std::string& package);
[[nodiscard]] std::string appMethodTimesKey(const std::string& package);

class AppScreenItem;
class AppStickeeItem;
class AppAlertItem;
class AppMoreItem;
class LocalCBItem;
extern template class AppMethodManager<AppScreenItem>;
extern template class AppMethodManager<AppStickeeItem>;
extern template class AppMethodManager<AppAlertItem>;
extern template class AppMethodManager<AppMoreItem>;
extern template class AppMethodManager<LocalCBItem>;

} // namespace kavuna
