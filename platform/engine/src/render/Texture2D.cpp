/*
 * Wraps a decoded picture as a texture and translates GL filter and wrap constants into the
 * rasteriser's sampling settings. Facts that need a pass over the pixels, such as whether all are
 * opaque, are worked out once at creation and kept beside the image. Later calls change how the
 * texture is sampled, not its pixels.
 */
#include "engine/render/Texture2D.h"

#include "RenderContext.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

bool filterOf(uint32_t glFilter, raster::Filter& out) {
    switch (glFilter) {
    case gl::NEAREST:
    case gl::NEAREST_MIPMAP_NEAREST:
    case gl::NEAREST_MIPMAP_LINEAR:
        out = raster::Filter::Nearest;
        return true;
    case gl::LINEAR:
    case gl::LINEAR_MIPMAP_NEAREST:
    case gl::LINEAR_MIPMAP_LINEAR:
        out = raster::Filter::Linear;
        return true;
    default:
        return false;
    }
}

bool wrapOf(uint32_t glWrap, raster::Wrap& out) {
    switch (glWrap) {
    case gl::REPEAT:
    case gl::MIRRORED_REPEAT:
        out = raster::Wrap::Repeat;
        return true;
    case gl::CLAMP_TO_EDGE:
        out = raster::Wrap::ClampToEdge;
        return true;
    default:
        return false;
    }
}

} // namespace

Texture2D* Texture2D::createWithImage(Image image) {
    if (image.empty()) {
        log("texture: refusing an empty picture");
        return nullptr;
    }
    return createWithInit<Texture2D>([&](Texture2D& texture) {
        // The picture moves in before its pixels are read, so the pointer below refers to the
        // storage the texture keeps.
        texture.image_ = std::move(image);
        const PackedPixel* p = texture.image_.data();
        const std::size_t count = std::size_t(texture.image_.width()) * std::size_t(texture.image_.height());
        // Alpha sits in the top eight bits: 0xFF102030 passes, 0xFE102030 does not, and one such
        // pixel makes the whole texture count as not opaque.
        texture.opaque_ = std::all_of(p, p + count, [](PackedPixel px) { return (px >> 24) == 0xFFu; });
        texture.visible_ = raster::VisibleTexels::of(texture.image_);
        return true;
    });
}

Size Texture2D::getContentSize() const {
    float factor = render::contentScaleFactor();
    // An image 200 pixels wide with a scale factor of 2 reports a width of 100.
    return {float(image_.width()) / factor, float(image_.height()) / factor};
}

void Texture2D::setTexParameters(const TexParams& params) {
    // Magnification decides the look of an enlarged picture, which is what the renderer samples
    // for; minification of a single-level picture samples the same way.
    raster::Sampling next = sampling_;
    raster::Filter minFilter;
    // Parsing goes into a copy, because one field may already have changed when a later one fails;
    // the old sampling then stays whole.
    if (!filterOf(params.magFilter, next.filter) || !filterOf(params.minFilter, minFilter) ||
        !wrapOf(params.wrapS, next.wrapS) || !wrapOf(params.wrapT, next.wrapT)) {
        log("texture: unknown texture parameter (min " + std::to_string(params.minFilter) + ", mag " +
            std::to_string(params.magFilter) + ", wrap " + std::to_string(params.wrapS) + "/" +
            std::to_string(params.wrapT) + ")");
        return;
    }
    sampling_ = next;
}

void Texture2D::setAntiAliasTexParameters() {
    sampling_.filter = raster::Filter::Linear;
}
void Texture2D::setAliasTexParameters() {
    sampling_.filter = raster::Filter::Nearest;
}

} // namespace engine
