/*
 * Reads and writes whole files through stdio as the base for a platform subclass. Both write
 * methods end in writeDataToFile, and both getters go through the virtual getData, which here
 * takes every path as a plain file. Text and binary reads share readPlainFile.
 */
#include "KVFileManager.h"

#include "KVError.h"

#include <cstdio>
#include <sys/stat.h>

namespace kavuna {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

bool FileManager::isFileExist(const std::string& path) const {
    return isFileExistInternal(path);
}

bool FileManager::isAbsolutePath(const std::string& path) const {
    return !path.empty() && path[0] == '/';
}

std::string FileManager::getFileNameOfPath(const std::string& path) const {
    const auto slash = path.rfind('/');
    // "/a/b.txt" gives "b.txt"; a path ending in "/" gives "".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileManager::writeStringToFile(std::string content, const std::string& path) {
    // Empty text becomes an empty buffer, which writeDataToFile refuses, so this call cannot empty
    // an existing file.
    const Data bytes(content.begin(), content.end());
    return writeDataToFile(&bytes, path);
}

bool FileManager::writeDataToFile(const Data* data, const std::string& path) {
    if (path.empty() || data == nullptr || data->empty()) {
        return false;
    }
    if (!isAbsolutePath(path)) {
        Error::handleError(Error::FileSystemError, "writeDataToFile", "no writable folder for " + path);
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(data->data(), 1, data->size(), file.get()) == data->size();
    // A full disk may only show when the buffered bytes go out.
    const bool closed = std::fclose(file.release()) == 0;
    // release() took the stream from the FilePtr, so it is closed once, and also after a short
    // write.
    return written && closed;
}

std::string FileManager::getStringFromFile(const std::string& path) {
    const auto data = getData(path, true);
    // An unreadable file comes back as an empty buffer without the 0 byte, so it must not reach
    // the string constructor below.
    if (!data || data->empty()) {
        return "";
    }
    // Text mode ends the buffer with a 0 byte right after the bytes read.
    return std::string(reinterpret_cast<const char*>(data->data()));
}

std::shared_ptr<FileManager::Data> FileManager::getDataFromFile(const std::string& path) {
    return getData(path, false);
}

std::string FileManager::getNewFilename(const std::string& name) const {
    const auto mapped = filenameLookup_.find(name);
    return mapped == filenameLookup_.end() ? name : mapped->second;
}

std::shared_ptr<FileManager::Data> FileManager::getData(const std::string& path, bool text) {
    if (path.empty()) {
        return nullptr;
    }
    return readPlainFile(path, text);
}

std::shared_ptr<FileManager::Data> FileManager::readPlainFile(const std::string& path, bool text) {
    auto data = std::make_shared<Data>();
    FilePtr file(std::fopen(path.c_str(), text ? "rt" : "rb"));
    if (!file) {
        return data;
    }
    // A folder opens for reading too, but has no size to read (its end lies at LONG_MAX).
    struct stat status {};
    if (::fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
        return data;
    }
    std::fseek(file.get(), 0, SEEK_END);
    const long size = std::ftell(file.get());
    std::fseek(file.get(), 0, SEEK_SET);
    if (size < 0) {
        return data;
    }
    // A file of 5 bytes needs 6 in text mode, the last for the terminating 0, and 5 in binary
    // mode.
    data->resize(static_cast<std::size_t>(size) + (text ? 1 : 0));
    const std::size_t read = std::fread(data->data(), 1, static_cast<std::size_t>(size), file.get());
    if (text) {
        (*data)[read] = 0;
    } else {
        // Fewer bytes than measured may arrive, for instance when the file shrinks in between; the
        // binary buffer is cut to what was read.
        data->resize(read);
    }
    return data;
}

} // namespace kavuna
