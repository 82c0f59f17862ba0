// The hand-off of a carried tool to its pour or shake sprite: placed hidden and deaf, woken when the
// tool arrives (the tool hides), stopped by its report (a shaker only by its first), then gone; and
// the falling stream and the shaker's bounces the dishes run meanwhile.
#include "dishes/GestureHandOff.h"
#include "DishPartsFixture.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/FrameDriver.h"
#include "template/LMPourOutAccelerateSprite.h"
#include "template/LMShakeAccelerateSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// What the gesture sprites report to; nothing of it is called here, the tests report by hand.
struct Delegate : LMPourOutAccelerateSpriteDelegate, LMShakeAccelerateSpriteDelegate {
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(LMPourOutAccelerateSprite*) override {}
    void startOrResumeShakeOutFlour(LMShakeAccelerateSprite*) override {}
};

// Declared without a body, so a gesture type that has no specialization below fails to compile
// instead of running with wrong expectations.
template <class Gesture> struct Kind;
template <> struct Kind<LMPourOutAccelerateSprite> {
    static constexpr const char* picture = "mianfendai2.png";
    // The test sends two reports, so 2 here means that both count.
    static constexpr int reportsThatCount = 2; // every report of its own sprite
};
template <> struct Kind<LMShakeAccelerateSprite> {
    static constexpr const char* picture = "tbtangfen.png";
    static constexpr int reportsThatCount = 1; // its first only
};

// A tool on the running layer, to be handed over.
class HandOffFixture : public DishPartsFixture {
protected:
    void SetUp() override {
        DishPartsFixture::SetUp();
        tool = engine::Sprite::create("tbmianfendai.png");
        layer->addChild(tool.get());
        runLayer();
    }
    // Drops the fixture's own reference first, so the tool is not held from here while the base
    // fixture tears down.
    void TearDown() override {
        tool = nullptr;
        DishPartsFixture::TearDown();
    }

    engine::RefPtr<engine::Sprite> tool;
    Delegate delegate;
};

template <class Gesture> class GestureHandOffTest : public HandOffFixture {};

using Gestures = ::testing::Types<LMPourOutAccelerateSprite, LMShakeAccelerateSprite>;
// Runs every typed test below once per gesture type. The fixture's base depends on the type
// parameter, so its members have to be reached through "this->".
TYPED_TEST_SUITE(GestureHandOffTest, Gestures);

TYPED_TEST(GestureHandOffTest, TheGestureWaitsHiddenAndDeafThenTakesTheToolsPlace) {
    dishes::GestureHandOff<TypeParam> handOff;
    ASSERT_NE(this->tool, nullptr);
    // Nothing is placed yet, so waking must fail and leave the tool visible; hiding it would leave
    // the player with neither tool nor gesture.
    EXPECT_FALSE(handOff.wake(this->tool.get()));
    EXPECT_TRUE(this->tool->isVisible()) << "without a sprite the tool stays";

    ASSERT_TRUE(handOff.place(Kind<TypeParam>::picture, &this->delegate, this->layer.get(), 4,
                              engine::Vec2(120.f, 300.f), "GestureHandOffTest"));
    // An owning reference keeps the sprite alive after remove(), so its missing parent can still
    // be checked at the end.
    const engine::RefPtr<TypeParam> sprite = handOff.sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), this->layer.get());
    EXPECT_EQ(sprite->getLocalZOrder(), 4);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(120.f, 300.f));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(sprite->isTouchEnabled());
    EXPECT_FALSE(sprite->getAccelerometerStatu());

    EXPECT_TRUE(handOff.wake(this->tool.get()));
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(sprite->isTouchEnabled());
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    EXPECT_FALSE(this->tool->isVisible());

    handOff.remove();
    EXPECT_EQ(handOff.sprite(), nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
    // Removing again with nothing placed must be harmless.
    handOff.remove();
}

TYPED_TEST(GestureHandOffTest, OnlyItsOwnSpritesReportsCountAndAShakersFirstOnly) {
    dishes::GestureHandOff<TypeParam> handOff;
    ASSERT_TRUE(handOff.place(Kind<TypeParam>::picture, &this->delegate, this->layer.get(), 2,
                              engine::Vec2(0.f, 0.f), "GestureHandOffTest"));
    // Same picture, parent, order and position as the first, so only the sprite's identity can
    // tell their reports apart.
    dishes::GestureHandOff<TypeParam> other;
    ASSERT_TRUE(other.place(Kind<TypeParam>::picture, &this->delegate, this->layer.get(), 2,
                            engine::Vec2(0.f, 0.f), "GestureHandOffTest"));
    // Rejected reports must not use up a shaker's single count: the loop below still expects its
    // own first report to be taken.
    EXPECT_FALSE(handOff.takeReport(other.sprite()));
    EXPECT_FALSE(handOff.takeReport(nullptr));

    handOff.wake(this->tool.get());
    int counted = 0;
    // Reports twice from the hand-off's own sprite. A pour sprite gives 1 + 1 = 2, a shaker 1 + 0
    // = 1, and the sprite must be deaf after each report, including the one that does not count.
    for (int report = 0; report < 2; ++report) {
        counted += handOff.takeReport(handOff.sprite()) ? 1 : 0;
        EXPECT_FALSE(handOff.sprite()->isTouchEnabled()) << report;
        EXPECT_FALSE(handOff.sprite()->getAccelerometerStatu()) << report;
    }
    EXPECT_EQ(counted, Kind<TypeParam>::reportsThatCount);

    // A new placing starts a new count.
    handOff.remove();
    // After remove() a shaker must accept a report again, although its earlier sprite had already
    // used up its first.
    ASSERT_TRUE(handOff.place(Kind<TypeParam>::picture, &this->delegate, this->layer.get(), 2,
                              engine::Vec2(0.f, 0.f), "GestureHandOffTest"));
    EXPECT_TRUE(handOff.takeReport(handOff.sprite()));
}

