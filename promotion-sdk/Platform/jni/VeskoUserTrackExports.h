#pragma once

#include <jni.h>

// The Java class VeskoUserTrack's native methods: start the tracking store and record one ad
// event. Each holds the SDK entry lock; a null String is taken as "".

extern "C" {

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoUserTrack_start(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoUserTrack_traceAd(JNIEnv* env, jclass clazz,
                                                                            jstring countType, jstring adType,
                                                                            jstring platform);
}
