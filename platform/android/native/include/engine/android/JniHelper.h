#pragma once
// The engine's access to the Java side: the process's Java VM, the calling thread's JNI
// environment, static-method lookup, and string conversion between native UTF-8 and Java. A face
// over the process's one Java bridge (jnicore/JniCore.h), which the SDK's JNI layer shares: the
// VM stored here is the SDK's too, and a thread is attached once for both.
//
// Threads: any thread may call. A thread that is not attached to the VM is attached on its first
// call of getEnv() and detached again when it ends; a thread attached elsewhere (a Java thread)
// is used as it is and never detached here.
//
// Calls: the call* helpers below do a whole call: look the static method up, make the Java
// strings of the text arguments (UTF-8 to UTF-16, see engine/android/TextEncoding.h), call,
// check for a Java exception (logged under the tag "JniHelper" and cleared), and delete every
// local reference the call made. A missing class or method is no error: nothing is called,
// nothing is left pending, and the default answers (false, 0, ""). A call that throws answers
// the same default.
#include <jni.h>

#include "jnicore/JniCore.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// What a lookup finds: the calling thread's environment, a local reference to the class (the
// caller deletes it) and the method id.
using JniMethodInfo = jnicore::MethodInfo;

// Deletes a JNI local reference when it goes out of scope.
class LocalRefDeleter {
public:
    explicit LocalRefDeleter(JNIEnv* env = nullptr) : env_(env) {}
    void operator()(jobject ref) const {
        if (env_ != nullptr && ref != nullptr) {
            env_->DeleteLocalRef(ref);
        }
    }

private:
    JNIEnv* env_;
};
template <typename Ref> using LocalRef = std::unique_ptr<std::remove_pointer_t<Ref>, LocalRefDeleter>;

class JniHelper {
public:
    // Stores the VM for every later call; the library's JNI_OnLoad does this once.
    static void setJavaVM(JavaVM* vm) { jnicore::setJavaVM(vm); }
    [[nodiscard]] static JavaVM* getJavaVM() { return jnicore::getJavaVM(); }

    // The calling thread's environment (attached on first use), or null without a VM or when
    // attaching fails (logged).
    [[nodiscard]] static JNIEnv* getEnv();

    // Finds a static method by class path ("com/stagekit/vesko/template/ZBJni"), name and JNI
    // signature. False, with nothing pending, when the environment, the class or the method is
    // missing; on true the caller deletes info.classID.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // The Java string as UTF-8; "" for a null string or without an environment.
    [[nodiscard]] static std::string jstring2string(jstring text);
    [[nodiscard]] static std::string jstring2string(JNIEnv* env, jstring text);

    // A new Java string (local reference) holding the UTF-8 text; invalid bytes become U+FFFD.
    // Null, with the exception cleared, when the VM cannot make it.
    [[nodiscard]] static jstring newString(JNIEnv* env, const std::string& utf8);

    // When a Java exception is pending: logs it with what was being done, clears it and returns
    // true. Returns false when none is pending.
    static bool clearException(JNIEnv* env, const char* doing);

    // Whole calls of a static method; see the file comment. Arguments: bool, int, float,
    // double, std::string or const char* (null passes a null string).
    template <typename... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args);
    template <typename... Args>
    static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        const Args&... args);
    template <typename... Args>
    static int callStaticIntMethod(const char* className, const char* methodName, const char* signature,
                                   const Args&... args);
    template <typename... Args>
    static std::string callStaticStringMethod(const char* className, const char* methodName,
                                              const char* signature, const Args&... args);

private:
    // The Java values of one call's arguments; deletes the strings it made when it ends.
    class Arguments {
    public:
        explicit Arguments(JNIEnv* env) : env_(env), made_(env) {}
        jvalue convert(bool value) { return jnicore::value(value); }
        jvalue convert(int value) { return jnicore::value(value); }
        jvalue convert(float value) { return jnicore::value(value); }
        jvalue convert(double value) { return jnicore::value(value); }
        jvalue convert(const std::string& text) { return string(newString(env_, text)); }
        jvalue convert(const char* text) { return string(text != nullptr ? newString(env_, text) : nullptr); }
        // False when making an argument failed; the call must then not be made.
        [[nodiscard]] bool complete() const { return complete_; }

    private:
        jvalue string(jstring made) {
            if (made == nullptr && env_->ExceptionCheck()) {
                complete_ = false;
            }
            return jnicore::value(made_.add(made));
        }
        JNIEnv* env_;
        jnicore::LocalRefs made_;
        bool complete_ = true;
    };

    // Looks up, converts and calls; `call` receives the method found and the argument array and
    // returns the answer. `fallback` answers when anything failed.
    template <typename Result, typename Call, typename... Args>
    static Result callStatic(Result fallback, Call call, const char* className, const char* methodName,
                             const char* signature, const Args&... args) {
        JniMethodInfo info;
        if (!getStaticMethodInfo(info, className, methodName, signature)) {
            return fallback;
        }
        LocalRef<jclass> classRef(info.classID, LocalRefDeleter(info.env));
        Arguments converted(info.env);
        std::array<jvalue, sizeof...(Args)> values{converted.convert(args)...};
        if (!converted.complete()) {
            clearException(info.env, methodName);
            return fallback;
        }
        Result answer = call(info, values.data());
        if (clearException(info.env, methodName)) {
            return fallback;
        }
        return answer;
    }
};

template <typename... Args>
bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args) {
    return callStatic(
        false,
        [](const JniMethodInfo& info, const jvalue* values) {
            jnicore::callStatic<void>(info, values);
            return true;
        },
        className, methodName, signature, args...);
}

template <typename... Args>
bool JniHelper::callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        const Args&... args) {
    return callStatic(false, jnicore::callStatic<bool>, className, methodName, signature, args...);
}

template <typename... Args>
int JniHelper::callStaticIntMethod(const char* className, const char* methodName, const char* signature,
                                   const Args&... args) {
    return callStatic(0, jnicore::callStatic<int>, className, methodName, signature, args...);
}

template <typename... Args>
std::string JniHelper::callStaticStringMethod(const char* className, const char* methodName,
                                              const char* signature, const Args&... args) {
    return callStatic(
        std::string(),
        [](const JniMethodInfo& info, const jvalue* values) {
            LocalRef<jstring> answer(static_cast<jstring>(jnicore::callStatic<jobject>(info, values)),
                                     LocalRefDeleter(info.env));
            // A pending exception is left for callStatic to log and clear.
            return info.env->ExceptionCheck() ? std::string() : jstring2string(info.env, answer.get());
        },
        className, methodName, signature, args...);
}

} // namespace engine
