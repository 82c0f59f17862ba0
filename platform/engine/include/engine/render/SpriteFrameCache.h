#pragma once
// Named sprite frames, mostly cut from property-list sprite sheets. Sheet layout (XML plist, a
// dictionary): "frames" maps each frame name to its description, "metadata" holds "format" (0 to 3)
// and "textureFileName" (the sheet picture, relative to the plist's folder; without it, the plist's
// name with ".png"). Frame descriptions by format, all in pixels of the sheet picture:
//   0: x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers)
//   1, 2: "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "sourceSize" "{w,h}", "rotated" (format 2)
//   3: "textureRect", "spriteOffset", "spriteSourceSize", "textureRotated"
// A rotated frame is stored in the picture turned a quarter clockwise; its rectangle gives its
// origin in the picture and its size upright (so it covers height x width pixels of the picture).
// The cache retains its frames. Frame loop only.
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of the sheet (a frame name already present is replaced). Returns false, with
    // a log line and nothing added, when the plist or its picture is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the sheet picture given explicitly.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null (and a log line) when no frame has that name.
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plist, const std::string* textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

} // namespace engine
