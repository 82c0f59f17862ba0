#pragma once

#include <jni.h>

// The runtime's Java exports: the SDK main loop and the life cycle (class VeskoGameShow), the
// context hand-over and the device id (class KVHelper). Each holds the SDK entry lock.

extern "C" {

// Once per frame, on the SDK main thread: measures the delta and ticks the scheduler.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeMainLoop(JNIEnv* env, jclass clazz);
// The app goes to the background / comes back (same thread as the main loop).
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnPause(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnResume(JNIEnv* env, jclass clazz);
// Hands over the Android context (its class loader) and its asset manager; called once, first.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeSetContext(JNIEnv* env, jclass clazz,
                                                                                    jobject context,
                                                                                    jobject assetManager);
// Java knows the device id; an empty id is ignored.
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVHelper_setDeviceId(JNIEnv* env, jclass clazz,
                                                                          jstring deviceId);
}
