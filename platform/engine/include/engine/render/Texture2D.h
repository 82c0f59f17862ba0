#pragma once
// A picture the renderer draws from: premultiplied RGBA pixels plus sampling parameters (filter and
// wrapping, given with GL values). Textures are shared through the texture cache and retained by the
// sprites that show them. A texture's size in points is its pixel size divided by the director's
// content scale factor.
#include "engine/Types.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Raster.h"

#include <cstdint>

namespace engine {

namespace gl {
constexpr uint32_t NEAREST = 0x2600;
constexpr uint32_t LINEAR = 0x2601;
constexpr uint32_t NEAREST_MIPMAP_NEAREST = 0x2700;
constexpr uint32_t LINEAR_MIPMAP_NEAREST = 0x2701;
constexpr uint32_t NEAREST_MIPMAP_LINEAR = 0x2702;
constexpr uint32_t LINEAR_MIPMAP_LINEAR = 0x2703;
constexpr uint32_t REPEAT = 0x2901;
constexpr uint32_t CLAMP_TO_EDGE = 0x812F;
constexpr uint32_t MIRRORED_REPEAT = 0x8370;
} // namespace gl

class Texture2D : public Ref {
public:
    // GL texture parameters: minification and magnification filter, wrapping across (S) and up and
    // down (T).
    struct TexParams {
        uint32_t minFilter = gl::LINEAR;
        uint32_t magFilter = gl::LINEAR;
        uint32_t wrapS = gl::CLAMP_TO_EDGE;
        uint32_t wrapT = gl::CLAMP_TO_EDGE;
    };

    // A texture holding `image` (autoreleased); null for an empty picture.
    static Texture2D* createWithImage(Image image);

    [[nodiscard]] int getPixelsWide() const { return image_.width(); }
    [[nodiscard]] int getPixelsHigh() const { return image_.height(); }
    [[nodiscard]] Size getContentSizeInPixels() const {
        return {float(image_.width()), float(image_.height())};
    }
    // Pixel size / content scale factor.
    [[nodiscard]] Size getContentSize() const;
    [[nodiscard]] bool hasPremultipliedAlpha() const { return true; }

    [[nodiscard]] const Image& getImage() const { return image_; }
    // For render targets: draws change the pixels in place (the texture no longer counts as opaque).
    [[nodiscard]] Image& getMutableImage() {
        opaque_ = false;
        changing_ = true;
        return image_;
    }
    // Every pixel fully opaque (known for pictures that were never drawn into); lets the renderer
    // copy instead of blending.
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    // Where the picture is not transparent, for pictures that were never drawn into; null for the
    // others.
    [[nodiscard]] const raster::VisibleTexels* getVisibleTexels() const {
        return changing_ ? nullptr : &visible_;
    }

    // Unknown values are refused with a log line and leave the parameter unchanged. Mirrored repeat
    // wraps like repeat; mipmap filters filter like their base filter.
    void setTexParameters(const TexParams& params);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    [[nodiscard]] const raster::Sampling& getSampling() const { return sampling_; }

private:
    Texture2D() = default;
    friend struct Construction;
    Image image_;
    raster::Sampling sampling_;
    bool opaque_ = false;
    bool changing_ = false;
    raster::VisibleTexels visible_;
};

} // namespace engine
