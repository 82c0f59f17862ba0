#include "PackIndex.h"
#include "SourceNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// Names the game builds from a format and a number: the format as the sources write it, the
// folder it is looked up in, and the numbers it is filled with (a second "%d" takes the second
// range). Every name of every row must be in the pack, and a format found in the sources must be
// a row here.
struct Pattern {
    const char* format;
    const char* folder;
    int from, to;
    int from2 = 0, to2 = -1;
};

const std::vector<Pattern>& patternTable() {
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
    [[nodiscard]] std::vector<std::string> formats() const {
        std::vector<std::string> all;
        for (const Pattern& p : patternTable()) {
            all.emplace_back(p.format);
        }
        return all;
    }
    std::set<std::string> pack;
};

TEST_F(NamesInSourcesTest, EveryNameOfTheFormatTableIsInThePack) {
    for (const Pattern& p : patternTable()) {
        for (int n = p.from; n <= p.to; ++n) {
            int to2 = p.to2 < p.from2 ? p.from2 : p.to2;
            for (int m = p.from2; m <= to2; ++m) {
                std::string name = std::string(p.folder) + fill(fill(p.format, n), m);
                EXPECT_TRUE(inPack(name)) << name;
            }
        }
    }
}

TEST_F(NamesInSourcesTest, EveryAssetNameInTheGameSourcesIsInThePack) {
    fs::path classes = fs::path(COOK_SOURCE_DIR) / "Classes";
    std::vector<SourceName> names;
    int files = 0;
    if (fs::is_directory(classes)) {
        for (const auto& item : fs::recursive_directory_iterator(classes)) {
            std::string ext = item.path().extension().string();
            if (!item.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc")) {
                continue;
            }
            std::ifstream in(item.path());
            std::stringstream text;
            text << in.rdbuf();
            auto some = scanSource(text.str(), fs::relative(item.path(), COOK_SOURCE_DIR).generic_string());
            names.insert(names.end(), some.begin(), some.end());
            ++files;
        }
    }
    std::vector<std::string> problems = checkNames(
        names, [this](const std::string& path) { return inPack(path); }, formats(), kOutputs);
    std::string report;
    for (const std::string& problem : problems) {
        report += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << names.size() << " names in " << files
                                  << " files:\n"
                                  << report;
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
    EXPECT_EQ(literals, (std::vector<std::string>{"CloseNormal.png", "n1.png", "n2.png", "CloseNormal.png",
                                                  "no_such_picture.png", "yun%d.png", "ren%02d.png", "%s.png",
                                                  "screen.png"}));
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0].line, 5);
    EXPECT_EQ(names[1].getterFolder, "MiniGames/BirdFly/");
    EXPECT_EQ(names[2].getterFolder, "");

    std::vector<std::string> problems = checkNames(
        names, [this](const std::string& path) { return inPack(path); }, formats(), kOutputs);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].rfind(
                  "Sample.cpp:8: \"CloseNormal.png\" is not in the pack (looked in MiniGames/BirdFly/)", 0),
              0u)
        << problems[0];
    EXPECT_EQ(problems[1].rfind("Sample.cpp:9: \"no_such_picture.png\" is not in the pack", 0), 0u)
        << problems[1];
    EXPECT_EQ(problems[2].rfind("Sample.cpp:12: \"ren%02d.png\" is a name format missing", 0), 0u)
        << problems[2];
}

} // namespace
