// The stirring dial the cake, the milk shake and the donut turn: only counter-clockwise moves of a
// grabbed handle count, each advances the cook by its share of the half duration, a move past the
// full circle counts only to it, and the dish's number of circles fills the bar once.
#include "dishes/StirringDial.h"
#include "DishPartsFixture.h"
#include "dishes/DishSceneParts.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hands touches built in code straight to a dishes::StirringDial, so its rules are tested without
// playing a dish's scene. openDial routes the dial's two hooks into `fractions` and `fulls`, which
// the tests read back as the credited shares and the signal of a full bar. Touch points are worked
// out on the handle's circle in the dial's own space, converted to screen coordinates and passed
// to grab and turn. The shares pile up over a dial's life, so a test about one move clears
// `fractions` first.
constexpr const char* kCookJson = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.atlas";
constexpr float kPi = 3.14159265f;
const engine::Size kScreen{640.f, 960.f};

// The hooks given to a dial capture this fixture, so a dial must not outlive it. The tests keep
// theirs in a local unique_ptr, which is gone before the fixture is destroyed.
class StirringDialTest : public DishPartsFixture {
protected:
    // A dial with these rules, open on the layer with its bar, counting `halfDuration` a circle, its
    // hooks counted.
    std::unique_ptr<dishes::StirringDial> openDial(int turns, dishes::TinyAngles tiny,
                                                   float halfDuration = 2.f,
                                                   engine::spine::SkeletonAnimation* cook = nullptr) {
        // The three tags go to the hint arrows in order; the hint test reads them back as 1001 +
        // i.
        auto dial = std::make_unique<dishes::StirringDial>(
            dishes::StirringDialRules{0.852f, turns, {{1001, 1002, 1003}}, tiny});
        dial->setHooks([this](float fraction) { fractions.push_back(fraction); }, [this] { ++fulls; });
        dial->openBar(layer.get(), kScreen);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and this function
        // returns the dial. A dial that failed to open is therefore still handed to the test.
        EXPECT_TRUE(dial->openDial(layer.get(), kScreen, cook, halfDuration, "StirringDialTest"));
        return dial;
    }

    // A touch at the dial's point `inDial` (the dial's own space).
    engine::RefPtr<engine::Touch> touchAt(const dishes::StirringDial& dial, engine::Vec2 inDial) const {
        engine::RefPtr<engine::Touch> touch =
            engine::createWithInit<engine::Touch>([](engine::Touch&) { return true; });
        // Going through the dial's own transform keeps the touch on the intended point wherever
        // the dial stands on the layer.
        const engine::Vec2 world = dial.dial()->convertToWorldSpace(inDial);
        touch->setTouchInfo(0, engine::Director::getInstance()->convertToUI(world));
        return touch;
    }

    // The dial's point at `degrees` (counter-clockwise from the +x axis) on the handle's circle.
    static engine::Vec2 onCircle(const dishes::StirringDial& dial, float degrees) {
        // The circle's centre is the middle of the dial's content box. 0 degrees gives the centre
        // plus (kRadius, 0), 90 degrees the centre plus (0, kRadius).
        const engine::Size size = dial.dial()->getContentSize();
        const float radians = degrees * kPi / 180.f;
        return engine::Vec2(size.width / 2 + dishes::StirringDial::kRadius * std::cos(radians),
                            size.height / 2 + dishes::StirringDial::kRadius * std::sin(radians));
    }

    static float handleDegrees(const dishes::StirringDial& dial) {
        const engine::Size size = dial.dial()->getContentSize();
        const engine::Vec2 at = dial.handle()->getPosition();
        // atan2 answers between -180 and 180, so a handle that passes 180 degrees reads as
        // negative. Callers only add to the result and feed it to onCircle, where a full turn of
        // difference does not matter.
        return std::atan2(at.y - size.height / 2, at.x - size.width / 2) * 180.f / kPi;
    }

    // Grabs the handle where it stands and drags it `degrees` round the circle in steps of `step`
    // (negative: clockwise), leaving the finger down.
    void turn(dishes::StirringDial& dial, float degrees, float step = 10.f) {
        // Read once, then carried on as a plain sum. The finger keeps following its own path even
        // when the dial puts the handle back after a clockwise move.
        float at = handleDegrees(dial);
        // The temporary RefPtr lives to the end of the full expression, so the raw pointer is
        // valid for the whole call. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_TRUE(dial.grab(touchAt(dial, dial.handle()->getPosition()).get()));
        // Adding 0.5 before the cut rounds to the nearest count: 360 / 10 gives 36 moves even if
        // the division lands slightly below 36.
        const int moves = static_cast<int>(std::fabs(degrees / step) + 0.5f);
        // The dial stops being active when its last circle is full, so the drag ends there instead
        // of sending moves to a finished dial.
        for (int i = 0; i < moves && dial.isActive(); ++i) {
            at += degrees > 0.f ? step : -step;
            dial.turn(touchAt(dial, onCircle(dial, at)).get());
        }
    }

