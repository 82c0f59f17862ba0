/*
 * Draws text by rendering it into a texture and showing that texture as one quad. A label uses
 * either a font face or a bitmap font, looked up by the helpers below and shared between labels
 * through caches that last as long as the process. Changes to text, size, box or alignment go
 * through updateTexture, which renders again and resets the content size; colour is applied when
 * drawing. Layout values are in points, while rendering works in pixels, with the content scale
 * factor between them.
 */
#include "engine/render/Label.h"

#include "RenderContext.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/services/FileUtils.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {
namespace {

const char* const kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
// Faces for the characters a label's own font lacks (Chinese and Japanese texts in the system
// font): the first of these files that the machine has (tools/install-deps.sh installs the first).
const char* const kFallbackFontFiles[] = {
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

bool endsWith(const std::string& s, const std::string& suffix) {
    // The length test comes first because the unsigned subtraction would wrap for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<uint8_t> readSystemFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
              : std::vector<uint8_t>();
}

// The fallback face, loaded once; null (with one log line) when the machine has none of the files.
const std::shared_ptr<const FontFace>& fallbackFace() {
    // The result of the search is kept even when it is null, so the files are tried once per
    // process. A file that cannot be read or loaded passes the turn to the next.
    static const std::shared_ptr<const FontFace> face = []() -> std::shared_ptr<const FontFace> {
        for (const char* path : kFallbackFontFiles) {
            std::vector<uint8_t> bytes = readSystemFile(path);
            if (!bytes.empty()) {
                if (auto loaded = FontFace::load(std::move(bytes), path)) {
                    return loaded;
                }
            }
        }
        log("label: no fallback font for characters the label fonts lack (install fonts-droid-fallback)");
        return nullptr;
    }();
    return face;
}

// Faces are shared by every label that uses the same file; each falls back to the fallback face.
std::shared_ptr<FontFace> faceForPath(const std::string& path, bool packaged) {
    static std::map<std::string, std::shared_ptr<FontFace>> faces;
    auto it = faces.find(path);
    if (it != faces.end()) {
        return it->second;
    }
    std::vector<uint8_t> bytes;
    if (packaged) {
        auto data = FileUtils::getInstance()->getDataFromFile(path);
        bytes.assign(data.begin(), data.end());
    } else {
        bytes = readSystemFile(path);
    }
    auto face = FontFace::load(std::move(bytes), path);
    if (face) {
        if (const auto& fallback = fallbackFace()) {
            // Set before the face is cached, so labels that find it in the map get the fallback as
            // well.
            face->setFallbacks({fallback});
        }
        faces[path] = face;
    }
    return face;
}

std::shared_ptr<FontFace> faceForFile(const std::string& fontFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fontFile)) {
        log("label: font file not found: " + fontFile);
        return nullptr;
    }
    return faceForPath(files->fullPathForFilename(fontFile), true);
}

// Resolves a name in three steps: a .ttf or .otf name is a font file, then fonts/<name>.ttf is
// tried, and anything else gets the DejaVu face. The bold variant is taken when the name contains
// "Bold" in that exact case, so "Arial-Bold" becomes DejaVuSans-Bold.ttf.
std::shared_ptr<FontFace> faceForSystemFont(const std::string& name) {
    if (endsWith(name, ".ttf") || endsWith(name, ".otf")) {
        return faceForFile(name);
    }
    FileUtils* files = FileUtils::getInstance();
    if (!name.empty() && files->isFileExist("fonts/" + name + ".ttf")) {
        return faceForPath(files->fullPathForFilename("fonts/" + name + ".ttf"), true);
    }
    bool bold = name.find("Bold") != std::string::npos;
    return faceForPath(std::string(kSystemFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"),
                       false);
}

std::shared_ptr<BitmapFont> bitmapFontForFile(const std::string& fntFile) {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fntFile)) {
        log("label: bitmap font not found: " + fntFile);
        return nullptr;
    }
    // The resolved path is the cache key, so different names that resolve to one file share one
    // font.
    std::string path = files->fullPathForFilename(fntFile);
    auto it = fonts.find(path);
    if (it != fonts.end()) {
        return it->second;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    auto font = BitmapFont::parse(files->getStringFromFile(path), fntFile, [&](const std::string& page) {
        Image image;
        // Page pictures are looked up next to the font file: page "a.png" of "fonts/a.fnt" is read
        // from "fonts/a.png".
        std::string pagePath = folder.empty() ? page : folder + "/" + page;
        auto bytes = files->getDataFromFile(pagePath);
        std::string error;
        if (!image.loadPng(bytes.data(), bytes.size(), &error)) {
            return Image();
        }
        return image;
    });
    if (font) {
        fonts[path] = font;
    }
    return font;
}

