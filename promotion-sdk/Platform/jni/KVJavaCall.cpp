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
