// Screens of the milk shake for review, added to build/screens/ and its contact sheet: the first
// page, then one picture per step while its gesture or animation runs, the drink, the balloons
// and the display scene.
#include "DishShots.h"
#include "MilkShakeSceneFixture.h"
#include "engine/render/MenuItem.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

namespace {

class MilkShakeScreens : public cooktest::MilkShakeSceneTest {
protected:
    void SetUp() override { start(true); }
    [[nodiscard]] bool displayRuns() const {
        for (engine::Node* child : driver->runningScene()->getChildren()) {
            if (dynamic_cast<VO_DisplayScene*>(child) != nullptr) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MilkShakeScreens, OnePicturePerStep) {
    cooktest::DishShots shots(*driver, "milkshake");
    player->wait(0.7f);
    shots.save("00-shelf");
    player->playToEatLayer(shots.reporter());
    ASSERT_FALSE(HasFatalFailure());
    shots.saveEating("17-drinking");

    VO_EatAndDrinkLayer* eat = scene->getEatLayer();
    ASSERT_TRUE(player->waitUntil([&] { return eat->getDoneItem() != nullptr; }, 30.f));
    player->tap(cooktest::MilkShakePlayer::worldCentre(eat->getDoneItem()));
    player->wait(1.f);
    EXPECT_TRUE(cooktest::saveScreen("milkshake-18-balloons"));
    // The make scene is gone once the display scene runs.
    scene = nullptr;
    ASSERT_TRUE(player->waitUntil([&] { return displayRuns(); }, 30.f));
    // The portal and shortcut buttons have grown in and the portal's letters have popped (2.4 s).
    player->wait(2.5f);
    EXPECT_TRUE(cooktest::saveScreen("milkshake-19-display"));
}

} // namespace
