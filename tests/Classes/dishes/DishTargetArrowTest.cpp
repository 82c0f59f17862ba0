// The target arrow: where its places put it, how it stands in another node's space, and the two
// hit tests of a carried tool against it.
#include "dishes/DishTargetArrow.h"

#include "DishPartsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/spine/SkeletonAnimation.h"

#include <array>

namespace {

// Drives a DishTargetArrow on a running layer with hand-made data: a small table of places, a
// plain node standing in for the cook, and bare sprites as tools. The arrow is created under one
// parent and is then handed points in the space of a node of the caller's choice, so the cook
// stands away from the layer's origin to make a lost conversion show. The hit tests read where the
// arrow stands, so create and standAt come before them. The last test uses a real skeleton
// instead, to check the points that bones and slots supply.
class DishTargetArrowTest : public DishPartsFixture {
protected:
    void SetUp() override {
        DishPartsFixture::SetUp();
        runLayer();
        cook = engine::Node::create();
        cook->setPosition(200.f, 100.f);
        layer->addChild(cook.get());
    }
    void TearDown() override {
        // Drops the test's own reference before the base fixture takes down what the cook hangs
        // on.
        cook = nullptr;
        DishPartsFixture::TearDown();
    }

    // A tool of `size` at `position` on the layer.
    engine::Sprite* toolAt(engine::Vec2 position, engine::Size size = {40.f, 40.f}) {
        // The layer takes the tool as a child, so callers get a plain pointer and must not release
        // it themselves.
        engine::Sprite* tool = engine::Sprite::create();
        tool->setContentSize(size);
        tool->setPosition(position);
        layer->addChild(tool);
        return tool;
    }

    engine::RefPtr<engine::Node> cook;
    DishTargetArrow arrow;
};

// Each row gives the first and last tag, the bone, an offset, whether the arrow turns, the
// rotation to turn to, and whether the arrow is shown. The third row lies inside the second row's
// range on purpose, so a search by tag must not reach it.
constexpr std::array<DishTargetArrow::Place, 3> kPlaces{{
    {110, 110, "hand", {0.f, 10.f}, false, 0.f, true},
    {111, 114, "bowl", {10.f, -10.f}, true, 180.f, true},
    {112, 112, "never", {0.f, 0.f}, true, 0.f, false},
}};

TEST_F(DishTargetArrowTest, TheFirstPlaceWhoseRangeHoldsTheTagIsTaken) {
    struct Case {
        int tag;
        const char* bone;
    };
    // Both ends of a range count: 111 and 114 give "bowl", while 109 and 115 fall just outside the
    // table. Tag 112 fits rows two and three, and the earlier row wins.
    for (const Case& c : {Case{110, "hand"}, Case{111, "bowl"}, Case{112, "bowl"}, Case{114, "bowl"},
                          Case{109, nullptr}, Case{115, nullptr}}) {
        SCOPED_TRACE(c.tag);
        const DishTargetArrow::Place* place = DishTargetArrow::placeFor(c.tag, kPlaces);
        if (c.bone == nullptr) {
            EXPECT_EQ(place, nullptr);
        } else {
            // Has to stop the test on null, because the next check reads through the pointer.
            ASSERT_NE(place, nullptr);
            EXPECT_STREQ(place->bone, c.bone);
        }
    }
}

TEST_F(DishTargetArrowTest, TheArrowBlinksHiddenUntilShownAndStandsInItsParentsSpace) {
    engine::Sprite* sprite = arrow.create(layer.get(), 5, 0.7f);
    ASSERT_EQ(sprite, arrow.sprite());
    EXPECT_EQ(sprite->getLocalZOrder(), 5);
    EXPECT_EQ(sprite->getScale(), 0.7f);
    // With the anchor at the corner, the arrow's position is the lower left of its box and not its
    // middle; the hit tests' numbers rest on this.
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.f, 0.f));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(static_cast<int>(sprite->getOpacity()), 100);
    driver->step(); // the blink starts
    driver->stepSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(sprite->getOpacity()), 255);

    // A point of the cook's space lands where the cook has it on the layer.
    sprite->setRotation(30.f);
    // The cook stands at (200, 100), so (5, 10) in its space becomes (205, 110) on the layer. The
    // row's own offset of (0, 10) is not added by show; it would have given a y of 120.
    arrow.show(kPlaces[0], engine::Vec2(5.f, 10.f), cook.get());
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(205.f, 110.f));
    EXPECT_EQ(sprite->getRotation(), 30.f) << "a place that does not turn keeps the turn";
    EXPECT_TRUE(sprite->isVisible());
    arrow.show(kPlaces[1], engine::Vec2(0.f, 0.f), cook.get());
    // The rotation is set and not added: 180, where adding to the earlier 30 would give 210.
    EXPECT_EQ(sprite->getRotation(), 180.f);
    arrow.show(kPlaces[2], engine::Vec2(0.f, 0.f), cook.get());
    EXPECT_FALSE(sprite->isVisible());

    // On the cook itself the point is taken as it is.
    DishTargetArrow onCook;
    // The 0.3 is set after create, so it also has to survive the standAt below.
    onCook.create(cook.get(), 5, 0.f)->setScale(0.3f);
    onCook.standAt(engine::Vec2(5.f, 10.f), cook.get(), true);
    EXPECT_EQ(onCook.sprite()->getPosition(), engine::Vec2(5.f, 10.f));
    EXPECT_EQ(onCook.sprite()->getScale(), 0.3f) << "scale 0 leaves the scale alone";
}

