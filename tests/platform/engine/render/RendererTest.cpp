#include "RenderFixture.h"

#include "engine/render/LayerColor.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

TEST_F(RenderTest, NotificationNodeIsDrawnAboveTheRunningScene) {
    Scene* scene = runScene();
    auto* top = LayerColor::create(Color4B(0, 255, 0, 255), 8.f, 8.f);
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
    EXPECT_EQ(pixel(1, 1), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixel(2, 2), Color4B::BLACK);
}

TEST_F(RenderTest, InvisibleNodesAndTheirChildrenAreNotDrawn) {
    Scene* scene = runScene();
    auto* parent = LayerColor::create(Color4B(255, 0, 0, 255), 8.f, 8.f);
    parent->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 2.f, 2.f));
    scene->addChild(parent);
    parent->setVisible(false);
    frame();
    EXPECT_EQ(pixel(1, 1), Color4B::BLACK);
    EXPECT_EQ(pixel(5, 5), Color4B::BLACK);
}

} // namespace
