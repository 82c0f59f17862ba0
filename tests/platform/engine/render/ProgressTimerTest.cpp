/*
 * Draws a bar-type ProgressTimer over an 8 by 2 white picture and reads the frame's bottom row as
 * text, with # for white, to check how midpoint and percentage select the visible part.
 */
#include "RenderFixture.h"

#include "engine/render/ProgressTimer.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

TEST_F(RenderTest, BarProgressShowsTheShareOfThePictureFromItsMidpoint) {
    writeSolidPicture("bar.png", 8, 2, Color4B::WHITE);
    Scene* scene = runScene();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::BAR);
    bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(bar);
    struct Case {
        const char* name;
        Vec2 midpoint;
        float percentage;
        const char* row;
    };
    // With midpoint 0.5, half of 8 pixels is 4, two on each side of the middle: pixels 2 to 5.
    const std::array<Case, 4> cases{{
        {"empty", {0.f, 0.f}, 0.f, "........"},
        {"half, filling from the left", {0.f, 0.f}, 50.f, "####...."},
        {"half, growing from the middle", {0.5f, 0.f}, 50.f, "..####.."},
        {"full", {0.f, 0.f}, 120.f, "########"},
    }};
    // The share applies across the width; the height is unaffected.
    bar->setBarChangeRate({1.f, 0.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setMidpoint(c.midpoint);
        bar->setPercentage(c.percentage);
        frame();
        std::string row;
        for (int x = 0; x < 8; ++x) {
            row += pixel(x, 0) == Color4B::WHITE ? '#' : '.';
        }
        EXPECT_EQ(row, c.row);
    }
    // The last case set 120, which is held at 100.
    EXPECT_EQ(bar->getPercentage(), 100.f);
}

} // namespace
