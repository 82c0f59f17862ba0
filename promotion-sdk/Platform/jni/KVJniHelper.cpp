#include "KVJniHelper.h"

#include "KVConsole.h"

#include <textcodec/Utf8Utf16.h>

#include <mutex>

namespace kavuna {

// ---- state ----------------------------------------------------------------------------------

namespace {

// The application's class loader (a global reference) and its loadClass method.
struct ClassLoaderCache {
    std::mutex mutex;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};

ClassLoaderCache& classLoaderCache() {
    static auto* const cache = new ClassLoaderCache(); // never destroyed, see KVSdkLock.cpp
    return *cache;
}

// A local reference to the SDK class `className`, or null (no exception left pending).
jclass findSdkClass(JNIEnv* env, const char* className) {
    if (className == nullptr) {
        return nullptr;
    }
    ClassLoaderCache& cache = classLoaderCache();
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.loader != nullptr) {
            loader = env->NewLocalRef(cache.loader);
            loadClass = cache.loadClass;
        }
    }
    if (loader == nullptr) {
        Console::log("Classloader failed to find class of %s", className);
        return nullptr;
    }
    jstring name = JniHelper::newJavaString(env, className);
    jclass found = nullptr;
    if (name != nullptr) {
        found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
        env->DeleteLocalRef(name);
    }
    env->DeleteLocalRef(loader);
    if (JniHelper::clearPendingException(env, className) || found == nullptr) {
        Console::log("Classloader failed to find class of %s", className);
        if (found != nullptr) {
            env->DeleteLocalRef(found);
        }
        return nullptr;
    }
    return found;
}

} // namespace

// ---- VM and environments --------------------------------------------------------------------

JNIEnv* JniHelper::getEnv() {
    jnicore::EnvFailure failure = jnicore::EnvFailure::None;
    JNIEnv* env = jnicore::getEnv(&failure);
    if (const char* why = jnicore::describe(failure)) {
        Console::log("%s", why);
    }
    return env;
}

bool JniHelper::clearPendingException(JNIEnv* env, const char* where) {
    if (!jnicore::clearException(env)) {
        return false;
    }
    Console::log("Java exception cleared after %s", where != nullptr ? where : "a Java call");
    return true;
}

// ---- class loader and lookups ---------------------------------------------------------------

bool JniHelper::setClassLoaderFrom(jobject context) {
    if (context == nullptr) {
        return false;
    }
    JniMethodInfo_ getClassLoader;
    if (!getMethodInfo_DefaultClassLoader(getClassLoader, "android/content/Context", "getClassLoader",
                                          "()Ljava/lang/ClassLoader;")) {
        return false;
    }
    JNIEnv* env = getClassLoader.env;
    jobject loader = env->CallObjectMethod(context, getClassLoader.methodID);
    env->DeleteLocalRef(getClassLoader.classID);
    if (clearPendingException(env, "getClassLoader") || loader == nullptr) {
        if (loader != nullptr) {
            env->DeleteLocalRef(loader);
        }
        return false;
    }
    JniMethodInfo_ loadClass;
    if (!getMethodInfo_DefaultClassLoader(loadClass, "java/lang/ClassLoader", "loadClass",
                                          "(Ljava/lang/String;)Ljava/lang/Class;")) {
        env->DeleteLocalRef(loader);
        return false;
    }
    env->DeleteLocalRef(loadClass.classID);
    jobject global = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    if (global == nullptr) {
        return false;
    }
    ClassLoaderCache& cache = classLoaderCache();
    jobject previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        previous = cache.loader;
        cache.loader = global;
        cache.loadClass = loadClass.methodID;
    }
    if (previous != nullptr) {
        env->DeleteGlobalRef(previous);
    }
    return true;
}

void JniHelper::resetClassLoaderForTesting() {
    ClassLoaderCache& cache = classLoaderCache();
    jobject previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        previous = cache.loader;
        cache.loader = nullptr;
        cache.loadClass = nullptr;
    }
    JNIEnv* env = getEnv();
    if (previous != nullptr && env != nullptr) {
        env->DeleteGlobalRef(previous);
    }
}

namespace {

using jnicore::MethodKind;

// The shared steps of both lookups: environment, class, method id, and `info` filled.
bool lookUpMethod(JniMethodInfo_& info, const char* className, const char* methodName, const char* signature,
                  MethodKind kind) {
    if (className == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = JniHelper::getEnv();
    if (env == nullptr) {
        Console::log("Failed to get JNIEnv");
        return false;
    }
    jclass found =
        kind == MethodKind::Static ? findSdkClass(env, className) : jnicore::findClass(env, className);
    if (found == nullptr) {
        Console::log("Failed to find class %s", className);
        return false;
    }
    jmethodID method = jnicore::findMethod(env, found, methodName, signature, kind);
    if (method == nullptr) {
        Console::log(kind == MethodKind::Static ? "Failed to find static method id of %s"
                                                : "Failed to find method id of %s",
                     methodName);
        env->DeleteLocalRef(found);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

} // namespace

bool JniHelper::getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                    const char* signature) {
    return lookUpMethod(info, className, methodName, signature, MethodKind::Static);
}

bool JniHelper::getMethodInfo_DefaultClassLoader(JniMethodInfo_& info, const char* className,
                                                 const char* methodName, const char* signature) {
    return lookUpMethod(info, className, methodName, signature, MethodKind::Instance);
}

// ---- strings --------------------------------------------------------------------------------

std::string JniHelper::jstring2string(jstring javaString) {
    if (javaString == nullptr) {
        return "";
    }
    JNIEnv* env = getEnv();
    std::u16string units;
    if (!jnicore::readUnits(env, javaString, units)) {
        clearPendingException(env, "GetStringChars");
        return "";
    }
    std::string text;
    if (!convertUTF16ToUTF8String(units, text)) {
        return "";
    }
    return text;
}

jstring JniHelper::newJavaString(JNIEnv* env, const std::string& text) {
    jstring made = jnicore::newString(env, text);
    if (clearPendingException(env, "NewString")) {
        return nullptr;
    }
    return made;
}

bool convertUTF16ToUTF8String(const std::u16string& in, std::string& out) {
    if (in.empty()) {
        return true;
    }
    std::u16string swapped;
    const std::u16string* source = &in;
    if (in.front() == 0xFFFE) {
        swapped = in;
        for (char16_t& unit : swapped) {
            unit = static_cast<char16_t>(((unit & 0xFF) << 8) | (unit >> 8));
        }
        source = &swapped;
    }
    const std::u16string& units = *source;
    std::size_t i = units.front() == 0xFEFF ? 1 : 0;
    out.reserve(in.size() * 4 + 1);
    for (; i < units.size(); ++i) {
        const char16_t unit = units[i];
        char32_t cp = unit;
        if (textcodec::isHighSurrogate(unit)) {
            if (i + 1 >= units.size() || !textcodec::isLowSurrogate(units[i + 1])) {
                out.clear();
                return false;
            }
            cp = textcodec::combineSurrogates(unit, units[i + 1]);
            ++i;
        } else if (textcodec::isLowSurrogate(unit)) {
            out.clear();
            return false;
        }
        textcodec::appendUtf8(out, cp);
    }
    return true;
}

std::u16string convertUTF8ToUTF16String(const std::string& in) {
    return textcodec::utf8ToUtf16<std::u16string>(in);
}

} // namespace kavuna
