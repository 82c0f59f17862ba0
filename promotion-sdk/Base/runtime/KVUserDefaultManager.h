#pragma once

#include <string>

// The SDK's persistent key-value store. It keeps nothing itself: the platform layer defines it,
// and on Android every read and write is one call of a static method of the Java class
// com/tamble/veskogameshow/KVUserDefault, which owns the storage. A missing class, method or
// environment makes a getter answer the default passed in and a setter drop the value.

namespace kavuna {

class UserDefaultManager {
public:
    constexpr UserDefaultManager() = default;
    virtual ~UserDefaultManager() = default;
    UserDefaultManager(const UserDefaultManager&) = delete;
    UserDefaultManager& operator=(const UserDefaultManager&) = delete;

    // The one, statically built instance; never null.
    [[nodiscard]] static UserDefaultManager* getInstance();

    [[nodiscard]] virtual bool getBoolForKey(const char* key, bool defaultValue);
    [[nodiscard]] virtual int getIntegerForKey(const char* key, int defaultValue);
    [[nodiscard]] virtual float getFloatForKey(const char* key, float defaultValue);
    [[nodiscard]] virtual double getDoubleForKey(const char* key, double defaultValue);
    // Java's answer as UTF-8; a null answer gives "".
    [[nodiscard]] virtual std::string getStringForKey(const char* key, const std::string& defaultValue);
    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);
    // Does nothing: Java stores each value when it is set.
    virtual void flush() {}
};

} // namespace kavuna
