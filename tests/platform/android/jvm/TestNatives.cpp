// A shared library the JVM tests load with System.load: it carries the host's JNI_OnLoad (linked
// whole), a game start-up entry that records its call, and one export of AppConfig's natives.
#include <jni.h>

#include <string>

#include "engine/android/JniHelper.h"
#include "engine/android/StartupEntry.h"

extern "C" {

// Read by the test through dlsym on the loaded library.
JNIEXPORT int cook_test_startup_calls = 0;
JNIEXPORT JNIEnv* cook_test_startup_env = nullptr;

void cook_android_app_init(JNIEnv* env) {
    ++cook_test_startup_calls;
    cook_test_startup_env = env;
}

JNIEXPORT jstring JNICALL
Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingString(JNIEnv* env, jclass, jstring key) {
    return engine::JniHelper::newString(env, "setting of " + engine::JniHelper::jstring2string(env, key));
}

} // extern "C"
