/*
 * Describes one picture region of a texture: its rectangle, rotation, trim offset and untrimmed
 * size. The creators all end in the five-argument createWithTexture, which refuses a null texture,
 * so a failed file load also yields null.
 */
#include "engine/render/SpriteFrame.h"

#include "RenderContext.h"
#include "engine/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    if (!texture) {
        log("sprite frame: no texture");
        return nullptr;
    }
    return createWithInit<SpriteFrame>([&](SpriteFrame& frame) {
        frame.texture_ = texture;
        frame.rect_ = rect;
        frame.rotated_ = rotated;
        frame.offset_ = offset;
        frame.originalSize_ = originalSize;
        return true;
    });
}

SpriteFrame* SpriteFrame::createWithTextureInPixels(Texture2D* texture, const Rect& r, bool rotated,
                                                    const Vec2& offset, const Size& original) {
    float f = render::contentScaleFactor();
    // Sheet data is in pixels while frames store points. At a scale factor of 2, the pixel
    // rectangle (20, 40, 64, 32) is stored as (10, 20, 32, 16), and getRectInPixels multiplies it
    // back.
    return createWithTexture(texture, Rect(r.origin / f, r.size / f), rotated, offset / f, original / f);
}

Rect SpriteFrame::getRectInPixels() const {
    float f = render::contentScaleFactor();
    return {rect_.origin * f, rect_.size * f};
}

} // namespace engine
