/*
 * Draws text into an Image, either with FreeType outlines (FontFace) or with glyph pictures cut
 * from page images (BitmapFont). Both render methods supply an advance function and a
 * glyph-drawing function to renderLines, which wraps, measures and aligns the text and then calls
 * back for each character. Because wrapping and drawing use the same advances, lines end up as
 * wide as they were measured. Sizes are checked before the picture is allocated, and the drawing
 * functions clip each glyph to it.
 */
#include "engine/render/TextRenderer.h"

#include "engine/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>

namespace engine {

// ---- shared layout ----

namespace {

using AdvanceFn = std::function<int(char32_t)>;

// The largest text picture drawn, like the largest picture read: a longer side or a bigger area
// comes from a broken font file or absurd sizes, and is refused instead of allocated.
constexpr int64_t kMaxTextSide = 8192;
// This equals 33,554,432 pixels: 8192 x 4096 just fits, while 8192 x 8192 passes the side check
// but is refused by area.
constexpr int64_t kMaxTextArea = 32 << 20;
// Pixel sizes and bitmap-font metrics beyond any sensible text.
constexpr int kMaxPixelSize = 2048;
// fieldInt applies this limit in both directions, so sums of a few metrics stay far from the range
// of int.
constexpr int kMaxFontMetric = 8192;
// Page ids size the page list directly, so the highest id allowed is 255.
constexpr int kMaxBitmapPages = 256;
// A glyph's picture spans a few ems at most; one beyond this many ems of its size (a damaged
// font) is refused before FreeType renders it, as no label could use it.
constexpr int64_t kMostGlyphEms = 4;

// Sums in 64 bits, as a long line of wide glyphs could pass the range of int.
int64_t measure(const std::u32string& line, const AdvanceFn& advance) {
    int64_t w = 0;
    for (char32_t ch : line) {
        w += advance(ch);
    }
    return w;
}

// Breaks one paragraph into lines no wider than `width`, at spaces when possible, else between
// characters (long words, scripts without spaces).
void wrapParagraph(const std::u32string& para, int width, const AdvanceFn& advance,
                   std::vector<std::u32string>& lines) {
    // A width of zero or less means no wrapping, and a paragraph that fits keeps its spaces
    // exactly as written.
    if (width <= 0 || measure(para, advance) <= width) {
        lines.push_back(para);
        return;
    }
    // With every character 10 wide and a width of 50, "aa bbb cccccccc" becomes "aa", "bbb",
    // "ccccc", "ccc": "aa bbb" would need 60, and the last word alone needs 80, so it is cut after
    // five characters.
    std::u32string line;
    int64_t lineWidth = 0;
    size_t i = 0;
    while (i < para.size()) {
        size_t end = para.find(U' ', i);
        std::u32string word = para.substr(i, end == std::u32string::npos ? std::u32string::npos : end - i);
        i = end == std::u32string::npos ? para.size() : end + 1;
        const int64_t wordWidth = measure(word, advance);
        int spaceWidth = line.empty() ? 0 : advance(U' ');
        if (!line.empty() && lineWidth + spaceWidth + wordWidth > width) {
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
            // The space that would have joined the two words is dropped at the break.
            spaceWidth = 0;
        }
        if (line.empty() && wordWidth > width) {
            for (char32_t ch : word) {
                int w = advance(ch);
                // A line takes at least one character even when that character is wider than the
                // box; otherwise the loop would emit empty lines.
                if (!line.empty() && lineWidth + w > width) {
                    lines.push_back(line);
                    line.clear();
                    lineWidth = 0;
                }
                line += ch;
                lineWidth += w;
            }
            // The tail of the split word stays in the current line, so the next word can still
            // join it.
            continue;
        }
        if (spaceWidth > 0) {
            line += U' ';
        }
        line += word;
        lineWidth += spaceWidth + wordWidth;
    }
    lines.push_back(line);
}

// Explicit newlines split first, and each paragraph is then wrapped on its own. Empty text gives
// one empty line, and "a\n" gives "a" and an empty line, so blank lines keep their height.
std::vector<std::u32string> layoutLines(const std::u32string& text, int width, const AdvanceFn& advance) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        wrapParagraph(text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start),
                      width, advance, lines);
        if (nl == std::u32string::npos) {
            break;
        }
        start = nl + 1;
    }
    return lines;
}

