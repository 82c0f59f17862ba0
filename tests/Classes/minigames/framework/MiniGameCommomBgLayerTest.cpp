// The status bar: the clock's eleven last ticks, the score's pictures, negative values, the bar
// without a clock and the pause button.
#include "minigames/framework/MiniGameCommomBgLayer.h"

#include "FrameworkFixture.h"

#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePause.h"

#include <array>

namespace {

using frameworktest::FrameworkTest;

class MiniGameCommomBgLayerTest : public FrameworkTest {
protected:
    MiniGameCommomBgLayer* addBar(bool hasTimer, int seconds) {
        MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(hasTimer, seconds);
        opener->addChild(bar, 3);
        return bar;
    }
    // Reports and draws one frame.
    void report(MiniGameCommomBgLayer* bar, int seconds, int score) {
        bar->getScoreAndTimer(seconds, score);
        driver->step();
    }
};

TEST_F(MiniGameCommomBgLayerTest, TheClockTicksAtEachOfTheLastElevenSecondsOnly) {
    MiniGameCommomBgLayer* bar = addBar(true, 60);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getTimerLabel(), nullptr);
    // The whack's start: 45 reported right after creating the bar shows from the first frame.
    report(bar, 45, 0);
    EXPECT_EQ(bar->getTimerLabel()->getText(), "45");
    driver->clearAudioCalls();
    for (int seconds = 45; seconds >= 0; --seconds) {
        report(bar, seconds, 45 - seconds);
        report(bar, seconds, 45 - seconds); // a second frame of the same second ticks no more
    }
    EXPECT_EQ(effectsPlayed("counter.mp3"), 11) << "10, 9, ..., 1, 0";
    EXPECT_EQ(bar->getScoreLabel()->getText(), "45");

    // Time added above the last tick: silence until the seconds fall below it again, which they
    // cannot; a negative value keeps the last text and never ticks.
    driver->clearAudioCalls();
    report(bar, 3, 50);
    EXPECT_EQ(bar->getTimerLabel()->getText(), "3");
    report(bar, -1, -1);
    EXPECT_EQ(bar->getTimerLabel()->getText(), "3");
    EXPECT_EQ(bar->getScoreLabel()->getText(), "50");
    EXPECT_EQ(effectsPlayed("counter.mp3"), 0);
}

// The score stands left-aligned at its origin; a negative score (whack's bombs hit early) is not
// redrawn, so neither its minus nor its digits show, and the last score stays as it was drawn.
TEST_F(MiniGameCommomBgLayerTest, TheScoreShowsItsDigitPicturesAndANegativeScoreKeepsTheLast) {
    struct Case {
        int reported;
        const char* shown;
    };
    constexpr std::array<Case, 6> cases{{
        {15, "15"},
        {-15, "15"},
        {1234, "1234"},
        {0, "0"},
        {-5, "0"},
        {40, "40"},
    }};
    MiniGameCommomBgLayer* bar = addBar(true, 45);
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        report(bar, 45, c.reported);
        EXPECT_EQ(bar->getScoreLabel()->getText(), c.shown);
        expectDigitRow(bar->getScoreLabel(), c.shown, 0.f);
    }
}

TEST_F(MiniGameCommomBgLayerTest, ABarWithoutClockShowsNoSecondsAndNeverTicks) {
    MiniGameCommomBgLayer* bar = addBar(false, 60);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTimerLabel(), nullptr);
    for (int seconds = 12; seconds >= 0; --seconds) {
        report(bar, seconds, 7);
    }
    EXPECT_EQ(effectsPlayed("counter.mp3"), 0);
    EXPECT_EQ(bar->getScoreLabel()->getText(), "7");
}

TEST_F(MiniGameCommomBgLayerTest, PauseStopsTheEffectsAndPushesThePauseScreen) {
    MiniGameCommomBgLayer* bar = addBar(true, 45);
    driver->step();
    driver->clearAudioCalls();
    engine::MenuItem* pause = find<engine::MenuItemImage>(bar);
    ASSERT_NE(pause, nullptr);
    press(pause);
    const std::vector<engine::AudioCall> calls = driver->audioCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "stopAllEffects");
    EXPECT_EQ(calls[1].file, "button.wav");
    EXPECT_TRUE(bar->isPausePressed());
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_NE(find<MiniGamePause>(), nullptr);
    driver->step(60);
    EXPECT_TRUE(bar->isPausePressed()) << "the bar never clears it";
}

} // namespace
