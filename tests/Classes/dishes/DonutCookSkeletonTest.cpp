// The donut's cook skeleton as the pack ships it: every animation, bone and event the donut scene
// names is there, the timings its step machine and dial rely on hold, and the bones its gesture
// boxes read stand still through the animations that run while those boxes are tested.
#include "DishCookSkeletonFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

class DonutCookSkeletonTest : public cooktest::DishCookSkeletonTest {
protected:
    DonutCookSkeletonTest()
        : DishCookSkeletonTest("Skeletal_animation/QIANQIANQUANZHIZUO/TIANTIANQUANZHIZUO.json",
                               "Skeletal_animation/QIANQIANQUANZHIZUO/TIANTIANQUANZHIZUO.atlas") {}

    [[nodiscard]] engine::Vec2 boneAt(const char* name) {
        engine::spine::Bone* bone = cook->findBone(name);
        return bone != nullptr ? engine::Vec2(bone->getWorldX(), bone->getWorldY())
                               : engine::Vec2(-1e6f, -1e6f);
    }
};

TEST_F(DonutCookSkeletonTest, HoldsEveryAnimationAndBoneTheSceneNames) {
    const std::array<const char*, 43> animations{{
        "G_daiji02",         "G_zhayan",           "G_wenqun01_1",      "G_wenqun02_1",
        "G_dangaopen01_2",   "G_dangaopen02_2",    "G_daomianfen01_3",  "G_daomianfen02_3",
        "G_dajidan01_4",     "G_dajidan02_4",      "G_tangfen01_5",     "G_naillao01_6",
        "G_naillao02_6",     "G_xiangcaojing01_7", "G_daoniunai01_8",   "G_daoniunai02_8",
        "G_jiaoban01_9",     "G_jiaoban02_9",      "G_jiaoban03_9",     "G_jiaoban04_9",
        "G_miantuan01_10",   "G_miantuan02_10",    "G_miantuan03_10",   "G_miantuan04_10",
        "G_miantuan05_10",   "G_miantuan07_10",    "G_moju01_11",       "G_moju02_11",
        "G_moju03_11",       "G_youguo01_12",      "G_youguo02_12",     "G_youguo03_2_1_13",
        "G_youguo03_1_2_13", "G_youguo03_1_1_13",  "G_youguo03_1_4_13", "G_youguo03_1_5_13",
        "G_youguo03_1_3_13", "G_youguo03_2_2_13",  "G_youguo03_2_3_13", "G_mojiang01_14",
        "G_mojiang02_14",    "G_mojiang03_14",     "G_mojiang04_14",
    }};
    ASSERT_NO_FATAL_FAILURE(expectAnimationsLast(animations));
    expectBones({"nv3_shen2", "bone4", "bone5", "bone2", "nv1_shou2_1"});
}

// The pours' animations start 0.4 s into the 2.4 s pour and must complete before the tool's return
// clears the busy flag 0.2 s after the pour, or their follow-up would never run.
TEST_F(DonutCookSkeletonTest, PourAnimationsEndWithinTheirPour) {
    for (const char* name : {"G_daomianfen01_3", "G_daoniunai01_8"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(animation(name), nullptr);
        EXPECT_LT(animation(name)->getDuration(), 2.2f);
    }
}

// The dial advances the whisking by half its length per counted turn: it completes on the second.
TEST_F(DonutCookSkeletonTest, WhiskingCompletesAfterTwoTurnsOfHalfItsLength) {
    const engine::spine::Animation* whisking = animation("G_jiaoban02_9");
    ASSERT_NE(whisking, nullptr);
    int completions = 0;
    cook->setCompleteListener([&](int, int) { ++completions; });
    cook->setAnimation(0, "G_jiaoban02_9", false);
    cook->update(0.f);
    const float turn = whisking->getDuration() / 2;
    for (int step = 0; step < 36; ++step) {
        cook->update(turn / 36.f);
    }
    EXPECT_EQ(completions, 0);
    for (int step = 0; step < 36; ++step) {
        cook->update(turn / 36.f * 1.001f);
    }
    EXPECT_EQ(completions, 1);
}

// The cutting sound's event fires once, before the cut ends.
TEST_F(DonutCookSkeletonTest, CutEventFiresOnceInsideTheCut) {
    std::vector<std::string> fired;
    bool completed = false;
    cook->setEventListener([&](int, const engine::spine::Event& event) {
        if (!completed) {
            fired.push_back(event.getName());
        }
    });
    cook->setCompleteListener([&](int, int) { completed = true; });
    cook->setAnimation(0, "G_moju02_11", false);
    for (float time = 0.f; !completed && time < 5.f; time += kFrame) {
        cook->update(kFrame);
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(fired, std::vector<std::string>{"moju"});
}

// The boxes at the work top, the plate, the pot and the hand are read while these animations play
// (from their first pose on): the bones stay where the setup pose puts them.
TEST_F(DonutCookSkeletonTest, GestureBonesStandStillWhileTheirBoxesAreRead) {
    struct Case {
        const char* animation;
        const char* bone;
    };
    const std::array<Case, 12> cases{{
        {"G_miantuan07_10", "bone4"},
        {"G_youguo01_12", "nv1_shou2_1"},
        {"G_youguo02_12", "bone5"},
        {"G_youguo02_12", "bone2"},
        {"G_youguo03_1_2_13", "bone2"},
        {"G_youguo03_1_1_13", "bone2"},
        {"G_youguo03_1_4_13", "bone2"},
        {"G_youguo03_1_5_13", "bone2"},
        {"G_youguo03_1_3_13", "bone2"},
        {"G_youguo03_1_4_13", "bone5"},
        {"G_daoniunai02_8", "bone4"},
        {"G_mojiang01_14", "bone4"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + c.bone);
        cook->clearTracks();
        cook->setToSetupPose();
        const engine::Vec2 setup = boneAt(c.bone);
        cook->setAnimation(0, c.animation, true);
        cook->update(0.f);
        for (int frame = 0; frame < 150; ++frame) {
            const engine::Vec2 now = boneAt(c.bone);
            ASSERT_NEAR(now.x, setup.x, 0.01f) << frame;
            ASSERT_NEAR(now.y, setup.y, 0.01f) << frame;
            cook->update(kFrame);
        }
    }
}

// The cook is drawn: her head, body and work top differ from the empty frame around her, and the
// frying donut changes colour from raw to burnt.
TEST_F(DonutCookSkeletonTest, CookIsDrawnAndTheDonutBrowns) {
    drawCook(engine::Vec2(256.f, 80.f), "G_daiji02");
    ASSERT_NO_FATAL_FAILURE(
        expectDrawnAt({engine::Vec2(256.f, 710.f), engine::Vec2(256.f, 450.f), engine::Vec2(100.f, 345.f)},
                      "COOK_DONUT_COOK_PNG"));
    const auto pixel = [&](engine::Vec2 point) {
        return engine::Renderer::getInstance()->getFrame().pixelAt(static_cast<int>(point.x),
                                                                   static_cast<int>(960.f - point.y));
    };

    const engine::Vec2 pot = cook->convertToWorldSpace(boneAt("bone2") + engine::Vec2(0.f, 12.f));
    cook->setAnimation(0, "G_youguo03_1_2_13", true);
    cook->update(0.f);
    driver->step();
    const engine::Color4B raw = pixel(pot);
    cook->setAnimation(0, "G_youguo03_1_3_13", true);
    cook->update(0.f);
    driver->step();
    const engine::Color4B burnt = pixel(pot);
    EXPECT_GT(raw.r + raw.g + raw.b, burnt.r + burnt.g + burnt.b + 200);
}

} // namespace
