#pragma once
// The game's native start-up entry. The library's JNI_OnLoad (run by System.load in Java) hands
// the Java VM to engine::JniHelper and then calls this function once, with the loading thread's
// JNI environment, before JNI_OnLoad returns. The game defines it (extern "C") in one of the
// libraries linked into the game's shared library; JNI_OnLoad refers to it weakly, so a library
// without a definition (a test library) loads all the same and only logs that no entry is there.
#include <jni.h>

extern "C" void cook_android_app_init(JNIEnv* env);
