/*
 * Lets Java drive the promotion facade: an export locks, converts its arguments, makes one static
 * VeskoGameShow call and converts the result. No state is kept here, so what links a cache call to
 * a later has or show call lives in the facade. Control flows back to Java in one place, where the
 * function given to showStartInterstitial calls a static Java method. The alert has no show
 * export; Java reads its data field by field and reports presentation and clicks back.
 */
#include "VeskoGameShowExports.h"

#include "AndroidDelegate.h"
#include "KVJavaCall.h"
#include "KVJniHelper.h"
#include "KVSdkLock.h"
#include "VeskoGameShow.h"

#include <string>

using kavuna::JniHelper;
using kavuna::SdkEntryLock;

namespace {

// Spells out the JNI constants instead of relying on a conversion from bool. The overload below
// differs by taking the env, which it needs to create an object.
jboolean toJava(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

// A new Java string of the text; null only when the VM could not make one.
jstring toJava(JNIEnv* env, const std::string& text) {
    return JniHelper::newJavaString(env, text);
}

// Tells Java that a start-interstitial run has ended.
void reportStartInterstitialFinished() {
    // The method name and the "()V" signature must match a static Java method without arguments or
    // result, because the compiler cannot check either string.
    kavuna::JavaStaticCall call("com/tamble/veskogameshow/VeskoGameShow",
                                "showStartInterstitialFinishedCallback", "()V");
    call.callVoid();
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_start(JNIEnv* /*env*/, jclass /*clazz*/) {
    // The lock must be a named variable: an unnamed temporary would be destroyed at the end of
    // this statement and leave the facade call outside the lock.
    const SdkEntryLock lock;
    VeskoGameShow::startWithDelegate(AndroidDelegate::instance());
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_willShowInterstitlal(JNIEnv* /*env*/,
                                                                                        jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::willShowInterstitlal();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheInterstitial(JNIEnv* /*env*/,
                                                                                     jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::cacheInterstitial();
}

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hasInterstitial(JNIEnv* /*env*/,
                                                                                       jclass /*clazz*/) {
    const SdkEntryLock lock;
    // The return value is computed before the lock's destructor runs, so the facade is still
    // locked while it answers.
    return toJava(VeskoGameShow::hasInterstitial());
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showInterstitial(JNIEnv* /*env*/,
                                                                                    jclass /*clazz*/,
                                                                                    jstring placement) {
    const SdkEntryLock lock;
    // The placement is copied into a C++ string first, so the facade never handles a Java
    // reference.
    VeskoGameShow::showInterstitial(JniHelper::jstring2string(placement));
}

JNIEXPORT jboolean JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_isStartInterstitialShowed(JNIEnv* /*env*/, jclass /*clazz*/) {
    const SdkEntryLock lock;
    return toJava(VeskoGameShow::isStartInterstitialShowed());
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showStartInterstitial(JNIEnv* /*env*/,
                                                                                         jclass /*clazz*/,
                                                                                         jstring placement) {
    const SdkEntryLock lock;
    // A plain function that captures nothing is passed, neither env nor class nor placement, so it
    // stays valid however long after this export's return the facade calls it.
    VeskoGameShow::showStartInterstitial(reportStartInterstitialFinished,
                                         JniHelper::jstring2string(placement));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheStickee(JNIEnv* /*env*/,
                                                                                jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::cacheStickee();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showStickee(JNIEnv* /*env*/,
                                                                               jclass /*clazz*/,
                                                                               jint position,
                                                                               jstring placement) {
    const SdkEntryLock lock;
    // The number from Java is cast without a lookup, so the Java side must use the numeric values
    // of the StickeePosition enumerators.
    VeskoGameShow::showStickee(static_cast<VeskoGameShow::StickeePosition>(position),
                               JniHelper::jstring2string(placement));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hideStickee(JNIEnv* /*env*/,
                                                                               jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::hideStickee();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheAlert(JNIEnv* /*env*/,
                                                                              jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::cacheAlert();
}

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hasAlert(JNIEnv* /*env*/,
                                                                                jclass /*clazz*/) {
    const SdkEntryLock lock;
    return toJava(VeskoGameShow::hasAlert());
}

JNIEXPORT jint JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataTag(JNIEnv* /*env*/,
                                                                                        jclass /*clazz*/) {
    const SdkEntryLock lock;
    // The tag crosses as a jint, a signed 32-bit number, since Java has no unsigned int.
    return static_cast<jint>(VeskoGameShow::getVeskoAlertData().tag);
}

JNIEXPORT jstring JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataPackage(JNIEnv* env, jclass /*clazz*/) {
    const SdkEntryLock lock;
    // The string is read within this one expression, so it would still be alive if
    // getVeskoAlertData returned a temporary record. The result is a new Java string, independent
    // of the facade's data once the lock is released.
    return toJava(env, VeskoGameShow::getVeskoAlertData().package);
}

JNIEXPORT jstring JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataImageURL(JNIEnv* env, jclass /*clazz*/) {
    const SdkEntryLock lock;
    // Like the other alert getters, this fetches the record anew and takes the lock for itself;
    // the lock is not held from one getter to the next.
    return toJava(env, VeskoGameShow::getVeskoAlertData().imageURL);
}

JNIEXPORT jstring JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataStoreURL(JNIEnv* env, jclass /*clazz*/) {
    const SdkEntryLock lock;
    return toJava(env, VeskoGameShow::getVeskoAlertData().storeURL);
}

JNIEXPORT jstring JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataName(JNIEnv* env, jclass /*clazz*/) {
    const SdkEntryLock lock;
    return toJava(env, VeskoGameShow::getVeskoAlertData().name);
}

JNIEXPORT jstring JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataDescription(JNIEnv* env, jclass /*clazz*/) {
    const SdkEntryLock lock;
    // The env is passed on because creating a Java string needs it; exports that create none leave
    // the parameter unnamed.
    return toJava(env, VeskoGameShow::getVeskoAlertData().description);
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setAlertIsPresented(JNIEnv* /*env*/,
                                                                                       jclass /*clazz*/,
                                                                                       jstring placement,
                                                                                       jboolean flag) {
    const SdkEntryLock lock;
    // Java passes the placement along with the flag, and any non-zero jboolean counts as true.
    VeskoGameShow::setAlertIsPresented(JniHelper::jstring2string(placement), flag != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setAlertIsClicked(JNIEnv* /*env*/,
                                                                                     jclass /*clazz*/) {
    const SdkEntryLock lock;
    // A click carries no placement, unlike the presentation report, so the facade gets only the
    // fact of the click.
    VeskoGameShow::setAlertIsClicked();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setBannerIsPresented(JNIEnv* /*env*/,
                                                                                        jclass /*clazz*/,
                                                                                        jstring placement,
                                                                                        jboolean flag) {
    const SdkEntryLock lock;
    // The banner follows the alert's scheme: one report with placement and flag for its
    // presentation, one without arguments for a click.
    VeskoGameShow::setBannerIsPresented(JniHelper::jstring2string(placement), flag != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setBannerIsClicked(JNIEnv* /*env*/,
                                                                                      jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::setBannerIsClicked();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheMore(JNIEnv* /*env*/,
                                                                             jclass /*clazz*/) {
    const SdkEntryLock lock;
    VeskoGameShow::cacheMore();
}

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hasMore(JNIEnv* /*env*/,
                                                                               jclass /*clazz*/) {
    const SdkEntryLock lock;
    // Only asks the facade; it starts no caching itself, which is the separate cacheMore call.
    return toJava(VeskoGameShow::hasMore());
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showMore(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                            jstring placement) {
    const SdkEntryLock lock;
    // Nothing is returned to Java here; what the more view does is reported through its own
    // exports, such as KVMoreShower's onDisplay and onClose.
    VeskoGameShow::showMore(JniHelper::jstring2string(placement));
}

} // extern "C"
