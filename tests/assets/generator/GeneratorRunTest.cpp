// Runs the asset-gen program as the build does, on small manifests in a temporary folder.
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

    RunResult run(const std::vector<fs::path>& manifests) {
        std::string command = std::string("'") + ASSET_GEN_PATH + "' --out '" + out().string() +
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

    [[nodiscard]] fs::path out() const { return root_ / "out"; }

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
    std::ifstream wav(out() / "bite.mp3", std::ios::binary);
    std::string magic(4, '\0');
    wav.read(magic.data(), 4);
    EXPECT_EQ(magic, "RIFF");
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
    const std::array<Case, 5> cases{{
        {"folder a\npicture b.png size=2x2 colour=#ff0000\n",
         "bad.txt:2: 'colour' is no attribute of picture"},
        {"folder a\n\npicture b.png size=2x2 look=star\n", "bad.txt:3: unknown look 'star'"},
        {"file missing.json\n", "bad.txt:1: no file"},
        {"picture ../outside.png size=2x2\n", "bad.txt:1: paths stay inside the pack"},
        {"sound s.mp3 pitch=0\n", "bad.txt:1: pitch and length must be above 0"},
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
