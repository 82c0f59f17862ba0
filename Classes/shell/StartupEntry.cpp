// The game's native start-up entry, called once by the library's JNI_OnLoad with the loading
// thread's environment: hands the Java VM to the promotion SDK and to the analytics kit, then
// creates the application object, which the engine calls from then on.
#include "engine/android/StartupEntry.h"
#include "engine/android/JniHelper.h"

#include "KVJniHelper.h"
#include "shell/GameApplication.h"
#include "talkingdata/TDGAJniHelper.h"

#include <android/log.h>

extern "C" void cook_android_app_init(JNIEnv* /*env*/) {
    __android_log_write(ANDROID_LOG_DEBUG, "main", "cook_android_app_init: starting the game");
    kavuna::JniHelper::setJavaVM(engine::JniHelper::getJavaVM());
    TDGAJniHelper::setJavaVM(engine::JniHelper::getJavaVM());
    // The application lives until the process ends; a second call keeps the first one.
    static GameApplication* application = new GameApplication();
    (void)application;
}
