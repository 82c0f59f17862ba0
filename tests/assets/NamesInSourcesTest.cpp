/*
 * Checks that asset names written in C++ sources, or built there from a format and numbers, are
 * files of the pack. The fixture loads the pack's index into a set before each test. The format
 * table serves twice: filled with its numbers it yields names to look up, and its bare formats are
 * the ones that sources may use. Scanning turns source text into name literals, and checkNames
 * holds these against the set, the formats and the files the game writes itself. One test does
 * this for the game's own sources; two others use small made-up sources with known problems, to
 * show that the check finds them.
 */
#include "PackIndex.h"
#include "SourceNames.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// Names the game builds from a format and a number: the format as the sources write it, the
// folder it is looked up in, and the numbers it is filled with (a second "%d" takes the second
// range). Every name of every row must be in the pack, and a format found in the sources must be
// a row here.
struct Pattern {
    const char* format;
    // Put directly in front of the filled name, so it is either empty or ends with a slash.
    const char* folder;
    // Both ends are included: 1, 1 stands for a single name. Numbers with gaps need a row for each
    // run, as with the three "shuoming%d.png" rows.
    int from, to;
    // The default range is empty, with its end below its start, and marks a format that takes one
    // number.
    int from2 = 0, to2 = -1;
};

const std::vector<Pattern>& patternTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Pattern> table{
        {"3344q/%d.png", "", 1, 9},
        {"ui_gold_%d.png", "", 1, 10},
        {"ul_lv-shuzi%d.png", "", 0, 9},
        {"%d.png", "bonus/", 0, 9},
        {"xuanguan%d.png", "", 1, 4},
        {"xuanguan%d_1.png", "", 1, 4},
        {"xuanguan%d_2.png", "", 1, 4},
        {"xuanguan%d_3.png", "", 1, 4},
        {"xuanguan%d_4.png", "", 1, 4},
        {"shuoming%d.png", "", 1, 4},
        {"shuoming%d.png", "", 7, 10},
        {"shuoming%d.png", "", 12, 15},
        {"common/ui_qiqiu_%d.png", "", 1, 8},
        {"chengpin%d.png", "", 1, 1},
        {"fanqie%d.png", "", 1, 6},
        {"yangcong%d.png", "", 1, 6},
        {"slRight%d.mp3", "", 1, 3},
        {"time_%d.png", "MiniGames/UICommon/", 0, 9},
        {"game%d.png", "MiniGames/UICommon/", 1, 9},
        {"name%d.png", "MiniGames/UICommon/", 1, 9},
        {"remind%d.png", "MiniGames/UICommon/", 1, 9},
        {"yun%d.png", "MiniGames/BirdFly/", 1, 3},
        {"yun%d.png", "MiniGames/Jump/", 2, 4},
        {"yun%d.png", "MiniGames/JumpLadder/", 1, 5},
        {"bj%d.png", "MiniGames/BirdFly/", 3, 5},
        {"d%d.png", "MiniGames/Jump/", 1, 16},
        {"d%d.png", "MiniGames/Sorting/", 1, 16},
        {"zhuankuai%d.png", "MiniGames/BreakOut/", 1, 5},
        {"y%d.png", "MiniGames/Fishing/", 1, 16},
        {"y%d_1.png", "MiniGames/Fishing/", 11, 12},
        {"y%d_%d.png", "MiniGames/Fishing/", 11, 12, 1, 4},
        {"j%d.png", "MiniGames/Fishing/", 2, 2},
        {"j%d.png", "MiniGames/Fishing/", 5, 5},
        {"j%d.png", "MiniGames/Fishing/", 10, 10},
        {"p%d.png", "MiniGames/CardMemory/", 1, 19},
        {"h_%d.png", "MiniGames/WhackBoo/", 0, 9},
        {"%d.png", "MiniGames/WhackBoo/", 0, 9},
        {"daoju%d.png", "MiniGames/JumpLadder/", 1, 10},
        {"beidaoju%d.png", "MiniGames/JumpLadder/", 1, 6},
        {"baozha_%d.png", "MiniGames/JumpLadder/", 1, 3},
        {"a%d.png", "MiniGames/FindDifferences/", 1, 24},
    };
    return table;
}

// Files the game writes itself into its writable folder.
const std::vector<std::string> kOutputs{"screen.png", "appconfig.json", "ccbconfig.json"};

