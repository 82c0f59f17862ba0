// The shake sprite: a reading of 1.5 g on any axis is a shake (reported every frame while it
// stands), a touch shakes it at once and bobs it, and 3 s without any reading count as one shake;
// the report count lets a handler ignore repeated reports.
#include "template/LMShakeAccelerateSprite.h"

#include "TemplateFixture.h"

#include "engine/core/EventDispatcher.h"

#include <vector>

namespace {

using templatetest::TemplateTest;

// Stores the sprite's own report count as seen during each callback. It already includes the
// current report, so the first one reads 1 and a handler can tell repeats by a higher number. With
// switchOffOnReport set, it turns the accelerometer off from inside the callback.
class CountingShakeDelegate : public LMShakeAccelerateSpriteDelegate {
public:
    void startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) override {
        reportCounts.push_back(sprite->getReportCount());
        if (switchOffOnReport) {
            sprite->setAccelerometerEnabled(false);
        }
    }
    [[nodiscard]] int reports() const { return int(reportCounts.size()); }
    std::vector<int> reportCounts; // the sprite's count seen inside each report
    bool switchOffOnReport = false;
};

class LMShakeAccelerateSpriteTest : public TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        writePicture("sugar.png", 100, 120);
        writePicture("zzgc_gj_jt_1.png", 50, 70);
        writePicture("zzgc_gj_jt_2.png", 50, 70);
    }
    // Set up as the make scenes do when the shaking step starts.
    LMShakeAccelerateSprite* addShaker(bool accelerometer = true) {
        LMShakeAccelerateSprite* sprite = LMShakeAccelerateSprite::spriteWithFileName("sugar.png");
        EXPECT_NE(sprite, nullptr);
        sprite->setDelegate(&delegate);
        sprite->setPosition(320.f, 480.f);
        scene->addChild(sprite, 2);
        sprite->setAccelerometerEnabled(accelerometer);
        sprite->setTouchEnabled(true);
        driver().step();
        return sprite;
    }
    CountingShakeDelegate delegate;
};

TEST_F(LMShakeAccelerateSpriteTest, AReadingOfOneAndAHalfGOnAnyAxisIsAShake) {
    struct Case {
        double x, y, z;
        bool shake;
    };
    const std::vector<Case> cases = {
        {1.5, 0.0, 0.0, true},    {0.0, -1.5, 0.0, true},    {0.0, 0.0, 1.5, true},
        {-2.0, 0.3, 0.9, true},   {1.49, 1.49, 1.49, false}, {0.0, 0.0, -1.0, false}, // lying flat
        {-1.49, 0.2, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reading (" << c.x << ", " << c.y << ", " << c.z << ")");
        delegate = CountingShakeDelegate();
        LMShakeAccelerateSprite* sprite = addShaker();
        driver().accelerate(c.x, c.y, c.z);
        // One reading is sent but three frames run: the last reading stays in force until another
        // replaces it, so a shake is reported three times.
        driver().step(3);
        EXPECT_EQ(delegate.reports(), c.shake ? 3 : 0) << "one report per frame while the reading stands";
        sprite->removeFromParent();
    }
}

// Four frames with a strong reading give four reports, and the calm reading ends them without
// resetting the sprite's count.
TEST_F(LMShakeAccelerateSpriteTest, ReportsStopWithTheNextCalmReadingOrWhenTheHandlerSwitchesOff) {
    LMShakeAccelerateSprite* sprite = addShaker();
    driver().accelerate(0.0, 1.6, 0.0);
    driver().step(4);
    driver().accelerate(0.0, 0.4, 1.0);
    driver().step(4);
    EXPECT_EQ(delegate.reports(), 4);
    EXPECT_EQ(sprite->getReportCount(), 4);

    // The handler now switches the accelerometer off during the first of the next four frames, so
    // the total rises by one only, from 4 to 5.
    delegate.switchOffOnReport = true;
    driver().accelerate(1.7, 0.0, 0.0);
    driver().step(4);
    EXPECT_EQ(delegate.reports(), 5) << "a handler that switches off hears one report per shake";
    EXPECT_TRUE(driver().director()->getEventDispatcher()->getListenersForTarget(sprite).size() == 1u)
        << "only the touch listener is left";
}

// The sprite checks once, 3 s after it starts counting, whether a reading has ever arrived, and
// reports a shake if none has. The calm readings used here stay below 1.5 on each axis, so a
// report can come only from that check.
TEST_F(LMShakeAccelerateSpriteTest, ThreeSecondsWithoutAReadingCountAsOneShake) {
    struct Case {
        const char* name;
        bool reading;
        int reports;
    };
    for (const Case& c : {Case{"silent accelerometer", false, 1}, Case{"a calm reading arrived", true, 0}}) {
        SCOPED_TRACE(c.name);
        delegate = CountingShakeDelegate();
        LMShakeAccelerateSprite* sprite = addShaker();
        if (c.reading) {
            driver().accelerate(0.1, 0.0, -0.98);
        }
        driver().stepSeconds(2.9f);
        EXPECT_EQ(delegate.reports(), 0) << "not before 3 s";
        // Together with the 2.9 s before, this passes the 3 s mark.
        driver().stepSeconds(0.2f);
        EXPECT_EQ(delegate.reports(), c.reports);
        driver().accelerate(0.1, 0.0, -0.98);
        driver().stepSeconds(5.f);
        EXPECT_EQ(delegate.reports(), c.reports) << "once only; a later first reading cancels nothing";
        sprite->removeFromParent();
    }
}

TEST_F(LMShakeAccelerateSpriteTest, TheThreeSecondsCountOnlyWhileTheShakerIsOnTheScreen) {
    LMShakeAccelerateSprite* sprite = LMShakeAccelerateSprite::spriteWithFileName("sugar.png");
    sprite->setDelegate(&delegate);
    // The sprite has no parent during the first five seconds, so this reference keeps it alive
    // while the frames run.
    engine::RefPtr<LMShakeAccelerateSprite> hold(sprite);
    driver().stepSeconds(5.f);
    EXPECT_EQ(delegate.reports(), 0);
    scene->addChild(sprite);
    // The five seconds off the screen don't count, so the report comes only after a further 3 s in
    // the scene.
    driver().stepSeconds(3.1f);
    EXPECT_EQ(delegate.reports(), 1);
}

// A touch reports once, switches the accelerometer off and hides both hint arrows, while the
// sprite bobs up and returns to its exact starting point. The strong reading sent afterwards is
// neither a shake nor a sign of a working accelerometer, so the three-second check still fires
// later.
TEST_F(LMShakeAccelerateSpriteTest, ATouchStopsTheArrowsBobsTheShakerAndReportsOnce) {
    LMShakeAccelerateSprite* sprite = addShaker();
    sprite->startAccelerateTipAction();
    ASSERT_NE(sprite->getFirstArrow(), nullptr);
    driver().tap({330.f, 470.f});
    ASSERT_EQ(delegate.reportCounts, std::vector<int>{1});
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    EXPECT_FALSE(sprite->getFirstArrow()->isVisible());
    EXPECT_FALSE(sprite->getSecondArrow()->isVisible());
    EXPECT_EQ(touchesBelow, 1) << "the listener does not swallow";

    driver().accelerate(2.0, 2.0, 2.0);
    driver().stepSeconds(0.2f - 2.f / 60.f); // the tap took two frames of the first move up
    // A steady rise of 15 points in 0.2 s is 1.25 points per frame, so the tolerance allows for
    // about one frame of difference.
    EXPECT_NEAR(sprite->getPositionY(), 495.f, 1.5f) << "bobbed 15 points up";
    EXPECT_EQ(delegate.reports(), 1) << "readings after the touch are ignored";
    driver().stepSeconds(1.5f);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(320.f, 480.f)) << "two bobs end where they began";

    // The device sent no reading before the touch: 3 s after creation the check reports again,
    // and the count tells the handler it is a repeat.
    driver().stepSeconds(1.5f);
    EXPECT_EQ(delegate.reportCounts, (std::vector<int>{1, 2}));
}

