/*
 * Keeps key-value settings in memory and saves them as one property list file in the writable
 * folder. The constructor loads the file once; getters and setters then touch only the map, and
 * changes reach the disk when flush() is called. Map access is guarded by mutex_, while
 * flushMutex_ covers the whole save and is taken first.
 */
#include "engine/services/UserDefault.h"

#include "ServiceSlot.h"
#include "engine/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/PropertyList.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kFileName = "UserDefault.xml";

std::string systemError() {
    return std::strerror(errno);
}

// mkdir -p for the folder of the store.
bool createFolders(const std::string& folder) {
    // The search starts at 1 to skip the root slash. "/a/b/" creates "/a" and then "/a/b"; text
    // after the last slash is not created, so the folder must end in a slash.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        std::string prefix = folder.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

// Writes all bytes to a new file, syncs it and closes it; false (errno set) on any failure.
bool writeAndSync(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    // A write may take fewer bytes than asked for, so the loop goes on from where it stopped. An
    // interrupted call is retried without moving on, and a result of 0 counts as failure so that
    // the loop cannot spin.
    for (size_t written = 0; ok && written < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        written += ok ? static_cast<size_t>(n) : 0;
    }
    // The data has to be on disk before the caller renames the file over the old store; otherwise
    // a power loss could leave an incomplete file under the final name.
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        // close() may overwrite errno, which the caller still needs for its log message.
        int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        return false;
    }
    return ::close(fd) == 0;
}

} // namespace

ServiceSlot<UserDefault>& userDefaultSlot() {
    static ServiceSlot<UserDefault> slot;
    return slot;
}

UserDefault* UserDefault::getInstance() {
    return userDefaultSlot().get();
}

// The path is fixed here, so a later change of the writable path does not move an existing store.
UserDefault::UserDefault() : filePath_(FileUtils::getInstance()->getWritablePath() + kFileName) {
    load();
}

// A file that cannot be opened, as on a first run, leaves the store empty without a log line.
// Unreadable or malformed content is logged and also gives an empty store.
void UserDefault::load() {
    std::ifstream in(filePath_, std::ios::binary);
    if (!in) {
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Value root;
    std::string error;
    if (in.bad()) {
        log("UserDefault: cannot read \"" + filePath_ + "\"; starting with an empty store");
    } else if (!parsePropertyList(text, root, &error)) {
        log("UserDefault: \"" + filePath_ + "\" is corrupt (" + error + "); starting with an empty store");
    } else if (root.getType() != Value::Type::Map) {
        log("UserDefault: \"" + filePath_ + "\" holds no dictionary; starting with an empty store");
    } else {
        values_ = std::move(root.asValueMap());
    }
}

// Returns a copy, so the getters can convert the value after the lock is released while another
// thread changes the map.
std::optional<Value> UserDefault::lookup(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<Value>(it->second);
}

void UserDefault::store(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = std::move(value);
}

// The default is used only when the key is absent. A stored value of another type is converted
// instead: the string "abc" read as an integer gives 0, not the default. The other getters work
// the same way.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::optional<Value> value = lookup(key);
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::optional<Value> value = lookup(key);
    return value ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    std::optional<Value> value = lookup(key);
    return value ? value->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::optional<Value> value = lookup(key);
    return value ? value->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::optional<Value> value = lookup(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, Value(value));
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, Value(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, Value(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, Value(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    values_.erase(key);
}

ValueMap UserDefault::getContents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_;
}

// Saves a snapshot by writing a temporary file and renaming it over the store. If a step before
// the rename fails, the previous file is left as it was and false is returned.
bool UserDefault::flush() {
    // One flush at a time: two writers must not share the temporary file.
    std::lock_guard<std::mutex> flushLock(flushMutex_);
    std::string document;
    {
        // The map is locked only while it is turned into text, so getters and setters do not wait
        // for the disk.
        std::lock_guard<std::mutex> lock(mutex_);
        document = writePropertyList(Value(values_));
    }
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the folder is empty and no
    // folders are created.
    std::string folder = filePath_.substr(0, filePath_.rfind('/') + 1);
    std::string tempPath = filePath_ + ".tmp";
    if (!folder.empty() && !createFolders(folder)) {
        log("UserDefault: cannot create \"" + folder + "\": " + systemError());
        return false;
    }
    if (!writeAndSync(tempPath, document)) {
        log("UserDefault: cannot write \"" + tempPath + "\": " + systemError());
        ::unlink(tempPath.c_str());
        return false;
    }
    // The temporary file lies in the same folder, hence normally on the same file system, where
    // rename replaces the target in one step and readers see either the old or the new document.
    if (std::rename(tempPath.c_str(), filePath_.c_str()) != 0) {
        log("UserDefault: cannot replace \"" + filePath_ + "\": " + systemError());
        ::unlink(tempPath.c_str());
        return false;
    }
    return true;
}

} // namespace engine
