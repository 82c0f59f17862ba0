// The cake's cook skeleton as the pack ships it: every animation, bone and event the cake scene
// names is there, and the timings its step machine, dial and slider rely on hold.
#include "DishCookSkeletonFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

class CakeCookSkeletonTest : public cooktest::DishCookSkeletonTest {
protected:
    CakeCookSkeletonTest()
        : DishCookSkeletonTest("Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.json",
                               "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.atlas") {}
};

TEST_F(CakeCookSkeletonTest, HoldsEveryAnimationAndBoneTheSceneNames) {
    const std::array<const char*, 36> animations{{
        "G_wenqun03_1",        "G_zhayan",
        "G_wenqun01_1",        "G_wenqun02_1",
        "G_dangaopen01_2",     "G_dangaopen02_2",
        "G_daomianfen01_3",    "G_daomianfen02_3",
        "G_dajidan01_4",       "G_dajidan02_4",
        "G_tangfen01_5",       "G_naillao01_6",
        "G_naillao02_6",       "G_daoshui01_7",
        "G_daoshui02_7",       "G_jiaoban01_8",
        "G_jiaoban02_8",       "G_jiaoban03_8",
        "G_jiaoban05_8",       "G_xinxingrenqi01_9",
        "G_xinxingrenqi02_9",  "G_xinxingrenqi03_9",
        "G_naiyoushaozi01_10", "G_naiyoushaozi02_10",
        "G_naiyoushaozi03_10", "G_naiyoushaozi04_10",
        "G_naiyoumodao01_11",  "G_naiyoumodao02_11",
        "G_naiyoumodao03_11",  "G_naiyoumodao04_11",
        "G_naiyoumodao05_11",  "G_guojiang01_12",
        "G_guojiang02_12",     "G_guojiang03_12",
        "G_wenqun02_1",        "G_dangaopen02_2",
    }};
    ASSERT_NO_FATAL_FAILURE(expectAnimationsLast(animations));
    expectBones({"nv1_zuizc", "nv1_shen2", "bone4", "nv1_ygebo2"});
}

// The pours end before the tool's return clears the busy flag (2.4 s of falling flour or water,
// started 0.4 s after the pour, plus 0.2 s home), or their follow-up would never start.
TEST_F(CakeCookSkeletonTest, PourAnimationsEndWithinTheirPour) {
    for (const char* name : {"G_daomianfen01_3", "G_daoshui01_7"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(animation(name), nullptr);
        EXPECT_LT(animation(name)->getDuration(), 2.2f);
    }
}

// The batter's pour sound starts at the first event and stops at the second: both must fire,
// in order, on frames of their own and before the animation ends.
TEST_F(CakeCookSkeletonTest, BatterPourEventsFireInOrderBeforeItsEnd) {
    const engine::spine::Animation* pour = animation("G_xinxingrenqi03_9");
    ASSERT_NE(pour, nullptr);
    std::vector<std::pair<std::string, float>> fired;
    bool completed = false;
    float time = 0.f;
    cook->setEventListener(
        [&](int, const engine::spine::Event& event) { fired.emplace_back(event.getName(), time); });
    cook->setCompleteListener([&](int, int) { completed = true; });
    cook->setAnimation(0, "G_xinxingrenqi03_9", false);
    while (!completed && time < 10.f) {
        cook->update(kFrame);
        time += kFrame;
        if (!completed) {
            ASSERT_LE(fired.size(), 2u);
        }
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, "G_daoyeti01");
    EXPECT_EQ(fired[1].first, "G_daoyeti02");
    EXPECT_GT(fired[1].second - fired[0].second, kFrame);
    EXPECT_LT(fired[1].second, pour->getDuration());
}

// The dial advances the stirring animation by half its length per circle, so it completes after
// two of the six circles; the slider's animation completes after four of the sixteen strokes.
TEST_F(CakeCookSkeletonTest, HandDrivenAnimationsCompleteWhenTheirShareOfTurnsIsDone) {
    struct Case {
        const char* name;
        int stepsToComplete; // circles or strokes
        float timePerStep;   // as a fraction of the duration
    };
    for (const Case& c : {Case{"G_jiaoban02_8", 2, 0.5f}, Case{"G_naiyoumodao02_11", 4, 0.25f}}) {
        SCOPED_TRACE(c.name);
        const engine::spine::Animation* hand = animation(c.name);
        ASSERT_NE(hand, nullptr);
        int completions = 0;
        cook->setCompleteListener([&](int, int) { ++completions; });
        cook->setAnimation(0, c.name, false);
        cook->update(0.f);
        for (int i = 0; i < c.stepsToComplete - 1; ++i) {
            cook->update(hand->getDuration() * c.timePerStep);
        }
        EXPECT_EQ(completions, 0);
        cook->update(hand->getDuration() * c.timePerStep);
        EXPECT_EQ(completions, 1);
    }
}

// The cook is drawn: her head, body and work top differ from the empty frame around her.
TEST_F(CakeCookSkeletonTest, CookIsDrawnWhereTheSceneStandsHer) {
    drawCook(engine::Vec2(256.f, 80.f), "G_wenqun03_1");
    // Head (skin), body (dress) and work top.
    expectDrawnAt({engine::Vec2(256.f, 710.f), engine::Vec2(256.f, 450.f), engine::Vec2(100.f, 345.f)},
                  "COOK_CAKE_COOK_PNG");
}

} // namespace
