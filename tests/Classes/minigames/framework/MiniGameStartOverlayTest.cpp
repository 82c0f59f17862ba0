// The count-down (3, 2, 1, GO, one second each, then goStart) and the tap-to-start overlay
// (goStart in the frame whose input held the first touch), both swallowing touches meanwhile.
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameTapLayer.h"

#include "FrameworkFixture.h"

#include "engine/render/TextureCache.h"

namespace {

using frameworktest::FrameworkTest;

// Records the frame of each goStart (the frame being run counts as finished).
struct StartRecorder : MiniGameCountDownFinishedDelegate, MiniGameTapLayerFinishedDelegate {
    void goStart() override { frames.push_back(engine::Director::getInstance()->getTotalFrames() + 1); }
    std::vector<std::uint64_t> frames;
};

// Runs each overlay through its own scene() factory inside a real scene, with the recorder
// standing in as the game that gets started. Both tests expect touchesBelow to stay at 0, since a
// touch that slipped past the overlay would reach the game underneath.
class MiniGameStartOverlayTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        countTouchesBelow();
    }
    // The cache hands back the same texture object for the same path, so comparing this pointer
    // with a sprite's texture tells which picture is on screen.
    static engine::Texture2D* picture(const char* name) {
        return engine::TextureCache::getInstance()->addImage(MiniGameUtil::getUICommonPath(name));
    }
    StartRecorder recorder;
};

TEST_F(MiniGameStartOverlayTest, TheCountDownShowsEachPictureForOneSecondThenStarts) {
    driver->clearAudioCalls();
    engine::Scene* container = MiniGameCountDownLayer::scene(&recorder);
    ASSERT_NE(container, nullptr);
    // The overlay takes itself off its container when it finishes. This reference keeps it alive
    // so that getParent() can still be read afterwards.
    engine::RefPtr<MiniGameCountDownLayer> overlay(
        dynamic_cast<MiniGameCountDownLayer*>(container->getChildren().at(0)));
    ASSERT_NE(overlay.get(), nullptr);
    engine::Sprite* number = overlay->getNumberSprite();
    const engine::Size firstSize = number->getContentSize();
    opener->addChild(container, 10);
    // getTotalFrames() counts finished frames, so the next frame to run has the current count plus
    // one. The recorder numbers frames the same way, which lets the two be subtracted.
    const std::uint64_t shown = director()->getTotalFrames() + 1; // the first frame it runs

    struct Step {
        const char* picture;
        const char* sound;
        std::uint64_t frame; // frames after the first one
    };
    // One second is 60 frames, so the picture changes fall 60, 120 and 180 frames after the first
    // frame, and the start follows at 240.
    const Step steps[] = {{"daojishi_2.png", "Common_countdown.mp3", 60},
                          {"daojishi_1.png", "Common_countdown.mp3", 120},
                          {"GO.png", "Common_countdown_go.mp3", 180}};
    EXPECT_EQ(effectsPlayed("Common_countdown.mp3"), 1) << "'3' sounds when the overlay is built";
    driver->step();
    EXPECT_EQ(number->getTexture(), picture("daojishi_3.png"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.picture);
        // The tap runs frames of its own, but the step is measured from shown and not from here,
        // so those frames do not disturb the expected numbers.
        driver->tap({320.f, 480.f}); // swallowed, changes nothing
        stepUntil([&] { return number->getTexture() == picture(step.picture); });
        EXPECT_EQ(director()->getTotalFrames() - shown, step.frame);
        // The texture is swapped on the same sprite while its content size stays as it was, so
        // pictures of other sizes must not change the layout.
        EXPECT_EQ(number->getContentSize(), firstSize) << "drawn at the size of the first picture";
        EXPECT_FLOAT_EQ(number->getScale(), 0.5f);
        EXPECT_EQ(number->getOpacity(), 255);
    }
    // One sound for 3 when the overlay is built, then one each for 2 and 1; GO has a sound of its
    // own.
    EXPECT_EQ(effectsPlayed("Common_countdown.mp3"), 3);
    EXPECT_EQ(effectsPlayed("Common_countdown_go.mp3"), 1);
    stepUntil([&] { return !recorder.frames.empty(); });
    EXPECT_EQ(recorder.frames.at(0) - shown, 240u) << "4 s after it came up";
    EXPECT_EQ(overlay->getParent(), nullptr) << "removed in the frame it starts the game";
    EXPECT_EQ(container->getChildrenCount(), 0u);
    EXPECT_EQ(touchesBelow, 0);
    // Two more seconds show that goStart is called once and is not repeated by a timer left
    // running.
    driver->step(120);
    EXPECT_EQ(recorder.frames.size(), 1u);

    // Without a delegate it still ends and removes itself.
    engine::RefPtr<MiniGameCountDownLayer> alone(MiniGameCountDownLayer::create());
    opener->addChild(alone.get());
    // Slightly more than the four seconds of the count, so that rounding in the frame count cannot
    // leave the overlay one frame short of its end.
    driver->stepSeconds(4.1f);
    EXPECT_EQ(alone->getParent(), nullptr);
}

TEST_F(MiniGameStartOverlayTest, TheTapOverlayStartsInTheFrameOfTheTouchAndSwallowsIt) {
    engine::Scene* container = MiniGameTapLayer::scene(&recorder);
    ASSERT_NE(container, nullptr);
    engine::RefPtr<MiniGameTapLayer> overlay(dynamic_cast<MiniGameTapLayer*>(container->getChildren().at(0)));
    ASSERT_NE(overlay.get(), nullptr);
    EXPECT_EQ(overlay->getPopLayer()->getOpacity(), 128);
    opener->addChild(container, 10);
    driver->step(600);
    EXPECT_TRUE(recorder.frames.empty()) << "it waits as long as it takes";

    driver->touchBegan({100.f, 100.f});
    // The touch is delivered while this frame runs. The recorder stores the finished count plus
    // one at that moment, which equals getTotalFrames() once the step has returned.
    driver->step();
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], director()->getTotalFrames()) << "the frame that delivered the touch";
    EXPECT_EQ(overlay->getParent(), nullptr);
    // The overlay is already gone when the finger lifts, so this checks that the end of the
    // starting touch does not fall through to the layer below either.
    driver->touchEnded({100.f, 100.f});
    driver->step();
    EXPECT_EQ(touchesBelow, 0) << "the starting touch never reaches the game";

    // create() sets the delegate itself; with none the overlay still goes.
    engine::RefPtr<MiniGameTapLayer> direct(MiniGameTapLayer::create(nullptr));
    opener->addChild(direct.get(), 10);
    driver->tap({300.f, 300.f});
    EXPECT_EQ(direct->getParent(), nullptr);
    // Still the one entry from the first overlay, because this one was created without a delegate
    // to call.
    EXPECT_EQ(recorder.frames.size(), 1u);
}

} // namespace
