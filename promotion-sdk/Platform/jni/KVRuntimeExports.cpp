#include "KVRuntimeExports.h"

#include "KVDeviceInfoManager.h"
#include "KVFileManagerAndroid.h"
#include "KVJniHelper.h"
#include "KVMainLoop.h"
#include "KVSdkLock.h"

#include <android/asset_manager_jni.h>

using kavuna::SdkEntryLock;

extern "C" {

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeMainLoop(JNIEnv* /*env*/,
                                                                                  jclass /*clazz*/) {
    kavuna::MainLoop::tick();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnPause(JNIEnv* /*env*/,
                                                                                 jclass /*clazz*/) {
    const SdkEntryLock lock;
    kavuna::MainLoop::pause();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeOnResume(JNIEnv* /*env*/,
                                                                                  jclass /*clazz*/) {
    const SdkEntryLock lock;
    kavuna::MainLoop::resume();
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_VeskoGameShow_nativeSetContext(JNIEnv* env,
                                                                                    jclass /*clazz*/,
                                                                                    jobject context,
                                                                                    jobject assetManager) {
    const SdkEntryLock lock;
    kavuna::JniHelper::setClassLoaderFrom(context);
    kavuna::FileManagerAndroid::setAssetManager(AAssetManager_fromJava(env, assetManager));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVHelper_setDeviceId(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                          jstring deviceId) {
    const SdkEntryLock lock;
    kavuna::DeviceInfoManager::getInstance()->setDeviceId(kavuna::JniHelper::jstring2string(deviceId));
}

} // extern "C"