// Lays the lines out in the box and calls `drawGlyph(ch, penX, lineTop)` for each character.
Image renderLines(const std::u32string& text, const TextBox& box, int lineHeight, const AdvanceFn& advance,
                  const std::function<void(Image&, char32_t, int, int)>& drawGlyph) {
    std::vector<std::u32string> lines = layoutLines(text, box.width, advance);
    std::vector<int64_t> widths;
    int64_t widest = 0;
    for (const auto& l : lines) {
        widths.push_back(measure(l, advance));
        widest = std::max(widest, widths.back());
    }
    const int64_t textHeight = int64_t(lineHeight) * int64_t(lines.size());
    // A positive box side is taken as it is, even if the text is larger; otherwise the side grows
    // to fit the text.
    const int64_t w = box.width > 0 ? box.width : widest;
    const int64_t h = box.height > 0 ? box.height : textHeight;
    // The side checks come first, so the product is computed only for sides of at most 8192.
    if (w > kMaxTextSide || h > kMaxTextSide || w * h > kMaxTextArea) {
        log("font: text of " + std::to_string(w) + " x " + std::to_string(h) +
            " pixels is too large to draw");
        return Image();
    }
    Image image{int(w), int(h)};
    if (image.empty()) {
        return image;
    }
    int64_t top = 0;
    if (box.vAlignment == TextVAlignment::CENTER) {
        // Text taller than a fixed box gets a negative top. For a height of 100 and text of 160,
        // centring starts at -30 and cuts both ends, while bottom alignment starts at -60 and cuts
        // only the beginning.
        top = (h - textHeight) / 2;
    } else if (box.vAlignment == TextVAlignment::BOTTOM) {
        top = h - textHeight;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = 0;
        if (box.hAlignment == TextHAlignment::CENTER) {
            // A line wider than the box gives a negative start; the clamp keeps the value within
            // int before the cast.
            x = int(std::clamp<int64_t>((w - widths[i]) / 2, -kMaxTextSide, kMaxTextSide));
        } else if (box.hAlignment == TextHAlignment::RIGHT) {
            x = int(std::clamp<int64_t>(w - widths[i], -kMaxTextSide, kMaxTextSide));
        }
        const int64_t lineTop = top + int64_t(i) * lineHeight;
        // Glyphs reach at most a few font metrics above or below their line: lines further away
        // than that from the picture (text taller than a fixed box) have nothing to draw.
        if (lineTop < -3 * kMaxTextSide || lineTop > h + kMaxTextSide) {
            continue;
        }
        for (char32_t ch : lines[i]) {
            drawGlyph(image, ch, x, int(lineTop));
            // The pen moves after drawing, so each glyph is placed at the pen position before its
            // own advance.
            x += advance(ch);
        }
    }
    return image;
}

// Adds coverage (0..255) as white into the picture, saturating.
void addCoverage(Image& image, int x, int y, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || coverage == 0) {
        return;
    }
    PackedPixel& p = image.row(y)[x];
    // All four channels hold the same value, so the top byte is the coverage stored so far.
    // Overlapping glyphs add up: 200 and then 100 stop at 255 instead of wrapping to 44.
    unsigned v = std::min(255u, unsigned(p >> 24) + coverage);
    p = packPixel(uint8_t(v), uint8_t(v), uint8_t(v), uint8_t(v));
}

// Starts FreeType on first use and shares the one library among all faces. A failed start is
// remembered as null, and FontFace::load then refuses every font.
FT_Library freeType() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            log("font: FreeType cannot start");
            return FT_Library(nullptr);
        }
        return lib;
    }();
    return library;
}

} // namespace

// Decodes without ever failing: a byte that does not begin a complete, well-formed sequence
// becomes U+FFFD, and decoding resumes at the very next byte. A cut-off E2 82 therefore gives two
// replacement characters.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned c = s[i];
        // The leading bits tell how many continuation bytes follow; -1 marks a byte that cannot
        // start a sequence. For E2 82 AC, two follow, and cp grows from 0x2 to 0x82 to 0x20AC.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The last continuation byte must lie inside the text, so the loop below reads no further
        // than the end.
        bool ok = extra >= 0 && i + size_t(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned next = s[i + size_t(k)];
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += size_t(extra) + 1;
    }
    return out;
}

// ---- TrueType ----

struct FontFace::Impl {
    // FreeType reads from this buffer for as long as the face is open, without taking a copy, so
    // it must not change or move.
    std::vector<uint8_t> bytes;
    std::string name;
    FT_Face face = nullptr;
    // In order of preference. Only this list is searched; the fallbacks' own fallbacks are not
    // followed.
    std::vector<std::shared_ptr<const FontFace>> fallbacks;
    // The body runs before the members are destroyed, so the face is closed while its bytes still
    // exist.
    ~Impl() {
        if (face) {
            FT_Done_Face(face);
        }
    }
};

