// Screens of the end of a dish's road for review, added to build/screens/ and its contact sheet:
// the eat layer once the dish has scaled in and after bites, the balloons rising, and the display
// scene once its buttons have grown in, with its last sparkles.
#include "ScreenShots.h"
#include "ShellSceneTest.h"

#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

#include <array>

namespace {

using RoadEndScreens = shelltest::ShellSceneTest;

TEST_F(RoadEndScreens, EatBalloonsAndDisplay) {
    engine::RefPtr<shelltest::StandInDish> dish = runDish(1);
    VO_EatAndDrinkLayer* eat = dish->openEatLayer();
    driver->stepSeconds(0.35f);
    ASSERT_NE(eat->getBiteCanvas(), nullptr);
    EXPECT_TRUE(cooktest::saveScreen("shell-eat-layer-before-bites"));

    const std::array<engine::Vec2, 5> bites = {
        {{302.f, 491.f}, {250.f, 470.f}, {200.f, 500.f}, {420.f, 560.f}, {380.f, 420.f}}};
    for (const engine::Vec2& point : bites) {
        driver->tap(point);
    }
    driver->stepSeconds(0.6f); // the crumbs have gone
    EXPECT_TRUE(cooktest::saveScreen("shell-eat-layer-after-bites"));

    const engine::Size done = eat->getDoneItem()->getContentSize();
    driver->tap(eat->getDoneItem()->convertToWorldSpace(engine::Vec2(done.width / 2.f, done.height / 2.f)));
    ASSERT_NE(dish->balloons(), nullptr);
    driver->stepSeconds(1.1f);
    EXPECT_TRUE(cooktest::saveScreen("shell-balloons"));

    ASSERT_TRUE(stepUntil([this] { return screen<VO_DisplayScene>() != nullptr; }, 120));
    // The portal and shortcut buttons have grown in and the portal's letters have popped (2.4 s).
    driver->stepSeconds(2.5f);
    EXPECT_TRUE(cooktest::saveScreen("shell-display-scene"));
}

} // namespace
