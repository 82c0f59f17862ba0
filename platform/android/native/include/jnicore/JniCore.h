#pragma once
// The one Java bridge of the process, under both faces that native code uses: the engine's
// engine::JniHelper and the SDK's kavuna::JniHelper / JavaStaticCall. It keeps the Java VM, gives
// each native thread its JNI environment, looks classes and methods up, checks and clears Java
// exceptions, and moves text between native UTF-8 and Java's UTF-16. Each face keeps its own
// names, its own log channel and its own answer for a failure; this layer never logs, so a face's
// log lines stay its own.
//
// Threads: any thread may call. A thread that is not attached to the VM is attached on its first
// getEnv() and detached when it ends; a thread attached elsewhere (a Java thread) is used as it is
// and never detached here.
//
// Part of the Android platform layer, not of the engine: the SDK links it too.
#include <jni.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace jnicore {

// What a method lookup finds: the calling thread's environment, a local reference to the class
// (the caller deletes it) and the method id.
struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The VM every later call uses; JNI_OnLoad stores it once (either face may store it).
void setJavaVM(JavaVM* vm);
[[nodiscard]] JavaVM* getJavaVM();

// Why getEnv() answered null.
enum class EnvFailure { None, NoVM, AttachFailed, GetEnvFailed };

// A log line for a failure that is a fault (attaching or GetEnv failed); null for None and NoVM.
[[nodiscard]] const char* describe(EnvFailure failure);

// The calling thread's environment, attaching the thread on first use; null without a VM or when
// attaching fails (`failure`, when given, tells which).
[[nodiscard]] JNIEnv* getEnv(EnvFailure* failure = nullptr);

// FindClass: a local reference, or null with no exception left pending.
[[nodiscard]] jclass findClass(JNIEnv* env, const char* className);

enum class MethodKind { Static, Instance };

// The id of a method of `cls`, or null with no exception left pending.
[[nodiscard]] jmethodID findMethod(JNIEnv* env, jclass cls, const char* name, const char* signature,
                                   MethodKind kind);

// When a Java exception is pending: clears it, puts its toString() into `description` (when
// given) and returns true. Returns false when none is pending. Describing the exception never
// leaves another one pending.
bool clearException(JNIEnv* env, std::string* description = nullptr);

// The UTF-16 units of a Java string; false (and `units` empty) for a null string or when the VM
// cannot hand them out (the exception is then left pending for the caller to clear).
bool readUnits(JNIEnv* env, jstring text, std::u16string& units);

// A new local Java string of the UTF-8 text (standard UTF-8; each invalid stretch becomes one
// U+FFFD); null when the VM cannot make it, with its exception left pending for the caller.
[[nodiscard]] jstring newString(JNIEnv* env, std::string_view utf8);

// The JNI value of one call argument: bool, int, float, double or a Java object (a string...).
template <typename T> [[nodiscard]] jvalue value(T v) {
    jvalue out{};
    if constexpr (std::is_same_v<T, bool>) {
        out.z = v ? JNI_TRUE : JNI_FALSE;
    } else if constexpr (std::is_same_v<T, int>) {
        out.i = v;
    } else if constexpr (std::is_same_v<T, float>) {
        out.f = v;
    } else if constexpr (std::is_same_v<T, double>) {
        out.d = v;
    } else {
        static_assert(std::is_convertible_v<T, jobject>,
                      "a JNI argument is bool, int, float, double or an object");
        out.l = v;
    }
    return out;
}

// The local references made for one call; deleted when it ends.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;
    ~LocalRefs() {
        for (jobject made : made_) {
            env_->DeleteLocalRef(made);
        }
    }
    // Keeps `ref` (null is not kept) and returns it.
    template <typename Ref> Ref add(Ref ref) {
        if (ref != nullptr) {
            made_.push_back(ref);
        }
        return ref;
    }

private:
    JNIEnv* env_;
    std::vector<jobject> made_;
};

// One call of a static method with the JNI call function of its answer type: void, bool, int,
// float, double or jobject (a local reference the caller deletes). A Java exception is left
// pending for the caller to check.
template <typename Answer> Answer callStatic(const MethodInfo& info, const jvalue* args);
template <> inline void callStatic<void>(const MethodInfo& info, const jvalue* args) {
    info.env->CallStaticVoidMethodA(info.classID, info.methodID, args);
}
template <> inline bool callStatic<bool>(const MethodInfo& info, const jvalue* args) {
    return info.env->CallStaticBooleanMethodA(info.classID, info.methodID, args) != JNI_FALSE;
}
template <> inline int callStatic<int>(const MethodInfo& info, const jvalue* args) {
    return static_cast<int>(info.env->CallStaticIntMethodA(info.classID, info.methodID, args));
}
template <> inline float callStatic<float>(const MethodInfo& info, const jvalue* args) {
    return static_cast<float>(info.env->CallStaticFloatMethodA(info.classID, info.methodID, args));
}
template <> inline double callStatic<double>(const MethodInfo& info, const jvalue* args) {
    return static_cast<double>(info.env->CallStaticDoubleMethodA(info.classID, info.methodID, args));
}
template <> inline jobject callStatic<jobject>(const MethodInfo& info, const jvalue* args) {
    return info.env->CallStaticObjectMethodA(info.classID, info.methodID, args);
}

} // namespace jnicore
