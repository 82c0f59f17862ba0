#include "KVFileManagerAndroid.h"

#include "KVConsole.h"
#include "KVJavaCall.h"

#include <atomic>
#include <cstdio>

namespace kavuna {

namespace {

std::atomic<AAssetManager*> gAssetManager{nullptr};

struct AssetCloser {
    void operator()(AAsset* asset) const { AAsset_close(asset); }
};
using AssetPtr = std::unique_ptr<AAsset, AssetCloser>;

// The asset name of a packaged path: a leading "assets/" is dropped.
std::string assetName(const std::string& path) {
    static const std::string prefix = "assets/";
    return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

} // namespace

FileManager* FileManager::getInstance() {
    static auto* const instance = new FileManagerAndroid(); // never destroyed, see KVSdkLock.cpp
    return instance;
}

void FileManagerAndroid::setAssetManager(AAssetManager* assetManager) {
    gAssetManager = assetManager;
}

AAssetManager* FileManagerAndroid::getAssetManager() {
    return gAssetManager.load();
}

std::string FileManagerAndroid::getWritablePath() const {
    JavaStaticCall call("com/tamble/veskogameshow/KVHelper", "getWritablePath", "()Ljava/lang/String;");
    std::string path = call.callString("");
    if (!path.empty()) {
        path += "/";
    }
    return path;
}

std::string FileManagerAndroid::getPackagePathForFile(const std::string& name) const {
    return name.empty() ? "" : "assets/" + name;
}

bool FileManagerAndroid::isFileExistInternal(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    if (isAbsolutePath(path)) {
        std::FILE* file = std::fopen(path.c_str(), "r");
        if (file == nullptr) {
            return false;
        }
        std::fclose(file);
        return true;
    }
    AAssetManager* manager = getAssetManager();
    if (manager == nullptr) {
        return false;
    }
    return AssetPtr(AAssetManager_open(manager, assetName(path).c_str(), AASSET_MODE_UNKNOWN)) != nullptr;
}

std::shared_ptr<FileManager::Data> FileManagerAndroid::getData(const std::string& path, bool text) {
    if (path.empty()) {
        return nullptr;
    }
    if (isAbsolutePath(path)) {
        return readPlainFile(path, text);
    }
    AAssetManager* manager = getAssetManager();
    if (manager == nullptr) {
        Console::log("... FileUtilsAndroid::assetmanager is nullptr");
        return nullptr;
    }
    const AssetPtr asset(AAssetManager_open(manager, assetName(path).c_str(), AASSET_MODE_UNKNOWN));
    if (!asset) {
        Console::log("asset is nullptr");
        return nullptr;
    }
    const off_t length = AAsset_getLength(asset.get());
    auto data = std::make_shared<Data>();
    if (length < 0) {
        return data;
    }
    data->resize(static_cast<std::size_t>(length) + (text ? 1 : 0));
    std::size_t filled = 0;
    while (filled < static_cast<std::size_t>(length)) {
        const int read =
            AAsset_read(asset.get(), data->data() + filled, static_cast<std::size_t>(length) - filled);
        if (read <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    if (text) {
        (*data)[filled] = 0;
    } else {
        data->resize(filled);
    }
    return data;
}

} // namespace kavuna
