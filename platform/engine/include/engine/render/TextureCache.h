#pragma once
// The shared textures, keyed by the full path of their picture file: a picture named twice (or
// through two search paths that reach the same file) is decoded once; a change of search paths
// that makes a name reach another file loads that file. The cache retains each texture until it is
// removed. Frame loop only.
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of a picture file (a PNG, found through FileUtils' search paths). Null, with a log
    // line, when the file is missing or is not a readable PNG; nothing is cached then.
    Texture2D* addImage(const std::string& filename);
    // Caches a picture made in memory under `key` (replacing what was there); returns its texture.
    Texture2D* addImage(Image image, const std::string& key);
    // The texture cached under a file name (resolved as addImage does) or key; null when absent.
    [[nodiscard]] Texture2D* getTextureForKey(const std::string& filenameOrKey) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& filenameOrKey);
    void removeAllTextures();

private:
    TextureCache() = default;
    [[nodiscard]] std::string keyFor(const std::string& filenameOrKey) const;

    std::map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace engine
