// The desktop's mixer backend on SDL's silent output, fed every sound and music file of the
// generated pack: each one loads without a log line, and each decodes, as the backend decodes
// effects, to the tone its manifest line asks for.
#include "SdlAudioBackend.h"

#include "EngineTestSupport.h"
#include "Manifest.h"
#include "PackIndex.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sound and music entries of the pack's index.
std::vector<assettest::IndexEntry> packTones() {
    std::vector<assettest::IndexEntry> tones = assettest::entriesOfKind("sound");
    std::vector<assettest::IndexEntry> music = assettest::entriesOfKind("music");
    tones.insert(tones.end(), music.begin(), music.end());
    return tones;
}

// The manifest lines of the pack's sounds and music, by path.
std::map<std::string, assetgen::Entry> manifestTones() {
    std::map<std::string, assetgen::Entry> tones;
    for (const fs::directory_entry& file :
         fs::directory_iterator(fs::path(COOK_SOURCE_DIR) / "assets/manifest")) {
        std::ifstream in(file.path());
        std::ostringstream text;
        text << in.rdbuf();
        for (assetgen::Entry& entry : assetgen::parseManifest(text.str(), file.path().filename().string())) {
            if (entry.kind == "sound" || entry.kind == "music") {
                tones.emplace(entry.path, std::move(entry));
            }
        }
    }
    return tones;
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct DecodedTone {
    double seconds = 0;
    double frequency = 0; // Hz, over the middle half
    double peak = 0;      // of full scale
};

// Decodes `path` as the backend decodes effects (Mix_LoadWAV, into the open mixer's format) and
// measures its first channel: the length, the frequency between the first and the last rising zero
// crossing of the middle half (where no fade shapes it), and the peak. Nothing when the file does
// not decode or the mixer's format is not 16-bit.
std::optional<DecodedTone> decode(const std::string& path) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        return std::nullopt;
    }
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        return std::nullopt;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t frames = chunk->alen / (2 * static_cast<size_t>(channels));
    auto at = [&](size_t frame) { return static_cast<double>(samples[frame * channels]) / 32768.0; };

    DecodedTone tone;
    tone.seconds = static_cast<double>(frames) / rate;
    std::optional<double> firstRise;
    double lastRise = 0;
    int periods = -1;
    for (size_t frame = frames / 4; frame + 1 < frames * 3 / 4; ++frame) {
        const double a = at(frame);
        const double b = at(frame + 1);
        tone.peak = std::max(tone.peak, std::fabs(a));
        if (a < 0 && b >= 0) {
            lastRise = static_cast<double>(frame) + a / (a - b);
            firstRise = firstRise.value_or(lastRise);
            ++periods;
        }
    }
    if (periods > 0) {
        tone.frequency = periods * rate / (lastRise - *firstRise);
    }
    return tone;
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = desktop::createAudioBackend(desktop::AudioOutput::Silent);
        ASSERT_NE(backend_, nullptr) << ::testing::PrintToString(log_.lines);
    }

    enginetest::LogCapture log_; // outlives the backend, which may log while it goes
    std::unique_ptr<engine::AudioBackend> backend_;
};

TEST_F(SdlAudioBackendTest, EverySoundAndMusicFileOfThePackLoadsWithoutALogLine) {
    std::map<std::string, int> loaded; // by kind and extension
    for (const assettest::IndexEntry& tone : packTones()) {
        const std::string path = assettest::packRoot() + "/" + tone.path;
        if (tone.kind == "music") {
            backend_->preloadMusic(path);
        } else {
            backend_->preloadEffect(path);
        }
        ++loaded[tone.kind + " " + fs::path(tone.path).extension().string()];
    }
    EXPECT_EQ(log_.lines, std::vector<std::string>{});
    // Both formats and both loaders were tried.
    EXPECT_GT(loaded["sound .mp3"], 0);
    EXPECT_GT(loaded["sound .wav"], 0);
    EXPECT_GT(loaded["music .mp3"], 0);
}

TEST_F(SdlAudioBackendTest, EverySoundAndMusicFileOfThePackDecodesToThePitchAndLengthItsLineAsks) {
    const std::map<std::string, assetgen::Entry> lines = manifestTones();
    const std::vector<assettest::IndexEntry> tones = packTones();
    ASSERT_FALSE(tones.empty());
    for (const assettest::IndexEntry& tone : tones) {
        SCOPED_TRACE(tone.path);
        const auto line = lines.find(tone.path);
        ASSERT_NE(line, lines.end());
        const std::optional<DecodedTone> decoded = decode(assettest::packRoot() + "/" + tone.path);
        ASSERT_TRUE(decoded.has_value()) << Mix_GetError();
        // The tones are written at 0.3 of full scale.
        EXPECT_NEAR(decoded->peak, 0.3, 0.03);
        if (line->second.has("pitch")) {
            const double pitch = line->second.number("pitch", 0.f);
            EXPECT_NEAR(decoded->frequency, pitch, pitch * 0.01);
        }
        // Music rounds its length to whole periods (under 10 ms at the pack's pitches), and the
        // mixer's change of rate keeps back up to 512 samples of the tail of a file at 22050 Hz.
        if (line->second.has("length")) {
            EXPECT_NEAR(decoded->seconds, line->second.number("length", 0.f), 0.035);
        }
    }
}

} // namespace
