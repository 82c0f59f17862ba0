// The tilt-to-pour sprite: 2 degrees per reading towards x * 300 degrees, a 20 degree dead band,
// pouring only on the step that lands exactly one step before the minimum, the automatic turn
// after a touch, its listeners, and the rocking hint arrow.
#include "template/LMPourOutAccelerateSprite.h"

#include "TemplateFixture.h"

#include "engine/core/EventDispatcher.h"

#include <optional>
#include <vector>

namespace {

using templatetest::TemplateTest;

// Records the reported angles and counts the pours. The checks inside startPourOut run during the
// callback, so they fix an order: the sprite switches off both inputs before it tells its
// delegate.
class RecordingPourDelegate : public LMPourOutAccelerateSpriteDelegate {
public:
    void didCheckPourOutSpriteAngle(float angle) override { angles.push_back(angle); }
    void startPourOut(LMPourOutAccelerateSprite* sprite) override {
        ++pours;
        EXPECT_FALSE(sprite->isTouchEnabled()) << "touch is off before the report";
        EXPECT_FALSE(sprite->getAccelerometerStatu()) << "the accelerometer is off before the report";
    }
    std::vector<float> angles;
    int pours = 0;
};

// -1/3 in single precision: times 300 it is exactly -100, 20 degrees from -120.
constexpr double kTiltToMinus100 = -0.333333343;

class LMPourOutAccelerateSpriteTest : public TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        writePicture("milk.png", 80, 120);
        writePicture("common/zzgc_gj_zsjt.png", 80, 120);
    }
    // Set up as the make scenes do when the pouring step comes.
    LMPourOutAccelerateSprite* addCarton(float minimum) {
        LMPourOutAccelerateSprite* sprite = LMPourOutAccelerateSprite::spriteWithFileName("milk.png");
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(320.f, 480.f);
        scene->addChild(sprite);
        sprite->setPourOutAngleRange(0.f, minimum, 0.f);
        sprite->setDelegate(&delegate);
        driver().step();
        return sprite;
    }
    // One reading per frame until the sprite pours or `limit` readings were given; returns the
    // number of the reading that poured.
    std::optional<int> tiltUntilPoured(double x, int limit) {
        for (int reading = 1; reading <= limit; ++reading) {
            driver().accelerate(x, 0.0, -0.9);
            driver().step();
            if (delegate.pours > 0) {
                return reading;
            }
        }
        return std::nullopt;
    }
    RecordingPourDelegate delegate;
};

// A tilt of -0.5 asks for -150 degrees, beyond each minimum here, so the sprite heads for the
// minimum in steps of 2. It pours when a step leaves exactly 2 degrees to go: for -120 that is
// -118, after 59 steps. From 0 the angles are always even, so the odd minimums -121 and -119 are
// never exactly 2 away, and the sprite rests 1 degree short of them.
TEST_F(LMPourOutAccelerateSpriteTest, PouringStartsOnlyOnTheStepThatLandsOneStepBeforeTheMinimum) {
    struct Case {
        float minimum;
        std::optional<int> pouringReading;
        float restingAngle;
    };
    const std::vector<Case> cases = {
        {-120.f, 59, -118.f},           // flour, water, milk: the step to -118 pours
        {-60.f, 29, -58.f},             // oil
        {-121.f, std::nullopt, -120.f}, // steps never land on -119
        {-119.f, std::nullopt, -118.f}, // lands one degree short of the minimum and holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range (0, " << c.minimum << ", 0)");
        // Assigning a fresh value clears the records but keeps the object's address, which is what
        // the sprites were given.
        delegate = RecordingPourDelegate();
        LMPourOutAccelerateSprite* sprite = addCarton(c.minimum);
        EXPECT_EQ(tiltUntilPoured(-0.5, 100), c.pouringReading);
        EXPECT_FLOAT_EQ(sprite->getRotation(), c.restingAngle);
        if (c.pouringReading) {
            // The 59th reading pours instead of reporting, so 58 angles are expected.
            EXPECT_EQ(delegate.angles.size(), std::size_t(*c.pouringReading - 1))
                << "the pouring reading reports no angle";
            tiltUntilPoured(-0.5, 5);
            EXPECT_EQ(delegate.pours, 1) << "readings after pouring are not acted on";
        } else {
            EXPECT_EQ(delegate.angles.size(), 100u) << "every reading is reported";
            EXPECT_FLOAT_EQ(delegate.angles.back(), c.restingAngle);
        }
        for (std::size_t i = 0; i < delegate.angles.size() && i < 10; ++i) {
            EXPECT_FLOAT_EQ(delegate.angles[i], -2.f * float(i + 1)) << "2 degrees per reading";
        }
        // The delegate is shared, so the old carton has to go before the next case or its reports
        // would mix with the new one's.
        sprite->removeFromParent();
    }
}

