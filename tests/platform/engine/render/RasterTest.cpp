/*
 * Checks the software rasteriser by drawing polygons into small images in memory and reading the
 * pixels back. A textured draw takes a map from target pixels to texels, so tests that place a
 * picture on the target pass the inverse of that placement. The first tests compare with colours
 * worked out by hand; later ones draw the same shape by two routes and count the pixels that
 * differ. The choice of vector instructions outlasts a draw call, so tests that switch them off
 * switch them on again afterwards.
 */
#include "engine/render/Raster.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::raster;

namespace {

// Corners go round the outline in order, as a polygon needs; swapping two neighbours would make
// the edges cross. Nothing is checked, so equal x0 and x1 give a box without width, which a test
// below relies on.
std::array<Vec2, 4> box(float x0, float y0, float x1, float y1) {
    return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
}

TEST(Raster, PolygonCoversExactlyThePixelsWhoseCentresLieInside) {
    Image target(8, 8);
    auto quad = box(1.5f, 2.f, 4.4f, 5.f);
    fillPolygon(target, PixelRect::of(target), quad.data(), 4, Color4B::WHITE,
                BlendFunc::ALPHA_PREMULTIPLIED);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The rule is half-open: a centre on the left or top edge is inside, one on the right
            // or bottom edge is not. Pixel 1 has its centre at 1.5, exactly on the left edge, and
            // counts; pixel 4 has its centre at 4.5, past 4.4, and does not. That leaves columns 1
            // to 3 and rows 2 to 4, nine pixels.
            bool inside = x + 0.5f >= 1.5f && x + 0.5f < 4.4f && y + 0.5f >= 2.f && y + 0.5f < 5.f;
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(target.pixelAt(x, y).a, inside ? 255 : 0);
        }
    }
}

TEST(Raster, NeighbouringTrianglesShareTheirEdgeWithoutOverlapOrGap) {
    Image target(16, 16);
    std::array<Vec2, 3> a{Vec2{0.f, 0.f}, Vec2{16.f, 0.f}, Vec2{0.f, 16.f}};
    std::array<Vec2, 3> b{Vec2{16.f, 0.f}, Vec2{16.f, 16.f}, Vec2{0.f, 16.f}};
    // Adding makes both kinds of mistake visible: a pixel drawn by both triangles would hold 200
    // and one drawn by neither 0. The shared edge is the line x + y = 16, which passes exactly
    // through the centres of the 16 pixels with x + y = 15, so the tie has to be settled the same
    // way for both triangles.
    BlendFunc additive{gl::ONE, gl::ONE};
    Color4B half{100, 100, 100, 100};
    fillPolygon(target, PixelRect::of(target), a.data(), 3, half, additive);
    fillPolygon(target, PixelRect::of(target), b.data(), 3, half, additive);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(target.pixelAt(x, y).a, 100) << x << "," << y;
        }
    }
}

// The colours go to the rasteriser as written. Premultiplied cases therefore carry scaled channels
// already, such as red 128 with alpha 128.
struct BlendCase {
    const char* name;
    BlendFunc blend;
    Color4B src;
    Color4B dst;
    Color4B expected;
};

