#pragma once
// The native exports of the Java host's class com.stagekit.vesko.template.PubShareService, with
// C linkage so the JVM finds them by name. They run on whatever Java thread calls them: the
// reward replies store their values in GameSharedService under its lock, the reminder-bar
// requests are posted to the frame loop by KXAutoWarnVideo, and the writable path goes to the
// engine's file utilities, which lock it.
//
// setWritablePaht: a null, empty or relative path is refused with a log line and the writable
// path stays as it was; an accepted path gets a trailing '/' when it has none.
#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_pictureDidSave(JNIEnv* env,
                                                                                       jclass clazz,
                                                                                       jint result);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_changeTotalMoney(JNIEnv* env,
                                                                                         jclass clazz,
                                                                                         jint total);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_didReceiveRewardResponse(
    JNIEnv* env, jclass clazz, jboolean unused, jstring iconUrl, jstring appName, jstring appUrl,
    jstring appId, jstring localUrl);
JNIEXPORT void JNICALL
Java_com_stagekit_vesko_template_PubShareService_didFailToReceiveRewardResponse(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_showWarnVideo(JNIEnv* env,
                                                                                      jclass clazz);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_removeWarnVideo(JNIEnv* env,
                                                                                        jclass clazz);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_endDirector(JNIEnv* env,
                                                                                    jclass clazz);
JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_setWritablePaht(JNIEnv* env,
                                                                                        jclass clazz,
                                                                                        jstring path);
}
