// The game-over overlay: the veil fades to 150 while the panel stays opaque, OK hands control to
// the game once and removes the overlay, touches elsewhere are swallowed.
#include "minigames/framework/MiniGameGameOver.h"

#include "FrameworkFixture.h"

namespace {

using frameworktest::FrameworkTest;

// Stands in for the game behind the overlay and counts the hand-backs, so a second call would show
// up as 2.
struct ResultRecorder : MiniGameGameOverDelegate {
    void ToResult() override { ++calls; }
    int calls = 0;
};

TEST_F(FrameworkTest, TheGameOverVeilFadesInAndOkHandsBackOnce) {
    countTouchesBelow();
    ResultRecorder recorder;
    engine::Scene* container = MiniGameGameOver::scene(&recorder);
    ASSERT_NE(container, nullptr);
    // Holds a reference of its own: OK takes the overlay out of the container, and the checks
    // after the press still read its parent.
    engine::RefPtr<MiniGameGameOver> overlay(dynamic_cast<MiniGameGameOver*>(container->getChildren().at(0)));
    ASSERT_NE(overlay.get(), nullptr);
    opener->addChild(container, 10);
    driver->stepSeconds(0.4f);
    EXPECT_EQ(overlay->getPopLayer()->getOpacity(), 150);
    EXPECT_FLOAT_EQ(overlay->getPanel()->getScale(), 1.f) << "the panel has popped up";
    EXPECT_EQ(overlay->getPanel()->getDisplayedOpacity(), 255) << "opacity does not cascade onto the panel";

    // A point away from the panel. The listener counting touchesBelow has fixed priority 10, which
    // comes after the listeners of the nodes, so a touch the overlay swallows leaves the count at
    // 0.
    driver->tap({40.f, 40.f});
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(recorder.calls, 0);

    driver->clearAudioCalls();
    engine::MenuItemImage* ok = find<engine::MenuItemImage>(overlay.get());
    ASSERT_NE(ok, nullptr);
    press(ok);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(effectsPlayed("button.wav"), 1);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(container->getChildrenCount(), 0u) << "the empty container stays in the scene";
    EXPECT_EQ(container->getParent(), opener);
}

} // namespace
