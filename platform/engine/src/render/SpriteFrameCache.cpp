/*
 * Loads sprite sheets described by plist files and keeps their frames by name for sprites to look
 * up. addSheet reads the sheet, settles its format and picture, loads the texture, then turns each
 * entry into a SpriteFrame through readFrame. Frames collect in a local map and reach the shared
 * frames_ map only after every entry has parsed, so a malformed sheet adds none of its frames.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// The numbers of "{{1,2},{3,4}}" or "{5,6}" in order; false when fewer than `count` are found.
bool parseNumbers(const std::string& text, std::size_t count, std::vector<float>& out) {
    out.clear();
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot starts like a number but converts to nothing; stopping here also
            // avoids looping on the same character.
            if (end == p) {
                return false;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out.size() >= count;
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// A missing key reads as zero, which lets readFrame reject a frame without a width or height by
// its size check.
float number(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0.f : it->second.asFloat();
}

// Fills the geometry in pixels from one frame entry. Format 0 has a separate key for each number;
// the later formats pack numbers into strings, and format 3 uses other key names than 1 and 2.
// Offset and original size are optional, but a rectangle without positive width and height fails.
bool readFrame(const ValueMap& d, int format, FrameGeometry& g) {
    std::vector<float> n;
    auto text = [&](const char* key) {
        auto it = d.find(key);
        return it == d.end() ? std::string() : it->second.asString();
    };
    auto flag = [&](const char* key) {
        auto it = d.find(key);
        return it != d.end() && it->second.asBool();
    };
    if (format == 0) {
        g.rect = {number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height")};
        g.offset = {number(d, "offsetX"), number(d, "offsetY")};
        g.original = {number(d, "originalWidth"), number(d, "originalHeight")};
        if (g.original.width <= 0 || g.original.height <= 0) {
            // Without a usable original size the frame counts as untrimmed.
            g.original = g.rect.size;
        }
        return g.rect.size.width > 0 && g.rect.size.height > 0;
    }
    const bool v3 = format == 3;
    if (!parseNumbers(text(v3 ? "textureRect" : "frame"), 4, n)) {
        return false;
    }
    g.rect = {n[0], n[1], n[2], n[3]};
    g.offset = parseNumbers(text(v3 ? "spriteOffset" : "offset"), 2, n) ? Vec2{n[0], n[1]} : Vec2{};
    g.original =
        parseNumbers(text(v3 ? "spriteSourceSize" : "sourceSize"), 2, n) ? Size{n[0], n[1]} : g.rect.size;
    g.rotated = flag(v3 ? "textureRotated" : "rotated");
    return g.rect.size.width > 0 && g.rect.size.height > 0;
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended: "ui/a.plist" gives "ui/", and a path
    // without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSheet(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addSheet(plist, &textureFile);
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(plist)) {
        log("sprite frame cache: sheet not found: " + plist);
        return false;
    }
    ValueMap sheet = files->getValueMapFromFile(plist);
    auto framesIt = sheet.find("frames");
    if (framesIt == sheet.end() || framesIt->second.getType() != Value::Type::Map) {
        log("sprite frame cache: no frames in " + plist);
        return false;
    }
    int format = 0;
    std::string pictureName;
    auto metaIt = sheet.find("metadata");
    if (metaIt != sheet.end() && metaIt->second.getType() == Value::Type::Map) {
        const ValueMap& meta = metaIt->second.asValueMap();
        auto f = meta.find("format");
        // A sheet without metadata or a format entry is read as format 0.
        format = f == meta.end() ? 0 : f->second.asInt();
        auto t = meta.find("textureFileName");
        pictureName = t == meta.end() ? std::string() : t->second.asString();
    }
    if (format < 0 || format > 3) {
        log("sprite frame cache: unsupported sheet format " + std::to_string(format) + " in " + plist);
        return false;
    }
    std::string picture;
    if (textureFile) {
        // The caller's picture path is used as given, while a name from the metadata is taken
        // relative to the sheet's folder. With neither, the sheet's own name is used: "ui/a.plist"
        // leads to "ui/a.png".
        picture = *textureFile;
    } else if (!pictureName.empty()) {
        picture = folderOf(plist) + pictureName;
    } else {
        auto dot = plist.find_last_of('.');
        picture = plist.substr(0, dot) + ".png";
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        log("sprite frame cache: picture " + picture + " of " + plist + " cannot be loaded");
        return false;
    }
    std::map<std::string, RefPtr<SpriteFrame>> added;
    for (const auto& [name, value] : framesIt->second.asValueMap()) {
        FrameGeometry g;
        if (value.getType() != Value::Type::Map || !readFrame(value.asValueMap(), format, g)) {
            log("sprite frame cache: malformed frame " + name + " in " + plist);
            return false;
        }
        added[name] =
            SpriteFrame::createWithTextureInPixels(texture, g.rect, g.rotated, g.offset, g.original);
    }
    for (auto& [name, frame] : added) {
        // A name already in the cache now leads to the new frame, so the sheet loaded last wins.
        frames_[name] = frame;
    }
    return true;
}

// A null frame is skipped, so an existing entry of that name is kept.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("sprite frame cache: no frame named " + name);
        return nullptr;
    }
    // The cache goes on holding its own reference; a caller that needs the frame after its removal
    // from the cache must retain it.
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

} // namespace engine
