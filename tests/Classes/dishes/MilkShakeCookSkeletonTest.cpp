// The milk shake's cook skeleton as the pack ships it: every animation, bone, slot and event the
// milk-shake scene names is there, and the timings its step machine, scoop taps, pours and dial
// rely on hold.
#include "DishCookSkeletonFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class MilkShakeCookSkeletonTest : public cooktest::DishCookSkeletonTest {
protected:
    MilkShakeCookSkeletonTest()
        : DishCookSkeletonTest("Skeletal_animation/NAIXIZHIZUO/NAIXIZHIZUO.json",
                               "Skeletal_animation/NAIXIZHIZUO/NAIXIZHIZUO.atlas") {}

    [[nodiscard]] float duration(const char* name) const {
        const engine::spine::Animation* found = animation(name);
        return found != nullptr ? found->getDuration() : 0.f;
    }
    [[nodiscard]] bool slotShows(const char* slot) {
        engine::spine::Slot* found = cook->findSlot(slot);
        return found != nullptr && found->getAttachment() != nullptr;
    }
};

TEST_F(MilkShakeCookSkeletonTest, HoldsEveryAnimationBoneAndSlotTheSceneNamesWithWholeFrameLengths) {
    const std::array<const char*, 26> animations{{
        "G_wenqun03_1",          "G_wenqun01_1",    "G_wenqun02_1",      "G_bingqilinhezi01_2",
        "G_bingqilinhezi02_2",   "G_bingshaji01_3", "G_bingshaji02_3",   "G_bingjilinshaozi01_4",
        "G_bingjilinshaozi02_4", "G_daoniunai01_5", "G_daoniunai02_5",   "G_tangfen02_6",
        "G_jiaoban01_7",         "G_jiaoban03_7",   "G_jiaoban04_7",     "G_beizi01_8",
        "G_beizi02_8",           "G_beizi03_8",     "G_jiaobanbang01_9", "G_jiaobanbang02_9",
        "G_jiaobanbang03_9",     "G_jinaiyou01_10", "G_jinaiyou02_10",   "G_jinaiyou03_10",
        "G_xiguan01_11",         "G_xiguan02_11",
    }};
    for (const char* name : animations) {
        SCOPED_TRACE(name);
        ASSERT_NE(animation(name), nullptr);
        const float frames = duration(name) / kFrame;
        EXPECT_GE(frames, 1.f);
        EXPECT_NEAR(frames, std::round(frames), 1e-3f);
    }
    expectBones({"nv3_shen2", "nv4_zshou1", "xz_zui1"});
    for (const char* slot : {"tiehe1", "beizi02", "shaozi", "beizi", "zhabingji3_1", "naiyou04", "naixi4"}) {
        EXPECT_NE(cook->findSlot(slot), nullptr) << slot;
    }
}

// The scoop waits for a tap at each event: both must fire, in order, on frames of their own and
// before the animation ends, or the scoop finishes while the cook is paused.
TEST_F(MilkShakeCookSkeletonTest, ScoopEventsFireInOrderOnFramesOfTheirOwnBeforeTheEnd) {
    std::vector<std::pair<std::string, float>> fired;
    float completedAt = -1.f;
    float time = 0.f;
    cook->setEventListener(
        [&](int, const engine::spine::Event& event) { fired.emplace_back(event.getName(), time); });
    cook->setCompleteListener([&](int, int) { completedAt = time; });
    cook->setAnimation(1, "G_bingjilinshaozi02_4", false);
    while (completedAt < 0.f && time < 10.f) {
        time += kFrame;
        cook->update(kFrame);
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, "Shaozi01");
    EXPECT_EQ(fired[1].first, "Shaozi02");
    EXPECT_GT(fired[1].second - fired[0].second, kFrame);
    EXPECT_LT(fired[1].second, completedAt - kFrame);
}

// The timings the scene's timers are laid against.
TEST_F(MilkShakeCookSkeletonTest, StepLengthsFitTheStreamsTimersAndDial) {
    // The milk's animation starts 0.4 s into the 0.9 s stream and ends after it, so the milk is
    // done before the sugar goes live.
    EXPECT_GT(0.4f + duration("G_daoniunai01_5"), 0.9f);
    // The cup's pour sound starts 1 s and stops 2 s into "G_beizi02_8".
    EXPECT_GT(duration("G_beizi02_8"), 2.f);
    // The ice maker plays at once and after 2 s until "G_jiaoban01_7" ends.
    EXPECT_GT(duration("G_jiaoban01_7"), 2.f);
    // The sugar's held pose loops once per 1.8 s of falling sugar.
    EXPECT_NEAR(duration("G_tangfen02_6"), 1.8f, 1e-4f);
}

// The dial advances the stirring animation by half its length per turn: in five turns it
// completes twice, at the second and the fourth.
TEST_F(MilkShakeCookSkeletonTest, StirringAnimationCompletesAtTheSecondAndFourthOfFiveTurns) {
    const float half = duration("G_jiaobanbang02_9") / 2;
    ASSERT_GT(half, 0.f);
    std::vector<int> completedAtTurn;
    int turn = 0;
    cook->setCompleteListener([&](int, int) { completedAtTurn.push_back(turn); });
    cook->setAnimation(2, "G_jiaobanbang02_9", true);
    for (turn = 1; turn <= 5; ++turn) {
        // One turn in 36 moves of 10 degrees.
        for (int move = 0; move < 36; ++move) {
            cook->update(half * 10.f / 360.f);
        }
    }
    EXPECT_EQ(completedAtTurn, (std::vector<int>{2, 4}));
}

// The finished shake and its cream are emptied after eating and must stay empty under the straw's
// animations, which keep playing on the display scene; before that they show.
TEST_F(MilkShakeCookSkeletonTest, StrawAnimationsShowTheShakeButLeaveItsSlotsAsTheSceneSetsThem) {
    cook->setToSetupPose();
    cook->setAnimation(1, "G_xiguan01_11", false);
    cook->update(0.f);
    for (int i = 0; i < 90; ++i) {
        cook->update(kFrame);
    }
    cook->setToSetupPose();
    cook->setAnimation(3, "G_xiguan02_11", true);
    cook->update(kFrame);
    EXPECT_TRUE(slotShows("naixi4"));
    EXPECT_TRUE(slotShows("naiyou04"));
    EXPECT_TRUE(slotShows("beizi"));
    cook->setAttachment("naiyou04", nullptr);
    cook->setAttachment("naixi4", nullptr);
    for (int i = 0; i < 300; ++i) {
        cook->update(kFrame);
    }
    EXPECT_FALSE(slotShows("naixi4"));
    EXPECT_FALSE(slotShows("naiyou04"));
    EXPECT_TRUE(slotShows("beizi"));
}

// The cook is drawn where the scene stands her: head, body and work top differ from the empty
// frame, and the idle pose shows none of the dish's things yet.
TEST_F(MilkShakeCookSkeletonTest, CookIsDrawnAndStartsWithAnEmptyWorkTop) {
    drawCook(engine::Vec2(320.f, 110.f), "G_wenqun03_1", 1);
    for (const char* slot : {"tiehe1", "beizi02", "beizi", "naixi4", "naiyou04", "shaozi"}) {
        EXPECT_FALSE(slotShows(slot)) << slot;
    }
    // Head, body and work top.
    expectDrawnAt({engine::Vec2(320.f, 700.f), engine::Vec2(320.f, 480.f), engine::Vec2(60.f, 390.f)},
                  "COOK_MILKSHAKE_COOK_PNG");
}

} // namespace
