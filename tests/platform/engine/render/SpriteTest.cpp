/*
 * Tiny pictures and colour layers are drawn into an 8 x 8 frame and compared exactly, either pixel
 * by pixel or as rows of letters. The set-up writes the pictures as real PNG files, so creating a
 * sprite also runs the file lookup, the decoding and the texture cache. Where a picture is
 * enlarged or tiled and its texels must stay distinct, the test switches its texture to nearest
 * filtering first. The remaining tests cover what the cache shares and what a sprite keeps when a
 * picture or blend mode is refused.
 */
#include "RenderFixture.h"

#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

#include <array>

using namespace engine;
using rendertest::RenderTest;

namespace {

// Compared exactly by picture(), so a pixel blended from two of them counts as none of them.
const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kBlack{0, 0, 0, 255};

class SpriteTest : public RenderTest {
protected:
    // The pictures can be written only after the base set-up, which creates the resource folder
    // and points the file services at it.
    void SetUp() override {
        RenderTest::SetUp();
        // 2 x 2 picture: left column red, right column blue.
        writePicture("halves.png", 2, 2, [](int x, int) { return x == 0 ? kRed : kBlue; });
        writeSolidPicture("red.png", 4, 4, kRed);
        writeSolidPicture("white.png", 2, 2, Color4B::WHITE);
        scene = runScene();
    }

    // Rows of the 8 x 8 frame, top row first, one letter per pixel: R red, B blue, . black, ? other.
    [[nodiscard]] std::vector<std::string> picture() const {
        std::vector<std::string> rows;
        // Counting y down makes the expected rows read like the screen: index 0 is y = 7 and index
        // 7 is y = 0.
        for (int y = 7; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < 8; ++x) {
                Color4B c = pixel(x, y);
                row += c == kRed ? 'R' : c == kBlue ? 'B' : c == kBlack ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    Scene* scene = nullptr;
};

TEST_F(SpriteTest, PositionAnchorScaleAndRotationPlaceThePicture) {
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 anchor;
        Vec2 scale;
        float rotation;
        std::array<const char*, 8> rows;
    };
    // Worked through for the 2 x 2 picture: centred on (2, 2) it spans 1 to 3, so y = 2 and y = 1
    // are rows 5 and 6. With its bottom left corner at (4, 4) and scale 2 it spans 4 to 8. A
    // negative x scale swaps the columns around the anchor, so blue comes first while the span 2
    // to 6 stays. A clockwise quarter turn carries the red left column to the top.
    const std::array<Case, 4> cases{{
        {"anchor in the middle",
         {2.f, 2.f},
         {0.5f, 0.5f},
         {1.f, 1.f},
         0.f,
         {"........", "........", "........", "........", "........", ".RB.....", ".RB.....", "........"}},
        {"anchor at the bottom left, scaled by 2",
         {4.f, 4.f},
         {0.f, 0.f},
         {2.f, 2.f},
         0.f,
         {"....RRBB", "....RRBB", "....RRBB", "....RRBB", "........", "........", "........", "........"}},
        {"mirrored by a negative x scale",
         {4.f, 4.f},
         {0.5f, 0.5f},
         {-2.f, 2.f},
         0.f,
         {"........", "........", "..BBRR..", "..BBRR..", "..BBRR..", "..BBRR..", "........", "........"}},
        {"turned 90 degrees clockwise",
         {4.f, 4.f},
         {0.5f, 0.5f},
         {2.f, 2.f},
         90.f,
         {"........", "........", "..RRRR..", "..RRRR..", "..BBBB..", "..BBBB..", "........", "........"}},
    }};
    // One sprite serves all cases, so each case has to set all four properties; a value left out
    // would carry over from the case before.
    Sprite* sprite = Sprite::create("halves.png");
    ASSERT_NE(sprite, nullptr);
    sprite->getTexture()->setAliasTexParameters();
    scene->addChild(sprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->setPosition(c.position);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScale(c.scale.x, c.scale.y);
        sprite->setRotation(c.rotation);
        frame();
        EXPECT_EQ(picture(), std::vector<std::string>(c.rows.begin(), c.rows.end()));
    }
}

TEST_F(SpriteTest, ChildrenAreDrawnByLocalZThenGlobalZWithTheParentBetweenNegativeAndPositiveZ) {
    auto* parent = Sprite::create("red.png");
    auto* below = LayerColor::create(kBlue, 8.f, 8.f);
    auto* above = LayerColor::create(Color4B(0, 255, 0, 255), 2.f, 2.f);
    // With this anchor the 4 x 4 parent and both children start at (0, 0), so the covered areas
    // are simply 4, 8 and 2 pixels wide.
    parent->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(parent);
    parent->addChild(below, -1);
    parent->addChild(above, 1);
    frame();
    EXPECT_EQ(pixel(1, 1), (Color4B{0, 255, 0, 255})) << "positive z above the parent";
    EXPECT_EQ(pixel(3, 3), kRed) << "the parent above its negative z child";
    EXPECT_EQ(pixel(6, 6), kBlue) << "the negative z child shows outside the parent";

    // A higher global z lifts a node above everything drawn later in the tree.
    auto* cover = LayerColor::create(kBlack, 8.f, 8.f);
    // Black over the whole frame, above the parent and all its children; blue can show again only
    // if the global order wins over the tree order.
    scene->addChild(cover, 10);
    below->setGlobalZOrder(1.f);
    frame();
    EXPECT_EQ(pixel(3, 3), kBlue);
    EXPECT_EQ(pixel(1, 1), kBlue) << "the lifted node covers the parent's other child too";
}

TEST_F(SpriteTest, OpacityAndTintModulateThePicture) {
    auto* background = LayerColor::create(kBlack);
    scene->addChild(background);
    Sprite* sprite = Sprite::create("white.png");
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(4.f);
    scene->addChild(sprite);
    sprite->setColor(Color3B(255, 128, 0));
    sprite->setOpacity(128);
    frame();
    // White times the tint, then times 128 / 255: red 255 gives 128, green 128 gives 64. The
    // opaque black below adds nothing but its alpha.
    EXPECT_EQ(pixel(3, 3), (Color4B{128, 64, 0, 255}));
    auto* child = Sprite::create("white.png");
    sprite->addChild(child);
    // In the parent's space the child spans -0.5 to 1.5, on screen -2 to 6 after the parent's
    // scale of 4, so (1, 1) lies well inside. An inherited tint or opacity would show there as
    // something other than white.
    child->setPosition(0.5f, 0.5f);
    frame();
    EXPECT_EQ(pixel(1, 1), Color4B::WHITE) << "opacity and colour do not cascade to children";
}

TEST_F(SpriteTest, ColourLayerFillsItsSizeWithItsColourAndOpacity) {
    // Created without a size, the layer fills the whole design area, as the check at (6, 1)
    // confirms.
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    auto* half = LayerColor::create(Color4B(0, 0, 255, 128), 4.f, 8.f);
    scene->addChild(half);
    frame();
    // The white below keeps 127 of 255 in each channel, and the layer adds 128 to blue only: 127 +
    // 128 = 255.
    EXPECT_EQ(pixel(1, 1), (Color4B{127, 127, 255, 255}));
    EXPECT_EQ(pixel(6, 1), Color4B::WHITE);
}

TEST_F(SpriteTest, MissingOrCorruptPictureGivesNoSpriteAndALogLine) {
    writeText("broken.png", "not a picture");
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_TRUE(logged("nowhere.png"));
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_TRUE(logged("broken.png"));
    // A failed load leaves no entry behind under that name.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("broken.png"), nullptr);
}

TEST_F(SpriteTest, TextureCacheSharesAPictureByItsFileAndFollowsTheSearchPaths) {
    // Same file name, but 2 pixels wide instead of 4, so the width tells which file was loaded.
    writeSolidPicture("ipad/red.png", 2, 2, kBlue);
    Texture2D* first = TextureCache::getInstance()->addImage("red.png");
    EXPECT_EQ(TextureCache::getInstance()->addImage("red.png"), first);
    // The same name now leads to another file. Were textures shared by the requested name alone,
    // the next call would return the first one.
    FileUtils::getInstance()->addSearchPath("ipad", SearchPathPosition::Front);
    Texture2D* other = TextureCache::getInstance()->addImage("red.png");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->getPixelsWide(), 2);
}

TEST_F(SpriteTest, ChangingThePictureResetsRectangleAndContentSize) {
    // The rectangle is a part of the 4 x 4 picture; a later setTexture must drop it and take the
    // new picture's full size.
    Sprite* sprite = Sprite::create("red.png", Rect(0.f, 0.f, 1.f, 3.f));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(1.f, 3.f));
    sprite->setTexture("halves.png");
    EXPECT_EQ(sprite->getContentSize(), Size(2.f, 2.f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0.f, 0.f, 2.f, 2.f));
    sprite->setTexture("nowhere.png");
    EXPECT_EQ(sprite->getContentSize(), Size(2.f, 2.f)) << "a missing picture changes nothing";
}

