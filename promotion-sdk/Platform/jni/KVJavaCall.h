#pragma once

#include "KVJniHelper.h"

#include <string>
#include <vector>

// One call of a static Java method of an SDK class, following the SDK's one pattern: look the
// method up; when it is missing answer the caller's default; make the Java strings of the
// arguments; call; when the call raised a Java exception, log and clear it and answer the
// default; release every local reference made for the call. Use on one thread, for one call.

namespace kavuna {

class JavaStaticCall {
public:
    JavaStaticCall(const char* className, const char* methodName, const char* signature);
    ~JavaStaticCall();
    JavaStaticCall(const JavaStaticCall&) = delete;
    JavaStaticCall& operator=(const JavaStaticCall&) = delete;

    // Whether the method was found.
    [[nodiscard]] bool isFound() const { return info_.env != nullptr; }

    // A Java string argument made from UTF-8 text; released with the call.
    [[nodiscard]] jstring string(const std::string& text);

    template <typename... Args> void callVoid(Args... args) {
        if (ready()) {
            const Arguments<sizeof...(Args)> values{{toValue(args)...}};
            info_.env->CallStaticVoidMethodA(info_.classID, info_.methodID, values.data);
            succeeded();
        }
    }

    template <typename... Args> bool callBoolean(bool fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{toValue(args)...}};
        const jboolean answer =
            info_.env->CallStaticBooleanMethodA(info_.classID, info_.methodID, values.data);
        return succeeded() ? answer == JNI_TRUE : fallback;
    }

    template <typename... Args> int callInt(int fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{toValue(args)...}};
        const jint answer = info_.env->CallStaticIntMethodA(info_.classID, info_.methodID, values.data);
        return succeeded() ? static_cast<int>(answer) : fallback;
    }

    template <typename... Args> float callFloat(float fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{toValue(args)...}};
        const jfloat answer = info_.env->CallStaticFloatMethodA(info_.classID, info_.methodID, values.data);
        return succeeded() ? static_cast<float>(answer) : fallback;
    }

    template <typename... Args> double callDouble(double fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{toValue(args)...}};
        const jdouble answer = info_.env->CallStaticDoubleMethodA(info_.classID, info_.methodID, values.data);
        return succeeded() ? static_cast<double>(answer) : fallback;
    }

    // A returned Java string as UTF-8; a null answer gives "", a failed call `fallback`.
    template <typename... Args> std::string callString(const std::string& fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{toValue(args)...}};
        jobject answer = info_.env->CallStaticObjectMethodA(info_.classID, info_.methodID, values.data);
        return answeredString(answer, fallback);
    }

private:
    // jvalue arrays of any length, zero included.
    template <std::size_t N> struct Arguments { jvalue data[N > 0 ? N : 1]; };

    static jvalue toValue(jstring value) {
        jvalue v;
        v.l = value;
        return v;
    }
    static jvalue toValue(bool value) {
        jvalue v;
        v.z = value ? JNI_TRUE : JNI_FALSE;
        return v;
    }
    static jvalue toValue(int value) {
        jvalue v;
        v.i = value;
        return v;
    }
    static jvalue toValue(float value) {
        jvalue v;
        v.f = value;
        return v;
    }
    static jvalue toValue(double value) {
        jvalue v;
        v.d = value;
        return v;
    }

    // The method was found and every argument could be made.
    [[nodiscard]] bool ready() const { return isFound() && !argumentFailed_; }
    // Clears an exception the call raised; true when the call succeeded.
    bool succeeded();
    std::string answeredString(jobject answer, const std::string& fallback);

    const char* methodName_;
    JniMethodInfo_ info_;
    std::vector<jobject> locals_;
    bool argumentFailed_ = false;
};

} // namespace kavuna
