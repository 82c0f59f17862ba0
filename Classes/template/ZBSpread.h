#pragma once
// The game's facade for promotion (the interstitial of the interstitial placements, the
// more-games list, the game portal, the home-screen shortcut), local notifications including the
// daily-bonus reminders, app facts and the privacy policy. All static, no state; called on the
// engine's frame loop. It forwards to the Java host (ZBJni.h) or to the promotion SDK's facade.
// A missing Java method makes an operation do nothing, with false or "" as its answer.
#include <string>

class ZBSpread {
public:
    ZBSpread() = delete;

    // ---- Promotion --------------------------------------------------------------------------
    // The interstitial choice: a fresh draw r in [0, 1) against "APPCONFIG_S3_VESKO_CB_RATE"
    // (default 0). Below the rate and with an SDK full-screen item ready, the SDK shows it;
    // otherwise Java loadChartBoost shows the ad network's. The argument is ignored.
    static void loadChartBoost(bool = false);
    // The SDK's more-games list.
    static void showMoreApp();
    static void open3344qUrl();
    static void addToScreen();

    // ---- Local notifications ----------------------------------------------------------------
    // Java setLocalNotification(id, "", text, whole seconds): the delay is cut toward zero and
    // held to the int range (a delay that is not a number is 0). The last argument is ignored.
    static void setLocalNotification(const char* text, int id, double seconds, int = 0);
    static void cancelLocalNotification(int id);
    // Cancels the reminders, then schedules ids 1, 2 and 3 with "Your Daily Bonus is ready! Get it
    // Now!" firstDelay seconds ahead, one day later and two days later.
    static void scheduleBonusNotification(int firstDelay);
    static void cancelBonusNotification();

    // ---- App facts and dialogs --------------------------------------------------------------
    [[nodiscard]] static bool isAppInstalled(const char* package);
    [[nodiscard]] static std::string getAppPackage();
    [[nodiscard]] static std::string getAppVersion();
    [[nodiscard]] static std::string getAlbumPath();
    [[nodiscard]] static bool isChargingBoostOpen();
    static void showChargingBoostAlert();
    static void showPrivacyPolicy();
    static void loadRewardRequest(const char* text);
    static void cancleRewardRequest();
    // Logs around the reward link of the host, which opens nothing on this platform.
    static void openUrl(const char* first, const char* second, const char* third, const char* fourth,
                        const char* fifth);

    // ---- No work on this platform -----------------------------------------------------------
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}
    static void scheduleVelvetNotification() {}
    static void cancelVelvetNotification() {}
    static void showRewardDownloadView1() {}
    static void showRewardDownloadView2() {}
    static void showRewardDownloadView3() {}
    static void showRewardDownloadView4() {}
    static void showRewardDownloadView5() {}
    static void showRewardDownloadView6() {}
    static void showRewardDownloadView7() {}
    static void showRewardDownloadView8() {}
};