// A new target is taken only if it differs from the current target by more than 20 degrees. The
// comparison is with the target, -100, and not with the rotation, -98: measured from the rotation,
// -120 would be 22 away and would be taken.
TEST_F(LMPourOutAccelerateSpriteTest, SmallTiltChangesAndALevelDeviceLeaveTheSpriteWhereItIs) {
    LMPourOutAccelerateSprite* sprite = addCarton(-120.f);
    // The sprite starts with 0 as its target, so -100 is far enough away to be taken. It turns
    // only while more than one step remains and therefore stops at -98.
    ASSERT_FALSE(tiltUntilPoured(kTiltToMinus100, 60));
    EXPECT_FLOAT_EQ(sprite->getRotation(), -98.f) << "holds within one step of the target -100";
    EXPECT_FLOAT_EQ(delegate.angles.back(), -98.f) << "a reading without a turn is still reported";

    struct Reading {
        double x;
        const char* why;
    };
    for (const Reading& r : {Reading{-0.4, "-120 differs from the target by exactly 20"},
                             Reading{0.5, "a level or right-tilted device keeps the target"},
                             Reading{-0.3, "-90 is only 10 away"}}) {
        SCOPED_TRACE(r.why);
        ASSERT_FALSE(tiltUntilPoured(r.x, 3));
        EXPECT_FLOAT_EQ(sprite->getRotation(), -98.f);
    }
    // 23 degrees past the target: the target becomes the minimum and pouring follows.
    EXPECT_EQ(tiltUntilPoured(-0.41, 20), 10);
}

// A touch hands control to a timed turn: the mode changes, both inputs go off and their listeners
// are removed. Unlike tilting, which pours at -118, this turn goes all the way to -120 before it
// pours.
TEST_F(LMPourOutAccelerateSpriteTest, ATouchOnTheSpriteTurnsItToTheMinimumByItselfAndThenPours) {
    LMPourOutAccelerateSprite* sprite = addCarton(-120.f);
    // The tap is 10 points off the centre each way, well inside the 80 x 120 picture.
    driver().tap({330.f, 470.f});
    EXPECT_EQ(sprite->getSpritePourOutMode(), kPourOutModeTouch);
    EXPECT_FALSE(sprite->isTouchEnabled());
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    EXPECT_TRUE(driver().director()->getEventDispatcher()->getListenersForTarget(sprite).empty());

    // 120 degrees at 100 degrees per second: 1.2 s, during which tilting does nothing.
    for (int frame = 0; frame < 60; ++frame) {
        driver().accelerate(-0.1, 0.0, -0.9);
        driver().step();
    }
    EXPECT_EQ(delegate.pours, 0);
    EXPECT_TRUE(delegate.angles.empty()) << "no angle reports during the turn";
    EXPECT_LT(sprite->getRotation(), -80.f);
    // With the second already run this makes 1.25 s, just past the 1.2 s of the turn.
    driver().stepSeconds(0.25f);
    EXPECT_EQ(delegate.pours, 1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -120.f);
}

// The picture reaches 40 points to each side, so a tap at 45 misses it by 5. The wait is longer
// than the 1.2 s turn, so a turn started by mistake would have poured by then.
TEST_F(LMPourOutAccelerateSpriteTest, ATouchOutsideTheContentBoxDoesNothing) {
    LMPourOutAccelerateSprite* sprite = addCarton(-120.f);
    driver().tap({320.f + 45.f, 480.f});
    driver().stepSeconds(1.5f);
    EXPECT_EQ(delegate.pours, 0);
    EXPECT_EQ(sprite->getSpritePourOutMode(), kPourOutModeAccelerometer);
    EXPECT_TRUE(sprite->isTouchEnabled());
    EXPECT_EQ(touchesBelow, 1) << "the listener does not swallow";
}

