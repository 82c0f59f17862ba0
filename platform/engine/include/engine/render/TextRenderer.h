#pragma once
// Text to pictures: TrueType faces through FreeType and bitmap fonts (.fnt, text format, with their
// page pictures). Both lay a text out in lines (explicit line breaks, word wrap inside a width) and
// render it into one premultiplied picture whose glyphs are white; labels colour it when drawing.
// Sizes here are in pixels.
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextBox {
    int width = 0;  // 0: as wide as the longest line (no wrapping)
    int height = 0; // 0: as tall as the lines
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(const std::string& text);

// A TrueType or OpenType face held in memory. Shared between labels through `load`.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Loads the face from a font file's bytes; null (with a log line naming `name`) when FreeType
    // cannot read them.
    static std::shared_ptr<FontFace> load(std::vector<uint8_t> bytes, const std::string& name);

    // Renders `text` at `pixelSize` into the box. An empty text gives a picture of the box size (or an
    // empty picture when the box has no size). A character this face has no glyph for is drawn from
    // the first fallback face that has one, on this face's baseline and line height; when none has
    // it, this face's missing-glyph box stands in.
    [[nodiscard]] Image render(const std::u32string& text, int pixelSize, const TextBox& box) const;

    // Faces tried, in order, for characters this face lacks (none after `load`). Set before the
    // face is shared: rendering reads the list without a lock.
    void setFallbacks(std::vector<std::shared_ptr<const FontFace>> fallbacks);
    // True when the face itself (not a fallback) has a glyph for the character.
    [[nodiscard]] bool hasGlyph(char32_t ch) const;

private:
    FontFace() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A bitmap font: glyph rectangles on page pictures, read from a text .fnt file.
class BitmapFont {
public:
    struct Glyph {
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Parses the .fnt text. `loadPage` is called with each page file name as written in the file and
    // returns its picture (empty when it cannot be read). Returns null, with a log line, when the
    // description is malformed, has no glyphs or a page cannot be read.
    static std::shared_ptr<BitmapFont> parse(const std::string& description, const std::string& name,
                                             const std::function<Image(const std::string&)>& loadPage);

    // Renders the text; characters the font lacks are left out. `box.width` wraps lines as for
    // TrueType.
    [[nodiscard]] Image render(const std::u32string& text, const TextBox& box) const;
    [[nodiscard]] int lineHeight() const { return lineHeight_; }

private:
    int lineHeight_ = 0;
    int base_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kerning_;
    std::vector<Image> pages_;
};

} // namespace engine
