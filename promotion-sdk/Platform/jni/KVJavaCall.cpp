#include "KVJavaCall.h"

namespace kavuna {

JavaStaticCall::JavaStaticCall(const char* className, const char* methodName, const char* signature)
    : methodName_(methodName), info_(lookUp(className, methodName, signature)), locals_(info_.env) {}

JavaStaticCall::~JavaStaticCall() {
    if (info_.env != nullptr) {
        info_.env->DeleteLocalRef(info_.classID);
    }
}

JniMethodInfo_ JavaStaticCall::lookUp(const char* className, const char* methodName, const char* signature) {
    JniMethodInfo_ info;
    if (!JniHelper::getStaticMethodInfo(info, className, methodName, signature)) {
        return JniMethodInfo_{};
    }
    return info;
}

jstring JavaStaticCall::string(const std::string& text) {
    if (!isFound()) {
        return nullptr;
    }
    jstring made = JniHelper::newJavaString(info_.env, text);
    if (made == nullptr) {
        argumentFailed_ = true;
        return nullptr;
    }
    return locals_.add(made);
}

jobjectArray JavaStaticCall::stringArray(const std::vector<std::string>& texts) {
    if (!isFound()) {
        return nullptr;
    }
    JNIEnv* env = info_.env;
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) {
        JniHelper::clearPendingException(env, methodName_);
        argumentFailed_ = true;
        return nullptr;
    }
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (array == nullptr) {
        JniHelper::clearPendingException(env, methodName_);
        argumentFailed_ = true;
        return nullptr;
    }
    locals_.add(array);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        jstring element = JniHelper::newJavaString(env, texts[i]);
        if (element == nullptr) {
            argumentFailed_ = true;
            return nullptr;
        }
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        env->DeleteLocalRef(element);
    }
    return array;
}

jintArray JavaStaticCall::intArray(const std::vector<int>& numbers) {
    if (!isFound()) {
        return nullptr;
    }
    JNIEnv* env = info_.env;
    jintArray array = env->NewIntArray(static_cast<jsize>(numbers.size()));
    if (array == nullptr) {
        JniHelper::clearPendingException(env, methodName_);
        argumentFailed_ = true;
        return nullptr;
    }
    locals_.add(array);
    const std::vector<jint> values(numbers.begin(), numbers.end());
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    return array;
}

bool JavaStaticCall::succeeded() {
    return !JniHelper::clearPendingException(info_.env, methodName_);
}

std::string JavaStaticCall::answeredString(jobject answer, const std::string& fallback) {
    if (!succeeded()) {
        if (answer != nullptr) {
            info_.env->DeleteLocalRef(answer);
        }
        return fallback;
    }
    if (answer == nullptr) {
        return "";
    }
    std::string text = JniHelper::jstring2string(static_cast<jstring>(answer));
    info_.env->DeleteLocalRef(answer);
    return text;
}

} // namespace kavuna