// Replaces the first "%d" and leaves later ones for another call: "y%d_%d.png" becomes
// "y11_%d.png" with 11, then "y11_3.png" with 3. Text without "%d" comes back unchanged, which
// lets callers fill twice without asking how many numbers a format takes.
std::string fill(std::string format, int number) {
    size_t at = format.find("%d");
    return at == std::string::npos ? format : format.replace(at, 2, std::to_string(number));
}

class NamesInSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const IndexEntry& entry : readIndex()) {
            pack.insert(entry.path);
        }
    }
    [[nodiscard]] bool inPack(const std::string& path) const { return pack.count(path) != 0; }
    // The formats alone, without folders or ranges, in table order. A format used in several
    // folders appears once per row.
    [[nodiscard]] std::vector<std::string> formats() const {
        std::vector<std::string> all;
        for (const Pattern& p : patternTable()) {
            all.emplace_back(p.format);
        }
        return all;
    }
    // The check of every C++ file below `folder` (named relative to its parent) against the pack.
    [[nodiscard]] std::vector<std::string> problemsInTree(const fs::path& folder, int& files) const {
        // Names are given relative to the parent, so reports begin with the folder itself, as in
        // "Classes/Shell/Hall.h". The folder must come without a trailing slash, because
        // parent_path would then remove just the slash.
        std::vector<SourceName> names = scanTree(folder.string(), folder.parent_path().string(), files);
        return checkNames(
            names, [this](const std::string& path) { return inPack(path); }, formats(), kOutputs);
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines) {
            all += line + "\n";
        }
        return all;
    }
    // Paths as the index gives them, with folders, so a lookup needs the full path:
    // "MiniGames/BirdFly/n1.png", not "n1.png".
    std::set<std::string> pack;
};

TEST_F(NamesInSourcesTest, EveryNameOfTheFormatTableIsInThePack) {
    for (const Pattern& p : patternTable()) {
        for (int n = p.from; n <= p.to; ++n) {
            // For a format with one number this turns the empty range 0 to -1 into 0 to 0, so the
            // inner loop still runs once and its fill changes nothing. With 11 to 12 and 1 to 4,
            // the two-number row gives 2 * 4 = 8 names.
            int to2 = p.to2 < p.from2 ? p.from2 : p.to2;
            for (int m = p.from2; m <= to2; ++m) {
                std::string name = std::string(p.folder) + fill(fill(p.format, n), m);
                // Does not stop the test, so one run lists all the missing names.
                EXPECT_TRUE(inPack(name)) << name;
            }
        }
    }
}

TEST_F(NamesInSourcesTest, EveryAssetNameInTheGameSourcesIsInThePack) {
    int files = 0;
    std::vector<std::string> problems = problemsInTree(fs::path(COOK_SOURCE_DIR) / "Classes", files);
    // Without this, a wrong path or an empty tree would yield no names, hence no problems, and the
    // test would pass without checking anything.
    EXPECT_GT(files, 0) << "no game sources found below " << COOK_SOURCE_DIR << "/Classes";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << files << " files:\n"
                                  << joined(problems);
}

