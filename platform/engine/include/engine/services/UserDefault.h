#pragma once
// The game's persistent key-value store: bool, int, float, double and text values under string
// keys, kept in memory and written to a file by flush(). One process-wide instance; every
// operation may be called from any thread.
//
// File: <writable path at first use>/UserDefault.xml, a property list
// (engine/services/PropertyList.h) whose root <dict> maps each key to <true/> / <false/>,
// <integer>, <real> (floats and doubles) or <string>. flush() writes the whole store to
// "UserDefault.xml.tmp" in the same folder, syncs it and renames it over the file, so a crash
// leaves either the old file or the new one, never half of one.
#include "engine/services/Value.h"

#include <mutex>
#include <optional>
#include <string>

namespace engine {

template <typename T> class ServiceSlot;

class UserDefault {
public:
    // The instance; the first call reads the file. A missing file gives an empty store; an
    // unreadable or malformed one gives an empty store and a log line (and is replaced by the
    // next flush).
    static UserDefault* getInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // Reads give the default when the key is absent; a value stored as another kind is
    // converted (Value's rules: an int read of a stored float truncates, and so on).
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    [[nodiscard]] double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    [[nodiscard]] std::string getStringForKey(const std::string& key,
                                              const std::string& defaultValue = "") const;

    // Writes change the store in memory; flush() makes them survive a restart.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes the store atomically (see above), creating the folder when needed. On failure logs a
    // line, leaves the previous file as it was and returns false.
    bool flush();

    // The full path of the store's file.
    [[nodiscard]] std::string getFilePath() const { return filePath_; }
    // A copy of everything stored.
    [[nodiscard]] ValueMap getContents() const;

private:
    friend class ServiceSlot<UserDefault>;
    UserDefault();

    void load();
    [[nodiscard]] std::optional<Value> lookup(const std::string& key) const;
    void store(const std::string& key, Value value);

    mutable std::mutex mutex_;
    std::mutex flushMutex_;
    const std::string filePath_;
    ValueMap values_;
};

} // namespace engine
