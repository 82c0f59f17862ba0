// The library's JNI entry point. Kept in its own file so that only shared libraries that link
// the whole native host library (the game's, a test's) carry it, never an executable.
#include <android/log.h>
#include <jni.h>

#include "engine/android/JniHelper.h"
#include "engine/android/StartupEntry.h"

#pragma weak cook_android_app_init

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) {
        return JNI_ERR;
    }
    if (cook_android_app_init != nullptr) {
        cook_android_app_init(env);
    } else {
        __android_log_write(ANDROID_LOG_INFO, "JniHelper", "No game start-up entry in this library");
    }
    return JNI_VERSION_1_6;
}