// Defined here, where Impl is complete, because destroying the pointer to it needs the full type.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::load(std::vector<uint8_t> bytes, const std::string& name) {
    FT_Library lib = freeType();
    if (!lib || bytes.empty()) {
        log("font: cannot read " + name);
        return nullptr;
    }
    std::shared_ptr<FontFace> font(new FontFace());
    font->impl_ = std::make_unique<Impl>();
    // The bytes move to their final owner before FreeType is given their address.
    font->impl_->bytes = std::move(bytes);
    font->impl_->name = name;
    if (FT_New_Memory_Face(lib, font->impl_->bytes.data(), FT_Long(font->impl_->bytes.size()), 0,
                           &font->impl_->face) != 0) {
        // Leaves ~Impl nothing to close when the font is released on return.
        font->impl_->face = nullptr;
        log("font: not a font file: " + name);
        return nullptr;
    }
    return font;
}

// Null entries are removed because render() dereferences every fallback, and this face itself
// because holding a shared pointer to itself would keep it alive forever.
void FontFace::setFallbacks(std::vector<std::shared_ptr<const FontFace>> fallbacks) {
    fallbacks.erase(
        std::remove_if(fallbacks.begin(), fallbacks.end(),
                       [this](const std::shared_ptr<const FontFace>& f) { return !f || f.get() == this; }),
        fallbacks.end());
    impl_->fallbacks = std::move(fallbacks);
}

// Glyph index 0 is FreeType's answer for a character the font lacks. Fallbacks are not consulted.
bool FontFace::hasGlyph(char32_t ch) const {
    return FT_Get_Char_Index(impl_->face, FT_ULong(ch)) != 0;
}

