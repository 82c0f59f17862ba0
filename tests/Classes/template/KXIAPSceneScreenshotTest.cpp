// A test screen built on the scene base, drawn headless from the generated asset pack: its
// background layer, the three standard buttons, a drag tool, a pour sprite with its rocking arrow
// and a shaker with its bobbing arrows; then the same screen under a dialog on a pop-up layer.
// Both pictures go to build/screenshots/template/ for a reviewer.
#include "template/KXBgLayer.h"
#include "template/KXIAPScene.h"
#include "template/KXPopLayer.h"
#include "template/LMPourOutAccelerateSprite.h"
#include "template/LMShakeAccelerateSprite.h"
#include "template/LMTouchableSprite.h"

#include "WidgetTestSupport.h"

#include "engine/render/LayerColor.h"
#include "engine/render/Menu.h"

namespace {

class ScreenshotScreen : public KXIAPScene {
public:
    static ScreenshotScreen* create() { return engine::createWithInit<ScreenshotScreen>(); }
};

class KXIAPSceneScreenshotTest : public templatetest::WidgetTest {
protected:
    // The test screen with everything the template puts on a make scene.
    ScreenshotScreen* buildScreen() {
        scene->addChild(KXBgLayer::layerWithFile("bj.png"), -1);
        ScreenshotScreen* screen = ScreenshotScreen::create();
        scene->addChild(screen);
        screen->addPrivacyPolicyButton(screen)->setPosition(60.f, 900.f);
        screen->addMiniGameButton(screen)->setPosition(580.f, 890.f);
        screen->addBatteryButton(screen)->setPosition(480.f, 900.f);

        tool = LMTouchableSprite::create("tbweiqun.png");
        tool->setPosition(120.f, 160.f);
        screen->addChild(tool);

        pour = LMPourOutAccelerateSprite::spriteWithFileName("mianfendai2.png");
        pour->setPosition(220.f, 520.f);
        screen->addChild(pour);
        pour->setPourOutAngleRange(0.f, -120.f, 0.f);
        pour->startAccelerateTipAction();

        shaker = LMShakeAccelerateSprite::spriteWithFileName("tbtangfen.png");
        shaker->setPosition(470.f, 480.f);
        screen->addChild(shaker, 2);
        shaker->startAccelerateTipAction();
        return screen;
    }

    LMTouchableSprite* tool = nullptr;
    LMPourOutAccelerateSprite* pour = nullptr;
    LMShakeAccelerateSprite* shaker = nullptr;
};

TEST_F(KXIAPSceneScreenshotTest, TheSceneBaseScreenWithItsButtonsSpritesAndADialog) {
    ScreenshotScreen* screen = buildScreen();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(pour, nullptr);
    ASSERT_NE(shaker, nullptr);
    ASSERT_NE(pour->getTipArrow(), nullptr);
    ASSERT_NE(shaker->getFirstArrow(), nullptr);

    // Tilt the bag a little and let the arrows move, so the picture shows them mid-way.
    driver->accelerate(-0.1, 0.0, -0.9);
    driver->step(20);
    EXPECT_FLOAT_EQ(pour->getRotation(), -2.f);
    saveScreenshot("scene-base-screen");
    // The gift (100 x 100 points) covers its corner of the background.
    EXPECT_NE(framePixel(580.f, 890.f), framePixel(320.f, 700.f));

    // A dialog as the game builds them: an empty pop-up without self-dismiss, a dimming layer,
    // the dialog picture and its own menu.
    KXUI::KXPopLayer* pop = KXUI::KXPopLayer::create();
    pop->setIsSelfDismiss(false);
    pop->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 150}));
    engine::Sprite* box = engine::Sprite::create("bonus/sbox.png");
    box->setPosition(320.f, 480.f);
    pop->addChild(box);
    engine::MenuItemImage* ok =
        engine::MenuItemImage::create("shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png");
    ok->setPosition(320.f, 400.f);
    engine::Menu* menu = engine::Menu::create(ok, nullptr);
    menu->setPosition(engine::Vec2::ZERO);
    pop->addChild(menu);
    screen->addChild(pop, 100);
    const engine::Color4B before = framePixel(60.f, 60.f);
    driver->step();
    saveScreenshot("scene-base-dialog");
    const engine::Color4B dimmed = framePixel(60.f, 60.f);
    EXPECT_LT(int(dimmed.r) + dimmed.g + dimmed.b, int(before.r) + before.g + before.b)
        << "the screen is dimmed under the dialog";
}

} // namespace
