#pragma once
// The game's bridge to the Android host: one function per static method of the Java class
// com.stagekit.vesko.template.ZBJni, named after the method with the suffix JNI. Each looks the
// method up anew, calls it on the calling thread (the frame loop) and returns what Java answers.
//
// A missing class or method is no error: nothing is called and the function answers false or
// "". A Java method that throws is logged and cleared, and the function answers the same
// default. Texts go to Java as standard UTF-8 (invalid bytes become U+FFFD; an empty or null
// text reaches Java as an empty string) and come back as UTF-8; a null Java answer is "".
#include <string>

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

// Ads: banner, interstitials, sticky promotion, rewarded video, native ads.
void loadADJNI();
void showADJNI(bool flag);
void moveAdTopJNI();
void moveAdDownJNI();
void loadInmobiJNI();
void showInmobiJNI(bool flag);
void showMCAdStickeeJNI(bool show, int position);
void loadChartBoostJNI();
void showOnlyInterstitialJNI();
void showADInterstritialJNI();
void showTJJNI();
void loadRewardVideoJNI();
void showCBRewardVideoJNI();
void showVungleRewardVideoJNI();
void showUnityAdsJNI();
void loadRewardRequestJNI(const char* request);
void cancleRewardRequestJNI();
bool hasNativeAdJNI();
// The native ad's frame: x, y, width, height, passed to Java as floats in that order.
void setNativeAdRectJNI(float x, float y, float width, float height);
void setNativeAdRectExitJNI(float x, float y, float width, float height);
void showNativeAdJNI(const char* first, const char* second);
void showNativeAdExitJNI(const char* first, const char* second);
void hideNativeAdJNI(bool flag);
void hideNativeAdExitJNI(bool flag);

// Analytics events.
void logFlurryEventJNI(const char* eventName);
void logFlurryTimedEventJNI(const char* eventName);
void endFlurryTimedEventJNI(const char* eventName);

// Sharing, the album and the loading indicator.
bool canShareJNI();
void showPickPhotoWindowJNI();
void saveToAlbumWithFileJNI(const char* filePath);
void shareByEmailWithFileJNI(const char* filePath);
void showNativeShareUIJNI(const char* shareText, const char* imagePath);
std::string getAlbumPathJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();

// Local notifications; the delay is in whole seconds.
void setLocalNotificationJNI(int id, const char* first, const char* second, int delaySeconds);
void cancelLocalNotificationJNI(int id);
void cancelIssuedNotificationJNI(int id);

// Promotion, store and app facts, dialogs.
void showMoreAppJNI();
void open3344qUrlJNI();
void addToScreenJNI();
bool isAppInstalledJNI(const char* packageName);
std::string getAppPackageJNI();
std::string getAppVersionJNI();
bool isChargingBoostOpenJNI();
void showChargingBoostAlertJNI();
void showPrivacyPolicyJNI();
void showExitConfirmDlgJNI();

// Takes four texts and does nothing: no Java method stands behind it.
void openRewardUrlJNI(const char* first, const char* second, const char* third, const char* fourth);

} // extern "C"

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
