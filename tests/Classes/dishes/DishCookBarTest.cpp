// The cook bar: the marker's three windows and what it shows in them, stopping and removing it,
// and the replay alert with the flash the step starts again behind.
#include "dishes/DishCookBar.h"

#include "DishPartsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "template/KXDesignSize.h"

namespace {

const engine::Size kScreen{640.f, 960.f};

class DishCookBarTest : public DishPartsFixture {
protected:
    // The bar's marker and calls run as actions, which advance only while the layer is on the
    // running scene.
    void SetUp() override {
        DishPartsFixture::SetUp();
        runLayer();
    }

    // Each recorded action adds its name to `calls`, so the order and number of entries show which
    // windows have ended.
    void startBar(const char* frame = "jindutiao1.png") {
        bar.start(layer.get(), 1, frame, engine::Vec2(320.f, 800.f), DishCookBar::kWindows, record("done"),
                  record("burnt"), record("end"));
    }

    // It outlives the layer: the base TearDown releases the layer and the driver before the
    // fixture's own members are destroyed.
    DishCookBar bar;
};

// Compares texture identity, not names. The null check matters because an uncached key also gives
// null, which would otherwise match a sprite without a texture.
bool shows(const engine::Sprite* sprite, const char* picture) {
    return sprite->getTexture() != nullptr &&
           sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(picture);
}

TEST_F(DishCookBarTest, TheMarkerCrossesTheRawDoneAndBurntWindowsCallingAtTheEndOfEach) {
    startBar();
    ASSERT_NE(bar.frame(), nullptr);
    EXPECT_EQ(bar.frame()->getParent(), layer.get());
    EXPECT_EQ(bar.frame()->getLocalZOrder(), 1);
    EXPECT_EQ(bar.frame()->getPosition(), engine::Vec2(320.f, 800.f));
    ASSERT_NE(bar.marker(), nullptr);
    EXPECT_NEAR(bar.marker()->getPositionX(), 28.f, 1e-3f);
    struct Stop {
        float until; // seconds since the start
        std::vector<std::string> calls;
        float markerX;
    };
    // The windows last 2.5, 3 and 2.5 s, ending at 2.5, 5.5 and 8 s, and each moves the marker 160
    // points from 28. At 5.4 s it is 2.9 s into the second: 188 + 160 * 2.9 / 3, about 342.7.
    const std::vector<Stop> stops{
        {2.4f, {}, 28.f + 160.f * 2.4f / 2.5f},       {2.6f, {"done"}, 188.f + 160.f * 0.1f / 3.f},
        {5.4f, {"done"}, 188.f + 160.f * 2.9f / 3.f}, {5.6f, {"done", "burnt"}, 348.f + 160.f * 0.1f / 2.5f},
        {8.1f, {"done", "burnt", "end"}, 508.f},
    };
    float elapsed = 0.f;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.until);
        // The stops are absolute times, so only the difference from the last one is stepped.
        driver->stepSeconds(stop.until - elapsed);
        elapsed = stop.until;
        EXPECT_EQ(calls, stop.calls);
        // The fastest window moves about 1.07 points a frame (160 / 2.5 / 60), so 2 points allow
        // for a frame of rounding.
        EXPECT_NEAR(bar.marker()->getPositionX(), stop.markerX, 2.f);
    }
    EXPECT_TRUE(shows(bar.marker(), "f01.png")) << "the scene picks what the marker shows";
    bar.showDone();
    EXPECT_TRUE(shows(bar.marker(), "f02.png"));
    bar.showBurnt();
    EXPECT_TRUE(shows(bar.marker(), "f03.png"));
}

TEST_F(DishCookBarTest, AStoppedMarkerStaysAndARemovedBarIsGone) {
    startBar();
    driver->stepSeconds(1.f);
    bar.stop();
    const float stopped = bar.marker()->getPositionX();
    // Together with the first second this passes the 8 s at which the last window would end, so an
    // empty `calls` shows that stopping cancels the pending calls as well as the movement.
    driver->stepSeconds(8.f);
    EXPECT_EQ(bar.marker()->getPositionX(), stopped);
    EXPECT_TRUE(calls.empty());

    bar.remove();
    EXPECT_EQ(bar.frame(), nullptr);
    EXPECT_EQ(bar.marker(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // With frame and marker gone, these calls must do nothing; a scene may make them without
    // asking whether a bar is up.
    bar.stop();
    bar.showDone();
    bar.remove();
}

TEST_F(DishCookBarTest, ABarWithAMissingPictureStillRunsItsWindowsAndANewBarReplacesTheOld) {
    startBar("no-such-frame.png");
    ASSERT_NE(bar.frame(), nullptr);
    startBar();
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "the first bar is taken down";
    // One set of names, not two, shows that the replaced bar's actions went with it.
    driver->stepSeconds(8.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "burnt", "end"}));
}

TEST_F(DishCookBarTest, TheReplayAlertsButtonStartsTheFlashThatEmptiesItsLayer) {
    const engine::Vec2 origin = DishCookBar::windowOrigin(kScreen);
    // The factor 1.5 is the height of kScreen over its width, 960 / 640: the window spans the
    // device's width and hangs from its top edge.
    EXPECT_NEAR(origin.y, kSizeDevice.height - kSizeDevice.width * 1.5f, 1e-3f);
    EXPECT_EQ(origin.x, 0.f);
    // An empty screen has no ratio to divide by; its window counts as having no height, which
    // leaves the origin at the full device height.
    EXPECT_EQ(DishCookBar::windowOrigin(engine::Size(0.f, 0.f)), engine::Vec2(0.f, kSizeDevice.height));

    struct Receiver : engine::Ref {
        int presses = 0;
        void pressed(engine::Ref*) { ++presses; }
    };
    engine::RefPtr<Receiver> receiver = engine::createWithInit<Receiver>([](Receiver&) { return true; });
    engine::MenuItemImage* ok = DishCookBar::showReplayAlert(layer.get(), kScreen, receiver.get(),
                                                             engine::menuSelector(&Receiver::pressed));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    const engine::Vec2 button = ok->convertToWorldSpace(
        engine::Vec2(ok->getContentSize().width / 2, ok->getContentSize().height / 2));
    EXPECT_NEAR(button.x, 320.f, 1e-3f);
    EXPECT_LT(button.y, 0.45f * 960.f) << "under the frame";
    driver->tap(button);
    driver->step(2);
    EXPECT_EQ(receiver->presses, 1);

    // The flash has to replace the alert, not join it, hence the single child. "reset" runs within
    // the first 0.25 s and "again" by 1.15 s, so the step is cleared before it starts anew.
    DishCookBar::replay(layer.get(), kScreen, record("reset"), record("again"));
    ASSERT_EQ(layer->getChildrenCount(), 1u) << "the alert gone, the flash up";
    EXPECT_EQ(layer->getChildren().at(0)->getPosition(), origin);
    driver->stepSeconds(0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"reset"});
    driver->stepSeconds(0.9f);
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "again"}));
    bool clicked = false;
    for (const engine::AudioCall& call : driver->audioCalls()) {
        clicked = clicked || call.file == "sub_button.mp3";
    }
    EXPECT_TRUE(clicked);
}

} // namespace
