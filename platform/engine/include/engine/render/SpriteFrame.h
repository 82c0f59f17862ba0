#pragma once
// A rectangle of a texture that a sprite shows, as cut from a sprite sheet: the rectangle (points),
// whether the sheet stores it turned 90 degrees clockwise, and the trimmed-away border (offset of
// the rectangle's centre from the original picture's centre, and the original size). A frame
// retains its texture.
#include "engine/Types.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    // Rectangles here are in points (pixels / content scale factor). Null for a null texture or a
    // picture that cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    // The same with pixel values, as sheets store them.
    static SpriteFrame* createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                                  const Vec2& offsetInPixels,
                                                  const Size& originalSizeInPixels);

    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Rect& getRect() const { return rect_; }
    [[nodiscard]] Rect getRectInPixels() const;
    [[nodiscard]] bool isRotated() const { return rotated_; }
    [[nodiscard]] const Vec2& getOffset() const { return offset_; }
    [[nodiscard]] const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;
    friend struct Construction;
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