// The switches only store flags while the sprite has no place in the running scene; entering
// registers a listener for each flag that is on, and leaving removes them. Here the accelerometer
// is off and touch is on when it enters, so one listener is expected.
TEST_F(LMPourOutAccelerateSpriteTest, SwitchesRegisterAtMostOneListenerOfEachKindAndOnlyOnTheScreen) {
    LMPourOutAccelerateSprite* sprite = LMPourOutAccelerateSprite::spriteWithFileName("milk.png");
    sprite->setPourOutAngleRange(0.f, -120.f, 0.f);
    sprite->setDelegate(&delegate);
    sprite->setAccelerometerEnabled(false);
    sprite->setTouchEnabled(false);
    sprite->setTouchEnabled(true);
    engine::EventDispatcher* dispatcher = driver().director()->getEventDispatcher();
    EXPECT_TRUE(dispatcher->getListenersForTarget(sprite).empty()) << "off the screen only the flags change";

    scene->addChild(sprite);
    EXPECT_EQ(dispatcher->getListenersForTarget(sprite).size(), 1u)
        << "entering registers the touch listener";
    driver().accelerate(-0.5, 0.0, 0.0);
    driver().step();
    EXPECT_TRUE(delegate.angles.empty()) << "the accelerometer is off";

    // Switching on and off repeatedly, then on twice, must leave a single accelerometer listener
    // beside the touch one. A leftover listener would handle the reading again and report more
    // than the one angle, -2.
    for (int i = 0; i < 3; ++i) {
        sprite->setAccelerometerEnabled(true);
        sprite->setAccelerometerEnabled(false);
    }
    sprite->setAccelerometerEnabled(true);
    sprite->setAccelerometerEnabled(true);
    EXPECT_EQ(dispatcher->getListenersForTarget(sprite).size(), 2u);
    driver().accelerate(-0.5, 0.0, 0.0);
    driver().step();
    EXPECT_EQ(delegate.angles, std::vector<float>{-2.f}) << "one listener, one step";

    sprite->removeFromParent();
    EXPECT_TRUE(dispatcher->getListenersForTarget(sprite).empty()) << "leaving removes both";
}

// After the change of orientation a new range leaves the rotation at 0. Five readings that would
// otherwise report -2 to -10 report nothing.
TEST_F(LMPourOutAccelerateSpriteTest, AnotherOrientationIgnoresRangesAndReadings) {
    LMPourOutAccelerateSprite* sprite = addCarton(-120.f);
    sprite->setPourOutOrientationEnum(static_cast<PourOutOrientationEnum>(1));
    sprite->setPourOutAngleRange(-30.f, -60.f, 0.f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0.f);
    EXPECT_FALSE(tiltUntilPoured(-0.5, 5));
    EXPECT_TRUE(delegate.angles.empty());
}

// The arrow is a sibling of the sprite, added to the sprite's parent, so a sprite without a parent
// gets none.
TEST_F(LMPourOutAccelerateSpriteTest, TheHintArrowRocksBesideTheSpriteUntilStopped) {
    LMPourOutAccelerateSprite* sprite = addCarton(-120.f);
    sprite->startAccelerateTipAction();
    engine::Sprite* arrow = sprite->getTipArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), scene);
    EXPECT_EQ(arrow->getLocalZOrder(), 15);
    EXPECT_EQ(arrow->getPosition(), sprite->getPosition());

    // One degree per update (an update a frame at 60 frames per second), 0 to -40 and back.
    std::vector<float> rotations;
    // Entry i holds the rotation after i + 1 updates: -40 is reached at index 39, 0 again at index
    // 79, and index 80 starts the next round, so one full rock takes 80 updates.
    for (int frame = 0; frame < 81; ++frame) {
        driver().step();
        rotations.push_back(arrow->getRotation());
    }
    EXPECT_FLOAT_EQ(rotations.at(0), -1.f);
    EXPECT_FLOAT_EQ(rotations.at(39), -40.f);
    EXPECT_FLOAT_EQ(rotations.at(40), -39.f);
    EXPECT_FLOAT_EQ(rotations.at(79), 0.f);
    EXPECT_FLOAT_EQ(rotations.at(80), -1.f);

    sprite->startAccelerateTipAction();
    EXPECT_EQ(arrow->getParent(), nullptr) << "a second start replaces the first arrow";
    sprite->stopAccelerateTipAction();
    EXPECT_EQ(sprite->getTipArrow(), nullptr);
    // The replaced arrow and the stopped one are both gone from the scene, so repeated starts
    // leave nothing behind.
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the carton is left";

    LMPourOutAccelerateSprite* loose = LMPourOutAccelerateSprite::spriteWithFileName("milk.png");
    loose->startAccelerateTipAction();
    EXPECT_EQ(loose->getTipArrow(), nullptr) << "no parent, no arrow";
}

} // namespace
