/*
 * Adds logging and std::string conversion to the jnicore functions, so that engine code gets a
 * plain failure value and a log line instead of a pending Java exception. Each call that needs an
 * environment either receives it or takes it from getEnv. Conversions go through UTF-16, and their
 * failures end in clearException.
 */
#include "engine/android/JniHelper.h"

#include <android/log.h>

#include "textcodec/Utf8Utf16.h"

namespace engine {
namespace {

constexpr const char* kTag = "JniHelper";

} // namespace

JNIEnv* JniHelper::getEnv() {
    jnicore::EnvFailure failure = jnicore::EnvFailure::None;
    JNIEnv* env = jnicore::getEnv(&failure);
    // describe returns null for success and for a missing VM, so a missing VM yields a null
    // environment without a log line.
    if (const char* why = jnicore::describe(failure)) {
        __android_log_write(ANDROID_LOG_ERROR, kTag, why);
    }
    return env;
}

// Fills info only when both class and method are found; on failure it stays untouched.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    if (className == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass found = jnicore::findClass(env, className);
    if (found == nullptr) {
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "No Java class %s", className);
        return false;
    }
    jmethodID method = jnicore::findMethod(env, found, methodName, signature, jnicore::MethodKind::Static);
    if (method == nullptr) {
        env->DeleteLocalRef(found);
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "No static method %s%s in %s", methodName, signature,
                            className);
        return false;
    }
    info.env = env;
    // This local reference passes to the caller, who has to delete it when done with the method.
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
    std::u16string units;
    if (!jnicore::readUnits(env, text, units)) {
        // A null text also ends here, but with no exception pending, so nothing is logged.
        clearException(env, "reading a Java string");
        return std::string();
    }
    return textcodec::utf16ToUtf8(units.data(), units.size());
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    jstring made = jnicore::newString(env, utf8);
    if (made == nullptr) {
        clearException(env, "making a Java string");
    }
    return made;
}

bool JniHelper::clearException(JNIEnv* env, const char* doing) {
    std::string description;
    // Returns true only if an exception was pending, so callers can use it as the test for a
    // failed Java call.
    if (!jnicore::clearException(env, &description)) {
        return false;
    }
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Java exception (%s): %s",
                        doing != nullptr ? doing : "calling Java", description.c_str());
    return true;
}

} // namespace engine
