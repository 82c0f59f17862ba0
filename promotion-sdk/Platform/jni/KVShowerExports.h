#pragma once

#include <jni.h>

// The native methods through which the Java views (KVScreenShower, KVStickeeShower,
// KVMoreShower) report what they did with the item or list they were given. Each holds the SDK
// entry lock, rebuilds the item from its arguments (a null String as ""; the local picture path
// is not read back; every field Java does not carry keeps its default, store jump action 1) and
// calls the callback the facade installed on the view. Before the facade installed one, a report
// does nothing and a should-display question answers false.

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_KVScreenShower_shouldDisplay(
    JNIEnv* env, jclass clazz, jstring package, jstring imageURL, jstring storeURL, jint frame,
    jstring localImagePath, jint tag, jfloat startFullDelay);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVScreenShower_onDisplay(
    JNIEnv* env, jclass clazz, jstring package, jstring imageURL, jstring storeURL, jint frame,
    jstring localImagePath, jint tag, jfloat startFullDelay);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVScreenShower_onClick(JNIEnv* env, jclass clazz,
                                                                            jstring package, jstring imageURL,
                                                                            jstring storeURL, jint frame,
                                                                            jstring localImagePath, jint tag,
                                                                            jfloat startFullDelay);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVScreenShower_onClose(JNIEnv* env, jclass clazz,
                                                                            jstring package, jstring imageURL,
                                                                            jstring storeURL, jint frame,
                                                                            jstring localImagePath, jint tag,
                                                                            jfloat startFullDelay);

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVStickeeShower_onDisplay(
    JNIEnv* env, jclass clazz, jstring package, jstring imageURL, jstring storeURL, jboolean showClose,
    jint frames, jfloat speed, jstring localImagePath, jint tag);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVStickeeShower_onClick(
    JNIEnv* env, jclass clazz, jstring package, jstring imageURL, jstring storeURL, jboolean showClose,
    jint frames, jfloat speed, jstring localImagePath, jint tag);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVStickeeShower_onClose(
    JNIEnv* env, jclass clazz, jstring package, jstring imageURL, jstring storeURL, jboolean showClose,
    jint frames, jfloat speed, jstring localImagePath, jint tag);

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_KVMoreShower_shouldDisplay(JNIEnv* env,
                                                                                    jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVMoreShower_onDisplay(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVMoreShower_onClick(JNIEnv* env, jclass clazz,
                                                                          jstring package, jstring imageURL,
                                                                          jstring storeURL, jstring name,
                                                                          jint tag);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVMoreShower_onClose(JNIEnv* env, jclass clazz);
}
