/*
 * Finds files through an ordered list of search paths and reads them as bytes, text or property
 * lists. Relative search paths hang below the resource root, and folder paths are stored with a
 * trailing slash so that names can simply be appended. The readers all go through
 * fullPathForFilename, which logs a missing file, and answer failures with an empty result. The
 * mutex guards the paths, not the file reads.
 */
#include "engine/services/FileUtils.h"

#include "ServiceSlot.h"
#include "engine/Log.h"
#include "engine/services/PropertyList.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace engine {
namespace {

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty: a slash would turn "the resource root itself" into the file
    // system root.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. With only HOME=/home/u set, the folder lies below
    // /home/u/.local/share/; with neither, the current directory is used.
    if (dataHome && *dataHome) {
        return withTrailingSlash(dataHome) + "cookinggame/";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return withTrailingSlash(home) + ".local/share/cookinggame/";
    }
    return "./";
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    // Directories and devices are ruled out here, so a folder that shares a file's name does not
    // end the search.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads a whole file into any byte container; false when it cannot be opened or read.
template <typename Container> bool readWholeFile(const std::string& path, Container& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal and does not set the bad bit; only a real read error
    // does.
    return !in.bad();
}

} // namespace

ServiceSlot<FileUtils>& fileUtilsSlot() {
    static ServiceSlot<FileUtils> slot;
    return slot;
}

FileUtils* FileUtils::getInstance() {
    return fileUtilsSlot().get();
}

// The single empty search path stands for the resource root, so files there are found before any
// path is added.
FileUtils::FileUtils() : searchPaths_{""}, writablePath_(defaultWritablePath()) {}

void FileUtils::setResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = withTrailingSlash(path);
}

std::string FileUtils::getResourceRootPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& path : paths) {
        std::string normalised = withTrailingSlash(path);
        // Comparing after the slash is added makes "ui" and "ui/" one entry; the first occurrence
        // keeps its place in the order.
        if (std::find(searchPaths_.begin(), searchPaths_.end(), normalised) == searchPaths_.end()) {
            searchPaths_.push_back(normalised);
        }
    }
}

void FileUtils::addSearchPath(const std::string& path, SearchPathPosition position) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string normalised = withTrailingSlash(path);
    // A path already listed keeps its position, even when the caller asks for the front.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), normalised) != searchPaths_.end()) {
        return;
    }
    if (position == SearchPathPosition::Front) {
        searchPaths_.insert(searchPaths_.begin(), normalised);
    } else {
        searchPaths_.push_back(normalised);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::findFile(const std::string& filename) const {
    if (filename.empty()) {
        return "";
    }
    // Absolute names bypass the search paths and need no lock.
    if (isAbsolutePath(filename)) {
        return isRegularFile(filename) ? filename : "";
    }
    // Held for the whole search so that the list and root cannot change midway. The mutex is not
    // recursive, so the locking getters must not be called from here.
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& searchPath : searchPaths_) {
        // With root "/res/", search path "ui/" and name "a.png" the candidate is "/res/ui/a.png".
        // The first existing candidate wins, so the order of the paths sets the priority.
        std::string folder = isAbsolutePath(searchPath) ? searchPath : resourceRoot_ + searchPath;
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::string found = findFile(filename);
    if (found.empty()) {
        log("FileUtils: file not found: \"" + filename + "\"");
    }
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    // Goes to findFile directly, so asking about a missing file writes nothing to the log.
    return !findFile(filename).empty();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    std::string path = fullPathForFilename(filename);
    if (!path.empty() && !readWholeFile(path, data)) {
        log("FileUtils: cannot read \"" + path + "\"");
        // Drops a partly read file, so callers get the whole content or nothing. An empty result
        // can also mean an empty file.
        data.clear();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    std::string path = fullPathForFilename(filename);
    if (!path.empty() && !readWholeFile(path, text)) {
        log("FileUtils: cannot read \"" + path + "\"");
        text.clear();
    }
    return text;
}

Value FileUtils::readPropertyList(const std::string& filename, Value::Type rootType) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        return Value();
    }
    std::string text;
    if (!readWholeFile(path, text)) {
        log("FileUtils: cannot read \"" + path + "\"");
        return Value();
    }
    Value root;
    std::string error;
    if (!parsePropertyList(text, root, &error)) {
        log("FileUtils: malformed property list \"" + path + "\": " + error);
        return Value();
    }
    // The root kind is checked here so that the map and vector getters need no check of their own
    // for a file that parsed.
    if (root.getType() != rootType) {
        log("FileUtils: property list \"" + path + "\" has a root of the wrong kind");
        return Value();
    }
    return root;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    Value root = readPropertyList(filename, Value::Type::Map);
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    Value root = readPropertyList(filename, Value::Type::Vector);
    return std::move(root.asValueVector());
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withTrailingSlash(path);
}

} // namespace engine
