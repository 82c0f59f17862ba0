// Screens of the cheese burger for review, added to build/screens/ and its contact sheet: the
// shelf at the start, then one picture per step while its gesture or animation runs, the replay
// alert of a burnt patty, and the eating.
#include "BurgerSceneFixture.h"
#include "ScreenShots.h"

namespace {

class BurgerScreens : public cooktest::BurgerSceneTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(BurgerScreens, OnePicturePerStep) {
    player->wait(0.5f);
    EXPECT_TRUE(cooktest::saveScreen("burger-00-shelf"));
    player->playToEatLayer(
        [](const std::string& step) { EXPECT_TRUE(cooktest::saveScreen("burger-" + step)) << step; });
    ASSERT_FALSE(HasFatalFailure());
    player->wait(0.4f);
    EXPECT_TRUE(cooktest::saveScreen("burger-22-eating"));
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