TEST(Raster, BlendFactorsCombineSourceAndTargetLikeGl) {
    // Each channel is source times its factor plus target times its factor, divided by 255,
    // rounded and limited to 255. The soft eraser keeps 191 / 255 of the target: 200 becomes
    // 149.8, so 150, and 50 becomes 37.45, so 37. The additive case scales the source by its alpha
    // first, so red is 100 + 128 = 228, while alpha stops at 255.
    const std::array<BlendCase, 6> cases{{
        {"premultiplied over, opaque",
         BlendFunc::ALPHA_PREMULTIPLIED,
         {255, 0, 0, 255},
         {0, 0, 255, 255},
         {255, 0, 0, 255}},
        {"premultiplied over, half",
         BlendFunc::ALPHA_PREMULTIPLIED,
         {128, 0, 0, 128},
         {0, 0, 255, 255},
         {128, 0, 127, 255}},
        {"erase, opaque brush clears",
         {gl::ZERO, gl::ONE_MINUS_SRC_ALPHA},
         {0, 0, 0, 255},
         {200, 100, 50, 255},
         {0, 0, 0, 0}},
        {"erase, soft edge thins",
         {gl::ZERO, gl::ONE_MINUS_SRC_ALPHA},
         {0, 0, 0, 64},
         {200, 100, 50, 255},
         {150, 75, 37, 191}},
        {"additive", BlendFunc::ADDITIVE, {255, 255, 255, 128}, {100, 0, 0, 255}, {228, 128, 128, 255}},
        {"multiply by destination colour",
         {gl::DST_COLOR, gl::ZERO},
         {128, 255, 0, 255},
         {255, 128, 200, 255},
         {128, 128, 0, 255}},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image target(2, 2, packPixel(c.dst));
        auto quad = box(0.f, 0.f, 2.f, 2.f);
        fillPolygon(target, PixelRect::of(target), quad.data(), 4, c.src, c.blend);
        EXPECT_EQ(target.pixelAt(1, 1), c.expected);
    }
}

TEST(Raster, TextureMappingSamplesTexelCentresAndModulates) {
    Image texture(2, 1);
    texture.setPixel(0, 0, {255, 0, 0, 255});
    texture.setPixel(1, 0, {0, 0, 255, 255});
    Image target(4, 2);
    auto quad = box(0.f, 0.f, 4.f, 2.f);
    // Target pixel p maps to texel p / 2: a 2x enlargement.
    AffineTransform map = AffineTransform::scaling(0.5f, 0.5f);
    // Nearest sampling takes the texel in which the mapped pixel centre falls. Pixel 1 has its
    // centre at 1.5, mapped to 0.75, inside texel 0; pixel 2 has 2.5, mapped to 1.25, inside texel
    // 1.
    Sampling nearest{Filter::Nearest, Wrap::ClampToEdge, Wrap::ClampToEdge};
    drawTexturedPolygon(target, PixelRect::of(target), quad.data(), 4, texture, map, nearest, Color4B::WHITE,
                        BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(target.pixelAt(1, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(target.pixelAt(2, 1), (Color4B{0, 0, 255, 255}));

    Image smooth(4, 1);
    drawTexturedPolygon(smooth, PixelRect::of(smooth), quad.data(), 4, texture, map, Sampling{},
                        Color4B{255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
    // Pixel 1 (centre 1.5 -> texel 0.75) lies a quarter of the way from red to blue.
    Color4B mid = smooth.pixelAt(1, 0);
    // Texel centres lie at 0.5 and 1.5, so 0.75 gives red a weight of 0.75, or 191, and blue 0.25,
    // or 64. The tolerance allows for rounded weights. Pixel 0 maps to 0.25, left of the first
    // texel centre, where clamping leaves pure red.
    EXPECT_NEAR(mid.r, 191, 2);
    EXPECT_NEAR(mid.b, 64, 2);
    EXPECT_EQ(smooth.pixelAt(0, 0), (Color4B{255, 0, 0, 255})) << "the edge clamps";

    Image tinted(4, 2);
    drawTexturedPolygon(tinted, PixelRect::of(tinted), quad.data(), 4, texture, map, nearest,
                        premultiply({255, 255, 255, 128}), BlendFunc::ALPHA_PREMULTIPLIED);
    // The tint is premultiplied to 128 in all four channels and scales alpha as well as colour, so
    // the result stays premultiplied.
    EXPECT_EQ(tinted.pixelAt(0, 0), (Color4B{128, 0, 0, 128}));
}

TEST(Raster, RepeatWrappingTilesThePictureBeyondItsEdges) {
    Image texture(2, 1);
    texture.setPixel(0, 0, {255, 0, 0, 255});
    texture.setPixel(1, 0, {0, 255, 0, 255});
    Image target(6, 1);
    auto quad = box(0.f, 0.f, 6.f, 1.f);
    Sampling repeat{Filter::Nearest, Wrap::Repeat, Wrap::ClampToEdge};
    drawTexturedPolygon(target, PixelRect::of(target), quad.data(), 4, texture,
                        AffineTransform::translation(-1.f, 0.f), repeat, Color4B::WHITE, BlendFunc::DISABLE);
    // The map shifts by one texel: pixel 0 lands at -0.5, which is texel -1 and wraps to texel 1,
    // the green one. From there red and green alternate, so the green channel reads 255, 0, 255
    // and so on.
    const std::array<uint8_t, 6> greens{255, 0, 255, 0, 255, 0};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(target.pixelAt(x, 0).g, greens[size_t(x)]) << x;
    }
}

} // namespace

namespace {

TEST(Raster, FarAwayOrDegenerateGeometryDrawsNothingAndNeverOverflows) {
    Image target(4, 4);
    // In turn: a box wholly outside, a huge one that covers rows 0 and 1 of the target, and one
    // without width. Coordinates such as 1e20 do not fit an int, so they have to be limited before
    // any conversion. All three go onto the same target; pixel (2, 3) lies outside each of them
    // and stays transparent.
    const std::array<std::array<Vec2, 4>, 3> quads{{
        box(1e20f, 1e20f, 2e20f, 2e20f),
        box(-1e30f, -1e30f, 1e30f, 2.f),
        box(1.f, 1.f, 1.f, 3.f),
    }};
    for (const auto& q : quads) {
        fillPolygon(target, PixelRect::of(target), q.data(), 4, Color4B::WHITE,
                    BlendFunc::ALPHA_PREMULTIPLIED);
    }
    EXPECT_EQ(target.pixelAt(2, 3), Color4B::TRANSPARENT_BLACK);
    EXPECT_EQ(target.pixelAt(1, 1), Color4B::WHITE) << "a huge polygon still covers the frame";
}

TEST(Raster, FarAwayTexelsAreClampedToThePicturesEdge) {
    // A frame of a sprite sheet at x = 1e38, a mesh corner an animation threw far away: the texel
    // position is clamped like geometry, so the pixel takes the edge texel on that side.
    Image texture(2, 2);
    texture.setPixel(0, 0, {255, 0, 0, 255});
    texture.setPixel(1, 0, {0, 0, 255, 255});
    texture.setPixel(0, 1, {0, 255, 0, 255});
    texture.setPixel(1, 1, {255, 255, 255, 255});
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        AffineTransform map;
        Color4B expected; // at pixel (0, 0)
    };
    // The transform's fields are a, b, c, d and the two offsets, with x' = a * x + c * y and y' =
    // b * x + d * y before the offsets. In the fifth case b = 1e38 therefore sends the row
    // position far down while the column stays at 0. Where a position is not far away, it falls on
    // a texel centre, so filtering mixes nothing in and both filters share one expected colour. A
    // position that is not a number counts as the low edge.
    const std::array<Case, 6> cases{{
        {"far right", AffineTransform::translation(1e38f, 0.f), {0, 0, 255, 255}},
        {"far left", AffineTransform::translation(-1e38f, 0.f), {255, 0, 0, 255}},
        {"far down", AffineTransform::translation(0.f, 1e38f), {0, 255, 0, 255}},
        {"huge step across", AffineTransform::scaling(1e38f, 1.f), {0, 0, 255, 255}},
        {"huge step down a row", {1.f, 1e38f, 0.f, 1.f, 0.f, 0.f}, {0, 255, 0, 255}},
        {"not a number", AffineTransform::translation(nan, 0.f), {255, 0, 0, 255}},
    }};
    auto quad = box(0.f, 0.f, 2.f, 2.f);
    for (const Case& k : cases) {
        for (Filter filter : {Filter::Nearest, Filter::Linear}) {
            SCOPED_TRACE(std::string(k.name) + (filter == Filter::Linear ? ", filtered" : ""));
            Image target(2, 2);
            drawTexturedPolygon(target, PixelRect::of(target), quad.data(), 4, texture, k.map,
                                Sampling{filter, Wrap::ClampToEdge, Wrap::ClampToEdge}, Color4B::WHITE,
                                BlendFunc::DISABLE);
            EXPECT_EQ(target.pixelAt(0, 0), k.expected);
            // Repeating from there picks some texel of the picture, without overflowing.
            drawTexturedPolygon(target, PixelRect::of(target), quad.data(), 4, texture, k.map,
                                Sampling{filter, Wrap::Repeat, Wrap::Repeat}, Color4B::WHITE,
                                BlendFunc::DISABLE);
            // All four texels are opaque, so alpha is 255 whichever is picked, or however they are
            // mixed.
            EXPECT_EQ(target.pixelAt(1, 1).a, 255);
        }
    }
}

TEST(Raster, CorruptPngIsRefusedWithAReason) {
    // A PNG begins with byte 137, so this data fails at the signature.
    const std::array<uint8_t, 12> notPng{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The image starts with a known size, so that a failed load which altered it would show.
    Image image(2, 2, 0xFFFFFFFFu);
    std::string error;
    EXPECT_FALSE(image.loadPng(notPng.data(), notPng.size(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(image.width(), 2) << "the picture is left unchanged";
}

} // namespace

namespace {

TEST(Raster, UnscaledPictureReachingPastItsEdgeIsDrawnOnceWithItsEdgeRepeated) {
    // One texel per pixel, but the quad is a pixel taller than the picture: the last row clamps.
    Image texture(2, 2, packPixel(premultiply({255, 255, 255, 128})));
    Image target(2, 3);
    auto quad = box(0.f, 0.f, 2.f, 3.f);
    drawTexturedPolygon(target, PixelRect::of(target), quad.data(), 4, texture, AffineTransform::IDENTITY,
                        Sampling{}, Color4B::WHITE, BlendFunc::ALPHA_PREMULTIPLIED);
    // One pass of alpha 128 over a transparent target gives 128; a second pass over the same row
    // would give 128 + 64 = 192. Row 2 of the target lies below the two-row picture and takes the
    // colour of row 1.
    EXPECT_EQ(target.pixelAt(0, 0).a, 128) << "rows are not blended twice";
    EXPECT_EQ(target.pixelAt(1, 2).a, 128);
}

} // namespace

namespace {

// What premultiplied "over" gives for one pixel, worked out channel by channel with rounding.
Color4B overReference(const Color4B& src, const Color4B& dst) {
    // The source must be premultiplied: then s is at most the source alpha, and the sum cannot
    // pass 255 and wrap. For example, s = 0 and d = 200 under alpha 64 give 200 * 191 / 255 =
    // 149.8, rounded to 150.
    auto channel = [&](uint8_t s, uint8_t d) {
        return uint8_t(s + int(std::floor(d * (255 - src.a) / 255.0 + 0.5)));
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), channel(src.a, dst.a)};
}

// A busy, partly transparent target for blending onto.
Image patternedTarget(int width, int height) {
    // The result depends on the size alone, so a test can call this again to get the same picture
    // back for a comparison.
    Image target(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Steps of 7 and 13 give neighbouring pixels different alphas, clear ones among them.
            // Premultiplying afterwards keeps the colour channels no larger than alpha, which
            // blending relies on.
            const uint8_t a = uint8_t((x * 7 + y * 13) % 256);
            target.setPixel(x, y,
                            premultiply({uint8_t(x * 3), uint8_t(255 - y * 2), uint8_t((x * y) % 256), a}));
        }
    }
    return target;
}

TEST(Raster, FastBlendingOntoABusyTargetMatchesOverWorkedOutPixelByPixel) {
    Image texture(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Every fifth diagonal is fully transparent. The largest product, 15 * 15, falls on
            // one of these, so the highest alpha is 40 + 14 * 15 = 250 and nothing wraps.
            texture.setPixel(x, y,
                             premultiply({uint8_t(x * 16), uint8_t(y * 16), uint8_t(255 - x * 8),
                                          uint8_t((x + y) % 5 == 0 ? 0 : 40 + x * y)}));
        }
    }
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    struct Case {
        const char* name;
        AffineTransform placed;
        uint8_t opacity;
    };
    const std::array<Case, 4> cases{{
        {"turned and enlarged", {c * 3.f, s * 3.f, -s * 3.f, c * 3.f, 40.f, 10.f}, 255},
        {"turned, enlarged and faded", {c * 3.f, s * 3.f, -s * 3.f, c * 3.f, 40.f, 10.f}, 150},
        {"shrunk and faded", {0.7f, 0.f, 0.f, 0.7f, 3.3f, 5.1f}, 90},
        {"one texel per pixel", {1.f, 0.f, 0.f, 1.f, 20.f, 30.f}, 255},
    }};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::array<Vec2, 4> quad{k.placed.apply({0.f, 0.f}), k.placed.apply({16.f, 0.f}),
                                 k.placed.apply({16.f, 16.f}), k.placed.apply({0.f, 16.f})};
        // The quad uses the placement itself and the sampler its inverse. Both must come from the
        // same transform, or the picture would slide inside its own outline.
        const AffineTransform map = k.placed.inverted();
        const Color4B fade = premultiply({255, 255, 255, k.opacity});
        // The texels each pixel receives, then "over" worked out on the busy target.
        Image samples(80, 80);
        // Replacing stores the filtered and faded texel unchanged, which is the source colour that
        // the reference needs. Pixels outside the quad stay transparent, and over them the
        // reference simply returns the old target pixel.
        drawTexturedPolygon(samples, PixelRect::of(samples), quad.data(), 4, texture, map, Sampling{}, fade,
                            BlendFunc::DISABLE);
        const Image before = patternedTarget(80, 80);
        Image blended = before;
        drawTexturedPolygon(blended, PixelRect::of(blended), quad.data(), 4, texture, map, Sampling{}, fade,
                            BlendFunc::ALPHA_PREMULTIPLIED);
        int differing = 0, covered = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                const Color4B expected = overReference(samples.pixelAt(x, y), before.pixelAt(x, y));
                // The counter goes up for each mismatch, but just the first three are reported, so
                // a broken path does not flood the output.
                if (blended.pixelAt(x, y) != expected && differing++ < 3) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": "
                                  << testing::PrintToString(blended.pixelAt(x, y)) << " instead of "
                                  << testing::PrintToString(expected);
                }
                covered += samples.pixelAt(x, y).a != 0;
            }
        }
        // An empty draw would match its reference everywhere; this makes sure that there was
        // something to compare. The smallest case, 16 * 0.7 = 11.2 pixels a side, covers about 125
        // pixels.
        EXPECT_GT(covered, 100);
        EXPECT_EQ(differing, 0);
    }
}

TEST(Raster, FastPathsForFadedFilteredPicturesMatchTheGeneralPathExactly) {
    // A rotated, enlarged, faded picture: premultiplied blending over transparent black (the
    // vectorised path) must give exactly the pixels that replacing gives (the general path), at the
    // picture's edges too, for pictures one texel wide or high, and for rows longer than the
    // vector loop takes at once.
    struct Case {
        int width, height;
        float scale;
        int target;
    };
    // The one-texel pictures have no second column or row to mix with. The last case spreads 16
    // texels over 384 pixels, which gives the long rows.
    const std::array<Case, 4> cases{
        {{16, 16, 3.f, 80}, {1, 16, 3.f, 80}, {16, 1, 3.f, 80}, {16, 16, 24.f, 460}}};
    for (const Case& k : cases) {
        Image texture(k.width, k.height);
        for (int y = 0; y < k.height; ++y) {
            for (int x = 0; x < k.width; ++x) {
                // Alpha is never zero here, even though 40 + 15 * 15 = 265 wraps to 9. A non-zero
                // alpha in the result therefore marks a pixel that was drawn.
                texture.setPixel(x, y,
                                 premultiply({uint8_t(x * 16), uint8_t(y * 16), uint8_t(255 - x * 8),
                                              uint8_t(40 + x * y)}));
            }
        }
        const float c = std::cos(0.3f) * k.scale, s = std::sin(0.3f) * k.scale;
        const AffineTransform placed{c, s, -s, c, 40.f, 10.f};
        const float w = float(k.width), h = float(k.height);
        std::array<Vec2, 4> quad{placed.apply({0.f, 0.f}), placed.apply({w, 0.f}), placed.apply({w, h}),
                                 placed.apply({0.f, h})};
        const AffineTransform map = placed.inverted();
        for (uint8_t opacity : {uint8_t(255), uint8_t(150)}) {
            SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height) + " scaled " +
                         std::to_string(k.scale) + ", opacity " + std::to_string(opacity));
            Image fast(k.target, k.target), general(k.target, k.target);
            Color4B fade = premultiply({255, 255, 255, opacity});
            drawTexturedPolygon(fast, PixelRect::of(fast), quad.data(), 4, texture, map, Sampling{}, fade,
                                BlendFunc::ALPHA_PREMULTIPLIED);
            drawTexturedPolygon(general, PixelRect::of(general), quad.data(), 4, texture, map, Sampling{},
                                fade, BlendFunc::DISABLE);
            int differing = 0, drawn = 0;
            for (int y = 0; y < k.target; ++y) {
                for (int x = 0; x < k.target; ++x) {
                    differing += fast.pixelAt(x, y) != general.pixelAt(x, y);
                    drawn += general.pixelAt(x, y).a != 0;
                }
            }
            // The full area is width * height * scale squared, 2304 pixels for the first case.
            // Half of it is asked for because part of a picture may fall outside: at scale 24 the
            // corner (0, 16) lands near x = -73.
            EXPECT_GT(drawn, int(float(k.width * k.height) * k.scale * k.scale / 2.f));
            EXPECT_EQ(differing, 0);
        }
    }
}

} // namespace

