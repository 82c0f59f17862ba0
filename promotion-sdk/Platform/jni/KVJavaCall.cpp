#include "KVJavaCall.h"

namespace kavuna {

JavaStaticCall::JavaStaticCall(const char* className, const char* methodName, const char* signature)
    : methodName_(methodName) {
    if (!JniHelper::getStaticMethodInfo(info_, className, methodName, signature)) {
        info_ = JniMethodInfo_{};
    }
}

JavaStaticCall::~JavaStaticCall() {
    if (info_.env == nullptr) {
        return;
    }
    for (jobject local : locals_) {
        info_.env->DeleteLocalRef(local);
    }
    info_.env->DeleteLocalRef(info_.classID);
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
    locals_.push_back(made);
    return made;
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
