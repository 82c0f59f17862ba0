#pragma once

#include <jni.h>

#include <jnicore/JniCore.h>

#include <string>

// The SDK's access to its Java side. Keeps the Java VM, gives each native thread its JNI
// environment (attaching a thread on first use and detaching it when it ends), finds the SDK's
// Java classes through the application's class loader (so lookups work on threads Java did not
// start), and converts strings between Java's UTF-16 and the SDK's UTF-8. Every failure ends in
// an empty or default answer; nothing is thrown and no pending Java exception is left behind.
// A face over the process's one Java bridge (jnicore/JniCore.h), which the engine's JNI helper
// shares: the VM, the threads' environments and their attachment are one for both.

namespace kavuna {

// Filled by the lookups. `classID` is a local reference that the caller deletes after the call.
using JniMethodInfo_ = jnicore::MethodInfo;

class JniHelper {
public:
    // Stores the VM. Called once at library load, before any other SDK call.
    static void setJavaVM(JavaVM* javaVM) { jnicore::setJavaVM(javaVM); }
    [[nodiscard]] static JavaVM* getJavaVM() { return jnicore::getJavaVM(); }

    // The calling thread's environment, attaching the thread when needed; null when there is
    // no VM or the thread cannot be attached.
    [[nodiscard]] static JNIEnv* getEnv();

    // Caches the class loader of an Android context and its loadClass method; false (and the
    // previous loader kept) when either cannot be had.
    static bool setClassLoaderFrom(jobject context);

    // Finds a static method of an SDK class ("com/tamble/veskogameshow/KVHelper") through the
    // cached class loader. False on any null argument, without environment or class loader,
    // or when the class or method is missing.
    static bool getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                    const char* signature);

    // Finds an instance method of a system class through FindClass.
    static bool getMethodInfo_DefaultClassLoader(JniMethodInfo_& info, const char* className,
                                                 const char* methodName, const char* signature);

    // The Java string as UTF-8; "" for a null string, without environment, or when the string
    // holds an unpaired surrogate.
    [[nodiscard]] static std::string jstring2string(jstring javaString);

    // A new local Java string holding `text` (standard UTF-8; invalid bytes become U+FFFD);
    // null when it cannot be made. The caller deletes the local reference.
    [[nodiscard]] static jstring newJavaString(JNIEnv* env, const std::string& text);

    // When a Java exception is pending: logs it with `where`, clears it and returns true.
    static bool clearPendingException(JNIEnv* env, const char* where);

    // Drops the cached class loader, as before the context was handed over (test hooks).
    static void resetClassLoaderForTesting();
};

// Strict UTF-16 to UTF-8 conversion. `out` must be empty. A leading byte-swapped byte order mark
// swaps every unit, a byte order mark is skipped; an unpaired surrogate clears `out` and
// returns false.
bool convertUTF16ToUTF8String(const std::u16string& in, std::string& out);

// UTF-8 to UTF-16; each maximal invalid sequence becomes one U+FFFD.
[[nodiscard]] std::u16string convertUTF8ToUTF16String(const std::string& in);

} // namespace kavuna
