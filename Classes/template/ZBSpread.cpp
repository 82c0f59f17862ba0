/*
 * Chooses between the promotion SDK and the Java host for interstitials, opens the SDK's
 * more-games list, and forwards the other requests to ZBJni.h. SDK calls are made while holding
 * SdkEntryLock. Bonus reminders are built from the general notification calls and share one fixed
 * id range, which scheduling clears first.
 */
#include "template/ZBSpread.h"

#include "KVSdkLock.h"
#include "VeskoGameShow.h"
#include "engine/Log.h"
#include "engine/services/Random.h"
#include "template/AppConfig.h"
#include "template/ZBJni.h"

#include <climits>
#include <cmath>

namespace {

constexpr const char* kBonusReminderText = "Your Daily Bonus is ready! Get it Now!";
constexpr int kFirstBonusReminderId = 1;
constexpr int kBonusReminderCount = 3;
constexpr double kSecondsPerDay = 86400.0;

// Whole seconds toward zero, held to the int range; not a number gives 0.
int wholeSeconds(double seconds) {
    // Must come first: comparisons with NaN are false, so it would slip past both limits into the
    // cast, which is undefined for it.
    if (std::isnan(seconds)) {
        return 0;
    }
    if (seconds >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (seconds <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    // In range now, so the cast is defined: 1.9 gives 1 and -1.9 gives -1.
    return static_cast<int>(std::trunc(seconds));
}

} // namespace

void ZBSpread::loadChartBoost(bool) {
    const float rate =
        AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_VESKO_CB_RATE", 0.0f);
    // With a rate of 0.25, a draw of 0.1 tries the SDK and 0.6 goes to Java; at 0 the SDK is not
    // even asked for an item.
    const bool sdkFirst = engine::Random::next0ToBelow1() < rate;
    {
        // One lock covers both the readiness check and the show. The block ends before the Java
        // call, which therefore runs without the lock.
        kavuna::SdkEntryLock lock;
        if (sdkFirst && VeskoGameShow::hasInterstitial()) {
            VeskoGameShow::showInterstitial("");
            return;
        }
    }
    loadChartBoostJNI();
}

void ZBSpread::showMoreApp() {
    kavuna::SdkEntryLock lock;
    VeskoGameShow::showMore("");
}

void ZBSpread::open3344qUrl() {
    open3344qUrlJNI();
}

void ZBSpread::addToScreen() {
    addToScreenJNI();
}

void ZBSpread::setLocalNotification(const char* text, int id, double seconds, int) {
    setLocalNotificationJNI(id, "", text, wholeSeconds(seconds));
}

void ZBSpread::cancelLocalNotification(int id) {
    cancelLocalNotificationJNI(id);
}

void ZBSpread::scheduleBonusNotification(int firstDelay) {
    cancelBonusNotification();
    for (int i = 0; i < kBonusReminderCount; ++i) {
        // The double kSecondsPerDay keeps the sum from overflowing int. A firstDelay of 3600 gives
        // 3600, 90000 and 176400 seconds for ids 1, 2 and 3.
        setLocalNotification(kBonusReminderText, kFirstBonusReminderId + i, firstDelay + i * kSecondsPerDay,
                             1);
    }
}

void ZBSpread::cancelBonusNotification() {
    for (int i = 0; i < kBonusReminderCount; ++i) {
        // Other notifications should avoid these ids, since they would be cancelled here too.
        cancelLocalNotification(kFirstBonusReminderId + i);
    }
}

bool ZBSpread::isAppInstalled(const char* package) {
    return isAppInstalledJNI(package);
}

std::string ZBSpread::getAppPackage() {
    return getAppPackageJNI();
}

std::string ZBSpread::getAppVersion() {
    return getAppVersionJNI();
}

std::string ZBSpread::getAlbumPath() {
    return getAlbumPathJNI();
}

bool ZBSpread::isChargingBoostOpen() {
    return isChargingBoostOpenJNI();
}

void ZBSpread::showChargingBoostAlert() {
    showChargingBoostAlertJNI();
}

void ZBSpread::showPrivacyPolicy() {
    showPrivacyPolicyJNI();
}

void ZBSpread::loadRewardRequest(const char* text) {
    loadRewardRequestJNI(text);
}

void ZBSpread::cancleRewardRequest() {
    cancleRewardRequestJNI();
}

void ZBSpread::openUrl(const char* first, const char* second, const char* third, const char* fourth,
                       const char*) {
    engine::log(">>>>>>openRewardUrl1");
    openRewardUrlJNI(first, second, third, fourth);
    engine::log(">>>>>>openRewardUrl2");
}
