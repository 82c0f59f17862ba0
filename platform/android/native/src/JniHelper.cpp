#include "engine/android/JniHelper.h"

#include <android/log.h>

#include <atomic>

#include "engine/android/TextEncoding.h"

namespace engine {
namespace {

constexpr const char* kTag = "JniHelper";

std::atomic<JavaVM*> javaVM{nullptr};

// The calling thread's environment; detaches the thread when it ends if it was attached here.
class ThreadEnvironment {
public:
    ThreadEnvironment() = default;
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;
    ~ThreadEnvironment() {
        if (attachedHere_ && attachedTo_ != nullptr) {
            attachedTo_->DetachCurrentThread();
        }
    }

    JNIEnv* get() {
        JavaVM* vm = javaVM.load();
        if (env_ != nullptr && vm == vmOfEnv_) {
            return env_;
        }
        if (vm == nullptr) {
            return nullptr;
        }
        JNIEnv* env = nullptr;
        const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        if (status == JNI_EDETACHED) {
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
                __android_log_write(ANDROID_LOG_ERROR, kTag, "Failed to attach the thread to the Java VM");
                return nullptr;
            }
            attachedHere_ = true;
            attachedTo_ = vm;
        } else if (status != JNI_OK) {
            __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to get the JNI environment (status %d)",
                                static_cast<int>(status));
            return nullptr;
        }
        env_ = env;
        vmOfEnv_ = vm;
        return env_;
    }

private:
    JNIEnv* env_ = nullptr;
    JavaVM* vmOfEnv_ = nullptr;
    JavaVM* attachedTo_ = nullptr;
    bool attachedHere_ = false;
};

thread_local ThreadEnvironment threadEnvironment;

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    javaVM.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return javaVM.load();
}

JNIEnv* JniHelper::getEnv() {
    return threadEnvironment.get();
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    if (className == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass found = env->FindClass(className);
    if (found == nullptr) {
        env->ExceptionClear();
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "No Java class %s", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (method == nullptr) {
        env->ExceptionClear();
        env->DeleteLocalRef(found);
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "No static method %s%s in %s", methodName, signature,
                            className);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) {
    if (text == nullptr) {
        return std::string();
    }
    JNIEnv* env = getEnv();
    return env != nullptr ? jstring2string(env, text) : std::string();
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return std::string();
    }
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (units == nullptr) {
        clearException(env, "reading a Java string");
        return std::string();
    }
    std::string utf8 = utf16ToUtf8(units, static_cast<std::size_t>(length));
    env->ReleaseStringChars(text, units);
    return utf8;
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    if (env == nullptr) {
        return nullptr;
    }
    const std::vector<std::uint16_t> units = utf8ToUtf16(utf8);
    static const jchar empty = 0;
    jstring made = env->NewString(units.empty() ? &empty : units.data(), static_cast<jsize>(units.size()));
    if (made == nullptr) {
        clearException(env, "making a Java string");
    }
    return made;
}

bool JniHelper::clearException(JNIEnv* env, const char* doing) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    LocalRef<jthrowable> thrown(env->ExceptionOccurred(), LocalRefDeleter(env));
    env->ExceptionClear();
    std::string description = "(no description)";
    jclass throwableClass = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwableClass != nullptr
                             ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;")
                             : nullptr;
    if (toString != nullptr && thrown != nullptr) {
        LocalRef<jstring> text(static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)),
                               LocalRefDeleter(env));
        if (!env->ExceptionCheck()) {
            description = jstring2string(env, text.get());
        }
    }
    // Describing the exception must not leave one of its own pending.
    env->ExceptionClear();
    if (throwableClass != nullptr) {
        env->DeleteLocalRef(throwableClass);
    }
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Java exception (%s): %s",
                        doing != nullptr ? doing : "calling Java", description.c_str());
    return true;
}

} // namespace engine