// Although const, this changes the size and glyph slot of the FreeType faces it uses, so calls
// that share a face, also as a fallback, must not overlap.
Image FontFace::render(const std::u32string& text, int pixelSize, const TextBox& box) const {
    FT_Face primary = impl_->face;
    if (pixelSize > kMaxPixelSize) {
        log("font: size of " + std::to_string(pixelSize) + " pixels is too large to draw");
        return Image();
    }
    pixelSize = std::max(1, pixelSize);
    // The size belongs to the face and may be left over from an earlier call, so it is set on each
    // call for this face and every fallback.
    FT_Set_Pixel_Sizes(primary, 0, FT_UInt(pixelSize));
    for (const auto& fallback : impl_->fallbacks) {
        FT_Set_Pixel_Sizes(fallback->impl_->face, 0, FT_UInt(pixelSize));
    }
    // FreeType metrics are in 1/64 pixel, so the shift gives whole pixels. The primary face's
    // ascender also places fallback glyphs, which puts all of them on one baseline.
    int ascender = int(primary->size->metrics.ascender >> 6);
    int lineHeight = std::max(1, int(primary->size->metrics.height >> 6));
    // The face that draws each character: this one when it has the glyph, else the first fallback
    // that has it, else this one (its missing-glyph box).
    std::map<char32_t, const Impl*> drawnBy;
    auto faceFor = [&](char32_t ch) -> const Impl& {
        auto it = drawnBy.find(ch);
        if (it != drawnBy.end()) {
            return *it->second;
        }
        const Impl* chosen = impl_.get();
        if (FT_Get_Char_Index(primary, FT_ULong(ch)) == 0) {
            for (const auto& fallback : impl_->fallbacks) {
                if (FT_Get_Char_Index(fallback->impl_->face, FT_ULong(ch)) != 0) {
                    chosen = fallback->impl_.get();
                    break;
                }
            }
        }
        drawnBy[ch] = chosen;
        return *chosen;
    };
    std::map<char32_t, int> advances;
    bool refusedGlyph = false;
    AdvanceFn advance = [&](char32_t ch) {
        auto it = advances.find(ch);
        if (it != advances.end()) {
            return it->second;
        }
        FT_Face face = faceFor(ch).face;
        int a = 0;
        if (FT_Load_Char(face, FT_ULong(ch), FT_LOAD_DEFAULT) == 0) {
            // Adding 32 rounds to the nearest pixel: 600 (9.375 pixels) gives 9 and 610 (9.53)
            // gives 10. A glyph that fails to load keeps an advance of 0, and the drawing step
            // skips it.
            a = int((face->glyph->advance.x + 32) >> 6);
        }
        advances[ch] = a;
        return a;
    };
    return renderLines(text, box, lineHeight, advance, [&](Image& image, char32_t ch, int penX, int lineTop) {
        const Impl& drawing = faceFor(ch);
        FT_Face face = drawing.face;
        // Loaded again because a face has a single glyph slot, which by now holds whichever
        // character was measured or drawn last.
        if (FT_Load_Char(face, FT_ULong(ch), FT_LOAD_DEFAULT) != 0) {
            return;
        }
        FT_GlyphSlot slot = face->glyph;
        // At a pixel size of 20, a glyph may be up to 80 pixels on either side.
        const int64_t mostSide = kMostGlyphEms * pixelSize;
        auto refuse = [&](int64_t width, int64_t height) {
            if (width <= mostSide && height <= mostSide) {
                return false;
            }
            // One message per render call is enough, as the same glyph may occur many times.
            if (!refusedGlyph) {
                refusedGlyph = true;
                log("font: a glyph of " + drawing.name + " is " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels at size " + std::to_string(pixelSize) +
                    "; it is not drawn");
            }
            return true;
        };
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The outline's control box holds the bitmap it would render to (26.6 fixed point).
            FT_BBox box;
            FT_Outline_Get_CBox(&slot->outline, &box);
            // The box is in 1/64 pixel and the extra 1 allows for the partly covered edge: from
            // -32 to 1000 is 1032 / 64 + 1 = 17 pixels. The size test must come first, since
            // rendering is what allocates the bitmap.
            if (refuse((int64_t(box.xMax) - box.xMin) / 64 + 1, (int64_t(box.yMax) - box.yMin) / 64 + 1) ||
                FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
                return;
            }
        }
        const FT_Bitmap& bm = slot->bitmap;
        // Glyphs stored as bitmaps in the font skip the outline branch, so their size is checked
        // here. Only 8-bit grey is drawn, as the loop below reads one coverage byte per pixel.
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || refuse(bm.width, bm.rows)) {
            return;
        }
        // Only the rows and columns inside the picture are visited.
        const int64_t left = int64_t(penX) + slot->bitmap_left;
        // bitmap_top counts upwards from the baseline to the bitmap's first row. With lineTop 10,
        // ascender 16 and bitmap_top 12, the baseline is at 26 and the bitmap starts at row 14.
        const int64_t top = int64_t(lineTop) + ascender - slot->bitmap_top;
        const int64_t rowEnd = std::min<int64_t>(bm.rows, image.height() - top);
        const int64_t colEnd = std::min<int64_t>(bm.width, image.width() - left);
        // A glyph that starts above the picture skips its hidden rows: with top at -3, drawing
        // begins at row 3 of the bitmap.
        for (int64_t row = std::max<int64_t>(0, -top); row < rowEnd; ++row) {
            // Rows are pitch bytes apart, which can be more than the width because of padding.
            const unsigned char* src = bm.buffer + std::ptrdiff_t(row) * bm.pitch;
            for (int64_t col = std::max<int64_t>(0, -left); col < colEnd; ++col) {
                addCoverage(image, int(left + col), int(top + row), src[col]);
            }
        }
    });
}

// ---- bitmap fonts ----

namespace {

// Reads `key=value` pairs of one .fnt line; quoted values keep their spaces.
std::map<std::string, std::string> fntFields(const std::string& line) {
    std::map<std::string, std::string> fields;
    // Starts after the tag; a line without a space has no fields and gives an empty map.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) {
            break;
        }
        std::string key = line.substr(i, eq - i);
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            size_t close = line.find('"', v + 1);
            // A missing closing quote takes the rest of the line as the value. In page id=0
            // file="a b.png", the fields are 0 and a b.png, without the quotes.
            value = line.substr(v + 1, close == std::string::npos ? std::string::npos : close - v - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            size_t sp = line.find(' ', v);
            value = line.substr(v, sp == std::string::npos ? std::string::npos : sp - v);
            // At the last field this becomes npos, which ends the loop.
            i = sp;
        }
        fields[key] = value;
    }
    return fields;
}

// Writes `out` only on success, so a caller's default survives a missing, non-numeric or
// out-of-range field. Text after the digits is ignored.
bool fieldInt(const std::map<std::string, std::string>& f, const char* key, int& out) {
    auto it = f.find(key);
    if (it == f.end()) {
        return false;
    }
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (end == it->second.c_str() || v < -kMaxFontMetric || v > kMaxFontMetric) {
        return false;
    }
    out = int(v);
    return true;
}

} // namespace