// The same check over a small source tree written here: a missing picture in a nested file is
// reported with its file and line, whatever folder the file lies in, and files that are not C++
// sources are not read.
TEST_F(NamesInSourcesTest, CheckOfASourceTreeReportsEveryLiteralNamingAMissingFile) {
    const cooktest::TemporaryFolder temporary("names-in-sources");
    const fs::path root = temporary.path();
    // The folders must exist before the writes below, since an ofstream does not create them.
    fs::create_directories(root / "Classes" / "MiniGames" / "BirdFly");
    fs::create_directories(root / "Classes" / "Shell");
    // Opening the stream this way empties an existing file, so a second write to the same path
    // replaces its text.
    auto write = [&](const fs::path& relative, const std::string& text) {
        std::ofstream(root / "Classes" / relative, std::ios::binary) << text;
    };
    // The literals in this tree are looked up in the real pack, so the test depends on the pack
    // having these names and lacking "n9.png".
    write("Shell/Hall.cpp", "auto* close = Sprite::create(\"CloseNormal.png\");\n"
                            "auto* ball = Sprite::create(\"common/ui_qiqiu_1.png\");\n");
    write("Shell/Hall.h", "static const char* kMusic = \"game.mp3\";\n");
    write("MiniGames/BirdFly/Bird.cpp",
          "// the bird's frames\n"
          "auto* bird = Sprite::create(MiniGameUtil::getBirdFlyPath(\"n1.png\"));\n"
          "auto* wing = Sprite::create(MiniGameUtil::getBirdFlyPath(\"n9.png\"));\n"
          "auto* cloud = StringUtils::format(\"yun%d.png\", 2);\n");
    write("MiniGames/BirdFly/notes.txt", "\"not_a_source.png\"\n");

    int files = 0;
    std::vector<std::string> problems = problemsInTree(root / "Classes", files);
    // Hall.cpp, Hall.h and Bird.cpp are counted; notes.txt is not, and its made-up picture name
    // must not show up among the problems.
    EXPECT_EQ(files, 3);
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_EQ(problems[0].rfind("Classes/MiniGames/BirdFly/Bird.cpp:3: \"n9.png\" is not in the pack", 0), 0u)
        << problems[0];

    // A name at the root that the pack lacks, in a header, is reported too.
    write("Shell/Hall.h", "static const char* kMusic = \"game_missing.mp3\";\n");
    // The header now names a missing file, while Bird.cpp still has its own problem. The new
    // report is expected second, as MiniGames sorts before Shell.
    problems = problemsInTree(root / "Classes", files);
    ASSERT_EQ(problems.size(), 2u) << joined(problems);
    EXPECT_EQ(problems[1].rfind("Classes/Shell/Hall.h:1: \"game_missing.mp3\" is not in the pack", 0), 0u)
        << problems[1];
}

TEST_F(NamesInSourcesTest, CheckFollowsGetterFoldersSkipsCommentsAndReportsMissingNames) {
    const std::string source = R"(// "commented/out.png" is not code
#include "HelloWorld.h"
/* a block comment with "also/out.png"
   over two lines */
auto* a = Sprite::create("CloseNormal.png");
auto* b = Sprite::create(MiniGameUtil::getBirdFlyPath( "n1.png" ));
auto* c = Sprite::create("n2.png");            // only in the bird-fly folder, which this file uses
auto* d = Sprite::create(MiniGameUtil::getBirdFlyPath("CloseNormal.png"));
auto* e = Sprite::create("no_such_picture.png");
char q = '"';
std::string f = StringUtils::format("yun%d.png", 2);
std::string g = StringUtils::format("ren%02d.png", 1);
std::string h = StringUtils::format("%s.png", name);
saveScreenToFile("screen.png");
)";
    std::vector<SourceName> names = scanSource(source, "Sample.cpp");
    std::vector<std::string> literals;
    for (const SourceName& name : names) {
        literals.push_back(name.literal);
    }
    // Literals come in source order and repeats are kept. The names inside comments and the
    // included header are absent, while "%s.png" and "screen.png" are collected here and left for
    // checkNames to accept.
    EXPECT_EQ(literals, (std::vector<std::string>{"CloseNormal.png", "n1.png", "n2.png", "CloseNormal.png",
                                                  "no_such_picture.png", "yun%d.png", "ren%02d.png", "%s.png",
                                                  "screen.png"}));
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0].line, 5);
    EXPECT_EQ(names[1].getterFolder, "MiniGames/BirdFly/");
    // No getter surrounds "n2.png", so its folder is empty. It still passes below, because the
    // file uses the bird-fly getter elsewhere.
    EXPECT_EQ(names[2].getterFolder, "");

    std::vector<std::string> problems = checkNames(
        names, [this](const std::string& path) { return inPack(path); }, formats(), kOutputs);
    // Three of the nine names are faulty. "screen.png" passes as a file the game writes, and
    // "%s.png" is not reported either.
    ASSERT_EQ(problems.size(), 3u);
    // The picture exists at the pack's root, but a name inside a getter call is looked up in that
    // getter's folder alone.
    EXPECT_EQ(problems[0].rfind(
                  "Sample.cpp:8: \"CloseNormal.png\" is not in the pack (looked in MiniGames/BirdFly/)", 0),
              0u)
        << problems[0];
    EXPECT_EQ(problems[1].rfind("Sample.cpp:9: \"no_such_picture.png\" is not in the pack", 0), 0u)
        << problems[1];
    // "ren%02d.png" is not a row of the table, so it is reported as an unlisted format rather than
    // as a missing file.
    EXPECT_EQ(problems[2].rfind("Sample.cpp:12: \"ren%02d.png\" is a name format missing", 0), 0u)
        << problems[2];
}

} // namespace
