#pragma once
// Writers for the non-picture files of the asset pack: tones, particle files and bitmap fonts.
#include "Canvas.h"

#include <optional>
#include <string>

namespace assetgen {

// The container a tone is written in.
enum class SoundFormat { Wav, Mp3 };

// The format a sound file's name asks for: ".wav" or ".mp3" (in any case); nothing for any other.
std::optional<SoundFormat> soundFormatOf(const std::string& path);

// A mono 16-bit 22050 Hz sine tone of `pitch` Hz for `seconds`, faded in and out so it does not
// click. Music (`loopable`) holds a whole number of periods so that it loops cleanly. The file is
//   Wav: RIFF "WAVE" with a 16-byte "fmt " chunk (PCM, 1 channel, 22050 Hz, 16 bits) and the
//        "data" chunk of little-endian samples;
//   Mp3: the stream encodeMp3 (Mp3Encoder.h) makes of the same samples.
// Returns false when the file cannot be written or the tone encoded.
bool writeTone(const std::string& path, float pitch, float seconds, bool loopable, SoundFormat format);

struct ParticleLook {
    float duration = 0.5f; // seconds the emitter runs; always finite so the system can remove itself
    float lifespan = 0.6f; // seconds a particle lives
    int maxParticles = 40;
    float speed = 120.f;     // points per second
    float gravityY = -200.f; // points per second squared
    float startSize = 24.f;  // points
    float endSize = 6.f;
    Rgba colour{255, 220, 80, 255};
    std::string texture; // picture file of one particle, relative to the pack; may be empty
};

// A particle emitter in the XML property-list format (gravity mode, keys of the usual particle
// designer layout: maxParticles, duration, particleLifespan, speed, gravityx/gravityy, angle,
// startColorRed..., startParticleSize, finishParticleSize, textureFileName, ...).
bool writeParticleFile(const std::string& path, const ParticleLook& look);

// The page picture of a bitmap font: its file name (beside the .fnt) and pixel size.
struct BitmapFontPage {
    std::string fileName;
    int width = 0;
    int height = 0;
};

// A text-format bitmap font (.fnt: info, common, page, chars and one char line per glyph) for
// `glyphs`, rendered from `font` at `pixelHeight` in white, with its page picture written beside it
// as <name>.png; `page` tells which file and size that is.
bool writeBitmapFont(const std::string& path, const Font& font, const std::string& glyphs, int pixelHeight,
                     BitmapFontPage& page);

} // namespace assetgen
