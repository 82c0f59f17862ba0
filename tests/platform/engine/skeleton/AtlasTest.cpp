#include "engine/spine/Atlas.h"

#include <gtest/gtest.h>

#include <array>

#include "SkeletonTestSupport.h"

using engine::spine::Atlas;
using engine::spine::AtlasRegion;
using skeleton_test::LogCapture;

TEST(AtlasTest, ReadsPagesAndRegionsWithTheirDefaults) {
    auto atlas = skeleton_test::loadWalkerAtlas();
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->pages().size(), 1u);
    EXPECT_EQ(atlas->pages()[0].name, "walker.png");
    EXPECT_EQ(atlas->pages()[0].imagePath, std::string(SKELETON_TEST_DATA_DIR) + "/walker.png");
    EXPECT_EQ(atlas->pages()[0].width, 64);
    EXPECT_EQ(atlas->regions().size(), 6u);

    const AtlasRegion* hand = atlas->findRegion("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->rotated);
    EXPECT_EQ(hand->x, 16);
    EXPECT_EQ(hand->width, 8);
    EXPECT_EQ(hand->height, 4);
    EXPECT_EQ(hand->originalWidth, 10);
    EXPECT_EQ(hand->offsetX, 1);

    // No orig or offset lines: the original is the packed size.
    const AtlasRegion* dress = atlas->findRegion("dress_2");
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->originalWidth, 8);
    EXPECT_EQ(dress->offsetY, 0);
    EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
}

TEST(AtlasTest, ReadsTheNewerBoundsSpellingAndSeveralPages) {
    auto atlas = Atlas::parse("a.png\nsize: 32,32\none\n  bounds: 1, 2, 3, 4\n  offsets: 1, 1, 5, 6\n"
                              "  rotate: 90\n\nb.png\ntwo\n  xy: 0, 0\n  size: 2, 2\n",
                              "", "inline");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->pages().size(), 2u);
    EXPECT_EQ(atlas->pages()[1].imagePath, "b.png");
    const AtlasRegion* one = atlas->findRegion("one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->y, 2);
    EXPECT_EQ(one->height, 4);
    EXPECT_EQ(one->originalHeight, 6);
    EXPECT_TRUE(one->rotated);
    EXPECT_EQ(atlas->findRegion("two")->pageIndex, 1);
}

TEST(AtlasTest, MapsPicturePointsIntoThePageForPlainAndRotatedRegions) {
    auto atlas = skeleton_test::loadWalkerAtlas();
    ASSERT_NE(atlas, nullptr);
    // Plain region: the picture's top left is its xy, its bottom right xy + size.
    const AtlasRegion* torso = atlas->findRegion("torso");
    EXPECT_VEC2_NEAR(torso->pagePixelOf(0.f, 0.f), 0.f, 0.f, 1e-5f);
    EXPECT_VEC2_NEAR(torso->pagePixelOf(1.f, 1.f), 16.f, 32.f, 1e-5f);

    // Rotated region (turned 90 degrees counter-clockwise in the page, 8 x 4 packed from a 10 x 6
    // original with 1 pixel stripped left and bottom): the picture's top right corner of the
    // packed part is the footprint's top left.
    const AtlasRegion* hand = atlas->findRegion("hand");
    EXPECT_VEC2_NEAR(hand->pagePixelOfPacked(8.f, 0.f), 16.f, 0.f, 1e-5f);
    EXPECT_VEC2_NEAR(hand->pagePixelOfPacked(0.f, 0.f), 16.f, 8.f, 1e-5f);
    EXPECT_VEC2_NEAR(hand->pagePixelOfPacked(0.f, 4.f), 20.f, 8.f, 1e-5f);
    // Original (1, 1) from the top left is the packed part's top left: top strip is 6 - 1 - 4 = 1.
    EXPECT_VEC2_NEAR(hand->pagePixelOf(0.1f, 1.f / 6.f), 16.f, 8.f, 1e-5f);
}

TEST(AtlasTest, MalformedTextLoadsNothingAndLogs) {
    struct Case {
        const char* name;
        const char* text;
    };
    const std::array<Case, 11> cases = {{
        {"empty", ""},
        {"property before any page", "size: 2, 2\n"},
        {"region without xy", "p.png\nr\n  size: 2, 2\n"},
        {"region without size", "p.png\nr\n  xy: 2, 2\n"},
        {"size not a number", "p.png\nr\n  xy: 0, 0\n  size: two, 2\n"},
        {"negative size", "p.png\nr\n  xy: 0, 0\n  size: -2, 2\n"},
        {"rotated by 45", "p.png\nr\n  xy: 0, 0\n  size: 2, 2\n  rotate: 45\n"},
        // Numbers whose mapping into the page overflowed.
        {"offset at the int limit", "p.png\nr\n  xy: 0, 0\n  size: 2, 2\n  offset: 0,-2147483648\n"},
        {"rotated at the int limit", "p.png\nr\n  rotate: true\n  xy: 0,2147483647\n  size: 2, 2\n"},
        {"beyond its page", "p.png\nsize: 8, 8\nr\n  xy: 4, 4\n  size: 2, 8\n"},
        {"page beyond any picture", "p.png\nsize: 100000, 8\nr\n  xy: 0, 0\n  size: 2, 2\n"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(Atlas::parse(c.text, "", "bad.atlas"), nullptr);
        EXPECT_TRUE(log.contains("bad.atlas"));
    }
}
