// Pictures of every framework screen for review (label screens), drawn from the generated asset
// pack with the stand-in game: build/screens/minigame-*.png and the contact sheet beside them.
#include "FrameworkFixture.h"
#include "ScreenShots.h"

#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameScrollView.h"
#include "minigames/framework/MiniGameTapLayer.h"

namespace {

using frameworktest::StandInGame;

class MiniGameScreensTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        frameworktest::FrameworkTest::SetUp();
        startDriver(true);
    }
    // Shows the scene over the opener for `frames` frames and saves the picture.
    void save(const std::string& name) {
        driver->step();
        EXPECT_TRUE(cooktest::saveScreen("minigame-" + name)) << name;
    }
    // A pixel of the last frame, in design points from the bottom left.
    [[nodiscard]] static engine::Color4B pixel(float x, float y) {
        const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
        return frame.pixelAt(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y));
    }
};

TEST_F(MiniGameScreensTest, TheMenus) {
    director()->pushScene(MiniGameMainPage::scene(4, true));
    driver->step(2);
    ASSERT_NE(find<MiniGameScrollView>(), nullptr);
    save("selection-page");

    globle_GameId = 9;
    director()->pushScene(MiniGameReminder::scene(9));
    driver->step(2);
    save("instruction-screen");

    globle_GameId = StandInGame::kId;
    director()->pushScene(MiniGamePause::scene());
    driver->step(2);
    save("pause-screen");
}

TEST_F(MiniGameScreensTest, TheGameWithItsOverlays) {
    globle_GameId = StandInGame::kId;
    director()->pushScene(StandInGame::scene());
    driver->step(20);
    save("count-down");
    StandInGame* game = StandInGame::last;
    stepUntil([&] { return game->playState == 1; });
    driver->stepSeconds(3.f);
    save("status-bar");

    // The tap-to-start overlay over the running game, as bird fly and tilt jump show it.
    engine::Node* tap = MiniGameTapLayer::scene(nullptr);
    driver->runningScene()->addChild(tap, 10);
    driver->step(3);
    save("tap-to-start");
    const engine::Color4B veiled = pixel(320.f, 300.f);
    tap->removeFromParent();
    driver->step();
    const engine::Color4B clear = pixel(320.f, 300.f);
    EXPECT_LT(int(veiled.r) + veiled.g + veiled.b, int(clear.r) + clear.g + clear.b) << "the veil darkens";

    stepUntil([&] { return game->playState == 2; });
    driver->stepSeconds(0.5f);
    save("game-over");
    press(findButton("ok1.png"));
    driver->stepSeconds(0.5f);
    save("result");
}

} // namespace
