/*
 * Declares the C symbols that the Java VM binds to the static native methods of one Java class.
 * The binding goes by name: package, class and method are spelled out in the symbol, and C linkage
 * keeps C++ from mangling it. A name changed on one side only ends in an UnsatisfiedLinkError at
 * the first call, and parameter types must be kept equal by hand. The calls fall into groups for
 * interstitial, stickee, alert, banner and more list.
 */
#pragma once

#include <jni.h>

// The Java class VeskoGameShow's native methods that reach the promotion facade. Each holds the
// SDK entry lock, takes a null String as "", calls one facade operation and converts its answer.
// start hands the facade the library's one AndroidDelegate; showStartInterstitial's continuation
// calls the static Java method VeskoGameShow.showStartInterstitialFinishedCallback().

extern "C" {

// The second parameter is a jclass and not a jobject because the Java method is static; this holds
// for all exports here.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_start(JNIEnv* env, jclass clazz);
// The spelling of the method name is part of the symbol, so the Java declaration must use exactly
// these letters.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_willShowInterstitlal(JNIEnv* env,
                                                                                        jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheInterstitial(JNIEnv* env,
                                                                                     jclass clazz);
// Answers with a jboolean, which is 8 bits wide, so the definition converts explicitly to JNI_TRUE
// or JNI_FALSE.
JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hasInterstitial(JNIEnv* env,
                                                                                       jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showInterstitial(JNIEnv* env, jclass clazz,
                                                                                    jstring placement);
JNIEXPORT jboolean JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_isStartInterstitialShowed(JNIEnv* env, jclass clazz);
// Returns void, so Java learns of the end of the run through the static callback and not from this
// call.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showStartInterstitial(JNIEnv* env,
                                                                                         jclass clazz,
                                                                                         jstring placement);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheStickee(JNIEnv* env, jclass clazz);
// The position is a plain jint whose meaning is set by VeskoGameShow::StickeePosition; a change to
// that enumeration's values must be repeated in Java.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showStickee(JNIEnv* env, jclass clazz,
                                                                               jint position,
                                                                               jstring placement);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hideStickee(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheAlert(JNIEnv* env, jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hasAlert(JNIEnv* env, jclass clazz);
// The alert record is split into one getter per field, so Java needs no mirrored class and no
// field lookups. A new field needs an export of its own.
JNIEXPORT jint JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataTag(JNIEnv* env,
                                                                                        jclass clazz);
// The string getters return a local reference, which the VM hands to the Java caller; null is
// possible when no string could be made.
JNIEXPORT jstring JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataPackage(JNIEnv* env,
                                                                                               jclass clazz);
JNIEXPORT jstring JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataImageURL(JNIEnv* env,
                                                                                                jclass clazz);
JNIEXPORT jstring JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataStoreURL(JNIEnv* env,
                                                                                                jclass clazz);
JNIEXPORT jstring JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataName(JNIEnv* env,
                                                                                            jclass clazz);
JNIEXPORT jstring JNICALL
Java_com_tamble_veskogameshow_VeskoGameShow_getVeskoAlertDataDescription(JNIEnv* env, jclass clazz);
// Java reports the alert's presentation here: the placement names the spot and the flag carries
// the outcome as a boolean.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setAlertIsPresented(JNIEnv* env,
                                                                                       jclass clazz,
                                                                                       jstring placement,
                                                                                       jboolean flag);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setAlertIsClicked(JNIEnv* env,
                                                                                     jclass clazz);
// Has the same shape as the alert report, but reaches a separate facade operation, so the two must
// not be swapped. The banner has no cache, has or show export here.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setBannerIsPresented(JNIEnv* env,
                                                                                        jclass clazz,
                                                                                        jstring placement,
                                                                                        jboolean flag);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_setBannerIsClicked(JNIEnv* env,
                                                                                      jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_cacheMore(JNIEnv* env, jclass clazz);
// Returns the facade's current answer and leaves the decision to call showMore to Java.
JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_hasMore(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_showMore(JNIEnv* env, jclass clazz,
                                                                            jstring placement);
}
