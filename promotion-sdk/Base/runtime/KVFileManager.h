#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The SDK's whole-file layer: the app's writable folder, files packaged with the app, existence
// tests, and reading or writing a file in one call. Paths beginning with "/" are plain files;
// any other path names a packaged file ("assets/" in front is dropped). getInstance() gives the
// platform's one instance.

namespace kavuna {

class FileManager {
public:
    using Data = std::vector<unsigned char>;

    virtual ~FileManager() = default;
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // The platform's one instance, built on first use; never null.
    [[nodiscard]] static FileManager* getInstance();

    // The writable folder with a trailing "/", or "" when the platform has none.
    [[nodiscard]] virtual std::string getWritablePath() const = 0;
    // "" for an empty name, else "assets/" + name.
    [[nodiscard]] virtual std::string getPackagePathForFile(const std::string& name) const = 0;
    [[nodiscard]] virtual bool isFileExist(const std::string& path) const;
    [[nodiscard]] virtual bool isAbsolutePath(const std::string& path) const;
    // The part after the last "/", or the whole path without one.
    [[nodiscard]] virtual std::string getFileNameOfPath(const std::string& path) const;
    // Writes the text as the whole file; see writeDataToFile.
    virtual bool writeStringToFile(std::string content, const std::string& path);
    // Creates or truncates the file and writes the bytes in one piece. False for an empty path
    // or empty data (the file is left untouched), when the file cannot be opened or written,
    // and for a path that is not absolute: a relative path means the writable folder was
    // unknown, and the SDK never writes into the working directory (reported as
    // FileSystemError).
    virtual bool writeDataToFile(const Data* data, const std::string& path);
    // The file's text; "" when nothing could be read.
    [[nodiscard]] virtual std::string getStringFromFile(const std::string& path);
    // The file's bytes: empty for a missing plain file, null for a missing packaged file.
    [[nodiscard]] virtual std::shared_ptr<Data> getDataFromFile(const std::string& path);
    // The mapped name from the lookup table, else the name itself.
    [[nodiscard]] virtual std::string getNewFilename(const std::string& name) const;
    [[nodiscard]] virtual bool isFileExistInternal(const std::string& path) const = 0;
    // Reads a plain file (text adds a terminating 0 byte); null for an empty path, an empty
    // buffer when the file cannot be opened or is not a regular file (a folder).
    [[nodiscard]] virtual std::shared_ptr<Data> getData(const std::string& path, bool text);

protected:
    FileManager() = default;

    // Reads the plain file at `path` (see getData).
    [[nodiscard]] static std::shared_ptr<Data> readPlainFile(const std::string& path, bool text);

private:
    // Nothing in the SDK fills it, so getNewFilename returns its argument.
    std::unordered_map<std::string, std::string> filenameLookup_{10};
};

} // namespace kavuna
