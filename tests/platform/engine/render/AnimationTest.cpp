/*
 * Checks how a sprite plays a list of picture frames and how frames are cut from a sheet. The
 * fixture writes three small pictures and starts a scene before each test; the tests then advance
 * time by hand with frame() and compare the sprite's texture and size. The sheet test goes one
 * step further and reads drawn pixels, because texture and size alone would not show which way a
 * turned frame was rotated.
 */
#include "RenderFixture.h"

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

class AnimationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeSolidPicture("a.png", 2, 2, Color4B(255, 0, 0, 255));
        writeSolidPicture("b.png", 2, 2, Color4B(0, 255, 0, 255));
        writeSolidPicture("c.png", 4, 2, Color4B(0, 0, 255, 255));
        scene = runScene();
    }
    // Two of the three names exist, so the animation lasts 2 x 0.1 = 0.2 seconds; the tests choose
    // their time steps to fit that.
    Animation* threeFrames(bool restore) {
        Animation* animation = Animation::create();
        animation->addSpriteFrameWithFile("b.png");
        animation->addSpriteFrameWithFile("c.png");
        animation->addSpriteFrameWithFile("missing.png");
        animation->setDelayPerUnit(0.1f);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }
    Scene* scene = nullptr;
};

TEST_F(AnimationTest, FramesFollowEachOtherAndTheLastOneStaysAtTheEnd) {
    Sprite* sprite = Sprite::create("a.png");
    scene->addChild(sprite);
    Animation* animation = threeFrames(false);
    ASSERT_EQ(animation->getFrames().size(), 2u) << "a missing picture is left out";
    sprite->runAction(Animate::create(animation));
    frame(0.05f);
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("b.png"));
    frame(0.1f);
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("c.png"));
    // c.png is the only picture 4 wide, so this shows that a frame change resizes the sprite as
    // well as swapping its texture.
    EXPECT_EQ(sprite->getContentSize(), Size(4.f, 2.f));
    // Brings the time given to 0.45 seconds, well past the 0.2 the animation needs.
    frames(3, 0.1f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("c.png"));
}

TEST_F(AnimationTest, RestoringAnimationPutsTheOriginalFrameBack) {
    Sprite* sprite = Sprite::create("a.png");
    scene->addChild(sprite);
    sprite->runAction(Animate::create(threeFrames(true)));
    frames(4, 0.1f);
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("a.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(2.f, 2.f));
    // An animation without frames yields no action at all.
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
}

TEST_F(AnimationTest, SheetFramesAreCutFromTheirPictureIncludingTurnedOnes) {
    // Sheet picture 4 x 2: left half red, right half a turned 2 x 1 frame, green above blue.
    writePicture("sheet.png", 4, 2, [](int x, int y) {
        if (x < 2) {
            return Color4B(255, 0, 0, 255);
        }
        return y == 0 ? Color4B(0, 255, 0, 255) : Color4B(0, 0, 255, 255);
    });
    writeText("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>red</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{2,2}</string></dict>
  <key>turned</key><dict><key>frame</key><string>{{2,0},{2,1}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{2,1}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    Sprite* turned = Sprite::createWithSpriteFrameName("turned");
    ASSERT_NE(turned, nullptr);
    // The size is that of the upright frame, 2 x 1, although in the sheet it fills one column, x =
    // 2, over two rows.
    EXPECT_EQ(turned->getContentSize(), Size(2.f, 1.f));
    // Nearest sampling keeps the two texels from blending, so the exact colour comparisons below
    // can hold.
    turned->getTexture()->setAliasTexParameters();
    // With this corner at the origin the sprite covers just the pixels (0, 0) and (1, 0).
    turned->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(turned);
    frame();
    // Turned back a quarter anticlockwise: the sheet's top texel (green) lands on the left.
    EXPECT_EQ(pixel(0, 0), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(pixel(1, 0), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("missing.plist"));
}

} // namespace