TYPED_TEST(GestureHandOffTest, AMissingPicturePlacesNothing) {
    dishes::GestureHandOff<TypeParam> handOff;
    EXPECT_FALSE(handOff.place("no-such-gesture.png", &this->delegate, this->layer.get(), 2,
                               engine::Vec2(0.f, 0.f), "GestureHandOffTest"));
    EXPECT_EQ(handOff.sprite(), nullptr);
    // The one child is the tool added in SetUp, so the failed placing left nothing behind on the
    // layer.
    EXPECT_EQ(this->layer->getChildrenCount(), 1u);
    EXPECT_TRUE(this->driver->logContains("GestureHandOffTest: no gesture sprite no-such-gesture.png"));
}

class StreamTest : public HandOffFixture {};

TEST_F(StreamTest, TheStreamPlaysItsFramesThenItsEnd) {
    int ends = 0;
    // The end action is handed over with the frames and must run once, after the last loop; the
    // counter shows both that it is not early and that it is not repeated.
    engine::Sprite* stream = dishes::startStream(
        "mianfendai3.png", layer.get(), 5, engine::Vec2(40.f, 50.f), engine::Vec2(0.f, 0.8761905f),
        {"mianfendai3.png", "mianfendai4.png"}, 0.2f, 3, engine::CallFunc::create([&ends] { ++ends; }));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getParent(), layer.get());
    EXPECT_EQ(stream->getLocalZOrder(), 5);
    EXPECT_EQ(stream->getPosition(), engine::Vec2(40.f, 50.f));
    EXPECT_EQ(stream->getAnchorPoint(), engine::Vec2(0.f, 0.8761905f));
    EXPECT_FLOAT_EQ(stream->getRotation(), 0.f) << "a stream falls straight unless it is turned";
    // Two frames of 0.2 s, three times: 1.2 s.
    driver->step(66);
    EXPECT_EQ(ends, 0);
    // The two checks bracket the end of the stream: at 60 frames a second, 66 frames are 1.1 s and
    // 76 are about 1.27 s, on either side of 1.2 s.
    driver->step(10);
    EXPECT_EQ(ends, 1);

    // The picture named first is only the starting look; the frames are given separately, so a
    // stream is still returned when that picture can't be found.
    engine::Sprite* empty =
        dishes::startStream("no-such-stream.png", layer.get(), 5, engine::Vec2(0.f, 0.f),
                            engine::Vec2(0.f, 0.f), {"mianfendai3.png"}, 0.1f, 1, nullptr);
    EXPECT_NE(empty, nullptr) << "a missing picture still streams";
}

// Here the stream hangs on the tool instead of the layer, and its last argument is the rotation.
// The angle is checked both before and after the end, so neither the frame animation nor the end
// action may reset it.
TEST_F(StreamTest, ATurnedStreamKeepsItsTurnUntilItsLastLoopEnds) {
    int ends = 0;
    engine::Sprite* stream = dishes::startStream(
        "youping3.png", tool.get(), 0, engine::Vec2(2.f, 85.f), engine::Vec2(1.f, 1.f),
        {"youping3.png", "youping4.png"}, 0.15f, 4, engine::CallFunc::create([&ends] { ++ends; }), -78.f);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getParent(), tool.get());
    // Two frames of 0.15 s, four times: 1.2 s.
    driver->step(66);
    EXPECT_FLOAT_EQ(stream->getRotation(), -78.f);
    EXPECT_EQ(ends, 0);
    driver->step(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(stream->getRotation(), -78.f);
}

TEST_F(StreamTest, AShakerBouncesThreeTimesAndLandsWhereItStarted) {
    int bounces = 0;
    tool->setPosition(100.f, 200.f);
    // The action passed in runs once per bounce, not once for the whole sequence, which is how the
    // counter can see the bounces one by one.
    tool->runAction(dishes::shakerBounces(engine::CallFunc::create([&bounces] { ++bounces; })));
    driver->step(66);
    // After 66 frames the third bounce must still be under way; ten more complete it.
    EXPECT_EQ(bounces, 2);
    driver->step(10);
    EXPECT_EQ(bounces, 3);
    // Compared with a small tolerance, since moving up and down in frame steps can leave a
    // rounding error in the height.
    EXPECT_NEAR(tool->getPositionY(), 200.f, 1e-3f);
}

} // namespace
