#pragma once
// The native exports of the Java host's class com.stagekit.vesko.template.AppConfig: one per
// native method of that class, with C linkage, answering what AppConfig answers (the record
// exports answer -1 and "" while the local record is not available; the setting exports look the
// key up with the default false, "" or 0). They run on whatever Java thread calls them.
#include <jni.h>

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsStartInterstitial(JNIEnv* env,
                                                                                             jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsStickee(JNIEnv* env, jclass clazz);
JNIEXPORT jboolean JNICALL
Java_com_stagekit_vesko_template_AppConfig_getIsLocalCBInterstititial(JNIEnv* env, jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsChargingBoost(JNIEnv* env,
                                                                                         jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsFriendGame(JNIEnv* env,
                                                                                      jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsMoreGame(JNIEnv* env,
                                                                                    jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsRatingPage(JNIEnv* env,
                                                                                      jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsGameWall(JNIEnv* env,
                                                                                    jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsRewardVideo(JNIEnv* env,
                                                                                       jclass clazz);
JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getHBannerShowTime(JNIEnv* env,
                                                                                       jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsCBVideoFirst(JNIEnv* env,
                                                                                        jclass clazz);
JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getCBVideoRate(JNIEnv* env, jclass clazz);
JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getCBInterstitialRate(JNIEnv* env,
                                                                                          jclass clazz);
JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCBInterstitialLocation(JNIEnv* env,
                                                                                               jclass clazz);
JNIEXPORT jint JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataTheId(JNIEnv* env,
                                                                                       jclass clazz);
JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataName(JNIEnv* env,
                                                                                         jclass clazz);
JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataBundleId(JNIEnv* env,
                                                                                             jclass clazz);
JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataStoreURL(JNIEnv* env,
                                                                                             jclass clazz);
JNIEXPORT jstring JNICALL
Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataLocalImagePath(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_AppConfig_setCurrentCustomCBShowed(JNIEnv* env,
                                                                                           jclass clazz);
JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingBool(JNIEnv* env,
                                                                                                 jclass clazz,
                                                                                                 jstring key);
JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingString(
    JNIEnv* env, jclass clazz, jstring key);
JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingFloat(JNIEnv* env,
                                                                                                jclass clazz,
                                                                                                jstring key);

} // extern "C"
