// Loads one sprite sheet (a property list of frames cut from an 8 x 8 picture) into the frame
// cache, then makes a sprite of every frame the sheet names.

#include "ReaderFuzzSupport.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/PropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Image picture(8, 8);
        return picture.savePng((readerfuzz::resources() / "sheet.png").string());
    }();
    if (!ready) {
        return 0;
    }
    readerfuzz::writeFile(readerfuzz::resources() / "sheet.plist", data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->removeSpriteFrames();
    engine::Value sheet;
    if (cache->addSpriteFramesWithFile("sheet.plist", "sheet.png") &&
        engine::parsePropertyList(std::string_view(reinterpret_cast<const char*>(data), size), sheet)) {
        for (const auto& [name, frame] : sheet.asValueMap().at("frames").asValueMap()) {
            static_cast<void>(engine::Sprite::createWithSpriteFrameName(name));
        }
    }
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
