// Loads one sprite sheet (a property list of frames cut from an 8 x 8 picture) into the frame
// cache, then draws a sprite of every frame the sheet names, plain and turned and scaled.

#include "FuzzStage.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/PropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The stage is set up first: its first frame drains the autorelease pool.
    static const bool ready = [] {
        readerfuzz::stage();
        engine::Image picture(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                picture.setPixel(x, y, engine::Color4B(uint8_t(x * 32), uint8_t(y * 32), 128, 255));
            }
        }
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
        float turn = 0.f;
        for (const auto& [name, frame] : sheet.asValueMap().at("frames").asValueMap()) {
            if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) {
                sprite->setPosition(16.f, 16.f);
                sprite->setRotation(turn);
                sprite->setScale(1.f + turn / 90.f);
                readerfuzz::stage()->addChild(sprite);
                turn += 30.f;
            }
        }
    }
    readerfuzz::drawFrames(1);
    readerfuzz::stage()->removeAllChildren();
    return 0;
}
