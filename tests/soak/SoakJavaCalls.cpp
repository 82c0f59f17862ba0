/*
 * Runs one call into the game library's JNI exports, picked by number from a fixed table, the way
 * the Java side would make it. callJavaExport turns the number into a row and runs that row's
 * function with the environment it was handed; with a null environment it walks on past the rows
 * that cannot do without one. Rows build their string arguments through text() and give them back
 * through dropLocal(), and both accept a null environment, so a row is written once for both
 * hosts. Nothing is kept here between calls: the table is constant, and whatever a call changes
 * lies behind the exports.
 */
#include "SoakJavaCalls.h"

#include "KVShowerExports.h"
#include "VeskoGameShowExports.h"
#include "VeskoUserTrackExports.h"
#include "shell/PubShareServiceExports.h"
#include "template/AppConfigExports.h"

#include <array>

namespace soak {
namespace {

// A new local Java string, or null without an environment.
jstring text(JNIEnv* env, const char* utf8) {
    // NewStringUTF itself answers null when it cannot make the string, so a null result is
    // possible with an environment too; dropLocal takes that case.
    return env != nullptr ? env->NewStringUTF(utf8) : nullptr;
}

// A native thread attached to the JVM has no return into Java that would free its local
// references, so each row gives back what it made. A null object is skipped, which lets callers
// pass on the result of text() or of an export unchecked.
void dropLocal(JNIEnv* env, jobject object) {
    if (env != nullptr && object != nullptr) {
        env->DeleteLocalRef(object);
    }
}

// One row of the table. Adding an export means adding a row and raising the array's size with it.
struct JavaCall {
    // A string literal in each row; callJavaExport returns this pointer, so it has to outlive the
    // call.
    const char* name;
    // Needs a live environment (it reads a Java string through the engine's bridge or returns one).
    bool needsEnv;
    // A plain function pointer: the lambdas in the table capture nothing, so a row can carry no
    // state of its own and makes whatever it needs from env.
    void (*call)(JNIEnv* env);
};

// Items the views report: a promoted app of the soak's own.
void screenShowerReport(JNIEnv* env, int kind) {
    // The four strings are made before the switch because every kind passes them; the text needed
    // by the last kind alone is made in its own branch.
    jstring package = text(env, "com.soak.app");
    jstring image = text(env, "http://promo.invalid/a.png");
    jstring store = text(env, "market://details?id=com.soak.app");
    jstring local = text(env, "");
    // Kinds 0 to 3 go to the screen view, 4 to 6 to the stickee view, and 7, like any other
    // number, to the more view. The numbers have to agree with those the table's last eight rows
    // pass.
    switch (kind) {
    case 0:
        (void)Java_com_tamble_veskogameshow_KVScreenShower_shouldDisplay(env, nullptr, package, image, store,
                                                                         3, local, 7, 0.5f);
        break;
    case 1:
        Java_com_tamble_veskogameshow_KVScreenShower_onDisplay(env, nullptr, package, image, store, 3, local,
                                                               7, 0.5f);
        break;
    case 2:
        Java_com_tamble_veskogameshow_KVScreenShower_onClick(env, nullptr, package, image, store, 3, local, 7,
                                                             0.5f);
        break;
    case 3:
        Java_com_tamble_veskogameshow_KVScreenShower_onClose(env, nullptr, package, image, store, 3, local, 7,
                                                             0.5f);
        break;
    case 4:
        Java_com_tamble_veskogameshow_KVStickeeShower_onDisplay(env, nullptr, package, image, store, JNI_TRUE,
                                                                120, 1.5f, local, 8);
        break;
    case 5:
        Java_com_tamble_veskogameshow_KVStickeeShower_onClick(env, nullptr, package, image, store, JNI_TRUE,
                                                              120, 1.5f, local, 8);
        break;
    case 6:
        // The close report hands over JNI_FALSE where display and click hand over JNI_TRUE, so
        // both values of the flag go through the exports.
        Java_com_tamble_veskogameshow_KVStickeeShower_onClose(env, nullptr, package, image, store, JNI_FALSE,
                                                              120, 1.5f, local, 8);
        break;
    default: {
        jstring name = text(env, "Soak");
        Java_com_tamble_veskogameshow_KVMoreShower_onClick(env, nullptr, package, image, store, name, 9);
        dropLocal(env, name);
        break;
    }
    }
    dropLocal(env, package);
    dropLocal(env, image);
    dropLocal(env, store);
    dropLocal(env, local);
}

// For exports whose one argument beyond the usual two is a string. Without an environment the
// export gets a null placement, so a function passed here from a row with needsEnv false has to
// accept null.
void withPlacement(JNIEnv* env, void (*call)(JNIEnv*, jclass, jstring)) {
    jstring placement = text(env, "soak");
    call(env, nullptr, placement);
    dropLocal(env, placement);
}

// The size must equal the number of rows. One row too many does not compile, but one too few does:
// the array then ends in zeroed rows, and picking one would call through a null function pointer.
// The order matters as well, since a skipped row hands its turn to the one after it.
const std::array<JavaCall, 40> kCalls = {{
    // The share service.
    {"PubShareService.pictureDidSave", false,
     [](JNIEnv* env) { Java_com_stagekit_vesko_template_PubShareService_pictureDidSave(env, nullptr, 1); }},
    {"PubShareService.changeTotalMoney", false,
     [](JNIEnv* env) {
         Java_com_stagekit_vesko_template_PubShareService_changeTotalMoney(env, nullptr, 30);
     }},
    {"PubShareService.didReceiveRewardResponse", true,
     [](JNIEnv* env) {
         jstring icon = text(env, "http://promo.invalid/icon.png");
         jstring name = text(env, "Soak");
         jstring url = text(env, "market://details?id=com.soak.app");
         jstring id = text(env, "com.soak.app");
         jstring local = text(env, "");
         Java_com_stagekit_vesko_template_PubShareService_didReceiveRewardResponse(
             env, nullptr, JNI_TRUE, icon, name, url, id, local);
         // The braces copy the five handles, not the strings, so each reference is released once
         // and the named variables must not be used afterwards.
         for (jstring s : {icon, name, url, id, local}) {
             dropLocal(env, s);
         }
     }},
    {"PubShareService.didFailToReceiveRewardResponse", false,
     [](JNIEnv* env) {
         Java_com_stagekit_vesko_template_PubShareService_didFailToReceiveRewardResponse(env, nullptr);
     }},
    {"PubShareService.showWarnVideo", false,
     [](JNIEnv* env) { Java_com_stagekit_vesko_template_PubShareService_showWarnVideo(env, nullptr); }},
    {"PubShareService.removeWarnVideo", false,
     [](JNIEnv* env) { Java_com_stagekit_vesko_template_PubShareService_removeWarnVideo(env, nullptr); }},
    {"PubShareService.endDirector", false,
     [](JNIEnv* env) { Java_com_stagekit_vesko_template_PubShareService_endDirector(env, nullptr); }},
    // The configuration exports.
    {"AppConfig.getIsStartInterstitial", false,
     [](JNIEnv* env) {
         (void)Java_com_stagekit_vesko_template_AppConfig_getIsStartInterstitial(env, nullptr);
     }},
    {"AppConfig.getIsStickee", false,
     [](JNIEnv* env) { (void)Java_com_stagekit_vesko_template_AppConfig_getIsStickee(env, nullptr); }},
    {"AppConfig.getIsRewardVideo", false,
     [](JNIEnv* env) { (void)Java_com_stagekit_vesko_template_AppConfig_getIsRewardVideo(env, nullptr); }},
    {"AppConfig.getHBannerShowTime", false,
     [](JNIEnv* env) { (void)Java_com_stagekit_vesko_template_AppConfig_getHBannerShowTime(env, nullptr); }},
    {"AppConfig.getCBInterstitialRate", false,
     [](JNIEnv* env) {
         (void)Java_com_stagekit_vesko_template_AppConfig_getCBInterstitialRate(env, nullptr);
     }},
    {"AppConfig.getCustomCBDataTheId", false,
     [](JNIEnv* env) {
         (void)Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataTheId(env, nullptr);
     }},
    {"AppConfig.setCurrentCustomCBShowed", false,
     [](JNIEnv* env) { Java_com_stagekit_vesko_template_AppConfig_setCurrentCustomCBShowed(env, nullptr); }},
    {"AppConfig.getCBInterstitialLocation", true,
     [](JNIEnv* env) {
         // The returned string is a new local reference that belongs to the caller, here released
         // at once as its text is not wanted.
         dropLocal(env, Java_com_stagekit_vesko_template_AppConfig_getCBInterstitialLocation(env, nullptr));
     }},
    {"AppConfig.getCustomCBDataName", true,
     [](JNIEnv* env) {
         dropLocal(env, Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataName(env, nullptr));
     }},
    {"AppConfig.getGameFunctionSettingBool", true,
     [](JNIEnv* env) {
         jstring key = text(env, "APPCONFIG_S3_LOADING_NATIVE_SHOULD_SHOW");
         (void)Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingBool(env, nullptr, key);
         dropLocal(env, key);
     }},
    {"AppConfig.getGameFunctionSettingString", true,
     [](JNIEnv* env) {
         jstring key = text(env, "SOAK_TEXT");
         // The inner call finishes before its result is dropped, and the key is released last
         // because the export reads it.
         dropLocal(
             env, Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingString(env, nullptr, key));
         dropLocal(env, key);
     }},
    {"AppConfig.getGameFunctionSettingFloat", true,
     [](JNIEnv* env) {
         jstring key = text(env, "APPCONFIG_S3_CB_MINIGAME_RATE");
         (void)Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingFloat(env, nullptr, key);
         dropLocal(env, key);
     }},
    // The SDK's facade.
    {"VeskoGameShow.cacheInterstitial", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_cacheInterstitial(env, nullptr); }},
    {"VeskoGameShow.hasInterstitial", false,
     [](JNIEnv* env) { (void)Java_com_tamble_veskogameshow_VeskoGameShow_hasInterstitial(env, nullptr); }},
    {"VeskoGameShow.showInterstitial", false,
     [](JNIEnv* env) { withPlacement(env, Java_com_tamble_veskogameshow_VeskoGameShow_showInterstitial); }},
    {"VeskoGameShow.willShowInterstitlal", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_willShowInterstitlal(env, nullptr); }},
    {"VeskoGameShow.cacheStickee", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_cacheStickee(env, nullptr); }},
    {"VeskoGameShow.hideStickee", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_hideStickee(env, nullptr); }},
    {"VeskoGameShow.cacheAlert", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_cacheAlert(env, nullptr); }},
    {"VeskoGameShow.hasAlert", false,
     [](JNIEnv* env) { (void)Java_com_tamble_veskogameshow_VeskoGameShow_hasAlert(env, nullptr); }},
    {"VeskoGameShow.setAlertIsClicked", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_setAlertIsClicked(env, nullptr); }},
    {"VeskoGameShow.setBannerIsClicked", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_setBannerIsClicked(env, nullptr); }},
    {"VeskoGameShow.cacheMore", false,
     [](JNIEnv* env) { Java_com_tamble_veskogameshow_VeskoGameShow_cacheMore(env, nullptr); }},
    {"VeskoGameShow.hasMore", false,
     [](JNIEnv* env) { (void)Java_com_tamble_veskogameshow_VeskoGameShow_hasMore(env, nullptr); }},
    // The ad-event tracker.
    {"VeskoUserTrack.traceAd", false,
     [](JNIEnv* env) {
         jstring count = text(env, "show");
         jstring ad = text(env, "interstitial");
         jstring platform = text(env, "soak");
         Java_com_tamble_veskogameshow_VeskoUserTrack_traceAd(env, nullptr, count, ad, platform);
         for (jstring s : {count, ad, platform}) {
             dropLocal(env, s);
         }
     }},
    // The views' reports.
    {"KVScreenShower.shouldDisplay", false, [](JNIEnv* env) { screenShowerReport(env, 0); }},
    {"KVScreenShower.onDisplay", false, [](JNIEnv* env) { screenShowerReport(env, 1); }},
    {"KVScreenShower.onClick", false, [](JNIEnv* env) { screenShowerReport(env, 2); }},
    {"KVScreenShower.onClose", false, [](JNIEnv* env) { screenShowerReport(env, 3); }},
    {"KVStickeeShower.onDisplay", false, [](JNIEnv* env) { screenShowerReport(env, 4); }},
    {"KVStickeeShower.onClick", false, [](JNIEnv* env) { screenShowerReport(env, 5); }},
    {"KVStickeeShower.onClose", false, [](JNIEnv* env) { screenShowerReport(env, 6); }},
    {"KVMoreShower.onClick", false, [](JNIEnv* env) { screenShowerReport(env, 7); }},
}};

} // namespace

const char* callJavaExport(JNIEnv* env, std::uint32_t choice) {
    // Any 32-bit number is a valid choice: 54 gives 54 % 40 = 14, the row of
    // getCBInterstitialLocation.
    std::size_t index = choice % kCalls.size();
    // Without an environment, choice 54 starts at row 14 and passes rows 14 to 18, which all need
    // one, to make the call of row 19, cacheInterstitial. That row therefore comes up more often
    // than its neighbours in such a run. The loop ends only because the table holds rows with
    // needsEnv false.
    while (env == nullptr && kCalls[index].needsEnv) {
        index = (index + 1) % kCalls.size();
    }
    const JavaCall& call = kCalls[index];
    call.call(env);
    // A Java exception left pending would make most further JNI calls on this thread invalid, and
    // the same thread comes back for the next choice. It is dropped without a trace, so a throwing
    // call does not show in the result.
    if (env != nullptr && env->ExceptionCheck()) {
        env->ExceptionClear();
    }
    return call.name;
}

} // namespace soak
