/*
 * Reads and writes key-value settings through static methods of a Java class, with one getter and
 * one setter for each value type. Each call builds its own JavaStaticCall from method name and
 * signature, and no value is cached on this side, so a read goes to Java every time.
 */
#include "KVUserDefaultManager.h"

#include "KVJavaCall.h"

namespace kavuna {

namespace {

constexpr const char* kUserDefaultClass = "com/tamble/veskogameshow/KVUserDefault";

UserDefaultManager gUserDefault;

// The key as given; a null key is passed to Java as "".
std::string keyText(const char* key) {
    // Building a std::string from a null pointer is undefined behaviour, so null has to be caught
    // before the conversion.
    return key != nullptr ? std::string(key) : std::string();
}

} // namespace

UserDefaultManager* UserDefaultManager::getInstance() {
    return &gUserDefault;
}

bool UserDefaultManager::getBoolForKey(const char* key, bool defaultValue) {
    JavaStaticCall call(kUserDefaultClass, "getBoolForKey", "(Ljava/lang/String;Z)Z");
    // The default is passed twice: first as callBoolean's own parameter, then after the key as the
    // Z argument that Java receives. The other getters follow the same pattern.
    return call.callBoolean(defaultValue, call.string(keyText(key)), defaultValue);
}

int UserDefaultManager::getIntegerForKey(const char* key, int defaultValue) {
    JavaStaticCall call(kUserDefaultClass, "getIntegerForKey", "(Ljava/lang/String;I)I");
    // For key "n" and default 5, Java receives "n" and 5, in the order of the signature's String
    // and I.
    return call.callInt(defaultValue, call.string(keyText(key)), defaultValue);
}

float UserDefaultManager::getFloatForKey(const char* key, float defaultValue) {
    JavaStaticCall call(kUserDefaultClass, "getFloatForKey", "(Ljava/lang/String;F)F");
    return call.callFloat(defaultValue, call.string(keyText(key)), defaultValue);
}

double UserDefaultManager::getDoubleForKey(const char* key, double defaultValue) {
    JavaStaticCall call(kUserDefaultClass, "getDoubleForKey", "(Ljava/lang/String;D)D");
    // The letter D must stay paired with callDouble and a double argument, as F is with callFloat;
    // JNI reads arguments by the signature.
    return call.callDouble(defaultValue, call.string(keyText(key)), defaultValue);
}

std::string UserDefaultManager::getStringForKey(const char* key, const std::string& defaultValue) {
    JavaStaticCall call(kUserDefaultClass, "getStringForKey",
                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    // Only the second default is wrapped by call.string, because that one is a Java argument; the
    // first stays a C++ string like the result.
    return call.callString(defaultValue, call.string(keyText(key)), call.string(defaultValue));
}

void UserDefaultManager::setBoolForKey(const char* key, bool value) {
    JavaStaticCall call(kUserDefaultClass, "setBoolForKey", "(Ljava/lang/String;Z)V");
    // The setters return nothing, so a caller learns of no outcome from them.
    call.callVoid(call.string(keyText(key)), value);
}

void UserDefaultManager::setIntegerForKey(const char* key, int value) {
    JavaStaticCall call(kUserDefaultClass, "setIntegerForKey", "(Ljava/lang/String;I)V");
    call.callVoid(call.string(keyText(key)), value);
}

void UserDefaultManager::setFloatForKey(const char* key, float value) {
    JavaStaticCall call(kUserDefaultClass, "setFloatForKey", "(Ljava/lang/String;F)V");
    call.callVoid(call.string(keyText(key)), value);
}

void UserDefaultManager::setDoubleForKey(const char* key, double value) {
    JavaStaticCall call(kUserDefaultClass, "setDoubleForKey", "(Ljava/lang/String;D)V");
    call.callVoid(call.string(keyText(key)), value);
}

void UserDefaultManager::setStringForKey(const char* key, const std::string& value) {
    JavaStaticCall call(kUserDefaultClass, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.string(keyText(key)), call.string(value));
}

} // namespace kavuna
