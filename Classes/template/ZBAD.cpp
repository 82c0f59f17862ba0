#include "template/ZBAD.h"

#include "KVSdkLock.h"
#include "VeskoGameShow.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/services/Random.h"
#include "template/AppConfig.h"
#include "template/ZBJni.h"

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A fresh uniform draw in [0, 1) below the rate: a rate of 0 or less never holds, 1 or more always.
bool drawBelow(float rate) {
    return engine::Random::next0ToBelow1() < rate;
}

} // namespace

void ZBAD::showInmobi() {
    if (drawBelow(AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_HBANNER_RATE", 1.0f))) {
        showInmobiJNI(true);
    } else {
        showADJNI(true);
    }
}

void ZBAD::showRewardedVideo() {
    if (drawBelow(AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_REWARD_CB_VIDEO_RATE",
                                                                        0.0f))) {
        showCBRewardVideo();
    } else {
        showVungleRewardVideo();
    }
}

void ZBAD::showStickee(bool show, int position) {
    if (AppConfig::getInstance()->getIsStickee()) {
        showMCAdStickeeJNI(show, position);
    }
}

void ZBAD::showStartInterstritial(const Callback& callback) {
    if (!AppConfig::getInstance()->getIsStartInterstitial()) {
        if (callback) {
            callback();
        }
        return;
    }
    // The SDK runs its continuation either inside the call below (it shows nothing) or later on
    // its own loop or a Java thread. The first case runs the callback right after the call,
    // outside the SDK lock; the others hand it to the frame loop, where scenes may be replaced.
    struct Pending {
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> insideCall{true};
        std::atomic<bool> answeredInside{false};
    };
    auto pending = std::make_shared<Pending>();
    const auto done = [pending, callback] {
        if (pending->insideCall && std::this_thread::get_id() == pending->caller) {
            pending->answeredInside = true;
            return;
        }
        if (callback) {
            engine::Director::getInstance()->getScheduler()->runOnFrameLoop(callback);
        }
    };
    {
        kavuna::SdkEntryLock lock;
        VeskoGameShow::showStartInterstitial(done, "");
        pending->insideCall = false;
    }
    if (pending->answeredInside && callback) {
        callback();
    }
}

bool ZBAD::hasMoreApps() {
    kavuna::SdkEntryLock lock;
    return AppConfig::getInstance()->getIsMoreGame() && VeskoGameShow::hasMore();
}

void ZBAD::loadAD() {
    loadADJNI();
}

void ZBAD::showAD(bool flag) {
    showADJNI(flag);
}

void ZBAD::moveAdToTop() {
    moveAdTopJNI();
}

void ZBAD::moveAdToBottom() {
    moveAdDownJNI();
}

void ZBAD::showOnlyInterstitial() {
    showOnlyInterstitialJNI();
}

void ZBAD::showInterstritial() {
    showADInterstritialJNI();
}

void ZBAD::showCBRewardVideo() {
    showCBRewardVideoJNI();
}

void ZBAD::showVungleRewardVideo() {
    showVungleRewardVideoJNI();
}

void ZBAD::showUnityAds() {
    showUnityAdsJNI();
}

bool ZBAD::hasNativeAd() {
    return hasNativeAdJNI();
}

void ZBAD::setNativeAdRect(float x, float y, float width, float height) {
    setNativeAdRectJNI(x, y, width, height);
}

void ZBAD::showNativeAd(const char* style, const char* text) {
    showNativeAdJNI(style, text);
}

void ZBAD::hideNativeAd(bool flag) {
    hideNativeAdJNI(flag);
}

void ZBAD::logFlurryEvent(const char* name) {
    logFlurryEventJNI(name);
}

void ZBAD::logFlurryTimedEvent(const char* name) {
    logFlurryTimedEventJNI(name);
}

void ZBAD::endFlurryTimedEvent(const char* name) {
    endFlurryTimedEventJNI(name);
}
