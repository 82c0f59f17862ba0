#pragma once
// Stand-in for the analytics kit's JNI entry: the game hands it the Java VM at start-up. The kit
// is not part of this host, so the VM is not kept and nothing else happens.
#include <jni.h>

class TDGAJniHelper {
public:
    TDGAJniHelper() = delete;
    static void setJavaVM(JavaVM* /*vm*/) {}
};
