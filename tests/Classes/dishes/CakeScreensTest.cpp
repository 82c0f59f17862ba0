// Screens of the cake for review, added to build/screens/ and its contact sheet: the make scene
// during the opening talk, then one picture per step while its gesture or animation runs.
#include "CakeSceneFixture.h"
#include "DishShots.h"

namespace {

class CakeScreens : public cooktest::CakeSceneTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(CakeScreens, OnePicturePerStep) {
    cooktest::DishShots shots(*driver, "cake");
    // The cook's speech bubble fades in 0.3 s after the start and shows until 4.1 s; the play
    // starts, as a player's wait of 4.5 s from the start ends, once the first tool is live.
    const std::uint64_t start = driver->frames();
    shots.stepTo(start + cooktest::waitFrames(2.f));
    shots.save("00-opening-talk");
    shots.stepTo(start + cooktest::waitFrames(4.5f));
    player->playToEatLayer(shots.reporter());
    ASSERT_FALSE(HasFatalFailure());
    shots.saveEating("17-eating");
}

} // namespace
