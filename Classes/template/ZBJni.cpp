/*
 * Carries calls from the game to static methods of one Java class: each function in the C block
 * except the last gives a method name and a JNI signature as strings, and JniHelper makes the
 * call. Text arguments first pass through a small helper that removes null pointers, and answers
 * return as bool or std::string. No state is kept between calls. The C++ compiler cannot check
 * these strings against the Java class, so a name, its signature and the argument list have to
 * change together with the Java method.
 */
#include "template/ZBJni.h"

#include "engine/android/JniHelper.h"

using engine::JniHelper;

namespace {

// JNI class names use slashes where Java source uses dots. The class is found by this text at run
// time, so renaming or moving the Java class needs the same edit here, and a shrinker has to keep
// its name and its methods.
constexpr const char* kBridgeClass = "com/stagekit/vesko/template/ZBJni";

// A native text for Java: a null pointer goes as an empty text.
std::string text(const char* utf8) {
    // Building a std::string from a null pointer is undefined behaviour, so the test has to come
    // before the conversion. After it, Java cannot tell a null text from an empty one.
    return utf8 != nullptr ? std::string(utf8) : std::string();
}

} // namespace

extern "C" {

void loadADJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "loadAD", "()V");
}

// The signature lists one code per argument inside the parentheses and the return type after them:
// Z is a Java boolean, V is void. A code that differs from the Java declaration makes the lookup
// miss, although the C++ still compiles.
void showADJNI(bool flag) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showAD", "(Z)V", flag);
}

void moveAdTopJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "moveAdTop", "()V");
}

void moveAdDownJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "moveAdDown", "()V");
}

void loadInmobiJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "loadInmobi", "()V");
}

void showInmobiJNI(bool flag) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showInmobi", "(Z)V", flag);
}

// In (ZI)V the boolean comes first and the int second, the same order as the arguments that
// follow.
void showMCAdStickeeJNI(bool show, int position) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showMCAdStickee", "(ZI)V", show, position);
}

void loadChartBoostJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "loadChartBoost", "()V");
}

void showOnlyInterstitialJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showOnlyInterstitial", "()V");
}

void showADInterstritialJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showADInterstritial", "()V");
}

void showTJJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showTJ", "()V");
}

// The Java method asked for is loadRewardedVideo, while the function says loadRewardVideo. Only
// the string counts for the lookup, so deriving it from the function name would ask for a
// different method.
void loadRewardVideoJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "loadRewardedVideo", "()V");
}

void showCBRewardVideoJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showCBRewardVideo", "()V");
}

void showVungleRewardVideoJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showVungleRewardVideo", "()V");
}

void showUnityAdsJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showUnityAds", "()V");
}

// The object code for a string is Ljava/lang/String; and its semicolon is part of the code, needed
// even when it is the only argument.
void loadRewardRequestJNI(const char* request) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "loadRewardRequest", "(Ljava/lang/String;)V",
                                    text(request));
}

// The spelling cancle is part of the looked-up name; changing the string on this side alone would
// ask Java for another method.
void cancleRewardRequestJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "cancleRewardRequest", "()V");
}

// False has several meanings here: Java said no, the method is missing, or it threw. Callers can
// rely only on true.
bool hasNativeAdJNI() {
    return JniHelper::callStaticBooleanMethod(kBridgeClass, "hasNativeAd", "()Z");
}

// Four equal F codes say nothing about meaning, so swapping two arguments, such as width and y,
// would still match the signature and raise no error.
void setNativeAdRectJNI(float x, float y, float width, float height) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "setNativeAdRect", "(FFFF)V", x, y, width, height);
}

void setNativeAdRectExitJNI(float x, float y, float width, float height) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "setNativeAdRectExit", "(FFFF)V", x, y, width, height);
}

// Each text is converted on its own, so one null pointer leaves the other text intact: (null, "a")
// reaches Java as "" and "a".
void showNativeAdJNI(const char* first, const char* second) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showNativeAd", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    text(first), text(second));
}