namespace {

// Wider than the vector loops sample (they take pictures up to 2^14 texels wide).
constexpr int kWideTexels = (1 << 14) + 3;

TEST(Raster, VectorInstructionsDrawExactlyWhatTheGeneralPathsDraw) {
    // Polygons, pictures and maps that reach every part of the vector code (row spans, where rows
    // start in the picture, clamped edges, the ends of rows and of the target's rows), drawn with
    // the vector instructions and without them onto the same busy target.
    Image picture(24, 20), thin(1, 16), flat(16, 1), wide(kWideTexels, 2), disc(30, 30), clear(8, 8);
    // The picture called clear is left out on purpose and stays fully transparent, for the case in
    // which nothing may change.
    for (Image* image : {&picture, &thin, &flat, &wide}) {
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                // Alpha is 0 on a slanted pattern and 30 to 255 elsewhere. The colour channels may
                // wrap, notably in the very wide picture; that merely varies the pattern, since
                // premultiplying comes afterwards.
                image->setPixel(x, y,
                                premultiply({uint8_t(x * 11), uint8_t(y * 13), uint8_t(255 - x * 5),
                                             uint8_t((x + 2 * y) % 7 == 0 ? 0 : 30 + (x * y) % 226)}));
            }
        }
    }
    // Transparent corners, visible texels on the middle of each edge.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The middle of an edge, such as (0, 14), is 14.51 from the centre and visible; the
            // corner (0, 0) is 20.5 away and clear. Rows near the top and bottom thus have wide
            // clear ends, which suits a test of narrowing rows to their visible part.
            const float d = std::hypot(float(x) - 14.5f, float(y) - 14.5f);
            disc.setPixel(
                x, y, premultiply({uint8_t(x * 8), 200, uint8_t(y * 8), uint8_t(d < 15.f ? 60 + x * 6 : 0)}));
        }
    }
    std::array<Vec2, 10> decagon{};
    for (int i = 0; i < 10; ++i) {
        // The step is a tenth of a full turn in radians. The radii of 40 and 37 keep the whole
        // shape inside the 97 by 83 target.
        const float angle = float(i) * 0.6283185f;
        decagon[std::size_t(i)] = {48.f + 40.f * std::cos(angle), 40.f + 37.f * std::sin(angle)};
    }
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        const Image* texture;   // nullptr: filled with a colour
        AffineTransform placed; // picture to target
        Sampling sampling;
        Color4B colour;
        BlendFunc blend;
    };
    const Sampling filtered{}, nearest{Filter::Nearest, Wrap::ClampToEdge, Wrap::ClampToEdge};
    const Sampling repeated{Filter::Linear, Wrap::Repeat, Wrap::Repeat};
    // The placement crosses the target's edges deliberately: the picture's corner (0, 0) lands at
    // y = -9, and the corner (24, 0) near x = 107, right of the 97 columns.
    const AffineTransform turned{c * 3.1f, s * 3.1f, -s * 3.1f, c * 3.1f, 50.f, -9.f};
    const AffineTransform discTurned{c * 2.3f, s * 2.3f, -s * 2.3f, c * 2.3f, 45.f, 2.f};
    const AffineTransform discPast{0.6f, 0.1f, -0.1f, 0.6f, 60.f, 40.f};
    // A new case has to change at least one pixel of the patterned target, unless it uses the
    // clear picture. In the case that repeats upward, target row 0 lies at texel row 2500.25,
    // which is 125 periods of 20 rows below the picture's start, so bringing positions back onto
    // the picture is tested far from the origin.
    const std::array<Case, 23> cases{{
        {"enlarged past its picture's edges, replacing",
         {{-5.f, -4.f}, {97.f, -4.f}, {97.f, 83.f}, {-5.f, 83.f}},
         &picture,
         {2.5f, 0.f, 0.f, 2.5f, 3.f, 4.f},
         filtered,
         Color4B::WHITE,
         BlendFunc::DISABLE},
        {"enlarged twice, unturned, faded, past the picture's edges",
         {{-3.f, -2.f}, {60.f, -2.f}, {60.f, 50.f}, {-3.f, 50.f}},
         &picture,
         {2.f, 0.f, 0.f, 2.f, 4.f, 1.f},
         filtered,
         {200, 200, 200, 200},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"enlarged by 16 / 3, unturned",
         {{0.f, 0.f}, {97.f, 0.f}, {97.f, 83.f}, {0.f, 83.f}},
         &picture,
         {16.f / 3.f, 0.f, 0.f, 16.f / 3.f, -7.f, -5.f},
         filtered,
         Color4B::WHITE,
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"one texel high, turned",
         {turned.apply({0.f, 0.f}), turned.apply({16.f, 0.f}), turned.apply({16.f, 1.f}),
          turned.apply({0.f, 1.f})},
         &flat,
         turned,
         filtered,
         Color4B::WHITE,
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"one texel high, enlarged along its row",
         {{2.f, 3.f}, {90.f, 3.f}, {90.f, 60.f}, {2.f, 60.f}},
         &flat,
         {5.f, 0.f, 0.f, 40.f, 4.f, 9.f},
         filtered,
         {100, 100, 100, 100},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"one texel wide, tinted, replacing",
         {{12.f, 4.f}, {70.f, 20.f}, {30.f, 75.f}},
         &thin,
         {3.f, 1.f, -1.f, 3.f, 12.f, 4.f},
         filtered,
         {30, 160, 0, 180},
         BlendFunc::DISABLE},
        {"turned, tinted, adding",
         {turned.apply({0.f, 0.f}), turned.apply({24.f, 0.f}), turned.apply({24.f, 20.f}),
          turned.apply({0.f, 20.f})},
         &picture,
         turned,
         filtered,
         {90, 200, 30, 160},
         BlendFunc{gl::ONE, gl::ONE}},
        {"repeating upward far from the picture, replacing",
         {{0.f, -5000.f}, {97.f, -5000.f}, {97.f, 83.f}, {0.f, 83.f}},
         &picture,
         {2.f, 0.f, 0.f, 2.f, 0.f, -5000.f},
         {Filter::Linear, Wrap::ClampToEdge, Wrap::Repeat},
         Color4B::WHITE,
         BlendFunc::DISABLE},
        {"a disc turned and enlarged",
         {discTurned.apply({0.f, 0.f}), discTurned.apply({30.f, 0.f}), discTurned.apply({30.f, 30.f}),
          discTurned.apply({0.f, 30.f})},
         &disc,
         discTurned,
         filtered,
         {170, 170, 170, 170},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"a disc drawn past its picture's edges (clamped)",
         {discPast.apply({-9.f, -7.f}), discPast.apply({41.f, -7.f}), discPast.apply({41.f, 38.f}),
          discPast.apply({-9.f, 38.f})},
         &disc,
         discPast,
         filtered,
         Color4B::WHITE,
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"nothing visible",
         {{2.f, 3.f}, {50.f, 7.f}, {40.f, 60.f}},
         &clear,
         {2.f, 0.f, 0.f, 2.f, 2.f, 3.f},
         filtered,
         Color4B::WHITE,
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"turned, enlarged, faded, past the target's edges",
         {turned.apply({0.f, 0.f}), turned.apply({24.f, 0.f}), turned.apply({24.f, 20.f}),
          turned.apply({0.f, 20.f})},
         &picture,
         turned,
         filtered,
         {120, 120, 120, 120},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"shrunk, opaque",
         {{3.3f, 5.1f}, {20.1f, 5.1f}, {20.1f, 19.f}, {3.3f, 19.f}},
         &picture,
         {0.7f, 0.f, 0.f, 0.7f, 3.3f, 5.1f},
         filtered,
         Color4B::WHITE,
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"ten corners, repeating",
         {decagon.begin(), decagon.end()},
         &picture,
         {1.7f, 0.4f, -0.3f, 1.9f, 2.f, 3.f},
         repeated,
         Color4B::WHITE,
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"ten corners, nearest, replacing",
         {decagon.begin(), decagon.end()},
         &picture,
         {1.7f, 0.4f, -0.3f, 1.9f, 2.f, 3.f},
         nearest,
         Color4B::WHITE,
         BlendFunc::DISABLE},
        {"one texel wide",
         {{10.f, 2.f}, {60.f, 30.f}, {40.f, 70.f}},
         &thin,
         {4.f, 1.f, -1.f, 4.f, 10.f, 2.f},
         filtered,
         {200, 200, 200, 200},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"wider than the vector loop samples",
         {{0.f, 0.f}, {97.f, 0.f}, {97.f, 83.f}, {0.f, 83.f}},
         &wide,
         {0.01f, 0.f, 0.f, 40.f, 0.f, 0.f},
         filtered,
         {90, 90, 90, 90},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"tinted",
         {{5.f, 60.f}, {90.f, 10.f}, {95.f, 80.f}},
         &picture,
         {3.f, -1.f, 1.f, 3.f, 5.f, 60.f},
         filtered,
         {200, 40, 90, 220},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"one texel wide, tinted",
         {{12.f, 4.f}, {70.f, 20.f}, {30.f, 75.f}},
         &thin,
         {3.f, 1.f, -1.f, 3.f, 12.f, 4.f},
         filtered,
         {30, 160, 0, 180},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"a half-transparent colour past the target's edges",
         {{-4.f, -3.f}, {101.f, 2.f}, {99.f, 90.f}, {-2.f, 86.f}},
         nullptr,
         {},
         filtered,
         {60, 20, 90, 140},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"an opaque colour, ten corners",
         {decagon.begin(), decagon.end()},
         nullptr,
         {},
         filtered,
         {250, 120, 10, 255},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"a sliver of colour",
         {{-3.f, 0.2f}, {120.f, 81.7f}, {119.f, 82.9f}},
         nullptr,
         {},
         filtered,
         {0, 100, 50, 100},
         BlendFunc::ALPHA_PREMULTIPLIED},
        {"far away and huge",
         {{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 30.5f}, {-1e30f, 20.5f}},
         &picture,
         {1e6f, 0.f, 0.f, 1e6f, -1e30f, 0.f},
         filtered,
         {128, 128, 128, 128},
         BlendFunc::ALPHA_PREMULTIPLIED},
    }};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Image drawn[2];
        for (bool vector : {true, false}) {
            Image& target = drawn[vector ? 1 : 0];
            // Both draws start from identical pixels; blending onto the result of the first would
            // make the second differ for no fault of its own.
            target = patternedTarget(97, 83);
            useVectorInstructions(vector);
            const int count = int(k.polygon.size());
            if (k.texture) {
                // With vector instructions, also where the picture is visible (which rows may be
                // narrowed to).
                const VisibleTexels visible = VisibleTexels::of(*k.texture);
                // The bounds of the visible texels are a hint that may save work but must not
                // change a pixel. The draw without vector instructions gets none, so it also
                // serves as the reference for the narrowed rows.
                drawTexturedPolygon(target, PixelRect::of(target), k.polygon.data(), count, *k.texture,
                                    k.placed.inverted(), k.sampling, k.colour, k.blend,
                                    vector ? &visible : nullptr);
            } else {
                fillPolygon(target, PixelRect::of(target), k.polygon.data(), count, k.colour, k.blend);
            }
            // The switch is set back inside the loop, so that neither later cases nor later tests
            // run with vector instructions off.
            useVectorInstructions(true);
        }
        int differing = 0, changed = 0;
        const Image before = patternedTarget(97, 83);
        for (int y = 0; y < 83; ++y) {
            for (int x = 0; x < 97; ++x) {
                differing += drawn[0].pixelAt(x, y) != drawn[1].pixelAt(x, y);
                changed += drawn[0].pixelAt(x, y) != before.pixelAt(x, y);
            }
        }
        // Blending transparent texels leaves the target as it was, so the clear picture must
        // change nothing. Filled cases have a null texture, which differs from the clear picture,
        // and must change something.
        EXPECT_EQ(changed > 0, k.texture != &clear);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace

namespace {

TEST(Raster, RepeatingPicturesLookTheSameWholePeriodsAway) {
    // A sheared, enlarged picture repeating both ways, so that rows cross its seams: drawn whole
    // periods away from its origin (where every position is first brought back onto the picture),
    // it must look exactly as it does at the origin. The map's numbers are exact in binary, so
    // the positions differ by whole periods and nothing else.
    Image picture(24, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            // No channel wraps: the highest alpha is 40 + 42 * 5 = 250. Column 0 is clear while
            // column 23 is visible, so a wrong neighbour at the seam between two copies would
            // show.
            picture.setPixel(x, y,
                             premultiply({uint8_t(x * 10), uint8_t(y * 12), uint8_t(90 + x * y % 160),
                                          uint8_t(x % 5 == 0 ? 0 : 40 + (x + y) * 5)}));
        }
    }
    const Sampling repeated{Filter::Linear, Wrap::Repeat, Wrap::Repeat};
    const auto quad = box(0.f, 0.f, 97.f, 83.f);
    auto draw = [&](float periodsAcross, float periodsDown, const BlendFunc& blend, bool vector) {
        Image target = patternedTarget(97, 83);
        useVectorInstructions(vector);
        // This map already leads from target to picture, so it is not inverted. One period is the
        // picture's own size, 24 texels across and 20 down: three periods across turn the offset
        // 0.25 into 72.25.
        const AffineTransform map{
            0.5f, 0.25f, -0.125f, 0.75f, 0.25f + 24.f * periodsAcross, 0.5f + 20.f * periodsDown};
        drawTexturedPolygon(target, PixelRect::of(target), quad.data(), 4, picture, map, repeated,
                            Color4B::WHITE, blend);
        useVectorInstructions(true);
        return target;
    };
    struct Away {
        float across, down;
    };
    for (const BlendFunc& blend : {BlendFunc::ALPHA_PREMULTIPLIED, BlendFunc::DISABLE}) {
        // The reference is drawn once for each blend by the general path, so the vector path is
        // held to the general one as well as to the picture at the origin.
        const Image atOrigin = draw(0.f, 0.f, blend, false);
        // The farthest offset is 4000 * 24 + 0.25 = 96000.25, which a float still holds exactly.
        // Distances that lose the fraction would shift the samples and make the comparison
        // meaningless.
        for (const Away& away : {Away{3.f, -2.f}, Away{-700.f, 900.f}, Away{4000.f, 0.f}}) {
            for (bool vector : {true, false}) {
                SCOPED_TRACE(testing::Message() << away.across << " x " << away.down << " periods away, "
                                                << (vector ? "vector" : "general") << " path");
                const Image drawn = draw(away.across, away.down, blend, vector);
                int differing = 0;
                for (int y = 0; y < 83; ++y) {
                    for (int x = 0; x < 97; ++x) {
                        differing += drawn.pixelAt(x, y) != atOrigin.pixelAt(x, y);
                    }
                }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

TEST(Raster, VisibleTexelsAreBoundedAndTheirEdgesNamed) {
    Image picture(5, 4);
    EXPECT_FALSE(VisibleTexels::of(picture).any);
    picture.setPixel(0, 1, {10, 0, 0, 10});
    // Black with alpha 1 still counts as visible: what matters is a non-zero alpha, not colour.
    picture.setPixel(3, 3, {0, 0, 0, 1});
    const VisibleTexels visible = VisibleTexels::of(picture);
    ASSERT_TRUE(visible.any);
    // x, y, x + y and x - y over (0, 1) and (3, 3).
    const std::array<double, 4> lo{0, 1, 1, -1}, hi{3, 3, 6, 0};
    for (int k = 0; k < VisibleTexels::kDirections; ++k) {
        EXPECT_EQ(visible.lo[k], lo[std::size_t(k)]) << k;
        EXPECT_EQ(visible.hi[k], hi[std::size_t(k)]) << k;
    }
    // Each pair holds the first and last visible position along one edge, and -1 where that edge
    // has none. Column 0 has a visible texel in row 1 alone, so both ends are 1. Column 4 and row
    // 0 are clear. The bottom row has just texel 3.
    EXPECT_EQ(visible.leftRows[0], 1);
    EXPECT_EQ(visible.leftRows[1], 1);
    EXPECT_EQ(visible.rightRows[0], -1);
    EXPECT_EQ(visible.topTexels[0], -1);
    EXPECT_EQ(visible.bottomTexels[0], 3);
    EXPECT_EQ(visible.bottomTexels[1], 3);
}

} // namespace