int toPixels(float points) {
    // Rounds to the nearest pixel: 12.5 points at scale 2 are 25 pixels.
    return int(std::lround(points * render::contentScaleFactor()));
}

} // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    // A font that cannot be found arrives as a null face, which makes initWithFace fail.
    auto face = faceForSystemFont(font);
    return createWithInit<Label>(
        [&](Label& l) { return l.initWithFace(face, text, fontSize, dimensions, h, v); });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto face = faceForFile(fontFile);
    return createWithInit<Label>(
        [&](Label& l) { return l.initWithFace(face, text, fontSize, dimensions, h, v); });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                               int maxLineWidth, const Vec2&) {
    auto font = bitmapFontForFile(fntFile);
    return createWithInit<Label>(
        [&](Label& l) { return l.initWithBitmapFont(font, text, h, float(std::max(0, maxLineWidth))); });
}

bool Label::initWithFace(std::shared_ptr<FontFace> face, const std::string& text, float fontSize,
                         const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!face || !Node::init()) {
        return false;
    }
    face_ = std::move(face);
    text_ = text;
    // A size of zero or less falls back to 12 points.
    fontSize_ = fontSize > 0.f ? fontSize : 12.f;
    dimensions_ = dimensions;
    hAlignment_ = h;
    vAlignment_ = v;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Comes last because it reads the font, text, size, box and alignment set above.
    updateTexture();
    return true;
}

bool Label::initWithBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& text, TextHAlignment h,
                               float maxLineWidth) {
    if (!font || !Node::init()) {
        return false;
    }
    bitmapFont_ = std::move(font);
    text_ = text;
    hAlignment_ = h;
    // The line width becomes the box width; the height stays 0.
    dimensions_ = Size(maxLineWidth, 0.f);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    updateTexture();
    return true;
}

// Must run after a change to anything it reads, or the label keeps showing its old texture. It
// replaces the content size with that of the rendered picture, so dimensions_ is kept separately
// as the requested box.
void Label::updateTexture() {
    TextBox box;
    box.width = std::max(0, toPixels(dimensions_.width));
    box.height = std::max(0, toPixels(dimensions_.height));
    box.hAlignment = hAlignment_;
    box.vAlignment = vAlignment_;
    std::u32string text = decodeUtf8(text_);
    Image image =
        face_ ? face_->render(text, std::max(1, toPixels(fontSize_)), box) : bitmapFont_->render(text, box);
    float f = render::contentScaleFactor();
    // Pixels go back to points: a picture 200 pixels wide at scale 2 gives a width of 100. This
    // has to happen before the picture is moved into the texture.
    setContentSize(Size(float(image.width()) / f, float(image.height()) / f));
    // Text that renders to nothing leaves no texture, and draw then returns at once.
    texture_ = image.empty() ? nullptr : Texture2D::createWithImage(std::move(image));
}

void Label::setString(const std::string& text) {
    // Setting the same text again skips the costly rendering.
    if (text != text_) {
        text_ = text;
        updateTexture();
    }
}

void Label::setTextColor(const Color4B& colour) {
    // No new rendering is needed, as draw multiplies the colour in.
    textColour_ = colour;
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.f, width), std::max(0.f, height));
    updateTexture();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
    updateTexture();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    setAlignment(h, vAlignment_);
}
void Label::setVerticalAlignment(TextVAlignment v) {
    setAlignment(hAlignment_, v);
}
void Label::setMaxLineWidth(float width) {
    setDimensions(width, dimensions_.height);
}

void Label::setSystemFontSize(float size) {
    // Labels with a bitmap font have no face and ignore the call.
    if (face_ && size > 0.f) {
        fontSize_ = size;
        updateTexture();
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) {
        return;
    }
    const Size& size = getContentSize();
    const float f = render::contentScaleFactor();
    Vec2 corners[4] = {{0.f, 0.f}, {size.width, 0.f}, {size.width, size.height}, {0.f, size.height}};
    // Maps node points to texture pixels and flips the vertical axis, as node y grows upwards and
    // picture rows run downwards. With height 20 and scale 2, y = 0 maps to 40 and y = 20 to 0.
    AffineTransform texels{f, 0.f, 0.f, -f, 0.f, size.height * f};
    Color3B tint = getDisplayedColor();
    // Multiplies two channels as fractions of 255 with rounding: 128 by 128 gives 64, and 255
    // leaves the other value unchanged.
    auto mul = [](uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * b + 127) / 255); };
    Color4B colour{mul(tint.r, textColour_.r), mul(tint.g, textColour_.g), mul(tint.b, textColour_.b),
                   mul(getDisplayedOpacity(), textColour_.a)};
    renderer.drawTexturedQuad(*texture_, corners, texels, nodeToWorld, colour, blend_);
}

} // namespace engine
