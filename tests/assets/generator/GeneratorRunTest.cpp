// Runs the asset-gen program as the build does, on small manifests in a temporary folder.
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status = -1;
    std::string output; // standard output and error together
};

class GeneratorRunTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root_ / "files"); }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path path = root_ / name;
        std::ofstream(path) << text;
        return path;
    }

    // Runs asset-gen on `manifests`, writing the pack into the folder out(`into`).
    RunResult run(const std::vector<fs::path>& manifests, const std::string& into = "out") {
        std::string command = std::string("'") + ASSET_GEN_PATH + "' --out '" + out(into).string() +
                              "' --files '" + (root_ / "files").string() + "' --fonts '" + COOK_FONT_DIR +
                              "'";
        for (const fs::path& manifest : manifests) {
            command += " '" + manifest.string() + "'";
        }
        command += " 2>&1";
        RunResult result;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
        if (!pipe) {
            return result;
        }
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
            result.output += buffer.data();
        }
        result.status = pclose(pipe.release());
        return result;
    }

    [[nodiscard]] fs::path out(const std::string& name = "out") const { return root_ / name; }

    static std::vector<uint8_t> bytesOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static uint32_t littleEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
        uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = (value << 8) | bytes.at(at + static_cast<size_t>(i));
        }
        return value;
    }
    static uint32_t bigEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | bytes.at(at + static_cast<size_t>(i));
        }
        return value;
    }

    // Width and height from a PNG file's header.
    static std::pair<int, int> pngSize(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::array<unsigned char, 24> head{};
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        auto be = [&](int at) {
            return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
        };
        return {be(16), be(20)};
    }

private:
    cooktest::TemporaryFolder temporary_{"asset-gen"};
    fs::path root_{temporary_.path()};
};

TEST_F(GeneratorRunTest, WritesEveryEntryAndIndexesItWithPicturesAtHalfTheirPointSize) {
    write("files/en.txt", "\"OK\" = \"OK\";\n");
    fs::path manifest = write("pack.txt", "picture \"common/jiantou 2.png\" size=60x40 look=arrow dir=down\n"
                                          "pictures n%d.png range=1..2 size=81x20 text=%d\n"
                                          "sound bite.mp3 pitch=440 length=0.2\n"
                                          "particles eat.plist duration=0.5\n"
                                          "bitmapfont bmfonts/fnt.fnt glyphs=01m height=20\n"
                                          "file en.txt\n"
                                          "folder Configs/Images\n");
    RunResult result = run({manifest});
    ASSERT_EQ(result.status, 0) << result.output;
    std::ifstream index(out() / "asset-index.txt");
    std::stringstream lines;
    lines << index.rdbuf();
    EXPECT_EQ(lines.str(), "picture 30 20 common/jiantou 2.png\n"
                           "picture 41 10 n1.png\n"
                           "picture 41 10 n2.png\n"
                           "sound 0 0 bite.mp3\n"
                           "particles 0 0 eat.plist\n"
                           "fontpage " +
                               std::to_string(pngSize(out() / "bmfonts/fnt.png").first) + " " +
                               std::to_string(pngSize(out() / "bmfonts/fnt.png").second) +
                               " bmfonts/fnt.png\n"
                               "bitmapfont 0 0 bmfonts/fnt.fnt\n"
                               "file 0 0 en.txt\n"
                               "folder 0 0 Configs/Images\n");
    EXPECT_EQ(pngSize(out() / "common/jiantou 2.png"), std::make_pair(30, 20));
    EXPECT_EQ(pngSize(out() / "n2.png"), std::make_pair(41, 10));
    EXPECT_TRUE(fs::is_directory(out() / "Configs/Images"));
    const std::vector<uint8_t> mp3 = bytesOf(out() / "bite.mp3");
    ASSERT_GE(mp3.size(), 2U);
    EXPECT_EQ(mp3[0], 0xFF); // an MPEG audio frame's sync bits
    EXPECT_EQ(mp3[1] & 0xE0, 0xE0);
}