    std::vector<float> fractions;
    int fulls = 0;
};

TEST_F(StirringDialTest, TheDishesCirclesFillTheBarOnceAndSendTheHandleHome) {
    for (const int turns : {5, 6, 8}) {
        SCOPED_TRACE(turns);
        fulls = 0;
        std::unique_ptr<dishes::StirringDial> dial = openDial(turns, dishes::TinyAngles::AsZero);
        for (int circle = 1; circle <= turns; ++circle) {
            EXPECT_EQ(fulls, 0) << "before circle " << circle;
            turn(*dial, 360.f);
            if (circle < turns) {
                // With 5 circles, the bar stands at 20 after the first and 40 after the second.
                // The tolerance allows for the rounding of 36 summed shares per circle.
                EXPECT_NEAR(dial->bar()->getPercentage(), 100.f * static_cast<float>(circle) / turns, 0.05f);
                EXPECT_TRUE(dial->isActive());
            }
        }
        EXPECT_EQ(fulls, 1);
        EXPECT_FALSE(dial->isActive());
        // An exact comparison: the bar must end on 100 itself, not on a sum of shares that comes
        // close.
        EXPECT_EQ(dial->bar()->getPercentage(), 100.f);
        EXPECT_EQ(dial->handle()->getPosition(), dishes::StirringDial::kHandleHome);
        // Each circle is worth the half duration of 2 s, so 5 circles advance 10 s and 8 circles
        // 16 s.
        EXPECT_NEAR(dial->advancedTime(), 2.f * static_cast<float>(turns), 0.01f);
        // A full dial takes no more grabs.
        EXPECT_FALSE(dial->grab(touchAt(*dial, dial->handle()->getPosition()).get()));
        // The next pass opens another dial on the same layer, so this one's nodes are taken off
        // first.
        dial->closeDial();
        dial->closeBar();
    }
}

TEST_F(StirringDialTest, ClockwiseMovesPutTheHandleBackAndCountNothing) {
    std::unique_ptr<dishes::StirringDial> dial = openDial(6, dishes::TinyAngles::Count);
    const float home = handleDegrees(*dial);
    // Nine moves of 10 degrees backwards. The dial runs with TinyAngles::Count, so even the rule
    // that credits the smallest angles must not credit these.
    turn(*dial, -90.f);
    EXPECT_TRUE(fractions.empty());
    EXPECT_EQ(dial->bar()->getPercentage(), 0.f);
    // Back on the circle, where it was.
    EXPECT_NEAR(handleDegrees(*dial), home, 0.01f);
    // The angle alone would not show a handle that had slipped towards the centre, so its distance
    // from the centre is checked as well.
    const engine::Vec2 fromCentre =
        dial->handle()->getPosition() -
        engine::Vec2(dial->dial()->getContentSize().width / 2, dial->dial()->getContentSize().height / 2);
    EXPECT_NEAR(std::hypot(fromCentre.x, fromCentre.y), dishes::StirringDial::kRadius, 0.01f);
}

TEST_F(StirringDialTest, OneMovePastTheFullCircleCountsOnlyUpToIt) {
    std::unique_ptr<dishes::StirringDial> dial = openDial(6, dishes::TinyAngles::AsZero);
    turn(*dial, 350.f);
    // Drops the shares of the 350 degrees, so that what remains comes from the closing move alone.
    fractions.clear();
    // 30 degrees more in one move close the circle with 10 of them; the rest starts the next.
    dial->turn(touchAt(*dial, onCircle(*dial, handleDegrees(*dial) + 30.f)).get());
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_NEAR(fractions[0], 10.f / 360.f, 1e-3f);
    // One circle of six is 16.67. Had all 380 degrees counted, the bar would show about 17.6, well
    // outside the tolerance.
    EXPECT_NEAR(dial->bar()->getPercentage(), 100.f / 6.f, 0.05f);
}

TEST_F(StirringDialTest, CreditedMovesAdvanceTheCookByTheirShareOfTheHalfDuration) {
    engine::spine::SkeletonAnimation* cook = dishes::standCook(kCookJson, kCookAtlas, 0.9f, layer.get(),
                                                               engine::Vec2(256.f, 80.f), 0, "G_jiaoban02_8");
    ASSERT_NE(cook, nullptr);
    // Without its own update the cook's track time can change only through the dial, which is what
    // the test measures.
    cook->unscheduleUpdate();
    cook->setAnimation(0, "G_jiaoban02_8", false);
    // One circle is worth half the animation, so two circles play it through.
    const float half = cook->getCurrent(0)->getDuration() / 2;
    std::unique_ptr<dishes::StirringDial> dial = openDial(6, dishes::TinyAngles::AsZero, half, cook);
    turn(*dial, 90.f);
    // 90 of 360 degrees is a quarter of a circle, hence a quarter of the half duration.
    EXPECT_NEAR(cook->getCurrent(0)->getTrackTime(), half / 4, 1e-3f);
    EXPECT_NEAR(dial->advancedTime(), half / 4, 1e-3f);
}

