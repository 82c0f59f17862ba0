#pragma once
// Finds and reads the game's packaged files and knows the writable folder. Packaged files are
// looked up by relative name in the search paths, in order; each search path is a folder under
// the resource root (or an absolute folder). One process-wide instance; every operation may be
// called from any thread (the Java host sets the writable path from its own thread).
#include "engine/services/Value.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

template <typename T> class ServiceSlot;

enum class SearchPathPosition { Back, Front };

class FileUtils {
public:
    // The instance, created on first use with: resource root "" (the current directory), one
    // search path "" (the resource root itself), the writable path
    // "$XDG_DATA_HOME/cookinggame/" (or "$HOME/.local/share/cookinggame/", or "./" without HOME).
    static FileUtils* getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The folder relative search paths hang from; stored with a trailing '/' unless empty.
    void setResourceRootPath(const std::string& path);
    [[nodiscard]] std::string getResourceRootPath() const;

    // Replaces the search paths (each stored with a trailing '/' unless empty; "" is the
    // resource root). An empty list finds no relative name at all.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds one search path at the end (tried last) or the front (tried first); a path already in
    // the list is not added again.
    void addSearchPath(const std::string& path, SearchPathPosition position = SearchPathPosition::Back);
    [[nodiscard]] std::vector<std::string> getSearchPaths() const;

    // The full path of a file: an absolute name that exists is returned as it is; a relative
    // name is tried in each search path in order and the first regular file found wins.
    // A file found nowhere gives "" and a log line.
    [[nodiscard]] std::string fullPathForFilename(const std::string& filename) const;
    // Whether fullPathForFilename would find the file; logs nothing.
    [[nodiscard]] bool isFileExist(const std::string& filename) const;
    [[nodiscard]] static bool isAbsolutePath(const std::string& path);

    // Whole-file reads by name (resolved as above). A missing or unreadable file gives an empty
    // result and a log line.
    [[nodiscard]] std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    [[nodiscard]] std::string getStringFromFile(const std::string& filename) const;

    // A property-list file whose root is a dictionary / an array (engine/services/PropertyList.h).
    // A missing or malformed file, or a root of the other kind, gives an empty result and a log line.
    [[nodiscard]] ValueMap getValueMapFromFile(const std::string& filename) const;
    [[nodiscard]] ValueVector getValueVectorFromFile(const std::string& filename) const;

    // The folder the game writes into (key-value store, screenshots), with a trailing '/'.
    // setWritablePath copies the text; the folder is created when something is first written.
    [[nodiscard]] std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    friend class ServiceSlot<FileUtils>;
    FileUtils();

    [[nodiscard]] std::string findFile(const std::string& filename) const;
    [[nodiscard]] Value readPropertyList(const std::string& filename, Value::Type rootType) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine
