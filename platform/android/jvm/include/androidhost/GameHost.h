#pragma once
// Starts and runs the game in a desktop process the way the Android host does: a program linked
// against the game's shared library (libcookinggame.so) starts the JVM with the Java stand-ins,
// loads that same library through System.load (its JNI_OnLoad runs the game's start-up entry,
// which creates the application object), hands the SDK its context, then calls the
// application's GL-attributes and launch hooks. Every frame the host ticks the SDK's main loop
// through its Java native method, as the Java part does on a device; background and foreground
// go to the application and to the SDK's pause and resume.
//
//   androidhost::loadGame();     // JVM, library load, start-up entry, SDK context; once per process
//   director->setOpenGLView(...) // the host's view of its frame size
//   androidhost::launchGame();   // GL attributes hook, then launch finished
//   each frame: androidhost::tickSdk(); director->mainLoop(...)
//   androidhost::enterBackground(); androidhost::enterForeground();
//
// The program must reach the engine only through the library: linking a second copy of the
// engine into the executable would give it a director of its own. loadGame checks this and fails
// (with a log line) when the engine the program calls is not the library's.
#include "androidhost/Jvm.h"

#include <string>

namespace androidhost {

// The path of the game library this program is linked against; "" when it is not linked
// against one (the JNI entry point is in the executable itself).
[[nodiscard]] std::string gameLibraryPath();

// Starts the JVM (options as for startJvm), loads the game library and hands the SDK its
// context and asset manager. Idempotent: later calls return the first call's result.
bool loadGame(const JvmOptions& options = {});
// The application's GL-attributes hook, then its launch hook; false when no game is loaded or
// the launch says so.
bool launchGame();
// One tick of the SDK's main loop (VeskoGameShow.nativeMainLoop from Java).
void tickSdk();
// The application's background hook and the SDK's pause; the SDK's resume and the
// application's foreground hook.
void enterBackground();
void enterForeground();

} // namespace androidhost