TEST_F(StirringDialTest, AnglesBelowTheFloatEpsilonCountOnlyWhereTheRulesSaySo) {
    using dishes::TinyAngles;
    // For so small a y the angle of (1, y) from the x axis is practically y itself, so the table
    // can use the same number as both input and expected angle.
    const float tiny = std::numeric_limits<float>::epsilon() / 2;
    struct Case {
        engine::Vec2 to;
        TinyAngles rule;
        float angle;
    };
    const std::array<Case, 6> cases{{
        {{0.f, 1.f}, TinyAngles::Count, kPi / 2},
        {{0.f, 1.f}, TinyAngles::AsZero, kPi / 2},
        {{0.f, -1.f}, TinyAngles::AsZero, -kPi / 2},
        {{1.f, tiny}, TinyAngles::Count, tiny},
        {{1.f, tiny}, TinyAngles::AsZero, 0.f},
        {{1.f, -tiny}, TinyAngles::AsZero, 0.f},
    }};
    for (const Case& c : cases) {
        // to_string prints six decimals, so the tiny values show as zero; the rule's name tells
        // these cases apart in a failure.
        SCOPED_TRACE(std::to_string(c.to.y) + (c.rule == TinyAngles::Count ? " counted" : " as zero"));
        // EXPECT_FLOAT_EQ compares by units in the last place, so tiny and 0 count as different. A
        // fixed tolerance such as 1e-6 would accept either and test nothing here.
        EXPECT_FLOAT_EQ(dishes::StirringDial::signedAngle(engine::Vec2(1.f, 0.f), c.to, c.rule), c.angle);
    }
}

TEST_F(StirringDialTest, OnlyAGrabbedHandleTurnsAndReleaseSaysWhetherOneWas) {
    std::unique_ptr<dishes::StirringDial> dial = openDial(6, dishes::TinyAngles::AsZero);
    // Away from the handle: no grab, and moves change nothing.
    EXPECT_FALSE(dial->grab(touchAt(*dial, onCircle(*dial, 200.f)).get()));
    dial->turn(touchAt(*dial, onCircle(*dial, handleDegrees(*dial) + 20.f)).get());
    EXPECT_TRUE(fractions.empty());
    EXPECT_FALSE(dial->release());

    turn(*dial, 30.f);
    EXPECT_FALSE(fractions.empty());
    EXPECT_TRUE(dial->release());
    EXPECT_FALSE(dial->isGrabbed());
    fractions.clear();
    // The same move that was credited during the grab must give nothing once the finger is up.
    dial->turn(touchAt(*dial, onCircle(*dial, handleDegrees(*dial) + 20.f)).get());
    EXPECT_TRUE(fractions.empty());
}

TEST_F(StirringDialTest, HintsAreMadeOnceAndClosingForgetsEveryNode) {
    std::unique_ptr<dishes::StirringDial> dial = openDial(6, dishes::TinyAngles::AsZero);
    dial->showHints();
    // The second call must not add arrows; the child count of 4 further down would otherwise be 7.
    dial->showHints();
    const std::array<engine::Vec2, 3> positions{{{54.f, 174.f}, {54.f, 84.f}, {129.f, 41.f}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(dial->hint(i), nullptr);
        EXPECT_EQ(dial->hint(i)->getParent(), dial->dial());
        EXPECT_EQ(dial->hint(i)->getTag(), 1001 + i);
        EXPECT_EQ(dial->hint(i)->getPosition(), positions[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(dial->hint(0)->getScaleX(), -1.f);
    EXPECT_EQ(dial->hint(1)->getScaleX(), 0.8f);
    // The handle and the three arrows.
    EXPECT_EQ(dial->dial()->getChildrenCount(), 4u);
    dial->hideHints();
    EXPECT_FALSE(dial->hint(2)->isVisible());

    // The dial and the bar. The handle and the arrows hang on the dial, so they leave the layer
    // with it.
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    dial->closeDial();
    dial->closeBar();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(dial->dial(), nullptr);
    EXPECT_EQ(dial->handle(), nullptr);
    EXPECT_EQ(dial->hint(0), nullptr);
    EXPECT_EQ(dial->bar(), nullptr);
    EXPECT_FALSE(dial->isActive());
}

} // namespace
