/*
 * Keeps the process's Java VM and gives each thread its JNI environment, attaching the thread on
 * first use if needed. setJavaVM has to come before getEnv, which otherwise reports NoVM. The
 * lookup and string functions take the environment explicitly and report failure by null or false.
 * Text crosses between Java and C++ as UTF-16 units, and clearException uses readUnits to fetch an
 * exception's description.
 */
#include "jnicore/JniCore.h"

#include "textcodec/Utf8Utf16.h"

#include <atomic>

namespace jnicore {
namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// The calling thread's environment; detaches the thread when it ends if it was attached here.
class ThreadEnvironment {
public:
    ThreadEnvironment() = default;
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;
    ~ThreadEnvironment() {
        // Only a thread attached by get is detached. One that Java or other code attached is left
        // alone, since its owner still relies on the attachment.
        if (attachedTo_ != nullptr) {
            attachedTo_->DetachCurrentThread();
        }
    }

    JNIEnv* get(EnvFailure& failure) {
        failure = EnvFailure::None;
        JavaVM* vm = javaVM.load();
        // The cached environment holds only for the VM it came from. After setJavaVM changes or
        // clears the VM, the comparison fails and the lookup runs again.
        if (env_ != nullptr && vm == vmOfEnv_) {
            return env_;
        }
        if (vm == nullptr) {
            failure = EnvFailure::NoVM;
            return nullptr;
        }
        JNIEnv* env = nullptr;
        const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        // The thread is unknown to the VM, as a plain native thread is, so it has to be attached
        // before it can make JNI calls.
        if (status == JNI_EDETACHED) {
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
                failure = EnvFailure::AttachFailed;
                return nullptr;
            }
            attachedTo_ = vm;
        } else if (status != JNI_OK) {
            failure = EnvFailure::GetEnvFailed;
            return nullptr;
        }
        env_ = env;
        vmOfEnv_ = vm;
        return env_;
    }

private:
    JNIEnv* env_ = nullptr;
    JavaVM* vmOfEnv_ = nullptr;
    JavaVM* attachedTo_ = nullptr; // the VM this thread was attached to here, if any
};

// One per thread, because a JNIEnv may be used only on its own thread; its destructor runs as the
// thread ends.
thread_local ThreadEnvironment threadEnvironment;

} // namespace

void setJavaVM(JavaVM* vm) {
    javaVM.store(vm);
}

JavaVM* getJavaVM() {
    return javaVM.load();
}

JNIEnv* getEnv(EnvFailure* failure) {
    EnvFailure why = EnvFailure::None;
    JNIEnv* env = threadEnvironment.get(why);
    if (failure != nullptr) {
        *failure = why;
    }
    return env;
}

const char* describe(EnvFailure failure) {
    switch (failure) {
    case EnvFailure::AttachFailed:
        return "Failed to attach the thread to the Java VM";
    case EnvFailure::GetEnvFailed:
        return "Failed to get the JNI environment";
    // A missing VM gets no text, just like success, so a null result does not prove that an
    // environment was found.
    case EnvFailure::None:
    case EnvFailure::NoVM:
        break;
    }
    return nullptr;
}

// The class returned is a local reference that the caller has to delete; a failed lookup returns
// null with no exception pending.
jclass findClass(JNIEnv* env, const char* className) {
    if (env == nullptr || className == nullptr) {
        return nullptr;
    }
    jclass found = env->FindClass(className);
    if (found == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        if (found != nullptr) {
            env->DeleteLocalRef(found);
        }
        return nullptr;
    }
    return found;
}

jmethodID findMethod(JNIEnv* env, jclass cls, const char* name, const char* signature, MethodKind kind) {
    if (env == nullptr || cls == nullptr || name == nullptr || signature == nullptr) {
        return nullptr;
    }
    jmethodID method = kind == MethodKind::Static ? env->GetStaticMethodID(cls, name, signature)
                                                  : env->GetMethodID(cls, name, signature);
    if (method == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return method;
}

bool clearException(JNIEnv* env, std::string* description) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the description is fetched, because FindClass and the calls after it may not
    // run with an exception pending. The local reference in thrown keeps the object reachable.
    env->ExceptionClear();
    if (description != nullptr) {
        *description = "(no description)";
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString = throwableClass != nullptr
                                 ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;")
                                 : nullptr;
        if (toString != nullptr && thrown != nullptr) {
            // toString may itself throw or return null; the description then stays "(no
            // description)".
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            std::u16string units;
            if (!env->ExceptionCheck() && readUnits(env, text, units)) {
                *description = textcodec::utf16ToUtf8(units.data(), units.size());
            }
            if (text != nullptr) {
                env->DeleteLocalRef(text);
            }
        }
        // Describing the exception must not leave one of its own pending.
        env->ExceptionClear();
        if (throwableClass != nullptr) {
            env->DeleteLocalRef(throwableClass);
        }
    }
    if (thrown != nullptr) {
        env->DeleteLocalRef(thrown);
    }
    return true;
}

bool readUnits(JNIEnv* env, jstring text, std::u16string& units) {
    units.clear();
    if (env == nullptr || text == nullptr) {
        return false;
    }
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (chars == nullptr) {
        return false;
    }
    // The length is passed along because the characters from GetStringChars need not end in NUL.
    // The copy is made before they are released.
    units.assign(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
    env->ReleaseStringChars(text, chars);
    return true;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    if (env == nullptr) {
        return nullptr;
    }
    // Going through UTF-16 keeps NUL characters and turns a four-byte character into a surrogate
    // pair, neither of which NewStringUTF accepts in standard UTF-8.
    const std::u16string units = textcodec::utf8ToUtf16<std::u16string>(utf8);
    static const jchar empty = 0;
    return env->NewString(units.empty() ? &empty : reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

} // namespace jnicore
