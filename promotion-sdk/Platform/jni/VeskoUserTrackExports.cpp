/*
 * Forwards the Java class's static native calls to VeskoUserTracker, turning Java strings into C++
 * ones on the way.
 */
#include "VeskoUserTrackExports.h"

#include "KVJniHelper.h"
#include "KVSdkLock.h"
#include "VeskoUserTracker.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoUserTrack_start(JNIEnv* /*env*/, jclass /*clazz*/) {
    // Named so it lives until the function returns; an unnamed temporary would be destroyed before
    // start() runs.
    const kavuna::SdkEntryLock lock;
    VeskoUserTracker::start();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoUserTrack_traceAd(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                            jstring countType, jstring adType,
                                                                            jstring platform) {
    // Taken before the arguments are converted, so conversion and recording share one hold.
    const kavuna::SdkEntryLock lock;
    VeskoUserTracker::traceAd(kavuna::JniHelper::jstring2string(countType),
                              kavuna::JniHelper::jstring2string(adType),
                              kavuna::JniHelper::jstring2string(platform));
}

} // extern "C"
