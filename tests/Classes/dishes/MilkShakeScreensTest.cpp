// Screens of the milk shake for review, added to build/screens/ and its contact sheet: the first
// page, then one picture per step while its gesture or animation runs.
#include "MilkShakeSceneFixture.h"
#include "ScreenShots.h"

namespace {

class MilkShakeScreens : public cooktest::MilkShakeSceneTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(MilkShakeScreens, OnePicturePerStep) {
    player->wait(0.7f);
    EXPECT_TRUE(cooktest::saveScreen("milkshake-00-apron"));
    player->playToEatLayer(
        [](const std::string& step) { EXPECT_TRUE(cooktest::saveScreen("milkshake-" + step)) << step; });
    ASSERT_FALSE(HasFatalFailure());
    player->wait(0.4f);
    EXPECT_TRUE(cooktest::saveScreen("milkshake-17-drinking"));
}

} // namespace
