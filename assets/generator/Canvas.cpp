/*
 * Paints shapes and text into an in-memory picture of straight-alpha pixels and writes it out as a
 * PNG. The fills and the text work out how much of a pixel they cover and pass that to blend,
 * which clips to the picture and composes over what is already there, so the order of calls
 * decides what ends up on top. Erasing an ellipse bypasses blend and lowers the alpha directly.
 * Glyph bitmaps and metrics come from a Font, whose FreeType face keeps one current pixel size
 * that every query sets again.
 */
#include "Canvas.h"

#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

// Sizes below 1 become 1, so there is at least one pixel. The buffer is sized from width_ and
// height_, which therefore have to be declared ahead of pixels_ in the class.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_) {}

// Source-over on straight alpha: coverage scales the source alpha, and the weighted colours are
// divided by the resulting alpha. Opaque white at coverage 0.5 over opaque black gives 128 grey
// with alpha 255; over a fully transparent pixel it stays pure white with alpha 128.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.f) {
        return;
    }
    coverage = std::min(coverage, 1.f);
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    float sa = c.a / 255.f * coverage;
    float da = d.a / 255.f;
    float oa = sa + da * (1.f - sa);
    // Both alphas are zero here, and mix would divide by zero.
    if (oa <= 0.f) {
        d = Rgba{};
        return;
    }
    auto mix = [&](uint8_t s, uint8_t dst) {
        float v = (s * sa + dst * da * (1.f - sa)) / oa;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
    };
    d = Rgba{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255.f))};
}

void Canvas::fillRoundedRect(float x0, float y0, float x1, float y1, float radius, Rgba colour) {
    // Caps the radius at half the shorter side, which keeps the clamp bounds below in order: a 100
    // by 20 box asked for radius 50 gets 10.
    radius = std::max(0.f, std::min(radius, std::min(x1 - x0, y1 - y0) * 0.5f));
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(height_, static_cast<int>(std::ceil(y1)));
         ++y) {
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(width_, static_cast<int>(std::ceil(x1)));
             ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Nearest point of the box shrunk by the radius; the distance to it passes the radius
            // only beyond a rounded corner.
            float cx = std::clamp(px, x0 + radius, x1 - radius);
            float cy = std::clamp(py, y0 + radius, y1 - radius);
            float dist = std::hypot(px - cx, py - cy);
            float edge = radius > 0.f ? radius - dist + 0.5f : 1.f;
            // Pixel-coverage of the straight edges, so that boxes fill their picture exactly.
            float cover =
                std::min({edge, px - x0 + 0.5f, x1 - px + 0.5f, py - y0 + 0.5f, y1 - py + 0.5f, 1.f});
            blend(x, y, colour, cover);
        }
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba colour) {
    if (rx <= 0.f || ry <= 0.f) {
        return;
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // Turns the normalised distance into approximate pixels from the rim, with half
            // coverage on the rim itself. For a circle of radius 10, a pixel centre 9.5 away gets
            // 1, 10 away 0.5 and 10.5 away 0; blend handles values outside 0 to 1.
            float cover = (1.f - d) * std::min(rx, ry) + 0.5f;
            blend(x, y, colour, cover);
        }
    }
}

void Canvas::clearEllipse(float cx, float cy, float rx, float ry) {
    if (rx <= 0.f || ry <= 0.f) {
        return;
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Clamped here because the result does not go through blend; a negative cover would
            // raise the alpha.
            float cover =
                std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry) + 0.5f, 0.f, 1.f);
            Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
            // Only alpha drops, and the colour stays stored. At alpha 0 it has no weight in a
            // later blend.
            d.a = static_cast<uint8_t>(std::lround(d.a * (1.f - cover)));
        }
    }
}