// Tones: ".wav" files hold WAV, ".mp3" files (any case) MP3 whose Info tag leaves a decoder exactly
// the tone's samples; music rounds its length to whole periods so that it loops. Two runs write the
// same bytes.
TEST_F(GeneratorRunTest, TonesAreWrittenInTheFormatTheirNameSaysAndTheSameEachRun) {
    fs::path manifest = write("tones.txt", "sound bite.mp3 pitch=440 length=0.2\n"
                                           "sound bite.wav pitch=440 length=0.2\n"
                                           "sound LOUD.MP3 pitch=880 length=0.1\n"
                                           "music game.mp3 pitch=262 length=0.3\n"
                                           "music game.wav pitch=262 length=0.3\n");
    ASSERT_EQ(run({manifest}).status, 0);
    RunResult again = run({manifest}, "again");
    ASSERT_EQ(again.status, 0) << again.output;

    struct Case {
        const char* path;
        bool mp3;
        size_t samples; // at 22050 Hz
    };
    // 0.3 s of 262 Hz is 78.6 periods; music keeps 79 of 84.16 samples each.
    const std::array<Case, 5> cases{{
        {"bite.mp3", true, 4410},
        {"bite.wav", false, 4410},
        {"LOUD.MP3", true, 2205},
        {"game.mp3", true, 6649},
        {"game.wav", false, 6649},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<uint8_t> bytes = bytesOf(out() / c.path);
        EXPECT_EQ(bytes, bytesOf(out("again") / c.path));
        ASSERT_GE(bytes.size(), 200U);
        if (!c.mp3) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
            EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
            EXPECT_EQ(littleEndian(bytes, 40, 4), c.samples * 2); // the data chunk's size
            continue;
        }
        // Header: the sync bits, MPEG-2 Layer III without CRC; 64 kbit/s at 22050 Hz (the padding bit
        // aside); one channel.
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xF3);
        EXPECT_EQ(bytes[2] & 0xFC, 0x80);
        EXPECT_EQ(bytes[3] >> 6, 3);
        // The Info tag follows the 4-byte header and 9 bytes of side information; its LAME part sits
        // behind the flags, frame and byte counts, the 100-byte seek table and the quality word.
        ASSERT_EQ(std::string(bytes.begin() + 13, bytes.begin() + 17), "Info");
        const uint32_t frames = bigEndian(bytes, 21, 4);
        EXPECT_EQ(bigEndian(bytes, 25, 4), bytes.size()); // the tag counts every byte of the file
        ASSERT_EQ(std::string(bytes.begin() + 133, bytes.begin() + 137), "LAME");
        const uint32_t delayAndPadding = bigEndian(bytes, 154, 3);
        EXPECT_EQ(size_t{frames} * 576 - (delayAndPadding >> 12) - (delayAndPadding & 0xFFF), c.samples);
        // No ID3 tag at the end either.
        EXPECT_NE(std::string(bytes.end() - 128, bytes.end() - 125), "TAG");
    }
}

// A skeleton arrives as its JSON and atlas texts (copied as they are, two skeletons' files of one
// name kept apart by "from") and its atlas page picture, all in the skeleton's folder.
TEST_F(GeneratorRunTest, SkeletonFilesLandInTheirFolderBesideTheirAtlasPage) {
    const std::string swimJson = "{ \"bones\": [ { \"name\": \"root\" } ] }\n";
    const std::string swimAtlas = "swim.png\nsize: 64, 32\nbody\n  xy: 0, 0\n  size: 16, 16\n";
    write("files/swim-skeleton.json", swimJson);
    write("files/swim.atlas", swimAtlas);
    write("files/hug-skeleton.json", "{ \"bones\": [ { \"name\": \"hips\" } ] }\n");
    fs::path manifest =
        write("skeletons.txt", "file Skeletal_animation/swim/skeleton.json from=swim-skeleton.json\n"
                               "file Skeletal_animation/swim/swim.atlas\n"
                               "picture Skeletal_animation/swim/swim.png size=128x64 look=solid label=none\n"
                               "file ipad/armature/skeleton.json from=hug-skeleton.json\n");
    RunResult result = run({manifest});
    ASSERT_EQ(result.status, 0) << result.output;
    auto text = [&](const fs::path& relative) {
        std::ifstream in(out() / relative, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    EXPECT_EQ(text("Skeletal_animation/swim/skeleton.json"), swimJson);
    EXPECT_EQ(text("Skeletal_animation/swim/swim.atlas"), swimAtlas);
    EXPECT_NE(text("ipad/armature/skeleton.json").find("hips"), std::string::npos);
    // The page is as large in pixels as the atlas says.
    EXPECT_EQ(pngSize(out() / "Skeletal_animation/swim/swim.png"), std::make_pair(64, 32));
}

TEST_F(GeneratorRunTest, MalformedManifestFailsTheRunNamingFileAndLine) {
    struct Case {
        const char* manifest;
        const char* message;
    };
    const std::array<Case, 6> cases{{
        {"folder a\npicture b.png size=2x2 colour=#ff0000\n",
         "bad.txt:2: 'colour' is no attribute of picture"},
        {"folder a\n\npicture b.png size=2x2 look=star\n", "bad.txt:3: unknown look 'star'"},
        {"file missing.json\n", "bad.txt:1: no file"},
        {"picture ../outside.png size=2x2\n", "bad.txt:1: paths stay inside the pack"},
        {"sound s.mp3 pitch=0\n", "bad.txt:1: pitch and length must be above 0"},
        {"folder a\nsound s.ogg pitch=440\n", "bad.txt:2: a sound is a .wav or an .mp3 file"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        RunResult result = run({write("bad.txt", c.manifest)});
        EXPECT_NE(result.status, 0);
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

TEST_F(GeneratorRunTest, FileListedInTwoManifestsIsRejectedAtItsSecondLine) {
    fs::path first = write("first.txt", "picture a.png size=2x2\n");
    fs::path second = write("second.txt", "folder x\npicture a.png size=4x4\n");
    RunResult result = run({first, second});
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("second.txt:2: a.png is listed twice"), std::string::npos) << result.output;
}

} // namespace