// Reads the text form of a .fnt description line by line, then loads the page pictures through
// loadPage. Lines with other tags are ignored, and incomplete char, page or kerning lines are
// skipped. The font as a whole is refused without valid common metrics, at least one glyph and a
// readable picture for each page used.
std::shared_ptr<BitmapFont> BitmapFont::parse(const std::string& description, const std::string& name,
                                              const std::function<Image(const std::string&)>& loadPage) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream in(description);
    std::string line;
    std::map<int, std::string> pageFiles;
    bool haveCommon = false;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of Windows line ends, which would otherwise end up in
        // the last value.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::string tag = line.substr(0, line.find(' '));
        auto f = fntFields(line);
        if (tag == "common") {
            haveCommon = fieldInt(f, "lineHeight", font->lineHeight_) && fieldInt(f, "base", font->base_);
        } else if (tag == "page") {
            int id = 0;
            if (fieldInt(f, "id", id) && f.count("file")) {
                pageFiles[id] = f["file"];
            }
        } else if (tag == "char") {
            int id = 0;
            Glyph g;
            if (fieldInt(f, "id", id) && fieldInt(f, "x", g.x) && fieldInt(f, "y", g.y) &&
                fieldInt(f, "width", g.width) && fieldInt(f, "height", g.height) &&
                fieldInt(f, "xadvance", g.xAdvance)) {
                // Offsets and page are optional, so their results are ignored and the Glyph
                // defaults stay when a field is absent.
                fieldInt(f, "xoffset", g.xOffset);
                fieldInt(f, "yoffset", g.yOffset);
                fieldInt(f, "page", g.page);
                font->glyphs_[char32_t(id)] = g;
            }
        } else if (tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (fieldInt(f, "first", first) && fieldInt(f, "second", second) &&
                fieldInt(f, "amount", amount)) {
                // The key is an ordered pair: the same two characters the other way round form a
                // separate entry.
                font->kerning_[{char32_t(first), char32_t(second)}] = amount;
            }
        }
    }
    // The map is sorted, so its last key is the highest page id and bounds the page list.
    const bool pagesInRange =
        !pageFiles.empty() && pageFiles.rbegin()->first >= 0 && pageFiles.rbegin()->first < kMaxBitmapPages;
    if (!haveCommon || font->glyphs_.empty() || !pagesInRange || font->lineHeight_ <= 0) {
        log("font: malformed bitmap font " + name);
        return nullptr;
    }
    // The list is indexed by page id: ids 0 and 2 give three entries, with entry 1 left as an
    // empty Image.
    int pageCount = pageFiles.rbegin()->first + 1;
    font->pages_.resize(size_t(pageCount));
    for (const auto& [id, file] : pageFiles) {
        // Negative ids can remain here, as the range check looked only at the highest one.
        if (id < 0) {
            continue;
        }
        font->pages_[size_t(id)] = loadPage(file);
        if (font->pages_[size_t(id)].empty()) {
            log("font: page picture " + file + " of " + name + " cannot be read");
            return nullptr;
        }
    }
    return font;
}

// Characters the font lacks take no room and draw nothing. The box size and the pixels are those
// of the page pictures; there is no scaling.
Image BitmapFont::render(const std::u32string& text, const TextBox& box) const {
    AdvanceFn advance = [&](char32_t ch) {
        auto it = glyphs_.find(ch);
        return it == glyphs_.end() ? 0 : it->second.xAdvance;
    };
    return renderLines(
        text, box, lineHeight_, advance, [&](Image& image, char32_t ch, int penX, int lineTop) {
            auto it = glyphs_.find(ch);
            // The page number comes from the description unchecked, so it is tested against the
            // loaded pages before it is used as an index.
            if (it == glyphs_.end() || it->second.page < 0 || size_t(it->second.page) >= pages_.size()) {
                return;
            }
            const Glyph& g = it->second;
            const Image& page = pages_[size_t(g.page)];
            // Only the part of the glyph's rectangle on its page has pixels.
            const int x0 = std::max(0, -g.x), y0 = std::max(0, -g.y);
            // With a page 256 wide, a glyph at x = 250 of width 10 has only columns 0 to 5. A
            // glyph at x = -2 starts at column 2.
            const int x1 = std::min(g.width, page.width() - g.x),
                      y1 = std::min(g.height, page.height() - g.y);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    Color4B c = page.pixelAt(g.x + x, g.y + y);
                    int dx = penX + g.xOffset + x, dy = lineTop + g.yOffset + y;
                    // Fully transparent pixels are skipped so that a glyph's empty margin does not
                    // erase its neighbour; other pixels replace what is there instead of adding to
                    // it.
                    if (c.a != 0 && dx >= 0 && dy >= 0 && dx < image.width() && dy < image.height()) {
                        image.setPixel(dx, dy, c);
                    }
                }
            }
        });
}

} // namespace engine
