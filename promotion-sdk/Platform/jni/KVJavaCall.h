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
    // A Java String[] of the texts, in order (an empty text gives "", never null); released with
    // the call.
    [[nodiscard]] jobjectArray stringArray(const std::vector<std::string>& texts);
    // A Java int[] of the numbers; released with the call.
    [[nodiscard]] jintArray intArray(const std::vector<int>& numbers);

    template <typename... Args> void callVoid(Args... args) {
        if (ready()) {
            const Arguments<sizeof...(Args)> values{{jnicore::value(args)...}};
            jnicore::callStatic<void>(info_, values.data);
            succeeded();
        }
    }

    template <typename... Args> bool callBoolean(bool fallback, Args... args) {
        return call(fallback, args...);
    }
    template <typename... Args> int callInt(int fallback, Args... args) { return call(fallback, args...); }
    template <typename... Args> float callFloat(float fallback, Args... args) {
        return call(fallback, args...);
    }
    template <typename... Args> double callDouble(double fallback, Args... args) {
        return call(fallback, args...);
    }

    // A returned Java string as UTF-8; a null answer gives "", a failed call `fallback`.
    template <typename... Args> std::string callString(const std::string& fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{jnicore::value(args)...}};
        return answeredString(jnicore::callStatic<jobject>(info_, values.data), fallback);
    }

private:
    // jvalue arrays of any length, zero included.
    template <std::size_t N> struct Arguments { jvalue data[N > 0 ? N : 1]; };

    // Calls with the JNI call function of the answer's type; `fallback` when anything failed.
    template <typename Answer, typename... Args> Answer call(Answer fallback, Args... args) {
        if (!ready()) {
            return fallback;
        }
        const Arguments<sizeof...(Args)> values{{jnicore::value(args)...}};
        const Answer answer = jnicore::callStatic<Answer>(info_, values.data);
        return succeeded() ? answer : fallback;
    }

    // The method, or an empty info when it is missing.
    static JniMethodInfo_ lookUp(const char* className, const char* methodName, const char* signature);

    // The method was found and every argument could be made.
    [[nodiscard]] bool ready() const { return isFound() && !argumentFailed_; }
    // Clears an exception the call raised; true when the call succeeded.
    bool succeeded();
    std::string answeredString(jobject answer, const std::string& fallback);

    const char* methodName_;
    JniMethodInfo_ info_;
    jnicore::LocalRefs locals_;
    bool argumentFailed_ = false;
};

} // namespace kavuna
