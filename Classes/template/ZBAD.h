#pragma once
// The one place where game code asks for advertising and analytics: banners, the sticky ad,
// interstitials, the start interstitial, rewarded videos, native ads and analytics events. All
// static, no state; called on the engine's frame loop. Most operations forward to the Java host
// (ZBJni.h); a few first decide, from the game configuration (AppConfig), between two ad networks
// or between the promotion SDK and the Java host. A missing Java method makes an operation do
// nothing (hasNativeAd then answers false).
#include <functional>

class ZBAD {
public:
    using Callback = std::function<void()>;

    ZBAD() = delete;

    // ---- Decisions --------------------------------------------------------------------------
    // Banner split: a fresh draw r in [0, 1) against "APPCONFIG_S3_HBANNER_RATE" (default 1):
    // r below the rate shows Java showInmobi(true), otherwise showAD(true).
    static void showInmobi();
    // Rewarded-video split: r against "APPCONFIG_S3_REWARD_CB_VIDEO_RATE" (default 0): below,
    // the Chartboost video; otherwise the Vungle one.
    static void showRewardedVideo();
    // Java showMCAdStickee(show, position) while the configuration's stickee switch holds.
    static void showStickee(bool show, int position);
    // With the configuration's start-interstitial switch off, runs `callback` at once. Otherwise
    // asks the SDK for its start interstitial; the callback then runs on the frame loop once the
    // SDK lets the game go on (at once when it shows nothing, after the player closes or clicks
    // the interstitial otherwise), whichever thread the SDK answers on.
    static void showStartInterstritial(const Callback& callback);
    // The configuration's more-games switch and, only then, whether the SDK holds more-games items.
    [[nodiscard]] static bool hasMoreApps();

    // ---- Forwarded to Java, arguments unchanged ---------------------------------------------
    static void loadAD();
    static void showAD(bool flag);
    static void moveAdToTop();
    static void moveAdToBottom();
    static void showOnlyInterstitial();
    static void showInterstritial();
    static void showCBRewardVideo();
    static void showVungleRewardVideo();
    static void showUnityAds();
    [[nodiscard]] static bool hasNativeAd();
    static void setNativeAdRect(float x, float y, float width, float height);
    static void showNativeAd(const char* style, const char* text);
    static void hideNativeAd(bool flag);
    static void logFlurryEvent(const char* name);
    static void logFlurryTimedEvent(const char* name);
    static void endFlurryTimedEvent(const char* name);

    // ---- No work on this platform -----------------------------------------------------------
    static void cacheInterstritial() {}
    [[nodiscard]] static bool shouldShowTheTools() { return true; }
};
