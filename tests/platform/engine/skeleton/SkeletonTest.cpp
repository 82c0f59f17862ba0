#include "engine/spine/Skeleton.h"

#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"

using namespace engine::spine;
using skeleton_test::LogCapture;

namespace {

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = skeleton_test::loadWalker();
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<Skeleton>(data);
        skeleton->updateWorldTransform();
    }

    const Slot& slot(const char* name) {
        Slot* s = skeleton->findSlot(name);
        EXPECT_NE(s, nullptr) << name;
        return *s;
    }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

} // namespace

TEST_F(SkeletonTest, WorldTransformsChainParentRotationScaleAndPosition) {
    // body: (10, 20) turned 90 degrees; arm: 50 along the body, turned back to 0, x scaled 2;
    // tip: 10 along the arm, which its scale doubles.
    Bone* body = skeleton->findBone("body");
    Bone* arm = skeleton->findBone("arm");
    Bone* tip = skeleton->findBone("tip");
    ASSERT_TRUE(body && arm && tip);
    EXPECT_NEAR(body->getWorldX(), 10.f, 1e-4f);
    EXPECT_NEAR(body->getWorldY(), 20.f, 1e-4f);
    EXPECT_NEAR(body->getWorldRotation(), 90.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldX(), 10.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldY(), 70.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldRotation(), 0.f, 1e-4f);
    EXPECT_NEAR(arm->getWorldScaleX(), 2.f, 1e-5f);
    EXPECT_NEAR(arm->getWorldScaleY(), 1.f, 1e-5f);
    EXPECT_NEAR(tip->getWorldX(), 30.f, 1e-4f);
    EXPECT_NEAR(tip->getWorldY(), 70.f, 1e-4f);
    EXPECT_VEC2_NEAR(tip->localToWorld({0.f, 5.f}), 30.f, 75.f, 1e-4f);
}

TEST_F(SkeletonTest, UnknownNamesLogAndChangeNothing) {
    LogCapture log;
    EXPECT_EQ(skeleton->findBone("tail"), nullptr);
    EXPECT_EQ(skeleton->findSlot("tail"), nullptr);
    EXPECT_FALSE(skeleton->setSkin("blue"));
    EXPECT_FALSE(skeleton->setAttachment("tail", "dress_2"));
    EXPECT_FALSE(skeleton->setAttachment("dress", "dress_9"));
    EXPECT_EQ(log.lines.size(), 5u);
    EXPECT_TRUE(log.contains("tail"));
    EXPECT_TRUE(log.contains("dress_9"));
    EXPECT_EQ(slot("dress").getAttachment()->getName(), "dress_1");
    EXPECT_EQ(skeleton->getSkin(), nullptr);
}

TEST_F(SkeletonTest, SetupPoseShowsAnEmptiedSlotsAttachmentAgain) {
    ASSERT_TRUE(skeleton->setAttachment("torso", ""));
    ASSERT_TRUE(skeleton->setAttachment("dress", "dress_2"));
    skeleton->findSlot("torso")->color = {0.f, 0.f, 0.f, 0.f};
    skeleton->findBone("body")->rotation = 0.f;
    skeleton->getDrawOrder() = {4, 3, 2, 1, 0};
    EXPECT_EQ(slot("torso").getAttachment(), nullptr);

    skeleton->setSlotsToSetupPose();
    EXPECT_EQ(slot("torso").getAttachment()->getName(), "torso");
    EXPECT_EQ(slot("dress").getAttachment()->getName(), "dress_1");
    EXPECT_NEAR(slot("torso").color.r, 1.f, 1e-6f);
    EXPECT_EQ(skeleton->getDrawOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Only slots: the bone keeps its pose until the bones are reset too.
    EXPECT_FLOAT_EQ(skeleton->findBone("body")->rotation, 0.f);

    skeleton->setAttachment("torso", "");
    skeleton->setToSetupPose();
    EXPECT_EQ(slot("torso").getAttachment()->getName(), "torso");
    EXPECT_FLOAT_EQ(skeleton->findBone("body")->rotation, 90.f);
    EXPECT_NEAR(skeleton->findBone("arm")->getWorldY(), 70.f, 1e-4f);
}

TEST_F(SkeletonTest, BonesSetupPoseLeavesSlotsAlone) {
    skeleton->setAttachment("torso", "");
    skeleton->findBone("arm")->x = 0.f;
    skeleton->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(skeleton->findBone("arm")->x, 50.f);
    EXPECT_EQ(slot("torso").getAttachment(), nullptr);
}

TEST_F(SkeletonTest, SkinSwapsAttachmentsOfTheSameNameAndFallsBackToTheDefaultSkin) {
    ASSERT_TRUE(skeleton->setSkin("red"));
    auto* dress = static_cast<const RegionAttachment*>(slot("dress").getAttachment());
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->getRegion().name, "dress_red");
    // Attachments only the default skin has are still found by name.
    EXPECT_TRUE(skeleton->setAttachment("dress", "dress_2"));
    EXPECT_EQ(static_cast<const RegionAttachment*>(slot("dress").getAttachment())->getRegion().name,
              "dress_2");
    EXPECT_EQ(slot("torso").getAttachment()->getName(), "torso");
}

