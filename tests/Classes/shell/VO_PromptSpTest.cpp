// The hint finger: creation, and the exact loop of each of its three endless animations, sampled
// in the middle of each phase (a stepped frame is 1/60 s).
#include "shell/VO_PromptSp.h"

#include "ShellSceneTest.h"

#include "engine/render/TextureCache.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using shelltest::ShellSceneTest;

using PromptSpTest = ShellSceneTest;

class PromptSpAnimationTest : public ShellSceneTest {
protected:
    VO_PromptSp* addFinger(const char* picture) {
        VO_PromptSp* finger = VO_PromptSp::spriteWithFileName(picture);
        scene->addChild(finger);
        return finger;
    }

    // Steps until `seconds` have passed since the animation started (an action's first frame
    // shows its start, so its clock runs from the frame after it was run).
    void stepTo(float seconds) {
        const auto frame = static_cast<std::uint64_t>(std::lround(seconds * 60.f)) + 1;
        while (driver->frames() - start_ < frame) {
            driver->step();
        }
    }
    void markStart() { start_ = driver->frames(); }

private:
    std::uint64_t start_ = 0;
};

TEST_F(PromptSpTest, CreationSetsTheShownFlagAndAMissingPictureGivesNull) {
    VO_PromptSp* finger = VO_PromptSp::spriteWithFileName("common/ui_finger.png");
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->getShow());
    EXPECT_EQ(finger->getContentSize(), engine::Size(100.f, 90.f));
    EXPECT_EQ(VO_PromptSp::spriteWithFileName("common/no_such_finger.png"), nullptr);
    EXPECT_EQ(VO_PromptSp::spriteWithFileName(nullptr), nullptr);
}

TEST_F(PromptSpAnimationTest, BlinkStaysVisibleForItsFirstFadeInThenCyclesOnceASecond) {
    VO_PromptSp* arrow = addFinger("common/ui_jt.png");
    arrow->promptPlayBlinkAnimation();
    markStart();
    struct Sample {
        float at;
        int opacity;
    };
    // Cycle: fade in 0..0.3, wait to 0.4, fade out to 0.9, wait to 1.0.
    const std::array<Sample, 10> samples = {{
        {0.15f, 255},
        {0.35f, 255},
        {0.65f, 128},
        {0.95f, 0},
        {1.15f, 128},
        {1.35f, 255},
        {1.65f, 128},
        {1.95f, 0},
        {2.15f, 128},
        {2.35f, 255},
    }};
    for (const Sample& s : samples) {
        stepTo(s.at);
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        EXPECT_NEAR(arrow->getOpacity(), s.opacity, 6);
    }
}

TEST_F(PromptSpAnimationTest, MoveTiltsMovesToFirstThenSnapsToSecondWithoutBuildingUpTheTilt) {
    VO_PromptSp* finger = addFinger("common/ui_finger.png");
    finger->setPosition(100.f, 100.f);
    finger->setRotation(10.f);
    finger->promptPlayMoveAnimaton(engine::Vec2(200.f, 300.f), engine::Vec2(400.f, 500.f));
    EXPECT_EQ(finger->getAnchorPoint(), engine::Vec2(0.f, 1.f));
    markStart();
    struct Sample {
        float at;
        float rotation;
        engine::Vec2 position;
    };
    // Cycle of 0.75 s: tilt 0..0.2, wait to 0.3, move to first to 0.5, wait to 0.6, snap to 0.65,
    // wait to 0.75. The first tilt starts from the user's 10 degrees.
    const std::array<Sample, 9> samples = {{
        {0.1f, 2.5f, {100.f, 100.f}},
        {0.25f, -5.f, {100.f, 100.f}},
        {0.4f, -5.f, {150.f, 200.f}},
        {0.55f, -5.f, {200.f, 300.f}},
        {0.7f, 0.f, {400.f, 500.f}},
        {0.85f, -7.5f, {400.f, 500.f}},
        {1.15f, -15.f, {300.f, 400.f}},
        {1.45f, 0.f, {400.f, 500.f}},
        {1.75f, -15.f, {400.f, 500.f}},
    }};
    for (const Sample& s : samples) {
        stepTo(s.at);
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        EXPECT_NEAR(finger->getRotation(), s.rotation, 0.6f);
        EXPECT_NEAR(finger->getPosition().x, s.position.x, 4.f);
        EXPECT_NEAR(finger->getPosition().y, s.position.y, 4.f);
    }
}

TEST_F(PromptSpAnimationTest, TapShowsFingerPressedFingerAtATenthOfASecondEach) {
    VO_PromptSp* finger = addFinger("common/ui_finger.png");
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* up = cache->addImage("common/ui_finger.png");
    engine::Texture2D* pressed = cache->addImage("common/ui_shouzhi2.png");
    finger->promptPlayClickAnimation();
    markStart();
    struct Sample {
        float at;
        engine::Texture2D* texture;
    };
    const std::array<Sample, 7> samples = {{
        {0.05f, up},
        {0.15f, pressed},
        {0.25f, up},
        {0.35f, up},
        {0.45f, pressed},
        {0.55f, up},
        {0.75f, pressed},
    }};
    for (const Sample& s : samples) {
        stepTo(s.at);
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        EXPECT_EQ(finger->getTexture(), s.texture);
    }
}

} // namespace
