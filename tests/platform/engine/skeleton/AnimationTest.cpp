#include "engine/spine/Animation.h"

#include <gtest/gtest.h>

#include <array>

#include "SkeletonTestSupport.h"
#include "engine/spine/Skeleton.h"

using namespace engine::spine;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = skeleton_test::loadWalker();
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<Skeleton>(data);
    }

    void pose(const char* animation, float time, bool loop = false, float alpha = 1.f) {
        const Animation* a = data->findAnimation(animation);
        ASSERT_NE(a, nullptr);
        a->apply(*skeleton, time, loop, alpha);
        skeleton->updateWorldTransform();
    }

    Bone& bone(const char* name) { return *skeleton->findBone(name); }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

} // namespace

TEST_F(AnimationTest, BoneKeysGiveHandComputedValuesAtChosenTimes) {
    struct Case {
        const char* animation;
        float time;
        bool loop;
        const char* bone;
        float x, y, rotation, scaleX;
    };
    const std::array<Case, 9> cases = {{
        // walk: body turns linearly from setup + 0 to setup + 90 over 1 s.
        {"walk", 0.25f, false, "body", 10.f, 20.f, 112.5f, 1.f},
        // walk: root translate holds its first key (stepped), then runs linearly.
        {"walk", 0.25f, false, "root", 0.f, 0.f, 0.f, 1.f},
        {"walk", 0.75f, false, "root", 15.f, 2.f, 0.f, 1.f},
        // After the last key the last values hold.
        {"walk", 3.f, false, "root", 20.f, 4.f, 0.f, 1.f},
        // jump: the curve (1/3, 0, 2/3, 0) makes the value follow t^3: 1 + 2 x 0.125 = 1.25 times
        // the setup scale 2.
        {"jump", 0.25f, false, "arm", 50.f, 0.f, -90.f, 2.5f},
        // The same curve spelled as curve/c2/c3/c4, on a rotation from 170 to -170 that takes the
        // short way through 180: 170 + 20 x 0.125.
        {"jump", 0.25f, false, "tip", 10.f, 0.f, 172.5f, 1.f},
        {"jump", 0.5f, false, "tip", 10.f, 0.f, -170.f, 1.f},
        // idle: 2 s long; looping wraps 4.5 s to 0.5 s: y = 8 x 0.25.
        {"idle", 0.5f, false, "arm", 50.f, 2.f, -90.f, 2.f},
        {"idle", 4.5f, true, "arm", 50.f, 2.f, -90.f, 2.f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time) + " " + c.bone);
        skeleton->setToSetupPose();
        pose(c.animation, c.time, c.loop);
        EXPECT_NEAR(bone(c.bone).x, c.x, 1e-4f);
        EXPECT_NEAR(bone(c.bone).y, c.y, 1e-4f);
        EXPECT_NEAR(bone(c.bone).rotation, c.rotation, 1e-3f);
        EXPECT_NEAR(bone(c.bone).scaleX, c.scaleX, 1e-4f);
    }
}

TEST_F(AnimationTest, PosedBonesMoveTheirWorldTransforms) {
    // walk at 0.75 s: root at (15, 2); body at (25, 22) turned 157.5; the arm 50 along it.
    pose("walk", 0.75f);
    EXPECT_NEAR(bone("body").getWorldX(), 25.f, 1e-4f);
    EXPECT_NEAR(bone("arm").getWorldX(), 25.f - 46.19397f, 1e-3f);
    EXPECT_NEAR(bone("arm").getWorldY(), 22.f + 19.13417f, 1e-3f);
    EXPECT_NEAR(bone("arm").getWorldRotation(), 67.5f, 1e-3f);
    EXPECT_NEAR(bone("arm").getWorldScaleX(), 2.f, 1e-4f);
}

TEST_F(AnimationTest, NonLoopingAnimationHoldsItsLastPoseAndLoopingOneWraps) {
    pose("idle", 2.5f, /*loop=*/false);
    EXPECT_NEAR(bone("arm").y, 8.f, 1e-4f);
    pose("idle", 2.5f, /*loop=*/true);
    EXPECT_NEAR(bone("arm").y, 2.f, 1e-4f);
}

TEST_F(AnimationTest, AlphaBlendsFromTheCurrentPoseAndRotatesTheShortWay) {
    bone("tip").rotation = -170.f;
    pose("jump", 0.f, false, 0.5f); // target 170: half of the 20 degrees through 180
    EXPECT_NEAR(std::fmod(bone("tip").rotation + 360.f, 360.f), 180.f, 1e-3f);
    bone("root").x = 0.f;
    pose("walk", 1.f, false, 0.25f); // root target 20
    EXPECT_NEAR(bone("root").x, 5.f, 1e-4f);
}

TEST_F(AnimationTest, SlotKeysChangeColourAttachmentAndDrawOrder) {
    Slot& torso = *skeleton->findSlot("torso");
    Slot& dress = *skeleton->findSlot("dress");
    pose("fade", 0.25f);
    EXPECT_NEAR(torso.color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(torso.color.a, 0.75f, 1e-5f);
    ASSERT_NE(dress.getAttachment(), nullptr);
    EXPECT_EQ(dress.getAttachment()->getName(), "dress_2");
    EXPECT_EQ(skeleton->getDrawOrder(), (std::vector<int>{0, 1, 2, 3, 4}));

    pose("fade", 0.5f);
    EXPECT_EQ(dress.getAttachment(), nullptr);
    // The dress moved two places back: drawn after torso and cape.
    EXPECT_EQ(skeleton->getDrawOrder(), (std::vector<int>{1, 2, 0, 3, 4}));

    pose("fade", 0.8f);
    EXPECT_EQ(skeleton->getDrawOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(AnimationTest, BonesNoTimelineKeysKeepWhateverPoseTheyHave) {
    bone("arm").x = 3.f;
    pose("walk", 0.5f);
    EXPECT_FLOAT_EQ(bone("arm").x, 3.f);
}
