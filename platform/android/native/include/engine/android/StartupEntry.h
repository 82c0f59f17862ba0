#pragma once
// The game's native start-up entry, the one way into the game on every host. On the device and
// in a Java VM the library's JNI_OnLoad (run by System.load in Java) hands the Java VM to the
// process's Java bridge (engine::JniHelper, shared with the SDK's JNI layer) and then calls this
// function once, with the loading thread's JNI environment, before JNI_OnLoad returns. The
// desktop host and the whole-game tests start a Java VM and load the library the same way
// (androidhost/GameHost.h). The entry creates the game's application object
// (engine::Application); the host then calls its launch hook, applicationDidFinishLaunching,
// once there is a GL view.
//
// The game defines it (extern "C") in one of the libraries linked into the game's shared library
// (Classes/shell); JNI_OnLoad refers to it weakly, so a library without a definition (a test
// library) loads all the same and only logs that no entry is there.
#include <jni.h>

extern "C" void cook_android_app_init(JNIEnv* env);
