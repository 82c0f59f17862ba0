#include "PackFixture.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

std::vector<IndexEntry> pictures() {
    std::vector<IndexEntry> all = entriesOfKind("picture");
    std::vector<IndexEntry> pages = entriesOfKind("fontpage");
    all.insert(all.end(), pages.begin(), pages.end());
    return all;
}

TEST(PackContentsTest, EveryIndexedFileExistsAndEveryFileOfThePackIsIndexed) {
    std::set<std::string> indexed;
    for (const IndexEntry& entry : readIndex()) {
        SCOPED_TRACE(entry.path);
        fs::path path = fs::path(packRoot()) / entry.path;
        EXPECT_TRUE(entry.kind == "folder" ? fs::is_directory(path) : fs::is_regular_file(path));
        EXPECT_TRUE(indexed.insert(entry.path).second) << "indexed twice";
    }
    for (const auto& item : fs::recursive_directory_iterator(packRoot())) {
        std::string relative = fs::relative(item.path(), packRoot()).generic_string();
        if (item.is_regular_file() && relative != "asset-index.txt") {
            EXPECT_EQ(indexed.count(relative), 1u) << relative << " is in the pack but not in its index";
        }
    }
    EXPECT_GT(indexed.size(), 500u);
}

TEST(PackContentsTest, EveryPictureDecodesWithTheEngineAtThePixelSizeOfTheIndex) {
    for (const IndexEntry& entry : pictures()) {
        SCOPED_TRACE(entry.path);
        std::ifstream in(fs::path(packRoot()) / entry.path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Image image;
        std::string error;
        ASSERT_TRUE(image.loadPng(bytes.data(), bytes.size(), &error)) << error;
        EXPECT_EQ(image.width(), entry.width);
        EXPECT_EQ(image.height(), entry.height);
    }
}

TEST_F(PackTest, PicturesLoadAsTexturesOfTwiceTheirPixelSizeInPoints) {
    for (const IndexEntry& entry : pictures()) {
        SCOPED_TRACE(entry.path);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(entry.path);
        ASSERT_NE(texture, nullptr);
        EXPECT_FLOAT_EQ(texture->getContentSize().width, 2.f * float(entry.width));
        EXPECT_FLOAT_EQ(texture->getContentSize().height, 2.f * float(entry.height));
    }
}

// Sizes (in points) that the game's layouts, hit boxes and random ranges rely on.
TEST_F(PackTest, PictureSizesMeetTheLayoutsThatPlaceThem) {
    struct Bound {
        const char* path;
        float minWidth, minHeight, maxWidth, maxHeight;
    };
    constexpr float any = 1e9f;
    const std::array<Bound, 26> bounds{{
        // Eat layer: the dish stands at (302..312, 369..540) in the close-up's own space.
        {"texieren1.png", 620, 560, any, any},
        {"texieren2.png", 620, 560, any, any},
        {"texieren3.png", 620, 560, any, any},
        {"texieren4.png", 620, 683, any, any},
        // Stirring dial: handle at (129, 218), 89 from the centre (129, 129).
        {"ui_lmdc_0.png", 258, 258, 258, 258},
        // Cook bar: the marker runs from 28 to 508 on the bar.
        {"jindutiao2.png", 536, 0, any, any},
        // Shortcut dialog: close button at the centre + (236, 268), OK at the centre - 165.
        {"shortcut/ui_tkt.png", 2 * 236 + 40, 2 * 268 + 40, any, any},
        // Reminder bar: close button at (142, 127); play at (width / 2 + 24, height / 2).
        {"awv/bar.png", 160, 140, any, any},
        // Oven: dial at (308, 194); the tin's point (172, 122).
        {"kaoxiang.png", 340, 230, any, any},
        // Cutting close-up: the vegetable at (324, 390); the arrow at (100, 476) on the knife.
        {"texie1.png", 648, 780, any, any},
        {"fanqie1.png", 140, 110, any, any},
        // Pour sprites' spouts: flour (12, 255), water (10, 174), oil (2, 85), milk (30, 170), (30, 194).
        {"mianfendai2.png", 20, 255, any, any},
        {"shui1.png", 20, 174, any, any},
        {"youping1.png", 10, 85, any, any},
        {"niunai.png", 40, 170, any, any},
        {"milk2.png", 40, 194, any, any},
        // Spatula slider: 175 either side of the track's centre, the finger at x 380 of the track.
        {"ui_hdt.png", 400, 0, any, any},
        // Twelve bricks across the window, inside the two side bars.
        {"MiniGames/BreakOut/zhuankuai1.png", 0, 0, 53, any},
        // Find the odd picture: a 4 x 4 grid with 20-point gaps in (640, 0.9 x 960).
        {"MiniGames/FindDifferences/a1.png", 0, 0, (640 - 60) / 4.f, (0.9f * 960 - 60) / 4},
        // Card memory: cards 125 x 165 apart.
        {"MiniGames/CardMemory/p19.png", 0, 0, 125, 165},
        {"MiniGames/CardMemory/p1.png", 0, 0, 125, 165},
        // Ladder: steps 124 x 88 apart.
        {"MiniGames/JumpLadder/yun1.png", 0, 0, 124, 88},
        // Tilt jump: ten platforms with gaps of 5 across the window.
        {"MiniGames/Jump/d10.png", 0, 0, 59, any},
        // Whack: holes 200 x 185 apart.
        {"MiniGames/WhackBoo/dong2.png", 0, 0, 200, 185},
        // Selection page: a cell is 304 x 304 in a 640-point window.
        {"MiniGames/UICommon/gbar1.png", 0, 0, 304, 304},
        // Fishing: the sea reaches at most to H - 300.
        {"MiniGames/Fishing/sea.png", 640, 0, any, 660},
    }};
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.path);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(b.path);
        ASSERT_NE(texture, nullptr);
        engine::Size size = texture->getContentSize();
        EXPECT_GE(size.width, b.minWidth);
        EXPECT_GE(size.height, b.minHeight);
        EXPECT_LE(size.width, b.maxWidth);
        EXPECT_LE(size.height, b.maxHeight);
    }
}

