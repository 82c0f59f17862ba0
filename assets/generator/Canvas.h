#pragma once
// An RGBA picture in memory (straight alpha, rows top to bottom) with the few drawing operations
// the placeholder pictures need, and PNG output through the engine's picture writer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Font;

class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Rgba pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    [[nodiscard]] const std::vector<Rgba>& pixels() const { return pixels_; }

    // Blends `colour` over the pixel with the given coverage in [0, 1]; outside the canvas: nothing.
    void blend(int x, int y, Rgba colour, float coverage);
    void fillRoundedRect(float x0, float y0, float x1, float y1, float radius, Rgba colour);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba colour);
    // Makes the ellipse transparent again (anti-aliased edge), whatever was drawn there.
    void clearEllipse(float cx, float cy, float rx, float ry);
    // Fills a polygon (even-odd rule) given by its corners in pixel coordinates, 4x4 samples a pixel.
    void fillPolygon(const std::vector<std::pair<float, float>>& corners, Rgba colour);
    // A round brush whose alpha falls from opaque at the centre to 0 at the rim.
    void fillSoftDisc(float cx, float cy, float radius, Rgba colour);
    // Draws `text` with its box centred on (cx, cy), `pixelHeight` tall; returns false (drawing
    // nothing) when the text would not fit into `maxWidth`.
    bool drawText(const Font& font, const std::string& text, float cx, float cy, int pixelHeight,
                  float maxWidth, Rgba colour);

    // Writes the canvas as an 8-bit RGBA PNG. Returns false when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// A TrueType face loaded through FreeType; glyphs are rendered as 8-bit coverage.
class Font {
public:
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct Glyph {
        int width = 0, height = 0; // bitmap size in pixels
        int left = 0, top = 0;     // bitmap offset from the pen position (top is up from the baseline)
        int advance = 0;           // pen advance in pixels
        std::vector<uint8_t> coverage;
    };

    // Renders one character at the given pixel height. An unknown character gives an empty glyph.
    [[nodiscard]] Glyph render(char32_t ch, int pixelHeight) const;
    [[nodiscard]] int ascender(int pixelHeight) const;
    [[nodiscard]] int lineHeight(int pixelHeight) const;

private:
    void* library_ = nullptr;
    void* face_ = nullptr;
};

} // namespace assetgen
