// Screens of the cake for review, added to build/screens/ and its contact sheet: the make scene
// after the opening talk, then one picture per step while its gesture or animation runs.
#include "CakeSceneFixture.h"
#include "ScreenShots.h"

namespace {

class CakeScreens : public cooktest::CakeSceneTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(CakeScreens, OnePicturePerStep) {
    player->wait(4.5f);
    EXPECT_TRUE(cooktest::saveScreen("cake-00-shelf"));
    player->playToEatLayer(
        [](const std::string& step) { EXPECT_TRUE(cooktest::saveScreen("cake-" + step)) << step; });
    ASSERT_FALSE(HasFatalFailure());
    player->wait(0.4f);
    EXPECT_TRUE(cooktest::saveScreen("cake-17-eating"));
}

} // namespace