// The picture reaches 60 points above its centre, so this tap is 1 point outside. The calm reading
// comes first to rule out the report for three silent seconds during the 4 s wait.
TEST_F(LMShakeAccelerateSpriteTest, ATouchOutsideTheShakerDoesNothing) {
    LMShakeAccelerateSprite* sprite = addShaker();
    driver().accelerate(0.1, 0.0, -0.98);
    driver().tap({320.f, 480.f + 61.f});
    driver().stepSeconds(4.f);
    EXPECT_EQ(delegate.reports(), 0);
    EXPECT_TRUE(sprite->getAccelerometerStatu());
}

// The arrows stand 60 points to either side, the second one 24 higher. Both move 1 point per
// update, 30 down and 30 up, so after 60 updates they are back where they started.
TEST_F(LMShakeAccelerateSpriteTest, TheHintArrowsBobThirtyPointsBesideTheShaker) {
    LMShakeAccelerateSprite* sprite = addShaker();
    sprite->startAccelerateTipAction();
    engine::Sprite* first = sprite->getFirstArrow();
    engine::Sprite* second = sprite->getSecondArrow();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->getLocalZOrder(), 2);
    EXPECT_EQ(first->getPosition(), engine::Vec2(320.f - 60.f, 480.f));
    EXPECT_EQ(second->getPosition(), engine::Vec2(320.f + 60.f, 480.f + 24.f));

    driver().step(30);
    EXPECT_EQ(first->getPosition(), engine::Vec2(260.f, 450.f)) << "30 points down, one per update";
    EXPECT_EQ(second->getPosition(), engine::Vec2(380.f, 474.f));
    driver().step(30);
    EXPECT_EQ(first->getPosition(), engine::Vec2(260.f, 480.f)) << "and back up";

    sprite->stopAccelerateTipAction();
    // Five more updates would have taken a moving arrow down to 475, so an unchanged 480 proves
    // that the movement has ended and not just the display.
    driver().step(5);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getPosition(), engine::Vec2(260.f, 480.f)) << "stopped";
    EXPECT_EQ(first->getParent(), scene) << "hidden, not removed";
}

} // namespace