TEST_F(SpriteTest, ContentScaleFactorMakesPointsOfPixels) {
    Director::getInstance()->setContentScaleFactor(0.5f);
    Sprite* sprite = Sprite::create("halves.png");
    // 2 pixels / 0.5 = 4 points on each side.
    EXPECT_EQ(sprite->getContentSize(), Size(4.f, 4.f));
    sprite->getTexture()->setAliasTexParameters();
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(sprite);
    frame();
    // Row 4 is y = 3, the top row of the 4 x 4 point sprite standing in the bottom left corner.
    EXPECT_EQ(picture()[4], "RRBB....") << "each texel covers 2 x 2 points";
}

TEST_F(SpriteTest, TextureRectangleLargerThanTheRepeatingPictureTilesIt) {
    Sprite* strip = Sprite::create("halves.png");
    Texture2D::TexParams params{gl::NEAREST, gl::NEAREST, gl::REPEAT, gl::CLAMP_TO_EDGE};
    strip->getTexture()->setTexParameters(params);
    // 8 texels across a picture 2 wide repeat it four times. The height matches the picture, so
    // repeating is needed only along x.
    strip->setTextureRect(Rect(0.f, 0.f, 8.f, 2.f));
    strip->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(strip);
    frame();
    EXPECT_EQ(picture()[7], "RBRBRBRB");
}

TEST_F(SpriteTest, UnknownBlendFactorIsRefused) {
    Sprite* sprite = Sprite::create("red.png");
    // The first factor is valid on its own, yet the pair is refused as a whole and the sprite
    // keeps the premultiplied default.
    sprite->setBlendFunc({gl::ZERO, 0x1234});
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(logged("blend"));
}

} // namespace
