// asset-gen: writes the placeholder asset pack from the manifest.
//
//   asset-gen --out DIR --files DIR --fonts DIR MANIFEST...
//
// Every entry of every manifest becomes one file under --out; "file" entries copy from --files,
// "font" entries from --fonts. The pack's index, <out>/asset-index.txt, lists one generated file a
// line: kind, width and height in pixels (0 0 for files that are not pictures), then the path.
#include "Canvas.h"
#include "Manifest.h"
#include "Writers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct Options {
    fs::path out;
    fs::path files;
    fs::path fonts;
    std::vector<fs::path> manifests;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

uint32_t hashOf(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : text) {
        h = (h ^ ch) * 16777619u;
    }
    return h;
}

Rgba hsv(float hue, float saturation, float value, uint8_t alpha) {
    float c = value * saturation;
    float hp = std::fmod(hue, 1.f) * 6.f;
    float x = c * (1.f - std::fabs(std::fmod(hp, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) {
        r = c;
        g = x;
    } else if (hp < 2) {
        r = x;
        g = c;
    } else if (hp < 3) {
        g = c;
        b = x;
    } else if (hp < 4) {
        g = x;
        b = c;
    } else if (hp < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    float m = value - c;
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return Rgba{to8(r + m), to8(g + m), to8(b + m), alpha};
}

Rgba colourOf(const Entry& entry) {
    float alpha = entry.number("opacity", 255.f);
    if (alpha < 0.f || alpha > 255.f) {
        throw std::runtime_error(entry.source + ": opacity must lie in 0..255");
    }
    auto a = static_cast<uint8_t>(std::lround(alpha));
    std::string text = entry.get("color");
    if (text.size() == 7 && text[0] == '#' &&
        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        auto part = [&](int at) { return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
        return Rgba{part(1), part(3), part(5), a};
    }
    if (!text.empty()) {
        throw std::runtime_error(entry.source + ": color must be #rrggbb");
    }
    return hsv((hashOf(entry.path) % 360) / 360.f, 0.55f, 0.92f, a);
}

std::pair<int, int> pixelSize(const Entry& entry) {
    std::string size = entry.get("size");
    size_t x = size.find('x');
    Entry parts = entry;
    parts.attributes = {{"w", size.substr(0, x)}, {"h", x == std::string::npos ? "" : size.substr(x + 1)}};
    float w = x == std::string::npos ? 0.f : parts.number("w", 0.f);
    float h = x == std::string::npos ? 0.f : parts.number("h", 0.f);
    if (w <= 0 || h <= 0) {
        throw std::runtime_error(entry.source + ": size must be WxH with positive numbers of points");
    }
    // Pictures are drawn at the game's content scale factor of 0.5: one pixel is two points.
    return {std::max(1, static_cast<int>(std::lround(w / 2))),
            std::max(1, static_cast<int>(std::lround(h / 2)))};
}

std::string labelOf(const Entry& entry) {
    std::string name = fs::path(entry.path).stem().string();
    return entry.get("label", name);
}

// Writes `text` as large as fits (from `largest` pixels down to 6) centred on (cx, cy).
void drawFittingText(Canvas& canvas, const Font& font, const std::string& text, float cx, float cy,
                     int largest, float maxWidth, Rgba ink) {
    for (int px = std::max(6, largest); px >= 6; px -= 1) {
        if (canvas.drawText(font, text, cx, cy, px, maxWidth, ink)) {
            return;
        }
    }
}

// A filled triangle pointing in `dir`, on a stem, inside the whole picture.
void drawArrow(Canvas& canvas, const std::string& dir, float w, float h, Rgba colour,
               const std::string& where) {
    bool vertical = dir == "up" || dir == "down";
    if (!vertical && dir != "left" && dir != "right") {
        throw std::runtime_error(where + ": dir must be up, down, left or right");
    }
    // Drawn pointing up in a unit square, then mapped onto the picture.
    auto map = [&](float u, float v) -> std::pair<float, float> {
        if (dir == "up") {
            return {u * w, v * h};
        }
        if (dir == "down") {
            return {u * w, (1 - v) * h};
        }
        if (dir == "left") {
            return {v * w, u * h};
        }
        return {(1 - v) * w, u * h};
    };
    canvas.fillPolygon({map(0.5f, 0.f), map(1.f, 0.55f), map(0.68f, 0.55f), map(0.68f, 1.f), map(0.32f, 1.f),
                        map(0.32f, 0.55f), map(0.f, 0.55f)},
                       colour);
}

// A limb: a bar of the given thickness from (x0, y0) to (x1, y1), in pixel coordinates.
void fillBar(Canvas& canvas, float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
    float length = std::hypot(x1 - x0, y1 - y0);
    if (length <= 0.f) {
        return;
    }
    float nx = -(y1 - y0) / length * thickness / 2, ny = (x1 - x0) / length * thickness / 2;
    canvas.fillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
                       colour);
}

// A player's figure filling the picture: a round head with eyes on a body with raised arms and two
// legs, outlined in `border`, see-through around it (between the legs, beside the head), so that
// it reads as a person and not as one of the blocks and discs the props are drawn as. Returns the
// height of the body's middle and the body's height: where the name goes and how tall it may be.
std::pair<float, float> drawFigure(Canvas& canvas, float w, float h, Rgba colour, Rgba border) {
    float outline = std::max(1.f, std::min(w, h) * 0.035f);
    float head = std::min(w * 0.2f, h * 0.16f);
    float headY = head + outline;
    float bodyTop = headY + head * 0.85f, bodyBottom = h * 0.68f;
    float limb = std::max(2.f, w * 0.12f);
    struct Bar {
        float x0, y0, x1, y1;
    };
    const std::array<Bar, 4> limbs{{
        {w * 0.36f, bodyTop + h * 0.06f, w * 0.1f, bodyTop - h * 0.06f}, // arms raised
        {w * 0.64f, bodyTop + h * 0.06f, w * 0.9f, bodyTop - h * 0.06f},
        {w * 0.42f, bodyBottom - limb, w * 0.28f, h - outline - limb / 2}, // legs
        {w * 0.58f, bodyBottom - limb, w * 0.72f, h - outline - limb / 2},
    }};
    // The outline first, then the same shapes a little smaller in the figure's colour.
    for (float inset : {0.f, outline}) {
        Rgba paint = inset == 0.f ? border : colour;
        for (const Bar& bar : limbs) {
            fillBar(canvas, bar.x0, bar.y0, bar.x1, bar.y1, limb + 2 * (outline - inset), paint);
        }
        canvas.fillRoundedRect(w * 0.3f + inset, bodyTop + inset, w * 0.7f - inset, bodyBottom - inset,
                               w * 0.1f, paint);
        canvas.fillEllipse(w / 2, headY, head - inset, head - inset, paint);
    }
    float eye = std::max(0.8f, head * 0.14f);
    canvas.fillEllipse(w / 2 - head * 0.38f, headY - head * 0.1f, eye, eye, border);
    canvas.fillEllipse(w / 2 + head * 0.38f, headY - head * 0.1f, eye, eye, border);
    return {(bodyTop + bodyBottom) / 2, bodyBottom - bodyTop};
}

void drawPicture(const Entry& entry, const Font& font, const fs::path& target, int& width, int& height) {
    std::tie(width, height) = pixelSize(entry);
    Canvas canvas(width, height);
    Rgba colour = colourOf(entry);
    Rgba border{static_cast<uint8_t>(colour.r * 0.55f), static_cast<uint8_t>(colour.g * 0.55f),
                static_cast<uint8_t>(colour.b * 0.55f), colour.a};
    std::string look = entry.get("look", "box");
    float w = static_cast<float>(width), h = static_cast<float>(height);
    float edge = std::max(1.f, std::min(w, h) * 0.06f);
    bool labelled = true;
    float labelY = h / 2, labelMax = h; // where the name goes, and how tall it may be
    if (look == "box") {
        canvas.fillRoundedRect(0, 0, w, h, std::min(w, h) * 0.15f, border);
        canvas.fillRoundedRect(edge, edge, w - edge, h - edge, std::min(w, h) * 0.12f, colour);
    } else if (look == "solid") {
        canvas.fillRoundedRect(0, 0, w, h, 0, colour);
    } else if (look == "round") {
        canvas.fillEllipse(w / 2, h / 2, w / 2, h / 2, border);
        canvas.fillEllipse(w / 2, h / 2, w / 2 - edge, h / 2 - edge, colour);
    } else if (look == "ring") {
        // A dial: a thin outer rim and a track band around 0.69 of the radius (the stirring dial's
        // handle runs at 89 of 129), transparent elsewhere, with a dot at the centre.
        float rim = std::max(1.5f, std::min(w, h) * 0.03f);
        canvas.fillEllipse(w / 2, h / 2, w / 2, h / 2, colour);
        canvas.clearEllipse(w / 2, h / 2, w / 2 - rim, h / 2 - rim);
        canvas.fillEllipse(w / 2, h / 2, w * 0.38f, h * 0.38f, colour);
        canvas.clearEllipse(w / 2, h / 2, w * 0.31f, h * 0.31f);
        canvas.fillEllipse(w / 2, h / 2, rim * 2, rim * 2, border);
        // The name goes at the bottom, between the rim and the track.
        labelY = h * 0.91f;
        labelMax = h * 0.4f;
    } else if (look == "frame") {
        // Only the border is drawn: the middle stays transparent.
        canvas.fillRoundedRect(0, 0, w, edge, 0, border);
        canvas.fillRoundedRect(0, h - edge, w, h, 0, border);
        canvas.fillRoundedRect(0, 0, edge, h, 0, border);
        canvas.fillRoundedRect(w - edge, 0, w, h, 0, border);
    } else if (look == "figure") {
        std::tie(labelY, labelMax) = drawFigure(canvas, w, h, colour, border);
    } else if (look == "arrow") {
        drawArrow(canvas, entry.get("dir", "up"), w, h, colour, entry.source);
    } else if (look == "brush") {
        canvas.fillSoftDisc(w / 2, h / 2, std::min(w, h) / 2, Rgba{255, 255, 255, 255});
        labelled = false;
    } else if (look == "clear") {
        labelled = false;
    } else {
        throw std::runtime_error(entry.source + ": unknown look '" + look + "'");
    }
    Rgba ink{20, 20, 20, 255};
    if (entry.has("text")) {
        int largest = static_cast<int>(std::min(h * 0.7f, w * 0.9f));
        drawFittingText(canvas, font, entry.get("text"), w / 2, h / 2, largest, w * 0.9f, ink);
    } else if (labelled && entry.get("label") != "none") {
        int largest = std::clamp(static_cast<int>(labelMax / 4), 7, 12);
        drawFittingText(canvas, font, labelOf(entry), w / 2, labelY, largest, w - 2 * edge, ink);
    }
    if (!canvas.savePng(target.string())) {
        throw std::runtime_error(entry.source + ": cannot write " + target.string());
    }
}

// Copies `from` to `target`, naming the manifest line when the source is missing.
void copyInto(const Entry& entry, const fs::path& from, const fs::path& target) {
    if (!fs::is_regular_file(from)) {
        throw std::runtime_error(entry.source + ": no file " + from.string() + " to copy");
    }
    fs::copy_file(from, target, fs::copy_options::overwrite_existing);
}

// Writes the file (or files) of one entry and its index line(s).
template <typename Claim>
void generateOne(const Entry& entry, const Options& options, const Font& font, std::ofstream& index,
                 const Claim& claim) {
    fs::path target = options.out / entry.path;
    fs::create_directories(entry.kind == "folder" ? target : target.parent_path());
    int width = 0, height = 0;
    const std::string& kind = entry.kind;
    bool written = true;
    if (kind == "picture") {
        drawPicture(entry, font, target, width, height);
    } else if (kind == "sound" || kind == "music") {
        float pitch = entry.number("pitch", 330.f + static_cast<float>(hashOf(entry.path) % 8) * 55.f);
        float length = entry.number("length", kind == "music" ? 3.f : 0.25f);
        if (pitch <= 0.f || length <= 0.f) {
            throw std::runtime_error(entry.source + ": pitch and length must be above 0");
        }
        std::optional<SoundFormat> format = soundFormatOf(entry.path);
        if (!format) {
            throw std::runtime_error(entry.source + ": a sound is a .wav or an .mp3 file");
        }
        written = writeTone(target.string(), pitch, length, kind == "music", *format);
    } else if (kind == "particles") {
        ParticleLook look;
        look.duration = entry.number("duration", look.duration);
        look.lifespan = entry.number("life", look.lifespan);
        look.maxParticles = static_cast<int>(entry.number("count", static_cast<float>(look.maxParticles)));
        look.speed = entry.number("speed", look.speed);
        look.gravityY = entry.number("gravity", look.gravityY);
        look.startSize = entry.number("startsize", look.startSize);
        look.endSize = entry.number("endsize", look.endSize);
        look.colour = colourOf(entry);
        look.texture = entry.get("texture");
        written = writeParticleFile(target.string(), look);
    } else if (kind == "font") {
        copyInto(entry, options.fonts / entry.get("from", "DejaVuSans.ttf"), target);
    } else if (kind == "bitmapfont") {
        BitmapFontPage page;
        written = writeBitmapFont(target.string(), font, entry.get("glyphs", "0123456789"),
                                  static_cast<int>(entry.number("height", 48)), page);
        if (written) {
            std::string pagePath = (fs::path(entry.path).parent_path() / page.fileName).generic_string();
            claim(entry, pagePath);
            index << "fontpage " << page.width << ' ' << page.height << ' ' << pagePath << '\n';
        }
    } else if (kind == "file") {
        copyInto(entry, options.files / entry.get("from", fs::path(entry.path).filename().string()), target);
    }
    if (!written) {
        throw std::runtime_error(entry.source + ": cannot write " + target.string());
    }
    index << kind << ' ' << width << ' ' << height << ' ' << entry.path << '\n';
}

void generate(const Options& options) {
    std::vector<Entry> entries;
    for (const fs::path& manifest : options.manifests) {
        std::vector<Entry> some = parseManifest(readFile(manifest), manifest.filename().string());
        entries.insert(entries.end(), some.begin(), some.end());
    }
    entries = expandSequences(entries);

    Font font(options.fonts / "DejaVuSans.ttf");
    std::set<std::string> seen;
    std::ofstream index(options.out / "asset-index.txt");
    auto claim = [&](const Entry& entry, const std::string& path) {
        if (!seen.insert(path).second) {
            throw std::runtime_error(entry.source + ": " + path + " is listed twice");
        }
    };
    for (const Entry& entry : entries) {
        claim(entry, entry.path);
        if (entry.path.empty() || entry.path[0] == '/' || entry.path.find("..") != std::string::npos) {
            throw std::runtime_error(entry.source + ": paths stay inside the pack");
        }
        try {
            generateOne(entry, options, font, index, claim);
        } catch (const fs::filesystem_error& e) {
            throw std::runtime_error(entry.source + ": " + e.what());
        }
    }
    // A pack whose index did not reach the disk is no pack: the build must stop here.
    index.close();
    if (!index) {
        throw std::runtime_error("cannot write " + (options.out / "asset-index.txt").string());
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> fs::path {
            if (i + 1 >= argc) {
                throw std::runtime_error(arg + " needs a value");
            }
            return argv[++i];
        };
        try {
            if (arg == "--out") {
                options.out = value();
            } else if (arg == "--files") {
                options.files = value();
            } else if (arg == "--fonts") {
                options.fonts = value();
            } else {
                options.manifests.emplace_back(arg);
            }
        } catch (const std::exception& e) {
            std::cerr << "asset-gen: " << e.what() << '\n';
            return 2;
        }
    }
    if (options.out.empty() || options.manifests.empty()) {
        std::cerr << "usage: asset-gen --out DIR --files DIR --fonts DIR MANIFEST...\n";
        return 2;
    }
    try {
        fs::create_directories(options.out);
        generate(options);
    } catch (const std::exception& e) {
        std::cerr << "asset-gen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
