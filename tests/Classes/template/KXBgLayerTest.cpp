// The background layer covers the window whatever its aspect ratio; the menu keeps a pressed item
// selected when it leaves the screen; the lock item is an image item with its flag cleared.
#include "template/KXBgLayer.h"
#include "template/KXMenu.h"
#include "template/KXMenuLockItemImage.h"

#include "TemplateFixture.h"

#include "engine/render/TextureCache.h"

#include <vector>

namespace {

using templatetest::TemplateTest;

class KXBgLayerTest : public TemplateTest {};

TEST_F(KXBgLayerTest, ThePictureIsCentredAndScaledByTheLargerRatioToCoverTheWindow) {
    struct Case {
        engine::Size window;
        engine::Size picture;
        float scale;
    };
    // The larger of the two window-to-picture ratios wins. For the tablet they are 768 / 640 = 1.2
    // and 1024 / 960 = 1.07, so the picture becomes 768 x 1152 and loses 128 points of height. The
    // smaller ratio would leave the sides bare.
    const std::vector<Case> cases = {
        {{640.f, 1136.f}, {640.f, 960.f}, 1136.f / 960.f}, // tall phone: cut left and right
        {{768.f, 1024.f}, {640.f, 960.f}, 1.2f},           // tablet: cut top and bottom
        {{640.f, 960.f}, {640.f, 960.f}, 1.f},             // the window's own size
        {{640.f, 960.f}, {320.f, 480.f}, 2.f},             // equal ratios
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height << " window, "
                                        << c.picture.width << " x " << c.picture.height << " picture");
        writePicture("bg.png", int(c.picture.width), int(c.picture.height));
        // The layer is created after the restart because its scale and position come from the
        // window size at that moment.
        restartWithWindow(c.window);
        KXBgLayer* layer = KXBgLayer::layerWithFile("bg.png");
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        engine::Node* background = layer->getChildren().at(0);
        EXPECT_NEAR(background->getScale(), c.scale, 1e-5f);
        EXPECT_EQ(background->getPosition(), engine::Vec2(c.window.width / 2.f, c.window.height / 2.f));
        // The scale can also be had for a picture size alone, without a layer, and must agree with
        // what the layer applied.
        EXPECT_NEAR(KXBgLayer::calculateFillScaleTimes(c.picture), c.scale, 1e-5f);
        // Covering: the scaled picture reaches every edge of the window.
        EXPECT_GE(c.picture.width * c.scale, c.window.width - 1e-3f);
        EXPECT_GE(c.picture.height * c.scale, c.window.height - 1e-3f);
    }
}

TEST_F(KXBgLayerTest, ANewBackgroundKeepsTheOldScaleAndPosition) {
    writePicture("hall.png", 320, 480);
    writePicture("night.png", 100, 100);
    KXBgLayer* layer = KXBgLayer::layerWithFile("hall.png");
    ASSERT_NE(layer, nullptr);
    layer->setBackground("night.png");
    engine::Node* background = layer->getChildren().at(0);
    // The 320 x 480 picture set the scale to 2. A fresh layer would scale the 100 x 100 one by
    // 9.6, but the old scale stays and it shows at 200 x 200. To fill the window, a replacement
    // must be at least as large as the first picture.
    EXPECT_FLOAT_EQ(background->getScale(), 2.f);
    EXPECT_EQ(background->getContentSize(), engine::Size(100.f, 100.f));
    // addImage() hands back the cached texture for a file already loaded, so comparing pointers
    // tells which picture the layer holds.
    EXPECT_EQ(layer->getBackgroundTexture(), engine::TextureCache::getInstance()->addImage("night.png"));

    layer->setBackground("missing.png");
    EXPECT_EQ(layer->getBackgroundTexture(), engine::TextureCache::getInstance()->addImage("night.png"))
        << "a picture that cannot be loaded changes nothing";
}

TEST_F(KXBgLayerTest, AMissingPictureGivesAnEmptyLayerWithALogLine) {
    KXBgLayer* layer = KXBgLayer::layerWithFile("missing.png");
    ASSERT_NE(layer, nullptr) << "the screen still comes up";
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getBackgroundTexture(), nullptr);
    EXPECT_TRUE(driver().logContains("KXBgLayer: picture missing.png cannot be loaded"));
    // The layer has no background child to change at this point, and another failed load must cope
    // with that and add nothing.
    layer->setBackground("missing.png");
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(KXBgLayerTest, AMenuLeavingTheScreenKeepsItsPressedItemSelected) {
    writePicture("cell.png", 100, 100);
    struct Case {
        const char* name;
        bool ownMenu;
        bool selectedAfterExit;
    };
    // Both menus get the same held touch and are then removed; the engine's menu clears the
    // selection on leaving, the template's does not.
    for (const Case c : {Case{"template menu", true, true}, Case{"engine menu", false, false}}) {
        SCOPED_TRACE(c.name);
        engine::MenuItemImage* item = engine::MenuItemImage::create("cell.png", "cell.png");
        item->setPosition(200.f, 200.f);
        engine::Vector<engine::MenuItem*> items;
        items.pushBack(item);
        engine::Menu* menu =
            c.ownMenu ? KXMenu::createWithArray(items) : engine::Menu::createWithArray(items);
        ASSERT_NE(menu, nullptr);
        // With the menu at the origin the item's position is also its window position, so the
        // touch at (200, 200) lands on it.
        menu->setPosition(engine::Vec2::ZERO);
        scene->addChild(menu);
        driver().step();
        driver().touchBegan({200.f, 200.f});
        driver().step();
        ASSERT_TRUE(item->isSelected());
        menu->removeFromParent();
        EXPECT_EQ(item->isSelected(), c.selectedAfterExit);
        // The touch is still down after the menu has gone; ending it here lets the next pass start
        // with no finger on the screen.
        driver().touchEnded({200.f, 200.f});
        driver().step();
    }
}

TEST_F(KXBgLayerTest, ALockItemShowsItsThreePicturesAndCallsBackWithItself) {
    writePicture("lock/n.png", 60, 60);
    writePicture("lock/s.png", 60, 60);
    writePicture("lock/d.png", 60, 60);
    engine::Ref* sender = nullptr;
    KXMenuLockItemImage* item = KXMenuLockItemImage::createLockItem("lock/n.png", "lock/s.png", "lock/d.png",
                                                                    [&](engine::Ref* s) { sender = s; });
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isLocked());
    EXPECT_NE(item->getNormalImage(), nullptr);
    EXPECT_NE(item->getSelectedImage(), nullptr);
    EXPECT_NE(item->getDisabledImage(), nullptr);
    // activate() runs the callback directly, with no menu or touch involved, and the item must
    // pass itself as the sender.
    item->activate();
    EXPECT_EQ(sender, item);
    // A normal picture that cannot be loaded makes creation give null, unlike the background
    // layer, which comes up empty, so callers have to check the result.
    EXPECT_EQ(KXMenuLockItemImage::createLockItem("lock/none.png", "lock/s.png", "lock/d.png", nullptr),
              nullptr);
}

} // namespace
