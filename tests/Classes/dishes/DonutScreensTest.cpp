// Screens of the donut for review, added to build/screens/ and its contact sheet: the make scene
// at the start, then one picture per step while its gesture or animation runs, and the replay
// alert of a burnt donut.
#include "DishShots.h"
#include "DonutSceneFixture.h"

namespace {

using Scene = VO_MakeTianTianQuanScene;

class DonutScreens : public cooktest::DonutSceneTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(DonutScreens, OnePicturePerStep) {
    cooktest::DishShots shots(*driver, "donut");
    player->wait(0.5f);
    shots.save("00-shelf");
    player->playToEatLayer(shots.reporter());
    ASSERT_FALSE(HasFatalFailure());
    shots.saveEating("16-eating");
}

TEST_F(DonutScreens, BurntDonutAndTheReplayAlert) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    ASSERT_NO_FATAL_FAILURE(player->playToOilPot());
    ASSERT_NO_FATAL_FAILURE(player->startFrying());
    ASSERT_TRUE(player->waitUntil([&] { return scene->getCookState() == Scene::kBurnt; }));
    player->wait(1.f);
    EXPECT_TRUE(cooktest::saveScreen("donut-13-frying-burnt"));
    ASSERT_TRUE(player->waitUntil([&] { return scene->getReplayButton() != nullptr; }));
    player->wait(0.3f);
    EXPECT_TRUE(cooktest::saveScreen("donut-13-replay-alert"));
}

} // namespace