TEST_F(DishTargetArrowTest, AToolHitsWithItsPositionOrWithItsGrownBox) {
    engine::Sprite* sprite = arrow.create(layer.get(), 5, 1.f);
    // A fixed size makes the box independent of the arrow's picture.
    sprite->setContentSize(engine::Size(50.f, 50.f));
    arrow.standAt(engine::Vec2(300.f, 300.f), layer.get(), true);
    struct Case {
        engine::Vec2 at;
        bool shown;
        bool centre;   // holdsCentreOf, Misses when hidden
        bool stillHit; // holdsCentreOf, StillHits
        bool plain;    // overlaps, grow 1
        bool grown;    // overlaps, grow 1.2
    };
    // The arrow's box is 300..350 both ways; a 40-point tool reaches 20 (24 grown) from its centre.
    const std::array<Case, 5> cases{{
        {{325.f, 325.f}, true, true, true, true, true},
        {{325.f, 325.f}, false, false, true, true, true},
        {{278.f, 325.f}, true, false, false, false, true},
        {{270.f, 325.f}, true, false, false, false, false},
        {{360.f, 360.f}, true, false, false, true, true},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << " shown " << c.shown);
        // Set for each row, since standAt made the arrow visible and an earlier row may have
        // hidden it.
        sprite->setVisible(c.shown);
        engine::Sprite* tool = toolAt(c.at);
        EXPECT_EQ(arrow.holdsCentreOf(tool, DishTargetArrow::WhenHidden::Misses), c.centre);
        EXPECT_EQ(arrow.holdsCentreOf(tool, DishTargetArrow::WhenHidden::StillHits), c.stillHit);
        EXPECT_EQ(arrow.overlaps(tool, 1.f), c.plain);
        EXPECT_EQ(arrow.overlaps(tool, 1.2f), c.grown);
        tool->removeFromParent();
    }
}

TEST_F(DishTargetArrowTest, NoArrowOrOneOffTheSceneIsNeverHit) {
    engine::Sprite* tool = toolAt(engine::Vec2(10.f, 10.f));
    // Nothing has been created yet, so both tests must answer false without a sprite to look at.
    // The hide and standAt below must likewise do nothing.
    EXPECT_FALSE(arrow.holdsCentreOf(tool, DishTargetArrow::WhenHidden::StillHits));
    EXPECT_FALSE(arrow.overlaps(tool, 1.f));
    arrow.hide();
    arrow.standAt(engine::Vec2(0.f, 0.f), layer.get(), true);

    engine::Sprite* sprite = arrow.create(layer.get(), 5, 1.f);
    sprite->setContentSize(engine::Size(50.f, 50.f));
    arrow.standAt(engine::Vec2(0.f, 0.f), layer.get(), true);
    // The tool's centre (10, 10) lies in the box 0..50, which proves that the misses below come
    // from the removal and not from the placing.
    EXPECT_TRUE(arrow.holdsCentreOf(tool, DishTargetArrow::WhenHidden::Misses));
    // Keeps the sprite alive once its parent lets go, so the case tested is an arrow without a
    // parent and not a destroyed one.
    const engine::RefPtr<engine::Sprite> keep = sprite;
    sprite->removeFromParent();
    EXPECT_FALSE(arrow.holdsCentreOf(tool, DishTargetArrow::WhenHidden::StillHits));
    EXPECT_FALSE(arrow.overlaps(tool, 1.2f));
    EXPECT_FALSE(DishTargetArrow::pointInside(tool, nullptr));
}

TEST_F(DishTargetArrowTest, BonesAndTheBonesOfSlotsAreReadInTheSkeletonsSpaceAndMissingOnesStandAtItsOrigin) {
    engine::RefPtr<engine::spine::SkeletonAnimation> skeleton =
        engine::spine::SkeletonAnimation::create("Skeletal_animation/NAIXIZHIZUO/NAIXIZHIZUO.json",
                                                 "Skeletal_animation/NAIXIZHIZUO/NAIXIZHIZUO.atlas", 1.f);
    ASSERT_NE(skeleton, nullptr);
    // A position away from the origin tells the two spaces apart: a point that took in (300, 40)
    // would not equal the bone's own coordinates below.
    skeleton->setPosition(300.f, 40.f);
    layer->addChild(skeleton.get());
    // Works out the bones' world transforms, which the expected values read directly.
    skeleton->update(0.f);

    engine::spine::Bone* bone = skeleton->findBone("nv3_shen2");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(DishTargetArrow::bonePoint(skeleton.get(), "nv3_shen2", "Test"),
              engine::Vec2(bone->getWorldX(), bone->getWorldY()));
    engine::spine::Slot* slot = skeleton->findSlot("shaozi");
    ASSERT_NE(slot, nullptr);
    // The slot's name is looked up first and the point is then that of the bone carrying the slot.
    EXPECT_EQ(DishTargetArrow::slotBonePoint(skeleton.get(), "shaozi", "Test"),
              engine::Vec2(slot->getBone().getWorldX(), slot->getBone().getWorldY()));

    // Empties the log so that the messages found below come from these lookups. The last argument
    // of each lookup becomes the prefix of its message.
    driver->clearLog();
    EXPECT_EQ(DishTargetArrow::bonePoint(skeleton.get(), "no-such-bone", "Test"), engine::Vec2(0.f, 0.f));
    EXPECT_TRUE(driver->logContains("Test: the cook has no bone no-such-bone"));
    EXPECT_EQ(DishTargetArrow::slotBonePoint(skeleton.get(), "no-such-slot", "Test"), engine::Vec2(0.f, 0.f));
    EXPECT_TRUE(driver->logContains("Test: the cook has no slot no-such-slot"));
    // A null skeleton gives the origin too, just like a missing name.
    EXPECT_EQ(DishTargetArrow::bonePoint(nullptr, "nv3_shen2", "Test"), engine::Vec2(0.f, 0.f));
}

} // namespace