void showNativeAdExitJNI(const char* first, const char* second) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showNativeAdExit",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", text(first), text(second));
}

void hideNativeAdJNI(bool flag) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "hideNativeAd", "(Z)V", flag);
}

void hideNativeAdExitJNI(bool flag) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "hideNativeAdExit", "(Z)V", flag);
}

void logFlurryEventJNI(const char* eventName) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "logFlurryEvent", "(Ljava/lang/String;)V", text(eventName));
}

void logFlurryTimedEventJNI(const char* eventName) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "logFlurryTimedEvent", "(Ljava/lang/String;)V",
                                    text(eventName));
}

void endFlurryTimedEventJNI(const char* eventName) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "endFlurryTimedEvent", "(Ljava/lang/String;)V",
                                    text(eventName));
}

bool canShareJNI() {
    return JniHelper::callStaticBooleanMethod(kBridgeClass, "canShare", "()Z");
}

void showPickPhotoWindowJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showPickPhotoWindow", "()V");
}

void saveToAlbumWithFileJNI(const char* filePath) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "saveToAlbumWithFile", "(Ljava/lang/String;)V",
                                    text(filePath));
}

void shareByEmailWithFileJNI(const char* filePath) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "shareByEmailWithFile", "(Ljava/lang/String;)V",
                                    text(filePath));
}

// Both parameters are strings to JNI, so only their position separates the text to share from the
// image path.
void showNativeShareUIJNI(const char* shareText, const char* imagePath) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showNativeShareUI",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", text(shareText),
                                    text(imagePath));
}

// An empty result covers a failed call as well as an empty or null Java answer, so test for it
// before building a file path from it.
std::string getAlbumPathJNI() {
    return JniHelper::callStaticStringMethod(kBridgeClass, "getAlbumPath", "()Ljava/lang/String;");
}

void showLoadingIndicatorJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showLoadingIndicator", "()V");
}

void hideLoadingIndicatorJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "hideLoadingIndicator", "()V");
}

void setLocalNotificationJNI(int id, const char* first, const char* second, int delaySeconds) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "setLocalNotification",
                                    "(ILjava/lang/String;Ljava/lang/String;I)V", id, text(first),
                                    text(second), delaySeconds);
}

void cancelLocalNotificationJNI(int id) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "cancelLocalNotification", "(I)V", id);
}

// Goes to a different Java method than cancelLocalNotificationJNI with the same kind of id;
// ZBSpread's cancelling uses that other one.
void cancelIssuedNotificationJNI(int id) {
    JniHelper::callStaticVoidMethod(kBridgeClass, "cancelIssuedNotification", "(I)V", id);
}

void showMoreAppJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showMoreApp", "()V");
}

void open3344qUrlJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "open3344qUrl", "()V");
}

void addToScreenJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "addToScreen", "()V");
}

// A null package name is asked about as "", and a failed call gives the same false as an app that
// is not installed.
bool isAppInstalledJNI(const char* packageName) {
    return JniHelper::callStaticBooleanMethod(kBridgeClass, "isAppInstalled", "(Ljava/lang/String;)Z",
                                              text(packageName));
}

std::string getAppPackageJNI() {
    return JniHelper::callStaticStringMethod(kBridgeClass, "getAppPackage", "()Ljava/lang/String;");
}

std::string getAppVersionJNI() {
    return JniHelper::callStaticStringMethod(kBridgeClass, "getAppVersion", "()Ljava/lang/String;");
}

bool isChargingBoostOpenJNI() {
    return JniHelper::callStaticBooleanMethod(kBridgeClass, "isChargingBoostOpen", "()Z");
}

void showChargingBoostAlertJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showChargingBoostAlert", "()V");
}

void showPrivacyPolicyJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showPrivacyPolicy", "()V");
}

void showExitConfirmDlgJNI() {
    JniHelper::callStaticVoidMethod(kBridgeClass, "showExitConfirmDlg", "()V");
}

void openRewardUrlJNI(const char* /*first*/, const char* /*second*/, const char* /*third*/,
                      const char* /*fourth*/) {}

} // extern "C"