void Canvas::fillPolygon(const std::vector<std::pair<float, float>>& corners, Rgba colour) {
    // Even-odd test: each edge crossed to the right of the point flips the answer, so doubly
    // enclosed areas count as outside. The first condition also rules out horizontal edges, for
    // which the division would be by zero.
    auto inside = [&](float px, float py) {
        bool in = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            auto [xi, yi] = corners[i];
            auto [xj, yj] = corners[j];
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                in = !in;
            }
        }
        return in;
    };
    if (corners.size() < 3) {
        return;
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Sixteen samples per pixel, at offsets 0.125, 0.375, 0.625 and 0.875 each
                    // way; 8 hits give coverage 0.5.
                    hits += inside(x + (sx + 0.5f) / 4.f, y + (sy + 0.5f) / 4.f) ? 1 : 0;
                }
            }
            blend(x, y, colour, hits / 16.f);
        }
    }
}

void Canvas::fillSoftDisc(float cx, float cy, float radius, Rgba colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d < 1.f) {
                // Full strength in the inner half, then a linear fade to the rim: with radius 20,
                // a pixel 15 away has d 0.75 and gets 0.5.
                float falloff = d < 0.5f ? 1.f : 1.f - (d - 0.5f) / 0.5f;
                blend(x, y, colour, falloff);
            }
        }
    }
}

// Lays out the whole line before drawing, so a false return leaves the canvas untouched and the
// caller can try another size.
bool Canvas::drawText(const Font& font, const std::string& text, float cx, float cy, int pixelHeight,
                      float maxWidth, Rgba colour) {
    std::u32string chars = engine::decodeUtf8(text);
    std::vector<Font::Glyph> glyphs;
    int width = 0;
    for (char32_t ch : chars) {
        glyphs.push_back(font.render(ch, pixelHeight));
        width += glyphs.back().advance;
    }
    if (width == 0 || width > maxWidth) {
        return false;
    }
    int ascender = font.ascender(pixelHeight);
    float penX = cx - width * 0.5f;
    // Centres a box of pixelHeight on cy and puts the baseline one ascender below its top.
    float baseline = cy - pixelHeight * 0.5f + ascender;
    for (const Font::Glyph& g : glyphs) {
        // The pen keeps its fraction and is rounded per glyph; left and top are the bitmap's
        // offsets from pen and baseline, top counting upwards.
        int ox = static_cast<int>(std::lround(penX)) + g.left;
        int oy = static_cast<int>(std::lround(baseline)) - g.top;
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                blend(ox + x, oy + y, colour, g.coverage[static_cast<size_t>(y) * g.width + x] / 255.f);
            }
        }
        penX += g.advance;
    }
    return true;
}

bool Canvas::savePng(const std::string& path) const {
    // The engine's PNG writer takes premultiplied pixels and stores them straight again.
    engine::Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = pixels_[static_cast<size_t>(y) * width_ + x];
            image.setPixel(x, y, engine::premultiply(engine::Color4B(p.r, p.g, p.b, p.a)));
        }
    }
    return image.savePng(path);
}

Font::Font(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot load font " + path);
    }
    library_ = library;
    face_ = face;
}

Font::~Font() {
    // The face goes first, since closing the library also destroys the faces it still owns.
    FT_Done_Face(static_cast<FT_Face>(face_));
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Font::Glyph Font::render(char32_t ch, int pixelHeight) const {
    auto face = static_cast<FT_Face>(face_);
    Glyph glyph;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    // A character that fails to load yields a default Glyph instead of an error.
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) {
        return glyph;
    }
    FT_GlyphSlot slot = face->glyph;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // FreeType advances are in 1/64 pixel, so 640 becomes 10.
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // The slot's bitmap is overwritten by the next load, hence the copy. Rows are pitch
            // bytes apart, which may differ from the width.
            glyph.coverage[static_cast<size_t>(y) * glyph.width + x] =
                slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        }
    }
    return glyph;
}

int Font::ascender(int pixelHeight) const {
    auto face = static_cast<FT_Face>(face_);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    // Also 1/64 pixel units; the shift rounds down to whole pixels.
    return static_cast<int>(face->size->metrics.ascender >> 6);
}

// Baseline-to-baseline distance the font recommends at this size, in whole pixels.
int Font::lineHeight(int pixelHeight) const {
    auto face = static_cast<FT_Face>(face_);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    return static_cast<int>(face->size->metrics.height >> 6);
}

} // namespace assetgen
