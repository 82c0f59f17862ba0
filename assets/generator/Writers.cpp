/*
 * Produces the pack's sounds, particle descriptions and bitmap fonts as files. For a sound,
 * toneSamples computes the wave once and either wavFile or encodeMp3 wraps the same samples, so
 * both formats carry the same tone. A particle file is written straight from the look as key and
 * value pairs. A bitmap font is laid out in two passes, first rendering glyphs to learn the page
 * size, then drawing them while their text lines are written. Failures are reported by a false
 * result, and the caller adds the manifest line.
 */
#include "Writers.h"

#include "Mp3Encoder.h"

#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace assetgen {
namespace {

// Samples a second. The wave, the WAV header and the MP3 encoder all use this one constant; if
// they differed, the tone would play at the wrong pitch and length.
constexpr int kToneRate = 22050;

// Lowest byte first, whatever the machine's own order: 22050 (0x5622) in 4 bytes becomes 22 56 00
// 00. `bytes` may be at most 4, the width of `value`.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// Leaves out the terminating zero, because RIFF names are exactly four characters with nothing
// between them and the next field.
void putText(std::vector<uint8_t>& out, const char* text) {
    for (; *text != '\0'; ++text) {
        out.push_back(static_cast<uint8_t>(*text));
    }
}

// Needs a pitch above 0, which main.cpp checks before calling. At least one sample comes back
// however short the tone, so the MP3 encoder is not handed an empty list.
std::vector<int16_t> toneSamples(float pitch, float seconds, bool loopable) {
    const int rate = kToneRate;
    int samples = std::max(1, static_cast<int>(seconds * rate));
    if (loopable) {
        float period = rate / pitch;
        // Moves the length to the nearest whole number of periods. At 441 Hz a period is 50
        // samples; 0.251 s gives 5534 samples, or 110.68 periods, which becomes 111 periods and
        // 5550 samples.
        samples = std::max(1, static_cast<int>(std::lround(std::round(samples / period) * period)));
    }
    // A fade lasts 220 samples, about 10 ms, or a quarter of a shorter tone so that the two fades
    // cannot meet: 220 samples in all give 55. Loops get none, as the dip would be heard at every
    // repeat. Below 4 samples the result is 0, hence the test before dividing by it.
    const int fade = loopable ? 0 : std::min(samples / 4, rate / 100);
    std::vector<int16_t> tone;
    tone.reserve(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        float envelope = 1.f;
        if (fade > 0) {
            // The smallest of full level, the rise and the fall; it is exactly 0 at the first and
            // the last sample.
            envelope =
                std::min({1.f, static_cast<float>(i) / fade, static_cast<float>(samples - 1 - i) / fade});
        }
        // The factor 0.3 keeps the peak near 9830, well inside the 16-bit range.
        float value = 0.3f * envelope * std::sin(2.f * static_cast<float>(M_PI) * pitch * i / rate);
        tone.push_back(static_cast<int16_t>(std::lround(value * 32767.f)));
    }
    return tone;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk with its header
    // and 8 for the data header make 36. A tone of 5512 samples has 11024 data bytes, a size field
    // of 11060 and a file of 11068 bytes.
    putLe(out, 36 + dataBytes, 4);
    putText(out, "WAVEfmt ");
    putLe(out, 16, 4); // fmt chunk size
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kToneRate, 4);
    putLe(out, kToneRate * 2, 4); // byte rate
    putLe(out, 2, 2);             // block align
    putLe(out, 16, 2);            // bits per sample
    putText(out, "data");
    putLe(out, dataBytes, 4);
    for (int16_t sample : samples) {
        putLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Expects a bare file name: in a whole path, a dot in a folder name could be taken for the
// extension's.
std::string stripExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

std::optional<SoundFormat> soundFormatOf(const std::string& path) {
    const std::string name = baseName(path);
    // Whatever stripExtension removed is the extension, dot included: "bite.MP3" leaves ".MP3". A
    // name without a dot leaves an empty string, which matches neither format.
    std::string extension = name.substr(stripExtension(name).size()); // ".mp3", or empty
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (extension == ".wav") {
        return SoundFormat::Wav;
    }
    if (extension == ".mp3") {
        return SoundFormat::Mp3;
    }
    return std::nullopt;
}

bool writeTone(const std::string& path, float pitch, float seconds, bool loopable, SoundFormat format) {
    std::vector<int16_t> samples = toneSamples(pitch, seconds, loopable);
    std::vector<uint8_t> bytes =
        format == SoundFormat::Mp3 ? encodeMp3(samples, kToneRate) : wavFile(samples);
    // Only a refused MP3 encoding gets here, since a WAV has at least its header. Testing before
    // the file is opened leaves anything already at `path` untouched.
    if (bytes.empty()) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writeParticleFile(const std::string& path, const ParticleLook& look) {
    std::ofstream out(path);
    if (!out) {
        return false;
    }
    // In a property list a value belongs to the key just before it, so both helpers write the pair
    // in one go.
    auto real = [&](const char* key, double value) {
        out << "\t<key>" << key << "</key>\n\t<real>" << value << "</real>\n";
    };
    auto integer = [&](const char* key, int value) {
        out << "\t<key>" << key << "</key>\n\t<integer>" << value << "</integer>\n";
    };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    integer("emitterType", 0);
    integer("maxParticles", look.maxParticles);
    real("duration", look.duration);
    real("particleLifespan", look.lifespan);
    real("particleLifespanVariance", look.lifespan * 0.25);
    real("angle", 90);
    real("angleVariance", 60);
    real("speed", look.speed);
    real("speedVariance", look.speed * 0.3);
    real("gravityx", 0);
    real("gravityy", look.gravityY);
    real("radialAcceleration", 0);
    real("radialAccelVariance", 0);
    real("tangentialAcceleration", 0);
    real("tangentialAccelVariance", 0);
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("sourcePositionVariancex", 10);
    real("sourcePositionVariancey", 10);
    real("startParticleSize", look.startSize);
    real("startParticleSizeVariance", look.startSize * 0.25);
    real("finishParticleSize", look.endSize);
    real("finishParticleSizeVariance", 0);
    real("rotationStart", 0);
    real("rotationStartVariance", 0);
    real("rotationEnd", 0);
    real("rotationEndVariance", 0);
    // Colour channels go from 0..255 to 0..1, so 220 is written as 0.862745.
    real("startColorRed", look.colour.r / 255.0);
    real("startColorGreen", look.colour.g / 255.0);
    real("startColorBlue", look.colour.b / 255.0);
    real("startColorAlpha", 1);
    real("startColorVarianceRed", 0);
    real("startColorVarianceGreen", 0);
    real("startColorVarianceBlue", 0);
    real("startColorVarianceAlpha", 0);
    real("finishColorRed", look.colour.r / 255.0);
    real("finishColorGreen", look.colour.g / 255.0);
    real("finishColorBlue", look.colour.b / 255.0);
    // Start and finish share one colour and only alpha changes, from 1 to 0, so particles fade out
    // as they age. The alpha of `look.colour` is not used.
    real("finishColorAlpha", 0);
    real("finishColorVarianceRed", 0);
    real("finishColorVarianceGreen", 0);
    real("finishColorVarianceBlue", 0);
    real("finishColorVarianceAlpha", 0);
    integer("blendFuncSource", 0x0302);
    integer("blendFuncDestination", 1);
    out << "\t<key>textureFileName</key>\n\t<string>" << look.texture << "</string>\n";
    out << "</dict>\n</plist>\n";
    return static_cast<bool>(out);
}

bool writeBitmapFont(const std::string& path, const Font& font, const std::string& glyphs, int pixelHeight,
                     BitmapFontPage& pageInfo) {
    // Works on characters, not bytes, so a glyph that takes several bytes in UTF-8 still gets one
    // picture and one char line.
    std::u32string chars = engine::decodeUtf8(glyphs);
    std::vector<Font::Glyph> rendered;
    // Two empty columns stand before the first glyph and after each one. Glyphs 10 and 12 wide
    // need 2 + 12 + 14 = 28. The drawing loop advances `x` by the same amounts, so the two sums
    // must be changed together.
    int pageWidth = 2;
    for (char32_t ch : chars) {
        rendered.push_back(font.render(ch, pixelHeight));
        pageWidth += rendered.back().width + 2;
    }
    int lineHeight = font.lineHeight(pixelHeight);
    int ascender = font.ascender(pixelHeight);
    int pageHeight = lineHeight + 4;
    Canvas page(pageWidth, pageHeight);
    std::string pageName = stripExtension(baseName(path)) + ".png";
    // Keeps the folder part with its slash: "bmfonts/fnt.fnt" gives "bmfonts/fnt.png". The .fnt
    // itself names the page without the folder.
    std::string pagePath = path.substr(0, path.size() - baseName(path).size()) + pageName;

    std::ofstream out(path);
    if (!out) {
        return false;
    }
    out << "info face=\"placeholder\" size=" << pixelHeight
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    out << "common lineHeight=" << lineHeight << " base=" << ascender << " scaleW=" << pageWidth
        << " scaleH=" << pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << pageName << "\"\n";
    out << "chars count=" << chars.size() << "\n";
    int x = 2;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Font::Glyph& g = rendered[i];
        // An empty glyph, as for an unknown character, draws nothing but still gets its char line,
        // so the count written above stays right.
        for (int gy = 0; gy < g.height; ++gy) {
            for (int gx = 0; gx < g.width; ++gx) {
                page.blend(x + gx, 2 + gy, Rgba{255, 255, 255, 255},
                           g.coverage[static_cast<size_t>(gy) * g.width + gx] / 255.f);
            }
        }
        // yoffset runs down from the top of the line, while `top` is measured up from the
        // baseline: with an ascender of 38 and a top of 30 the glyph starts 8 rows down.
        out << "char id=" << static_cast<uint32_t>(chars[i]) << " x=" << x << " y=2 width=" << g.width
            << " height=" << g.height << " xoffset=" << g.left << " yoffset=" << (ascender - g.top)
            << " xadvance=" << g.advance << " page=0 chnl=15\n";
        x += g.width + 2;
    }
    // Filled in before the picture is saved, so it means something only when the function returns
    // true.
    pageInfo = BitmapFontPage{pageName, pageWidth, pageHeight};
    return static_cast<bool>(out) && page.savePng(pagePath);
}

} // namespace assetgen
