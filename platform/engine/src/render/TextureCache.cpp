/*
 * Shares textures by key, so a picture file is decoded on its first request and found in the map
 * afterwards. Files are stored under their resolved full path, while pictures handed in by the
 * caller are stored under the key as given. Lookup and removal by name go through the same key
 * resolution, so both kinds can be reached.
 */
#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

std::string TextureCache::keyFor(const std::string& name) const {
    // An exact key wins over a file of the same name, and it needs no file search.
    if (textures_.count(name)) {
        return name;
    }
    FileUtils* files = FileUtils::getInstance();
    // Existence is tested first because fullPathForFilename logs a miss, and a lookup for an
    // unknown name should stay quiet.
    return files->isFileExist(name) ? files->fullPathForFilename(name) : name;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) {
        log("texture cache: empty picture name");
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(filename)) {
        log("texture cache: picture not found: " + filename);
        return nullptr;
    }
    std::string path = files->fullPathForFilename(filename);
    // Keying by path lets a relative name and the absolute path of the same file share one
    // texture.
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second.get();
    }
    std::vector<unsigned char> bytes = files->getDataFromFile(path);
    Image image;
    std::string error;
    if (!image.loadPng(bytes.data(), bytes.size(), &error)) {
        log("texture cache: cannot decode " + filename + ": " + error);
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    textures_[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    if (texture) {
        // An entry already stored under this key is replaced.
        textures_[key] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(keyFor(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // One texture may be stored under several keys, so the scan goes on after a match; erase
        // returns the next valid iterator.
        it = it->second == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(keyFor(name));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

} // namespace engine
