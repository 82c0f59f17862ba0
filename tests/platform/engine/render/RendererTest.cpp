/*
 * Small scenes are rendered into the frame and single pixels are compared to pin down drawing
 * order, scaling, visibility, clearing and the clamping of texel positions. The tests use the
 * shared fixture directly, so each starts its own scene, after replacing the view where it needs
 * another one. Nodes are added to the running scene and show up in the next frame() call. A pixel
 * that nothing covers reads as opaque black.
 */
#include "RenderFixture.h"

#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <array>

using namespace engine;
using rendertest::RenderTest;

namespace {

TEST_F(RenderTest, NotificationNodeIsDrawnAboveTheRunningScene) {
    Scene* scene = runScene();
    auto* top = LayerColor::create(Color4B(0, 255, 0, 255), 8.f, 8.f);
    // The high z shows that the notification node comes after the whole scene and is not sorted
    // among its children.
    scene->addChild(top, 1000);
    Node* notification = Node::create();
    notification->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 2.f, 2.f));
    Director::getInstance()->setNotificationNode(notification);
    frame();
    EXPECT_EQ(pixel(1, 1), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(5, 5), (Color4B{0, 255, 0, 255}));
}

TEST_F(RenderTest, DesignResolutionScalesTheSceneIntoTheFrame) {
    // A 4 x 4 design area shown in an 8 x 8 frame: each point covers 2 x 2 pixels.
    auto* view = GLView::createWithFrameSize("test", Size(8.f, 8.f));
    view->setDesignResolutionSize(4.f, 4.f, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setOpenGLView(view);
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 1.f, 1.f));
    frame();
    // The scale is 8 / 4 = 2, so the 1 x 1 point layer fills pixels 0 and 1 on each axis: (1, 1)
    // is its last pixel and (2, 2) the first one outside.
    EXPECT_EQ(pixel(1, 1), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixel(2, 2), Color4B::BLACK);
}

TEST_F(RenderTest, InvisibleNodesAndTheirChildrenAreNotDrawn) {
    Scene* scene = runScene();
    auto* parent = LayerColor::create(Color4B(255, 0, 0, 255), 8.f, 8.f);
    parent->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 2.f, 2.f));
    scene->addChild(parent);
    // Only the parent is hidden; the child's own flag stays set. Green at (1, 1) would mean the
    // child was still drawn, red at (5, 5) the parent.
    parent->setVisible(false);
    frame();
    EXPECT_EQ(pixel(1, 1), Color4B::BLACK);
    EXPECT_EQ(pixel(5, 5), Color4B::BLACK);
}

TEST_F(RenderTest, EachFrameStartsClearedUnlessAnOpaquePictureCoversAllOfIt) {
    // The first frame paints every pixel white; the second draws a green picture placed as in the
    // case. Pixels the picture leaves free must show the clear colour again, not last frame's white.
    writeSolidPicture("green.png", 8, 8, Color4B(0, 255, 0, 255));
    // Placement of the green picture, and whether it hides every pixel by itself.
    struct Case {
        const char* name;
        float x, y, rotation, scale;
        uint8_t opacity;
        bool coversAll;
    };
    // The picture is 8 x 8. At scale 2 it spans -4 to 12; moved to x = 5 it spans 1 to 9 and
    // leaves column 0 free; turned by 45 degrees it reaches about 5.66 from the centre along the
    // axes and misses the corners; at opacity 128 it covers every pixel but lets what lies below
    // show through.
    const std::array<Case, 5> cases{{
        {"exactly the frame", 4.f, 4.f, 0.f, 1.f, 255, true},
        {"larger than the frame", 4.f, 4.f, 0.f, 2.f, 255, true},
        {"one pixel short on the left", 5.f, 4.f, 0.f, 1.f, 255, false},
        {"turned, leaving the corners", 4.f, 4.f, 45.f, 1.f, 255, false},
        {"faded", 4.f, 4.f, 0.f, 1.f, 128, false},
    }};
    Scene* scene = runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        scene->addChild(LayerColor::create(Color4B::WHITE, 8.f, 8.f));
        frame();
        // The case means nothing unless the previous frame really was white, so this stops the
        // test early.
        ASSERT_EQ(pixel(0, 0), Color4B::WHITE);
        scene->removeAllChildren();
        Sprite* picture = Sprite::create("green.png");
        ASSERT_NE(picture, nullptr);
        picture->setPosition(c.x, c.y);
        picture->setRotation(c.rotation);
        picture->setScale(c.scale);
        picture->setOpacity(c.opacity);
        scene->addChild(picture);
        frame();
        const Color4B corner = pixel(0, 0);
        if (c.coversAll) {
            EXPECT_EQ(corner, (Color4B{0, 255, 0, 255}));
        } else {
            EXPECT_NE(corner, Color4B::WHITE) << "last frame shows through";
        }
        for (const Color4B& p : {pixel(0, 7), pixel(7, 0), pixel(7, 7)}) {
            EXPECT_NE(p, Color4B::WHITE) << "last frame shows through";
        }
        // Only the shifted case passes this condition; its column 0 is untouched and must be
        // exactly the clear colour.
        if (c.opacity == 255 && !c.coversAll && c.rotation == 0.f) {
            EXPECT_EQ(corner, Color4B::BLACK);
        }
    }
}

TEST_F(RenderTest, SpriteSheetFrameFarOutsideItsPictureDrawsTheEdgeTexels) {
    // A sheet's frame given at x = 1e38 (a damaged sheet): the texel positions are clamped, so the
    // sprite shows the picture's right edge instead of overflowing.
    Scene* scene = runScene();
    // The left column is red and the right one green, so the colour on screen tells which edge the
    // position was clamped to.
    Image picture(2, 2, packPixel({255, 0, 0, 255}));
    picture.setPixel(1, 0, {0, 255, 0, 255});
    picture.setPixel(1, 1, {0, 255, 0, 255});
    Sprite* sprite =
        Sprite::createWithTexture(Texture2D::createWithImage(picture), Rect(1e38f, 0.f, 1.f, 2.f));
    ASSERT_NE(sprite, nullptr);
    // The 1 x 2 rectangle grows to 4 x 8 around (4, 4) and spans x = 2 to 6, so the checked pixel
    // lies inside it.
    sprite->setScale(4.f);
    sprite->setPosition(4.f, 4.f);
    scene->addChild(sprite);
    frame();
    EXPECT_EQ(pixel(3, 3), (Color4B{0, 255, 0, 255}));
}

} // namespace
