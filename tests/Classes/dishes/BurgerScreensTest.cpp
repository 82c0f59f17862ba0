// Screens of the cheese burger for review, added to build/screens/ and its contact sheet: the
// shelf at the start, then one picture per step while its gesture or animation runs, the replay
// alert of a burnt patty, and the eating.
#include "BurgerSceneFixture.h"
#include "DishShots.h"

namespace {

class BurgerScreens : public cooktest::BurgerSceneTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(BurgerScreens, OnePicturePerStep) {
    cooktest::DishShots shots(*driver, "burger");
    player->wait(0.5f);
    shots.save("00-shelf");
    player->playToEatLayer([&](const std::string& step) {
        if (step.find("-close-up") != std::string::npos) {
            // The first cut hides the close-up's arrow and swipe finger until the knife has moved
            // on; they show again on the frame the next swipe starts.
            ASSERT_TRUE(player->waitUntil([&] { return scene->getCloseUpArrow()->isVisible(); })) << step;
        }
        shots.save(step);
    });
    ASSERT_FALSE(HasFatalFailure());
    shots.saveEating("22-eating");
}

TEST_F(BurgerScreens, ABurntPattyAndItsReplayAlert) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_TRUE(player->waitUntil([&] { return scene->isBurnt(); }));
    player->wait(1.f);
    EXPECT_TRUE(cooktest::saveScreen("burger-alert-1-burnt"));
    player->wait(1.5f);
    EXPECT_TRUE(cooktest::saveScreen("burger-alert-2-replay"));
}

} // namespace
