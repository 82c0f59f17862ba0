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
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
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
    if (hp < 1) { r = c; g = x; } else if (hp < 2) { r = x; g = c; } else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; } else if (hp < 5) { r = x; b = c; } else { r = c; b = x; }
    float m = value - c;
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return Rgba{to8(r + m), to8(g + m), to8(b + m), alpha};
}

Rgba colourOf(const Entry& entry) {
    int alpha = std::stoi(entry.get("opacity", "255"));
    std::string text = entry.get("color");
    if (text.size() == 7 && text[0] == '#') {
        auto part = [&](int at) { return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
        return Rgba{part(1), part(3), part(5), static_cast<uint8_t>(alpha)};
    }
    if (!text.empty()) {
        throw std::runtime_error(entry.source + ": color must be #rrggbb");
    }
    return hsv((hashOf(entry.path) % 360) / 360.f, 0.55f, 0.92f, static_cast<uint8_t>(alpha));
}

std::pair<int, int> pixelSize(const Entry& entry) {
    std::string size = entry.get("size");
    size_t x = size.find('x');
    if (x == std::string::npos) {
        throw std::runtime_error(entry.source + ": pictures need size=WxH (points)");
    }
    float w = std::stof(size.substr(0, x)), h = std::stof(size.substr(x + 1));
    if (w <= 0 || h <= 0) {
        throw std::runtime_error(entry.source + ": size must be positive");
    }
    // Pictures are drawn at the game's content scale factor of 0.5: one pixel is two points.
    return {std::max(1, static_cast<int>(std::lround(w / 2))), std::max(1, static_cast<int>(std::lround(h / 2)))};
}

std::string labelOf(const Entry& entry) {
    std::string name = fs::path(entry.path).stem().string();
    return entry.get("label", name);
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
    if (look == "box") {
        canvas.fillRoundedRect(0, 0, w, h, std::min(w, h) * 0.15f, border);
        canvas.fillRoundedRect(edge, edge, w - edge, h - edge, std::min(w, h) * 0.12f, colour);
    } else if (look == "solid") {
        canvas.fillRoundedRect(0, 0, w, h, 0, colour);
    } else if (look == "round") {
        canvas.fillEllipse(w / 2, h / 2, w / 2, h / 2, border);
        canvas.fillEllipse(w / 2, h / 2, w / 2 - edge, h / 2 - edge, colour);
    } else if (look == "frame") {
        // Only the border is drawn: the middle stays transparent.
        canvas.fillRoundedRect(0, 0, w, edge, 0, border);
        canvas.fillRoundedRect(0, h - edge, w, h, 0, border);
        canvas.fillRoundedRect(0, 0, edge, h, 0, border);
        canvas.fillRoundedRect(w - edge, 0, w, h, 0, border);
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
        int px = std::max(6, static_cast<int>(std::min(h * 0.7f, w * 0.9f)));
        while (px > 6 && !canvas.drawText(font, entry.get("text"), w / 2, h / 2, px, w * 0.9f, ink)) {
            px -= 2;
        }
    } else if (labelled && entry.get("label") != "none") {
        int px = std::clamp(static_cast<int>(h / 4), 7, 12);
        canvas.drawText(font, labelOf(entry), w / 2, h / 2, px, w - 2 * edge, ink);
    }
    if (!canvas.savePng(target.string())) {
        throw std::runtime_error(entry.source + ": cannot write " + target.string());
    }
}

float numberOf(const Entry& entry, const std::string& key, float fallback) {
    return entry.has(key) ? std::stof(entry.get(key)) : fallback;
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
    for (const Entry& entry : entries) {
        if (!seen.insert(entry.path).second) {
            throw std::runtime_error(entry.source + ": " + entry.path + " is listed twice");
        }
        if (entry.path.empty() || entry.path[0] == '/' || entry.path.find("..") != std::string::npos) {
            throw std::runtime_error(entry.source + ": paths stay inside the pack");
        }
        fs::path target = options.out / entry.path;
        fs::create_directories(entry.kind == "folder" ? target : target.parent_path());
        int width = 0, height = 0;
        const std::string& kind = entry.kind;
        bool written = true;
        if (kind == "picture") {
            drawPicture(entry, font, target, width, height);
        } else if (kind == "sound" || kind == "music") {
            float pitch = numberOf(entry, "pitch", 330.f + static_cast<float>(hashOf(entry.path) % 8) * 55.f);
            float length = numberOf(entry, "length", kind == "music" ? 3.f : 0.25f);
            written = writeTone(target.string(), pitch, length, kind == "music");
        } else if (kind == "particles") {
            ParticleLook look;
            look.duration = numberOf(entry, "duration", look.duration);
            look.lifespan = numberOf(entry, "life", look.lifespan);
            look.maxParticles = static_cast<int>(numberOf(entry, "count", static_cast<float>(look.maxParticles)));
            look.speed = numberOf(entry, "speed", look.speed);
            look.gravityY = numberOf(entry, "gravity", look.gravityY);
            look.startSize = numberOf(entry, "startsize", look.startSize);
            look.endSize = numberOf(entry, "endsize", look.endSize);
            look.colour = colourOf(entry);
            look.texture = entry.get("texture");
            written = writeParticleFile(target.string(), look);
        } else if (kind == "font") {
            fs::copy_file(options.fonts / entry.get("from", "DejaVuSans.ttf"), target,
                          fs::copy_options::overwrite_existing);
        } else if (kind == "bitmapfont") {
            written = writeBitmapFont(target.string(), font, entry.get("glyphs", "0123456789"),
                                      static_cast<int>(numberOf(entry, "height", 48)));
        } else if (kind == "file") {
            fs::copy_file(options.files / entry.get("from", fs::path(entry.path).filename().string()), target,
                          fs::copy_options::overwrite_existing);
        } else if (kind == "folder") {
        } else {
            throw std::runtime_error(entry.source + ": unknown kind '" + kind + "'");
        }
        if (!written) {
            throw std::runtime_error(entry.source + ": cannot write " + target.string());
        }
        index << kind << ' ' << width << ' ' << height << ' ' << entry.path << '\n';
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
