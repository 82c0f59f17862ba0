// The game's native start-up entry (engine/android/StartupEntry.h), the one way into the game on
// every host: the library's JNI_OnLoad calls it on the device and in a Java VM (after handing the
// VM to the process's one Java bridge, which the SDK shares), the desktop host calls it itself
// without a VM (a null environment). It creates the process's application object; the host then
// calls that object's launch hook once it has a GL view.
#include "engine/android/StartupEntry.h"

#include "shell/StartApplication.h"

extern "C" void cook_android_app_init(JNIEnv* /*env*/) {
    // Constructing it makes it the process's application; it lives until the process ends.
    static shell::StartApplication application;
}
