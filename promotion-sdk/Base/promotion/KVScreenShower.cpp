#include "KVScreenShower.h"

#include "KVSchedule.h"

namespace kavuna {

void ScreenShower::setAppScreenItem(const AppScreenItem& item) {
    appScreenItem_ = item;
}

void ScreenShower::setShouldShowAppCallback(ShouldShowCallback callback) {
    shouldShowApp_ = std::move(callback);
}

void ScreenShower::setDidShowAppCallback(ItemCallback callback) {
    didShowApp_ = std::move(callback);
}

void ScreenShower::setDidCloseAppCallback(ItemCallback callback) {
    didCloseApp_ = std::move(callback);
}

void ScreenShower::setDidClickAppCallback(ItemCallback callback) {
    didClickApp_ = std::move(callback);
}

ScreenShower::ShouldShowCallback ScreenShower::getShouldShowAppCallback() const {
    return shouldShowApp_;
}

ScreenShower::ItemCallback ScreenShower::getDidShowAppCallback() const {
    return didShowApp_;
}

ScreenShower::ItemCallback ScreenShower::getDidCloseAppCallback() const {
    return didCloseApp_;
}

ScreenShower::ItemCallback ScreenShower::getDidClickAppCallback() const {
    return didClickApp_;
}

void ScreenShower::doShow() {}

void ScreenShower::show() {
    const float delay = appScreenItem_.getStartFullDelayTime();
    if (appScreenItem_.getFrame() != FrameTypeStartInterstitial || delay == 0.0f) {
        doShow();
        return;
    }
    Schedule* schedule = Schedule::getInstance();
    // A new delay counts from this show, not from the one it replaces.
    schedule->unschedule(kDelayedShowKey);
    schedule->schedule(
        [this, schedule] {
            schedule->unschedule(kDelayedShowKey);
            doShow();
        },
        delay, kDelayedShowKey);
}

} // namespace kavuna
