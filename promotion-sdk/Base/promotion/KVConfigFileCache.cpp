#include "KVConfigFileCache.h"

#include "KVAtomicFile.h"
#include "KVError.h"
#include "KVFileManager.h"
#include "KVWebManager.h"

namespace kavuna {

std::string ConfigFileCache::cachedPath() const {
    const std::string folder = FileManager::getInstance()->getWritablePath();
    return folder.empty() ? std::string() : folder + fileName_;
}

std::string ConfigFileCache::packagedPath() const {
    return FileManager::getInstance()->getPackagePathForFile("Configs/JSON/" + fileName_);
}

bool ConfigFileCache::load(const Parser& parse) {
    FileManager* files = FileManager::getInstance();
    const std::string cached = cachedPath();
    if (!cached.empty() && files->isFileExist(cached) && parse(files->getStringFromFile(cached))) {
        cacheUsable_ = true;
        return true;
    }
    const std::string packaged = packagedPath();
    return !packaged.empty() && files->isFileExist(packaged) && parse(files->getStringFromFile(packaged));
}

std::string ConfigFileCache::revalidationPath() const {
    return cacheUsable_ ? cachedPath() : std::string();
}

bool ConfigFileCache::keep(const std::string& body, const ConfigETag& tag, const std::string& detail) {
    if (!AtomicFile::replace(cachedPath(), body)) {
        Error::handleError(Error::FileSystemError, detail, "Write failed");
        return false;
    }
    tag.store();
    cacheUsable_ = true;
    return true;
}

} // namespace kavuna