TEST_F(SkeletonTest, RegionWorldVerticesFollowPlacementAndBone) {
    // Torso: 16 x 32, 25 along the body and turned -90 degrees in it, so upright in the world.
    std::vector<engine::Vec2> v = slot("torso").getAttachment()->computeWorldVertices(slot("torso"));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_VEC2_NEAR(v[0], 2.f, 29.f, 1e-4f);  // bottom left
    EXPECT_VEC2_NEAR(v[1], 18.f, 29.f, 1e-4f); // bottom right
    EXPECT_VEC2_NEAR(v[2], 18.f, 61.f, 1e-4f); // top right
    EXPECT_VEC2_NEAR(v[3], 2.f, 61.f, 1e-4f);  // top left
}

TEST_F(SkeletonTest, RegionQuadLeavesOutStrippedEdgesAndMapsRotatedPagePixels) {
    // Hand: a 10 x 6 picture, 8 x 4 of it packed with 1 pixel stripped left and bottom, on an arm
    // at (10, 70) whose x axis is scaled 2.
    const auto* hand = static_cast<const RegionAttachment*>(slot("hand").getAttachment());
    std::vector<engine::Vec2> v = hand->computeWorldVertices(slot("hand"));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_VEC2_NEAR(v[0], 2.f, 68.f, 1e-4f);
    EXPECT_VEC2_NEAR(v[2], 18.f, 72.f, 1e-4f);
    const auto& page = hand->getPagePixels();
    EXPECT_VEC2_NEAR(page[0], 20.f, 8.f, 1e-5f);
    EXPECT_VEC2_NEAR(page[1], 20.f, 0.f, 1e-5f);
    EXPECT_VEC2_NEAR(page[2], 16.f, 0.f, 1e-5f);
    EXPECT_VEC2_NEAR(page[3], 16.f, 8.f, 1e-5f);
}

TEST_F(SkeletonTest, WeightedMeshVerticesBlendTheirBones) {
    const auto* cape = static_cast<const MeshAttachment*>(slot("cape").getAttachment());
    ASSERT_EQ(cape->getType(), AttachmentType::Mesh);
    EXPECT_EQ(cape->getTriangles().size(), 6u);
    std::vector<engine::Vec2> v = cape->computeWorldVertices(slot("cape"));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_VEC2_NEAR(v[0], 10.f, 20.f, 1e-4f);
    EXPECT_VEC2_NEAR(v[1], 10.f, 36.f, 1e-4f);
    EXPECT_VEC2_NEAR(v[2], -6.f, 36.f, 1e-4f);
    // Half (0, 16) of the body at (-6, 20), half (-18, -50) of the tip at (-6, 20).
    EXPECT_VEC2_NEAR(v[3], -6.f, 20.f, 1e-4f);
    // uv (0, 1) is the picture's bottom left: page pixel (32, 16).
    EXPECT_VEC2_NEAR(cape->getPagePixels()[0], 32.f, 16.f, 1e-5f);

    // Moving the tip moves only the vertex it weighs on.
    skeleton->findBone("tip")->x += 4.f;
    skeleton->updateWorldTransform();
    v = cape->computeWorldVertices(slot("cape"));
    EXPECT_VEC2_NEAR(v[2], -6.f, 36.f, 1e-4f);
    EXPECT_VEC2_NEAR(v[3], -2.f, 20.f, 1e-4f);
}

TEST_F(SkeletonTest, BoundingBoxVerticesAreInTheBonesSpace) {
    std::vector<engine::Vec2> v = slot("hitbox").getAttachment()->computeWorldVertices(slot("hitbox"));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_VEC2_NEAR(v[0], 30.f, 70.f, 1e-4f);
    EXPECT_VEC2_NEAR(v[1], 38.f, 70.f, 1e-4f);
    EXPECT_VEC2_NEAR(v[2], 30.f, 72.f, 1e-4f);
}
