#pragma once
// Saves a dish's screens for review (build/screens/<dish>-<step>.png, tests/game/ScreenShots.h)
// as its player reports its steps on the dish's frame driver. A shot that waits for a motion to
// end does so inside the time the play leaves before its next move, so every later screen keeps
// its frame. The eat layer is pictured once its close-up has scaled in (0.2 s) and its backdrop
// has darkened (0.3 s); the eating comes, as it always has, at the end of a player's 0.4 s wait
// from the eat layer's report.
#include "ScreenShots.h"

#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace cooktest {

// Frames a dish player's wait of `seconds` steps (DishPlayer::wait): the frames the time takes,
// rounded up, and one more.
[[nodiscard]] constexpr int waitFrames(float seconds) {
    const float frames = seconds * 60.f;
    const int whole = static_cast<int>(frames);
    return (static_cast<float>(whole) < frames ? whole + 1 : whole) + 1;
}

class DishShots {
public:
    // Frames from the eat layer's report to its picture.
    static constexpr int kEatLayerShownFrames = 21;
    // Frames from the eat layer's report to the eating.
    static constexpr int kEatingFrames = waitFrames(0.4f);

    // The driver must outlive the shots.
    DishShots(engine::testing::FrameDriver& driver, std::string dish)
        : driver_(driver), dish_(std::move(dish)) {}

    // Saves "<dish>-<step>"; the eat layer's report first steps the driver until it has opened.
    void save(const std::string& step) {
        if (endsWith(step, "-eat-layer")) {
            eatLayerReported_ = driver_.frames();
            stepTo(eatLayerReported_ + kEatLayerShownFrames);
        }
        EXPECT_TRUE(saveScreen(dish_ + "-" + step)) << step;
    }
    // The report the dish's player takes: `save`.
    [[nodiscard]] std::function<void(const std::string&)> reporter() {
        return [this](const std::string& step) { save(step); };
    }
    // Saves "<dish>-<name>" kEatingFrames after the eat layer's report.
    void saveEating(const std::string& name) {
        stepTo(eatLayerReported_ + kEatingFrames);
        EXPECT_TRUE(saveScreen(dish_ + "-" + name)) << name;
    }
    // Steps the driver until it has run `frame` frames (nothing when it has already).
    void stepTo(std::uint64_t frame) {
        if (frame > driver_.frames()) {
            driver_.step(static_cast<int>(frame - driver_.frames()));
        }
    }

private:
    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    engine::testing::FrameDriver& driver_;
    std::string dish_;
    std::uint64_t eatLayerReported_ = 0;
};

} // namespace cooktest
