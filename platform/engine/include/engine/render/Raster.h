#pragma once
// The software rasteriser under the renderer: fills convex polygons given in pixel coordinates of a
// target picture (x right, y down), either with one colour or with a texture mapped by an affine
// transform, and combines each pixel with the target through the GL blend factors. Everything is
// premultiplied RGBA8. A pixel is drawn when its centre lies inside the polygon, so two polygons that
// share an edge never both draw a pixel and never leave a gap.
#include "engine/Types.h"
#include "engine/render/Image.h"

#include <cstdint>

namespace engine::raster {

enum class Filter { Nearest, Linear };
enum class Wrap { ClampToEdge, Repeat };

struct Sampling {
    Filter filter = Filter::Linear;
    Wrap wrapS = Wrap::ClampToEdge; // across (texture x)
    Wrap wrapT = Wrap::ClampToEdge; // up and down (texture y)
};

// Half-open rectangle of pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] PixelRect intersect(const PixelRect& o) const;
    static PixelRect of(const Image& image) { return {0, 0, image.width(), image.height()}; }
};

// The first pixel whose centre lies at or after coordinate v (along x or y): an edge from a to b
// covers the pixels [firstPixelFrom(a), firstPixelFrom(b)). The one rounding from coordinates to
// pixels for the rasteriser and the renderer's clips. Kept within a range any picture fits in (NaN
// at its low end), so far-away geometry never overflows the conversion.
[[nodiscard]] inline int firstPixelFrom(float v) {
    constexpr float kLimit = 1 << 24;
    const float clamped = v > -kLimit ? (v < kLimit ? v : kLimit) : -kLimit;
    // ceil without a library call: truncate, then step up where that went down (exact here).
    const float from = clamped - 0.5f;
    const int truncated = int(from);
    return truncated + int(float(truncated) < from);
}

// True for the ten GL blend factors of Types.h.
[[nodiscard]] bool isKnownBlendFactor(uint32_t factor);

// Fills the convex polygon `points[0..count)` with `colour` (premultiplied), limited to `clip`.
void fillPolygon(Image& target, const PixelRect& clip, const Vec2* points, int count, const Color4B& colour,
                 const BlendFunc& blend);

// Where a picture is not transparent black, worked out once for a picture that does not change
// (Texture2D does it when it is made). Drawing the picture filtered with premultiplied "over", the
// rasteriser then leaves out the pixels whose samples would all be transparent black (they would
// leave the target as it is): the same pixels, fewer of them drawn.
struct VisibleTexels {
    static constexpr int kDirections = 4;
    // The directions (a, b) of the octagon around the visible texels: a x + b y within [lo, hi].
    static constexpr int kA[kDirections] = {1, 0, 1, 1};
    static constexpr int kB[kDirections] = {0, 1, 1, -1};

    bool any = false; // no visible texel at all
    double lo[kDirections] = {}, hi[kDirections] = {};
    // The first and last row whose leftmost (rightmost) texel is visible, and the first and last
    // visible texel of the top and bottom rows; -1 for none. Clamping repeats those texels beyond
    // the picture's edges.
    int leftRows[2] = {-1, -1}, rightRows[2] = {-1, -1};
    int topTexels[2] = {-1, -1}, bottomTexels[2] = {-1, -1};

    [[nodiscard]] static VisibleTexels of(const Image& picture);
};

// Fills the convex polygon with `texture`: the pixel whose centre is p takes the texel at
// `textureFromTarget.apply(p)` (texel units, (0, 0) the top-left corner of the picture), multiplied
// channel by channel by `modulate` (premultiplied; white leaves the texel unchanged). `visible`, when
// given, must be VisibleTexels::of(texture) as the texture is now.
void drawTexturedPolygon(Image& target, const PixelRect& clip, const Vec2* points, int count,
                         const Image& texture, const AffineTransform& textureFromTarget,
                         const Sampling& sampling, const Color4B& modulate, const BlendFunc& blend,
                         const VisibleTexels* visible = nullptr);

// Whether the rasteriser uses AVX2 where the processor has it (the default). It draws exactly the
// same pixels either way; tests switch it off to check that.
void useVectorInstructions(bool enabled);

// Draws a line of the given width in pixels (a thin rectangle around the segment).
void drawLine(Image& target, const PixelRect& clip, Vec2 from, Vec2 to, float width, const Color4B& colour,
              const BlendFunc& blend);

} // namespace engine::raster