// The level tip puts the instruction text of dish d ("shuoming<d + 6>", or "shuoming<d + 11>" in
// the other language) centred at (board width / 2, 76) on the board "shuoming<d>".
TEST_F(PackTest, LevelTipTextsFitOnTheirBoards) {
    auto sizeOf = [](int number) {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage("shuoming" + std::to_string(number) + ".png");
        EXPECT_NE(texture, nullptr) << number;
        return texture ? texture->getContentSize() : engine::Size();
    };
    for (int dish = 1; dish <= 4; ++dish) {
        engine::Size board = sizeOf(dish);
        for (int text : {dish + 6, dish + 11}) {
            SCOPED_TRACE("board " + std::to_string(dish) + ", text " + std::to_string(text));
            engine::Size size = sizeOf(text);
            EXPECT_GT(size.width, 0.f);
            EXPECT_LE(size.width, board.width);
            EXPECT_LE(size.height / 2, 76.f);
            EXPECT_LE(76.f + size.height / 2, board.height);
        }
    }
}

TEST_F(PackTest, FrameLikePicturesStayTransparentInTheMiddle) {
    for (const char* path : {"nativeAd/dk.png", "MiniGames/UICommon/gbar1.png", "ui_lmdc_0.png",
                             "MiniGames/FindDifferences/select1.png", "wide.png"}) {
        SCOPED_TRACE(path);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
        ASSERT_NE(texture, nullptr);
        const engine::Image& image = texture->getImage();
        bool brush = std::string(path) == "wide.png";
        // A frame or dial is see-through in its middle; the bite brush is opaque there and
        // see-through at its corners.
        int cx = image.width() / 2 + (brush ? 0 : image.width() / 5), cy = image.height() / 2;
        EXPECT_EQ(image.pixelAt(cx, cy).a, brush ? 255 : 0);
        if (brush || std::string(path) == "ui_lmdc_0.png") {
            EXPECT_EQ(image.pixelAt(0, 0).a, 0);
        }
    }
}

// The ladder's climber and the tilt jump's jumper stand out from the props of their games: each of
// their frames is a figure (opaque head and body, see-through between the legs), while the props,
// platforms and clouds are solid blocks and discs down to their bottom edge.
TEST_F(PackTest, PlayersAreFiguresSetApartFromTheirGamesProps) {
    auto isFigure = [](const engine::Image& image) {
        int w = image.width(), h = image.height();
        return image.pixelAt(w / 2, h / 6).a >= 200 && image.pixelAt(w / 2, h / 2).a >= 200 &&
               image.pixelAt(w / 2, h - 2).a == 0;
    };
    struct Case {
        std::string path;
        bool player;
    };
    std::vector<Case> cases;
    auto add = [&](const std::string& pattern, int from, int to, bool player) {
        for (int n = from; n <= to; ++n) {
            std::string path = pattern;
            path.replace(path.find("%d"), 2, std::to_string(n));
            cases.push_back({path, player});
        }
    };
    add("MiniGames/JumpLadder/ren%d.png", 1, 4, true);
    add("MiniGames/Jump/dh%d.png", 1, 5, true);
    add("MiniGames/JumpLadder/daoju%d.png", 1, 10, false);
    add("MiniGames/JumpLadder/yun%d.png", 1, 5, false);
    add("MiniGames/Jump/d%d.png", 1, 16, false);
    add("MiniGames/Jump/yun%d.png", 2, 4, false);
    cases.push_back({"MiniGames/JumpLadder/zd.png", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(c.path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(isFigure(texture->getImage()), c.player);
    }
}

TEST_F(PackTest, StirringDialTrackRunsThroughTheHandleStart) {
    engine::Texture2D* dial = engine::TextureCache::getInstance()->addImage("ui_lmdc_0.png");
    ASSERT_NE(dial, nullptr);
    const engine::Image& image = dial->getImage();
    // The handle starts at (129, 218) points, 89 above the centre; rows count from the top.
    int x = int(129 * 0.5f), y = image.height() - 1 - int(218 * 0.5f);
    EXPECT_GT(image.pixelAt(x, y).a, 128);
}

} // namespace
