/*
 * Runs actions on a node in a live scene and checks their timing, end values and behaviour when
 * call-backs change the scene under them. The fixture puts a recorder node on screen, and the
 * tests then advance time frame by frame through the driver. A newly started interval action
 * spends its first frame at t = 0, so an action lasting n frame deltas needs n + 1 steps; the step
 * counts in the tests follow from that. Results are read from the node, from captured locals or
 * from the journal.
 */
#include "engine/core/Action.h"
#include "Recorder.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

using test::Journal;
using test::RecorderNode;

// Members are destroyed in reverse order, so journal outlives driver and the recorder node's
// pointer to it stays valid while the driver is torn down. The scene and node pointers are plain
// and keep nothing alive.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        node = RecorderNode::create(&journal, "n");
        scene->addChild(node);
        driver.runScene(scene);
    }

    Journal journal;
    testing::FrameDriver driver;
    Scene* scene = nullptr;
    RecorderNode* node = nullptr;
};

// An interval action written the way game code subclasses them: it records every t it is given.
class ProgressProbe : public ActionInterval {
public:
    // The vector is borrowed, not copied, so it has to outlive the running action. It is stored
    // before initWithDuration, whose result decides whether the creation succeeded.
    static ProgressProbe* create(float duration, std::vector<float>* seen) {
        return createWithInit<ProgressProbe>([&](ProgressProbe& probe) {
            probe.seen_ = seen;
            return probe.initWithDuration(duration);
        });
    }
    void update(float t) override { seen_->push_back(t); }

private:
    std::vector<float>* seen_ = nullptr;
};

TEST_F(ActionTest, IntervalUpdateStartsAtZeroAndAlwaysEndsAtExactlyOne) {
    struct Case {
        float duration;
        float dt;
        std::size_t steps; // the first step shows t = 0, then one step per frame delta
    };
    // For 0.35 s in steps of 0.1 s the elapsed times are 0, 0.1, 0.2, 0.3 and 0.4, hence 5
    // updates, the last one cut back to t = 1. With a 0.3 s frame and a 0.1 s action there are
    // just two updates, 0 and 1.
    const std::array<Case, 5> cases{{
        {0.2f, 1.f / 60.f, 13},
        {1.0f, 1.f / 60.f, 61},
        {0.25f, 1.f / 60.f, 16},
        {0.1f, 0.3f, 2},  // a frame longer than the action
        {0.35f, 0.1f, 5}, // 0.1 does not divide 0.35 exactly
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "duration " << c.duration << " dt " << c.dt);
        std::vector<float> seen;
        node->runAction(ProgressProbe::create(c.duration, &seen));
        // The cap turns an action that does not end into a failed size check rather than a hang;
        // the longest case needs 61 rounds. Waiting for the action to finish also matters because
        // seen goes out of scope at the end of the round.
        for (int i = 0; i < 200 && node->getNumberOfRunningActions() > 0; ++i) {
            driver.director()->mainLoop(c.dt);
        }
        ASSERT_EQ(seen.size(), c.steps);
        EXPECT_EQ(seen.front(), 0.f);
        EXPECT_EQ(seen.back(), 1.f);
        // Catches progress running backwards between the two checked ends.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    }
}

// With no duration there is no frame at t = 0: the only update is t = 1, and the action is gone
// after that same step.
TEST_F(ActionTest, ZeroDurationActionFinishesInOneStep) {
    std::vector<float> seen;
    node->runAction(ProgressProbe::create(0.f, &seen));
    node->runAction(MoveTo::create(0.f, Vec2(5.f, 6.f)));
    driver.step();
    EXPECT_EQ(seen, (std::vector<float>{1.f}));
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 6.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MovesEndExactlyOnTheirTarget) {
    // Positions whose differences do not add up exactly in float arithmetic.
    const std::array<std::pair<Vec2, Vec2>, 3> moves{{
        {{0.1f, 0.7f}, {0.3f, 1337.77f}},
        {{-13.37f, 999.9f}, {123.456f, -0.001f}},
        {{1e-3f, 7.f}, {640.f / 3.f, 960.f / 7.f}},
    }};
    for (const auto& [from, to] : moves) {
        node->setPosition(from);
        node->runAction(MoveTo::create(0.37f, to));
        // One second is well beyond the 0.37 s duration, so the position read next is the one the
        // finished action left behind. The comparison is for equality, not nearness, which a sum
        // of small float steps would be likely to miss.
        driver.stepSeconds(1.f);
        EXPECT_EQ(node->getPosition(), to);
        // The move left the node on the target, so it goes back first; otherwise the jump would
        // have no distance to cover.
        node->setPosition(from);
        node->runAction(JumpTo::create(0.37f, to, 40.f, 3));
        driver.stepSeconds(1.f);
        EXPECT_EQ(node->getPosition(), to);
    }
}

// A relative move must add its own progress to the current position. If it wrote start plus
// progress instead, the change made from outside would be lost at the next frame.
TEST_F(ActionTest, MoveByAddsToChangesMadeByOthersMeanwhile) {
    node->setPosition(0.f, 0.f);
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    // The start frame plus 30 deltas is 0.5 s, so x is near 30 when the drag adds 10 to y.
    driver.step(31);
    node->setPosition(node->getPosition() + Vec2(0.f, 10.f)); // a drag during the move
    driver.stepSeconds(1.f);
    // Checked with a tolerance because a move built up from increments collects rounding.
    EXPECT_NEAR(node->getPositionX(), 60.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 10.f, 1e-3f);
}

TEST_F(ActionTest, SequenceRunsStepsInOrderAndCallsBackWhenTheLastEnds) {
    node->setPosition(0.f, 0.f);
    std::vector<Vec2> atCallback;
    node->runAction(
        Sequence::create(MoveTo::create(0.2f, Vec2(100.f, 0.f)), DelayTime::create(0.1f),
                         CallFuncN::create([&](Node* n) { atCallback.push_back(n->getPosition()); }),
                         MoveBy::create(0.1f, Vec2(0.f, 50.f)), nullptr));
    // The move and the delay take 0.3 s together, which is 18 deltas after the start frame. After
    // 18 steps only 17 deltas have passed, so the call-back is due on the next one.
    driver.step(18); // 0.283 s
    EXPECT_TRUE(atCallback.empty());
    driver.step(); // 0.3 s
    ASSERT_EQ(atCallback.size(), 1u);
    EXPECT_EQ(atCallback[0], Vec2(100.f, 0.f));
    // Leaves room for the final 0.1 s move, whose offset applies to where the first move ended.
    driver.stepSeconds(0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 50.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfTheSameLengthFinishInTheOrderTheyStarted) {
    // A step test at the end of a jump sees the steps' move already finished.
    Node* step = Node::create();
    scene->addChild(step);
    // This move has to start before the sequence on the other node. Both take 0.2 s and finish in
    // the same frame, so the start order decides whether the call-back sees the finished position
    // or the one from a frame earlier.
    step->runAction(MoveTo::create(0.2f, Vec2(0.f, -80.f)));
    // A start value that differs from the expected one, so a call-back that did not run cannot
    // pass unnoticed.
    Vec2 seen(1.f, 1.f);
    node->runAction(Sequence::create(DelayTime::create(0.2f),
                                     CallFunc::create([&] { seen = step->getPosition(); }), nullptr));
    driver.stepSeconds(0.5f);
    EXPECT_EQ(seen, Vec2(0.f, -80.f));
}

TEST_F(ActionTest, CallbackMayRemoveItsOwnTarget) {
    bool destroyed = false;
    node->watchDestruction(&destroyed);
    bool afterCall = false;
    // The first call-back removes the node while the action manager is still stepping that node's
    // actions, which is the hard moment for the manager's bookkeeping.
    node->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     CallFunc::create([&] { afterCall = true; }), nullptr));
    // A second, endless action on the same target: the final count of 0 shows that the removal
    // took it along too, not just the sequence that was running.
    node->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
    // The step destroys the node, so the fixture's plain pointer is cleared to keep it from
    // dangling.
    node = nullptr;
    driver.step();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(afterCall) << "removal with cleanup stops the rest of the sequence";
    EXPECT_EQ(driver.director()->getActionManager()->getNumberOfRunningActions(), 0u);
    // Further frames show that the manager no longer reaches for the destroyed target.
    driver.step(3);
}

// The replacement is only requested inside the call-back. The old scene and its node therefore
// stay in place for the rest of the frame, and the next call-back in the sequence can still use
// the node.
TEST_F(ActionTest, CallbackMayReplaceTheScene) {
    Scene* next = Scene::create();
    node->runAction(
        Sequence::create(CallFunc::create([next] { Director::getInstance()->replaceScene(next); }),
                         CallFunc::create([this] { node->note("same frame"); }), nullptr));
    driver.step();
    EXPECT_EQ(driver.runningScene(), scene) << "the replace waits for the next frame";
    // The note being the last entry also shows that the old scene has not yet been exited.
    EXPECT_EQ(journal.back(), "n:same frame");
    driver.step();
    EXPECT_EQ(driver.runningScene(), next);
}

TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    node->setScale(0.5f);
    node->setOpacity(255);
    node->runAction(Spawn::create(ScaleTo::create(1.f, 1.5f), FadeOut::create(0.5f), nullptr));
    // At 0.5 s the fade is complete while the scale is half-way from 0.5 to 1.5, about 1.0. The
    // spawn has to keep going for its longer part.
    driver.step(31); // the start, then 0.5 s of deltas
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_LT(node->getScale(), 1.5f);
    // These 30 bring the total to 60 deltas, the full second of the scale action.
    driver.step(30);
    EXPECT_EQ(node->getScale(), 1.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsTheWholeCountAndEndsWhereTheBobbingBegan) {
    node->setPosition(10.f, 20.f);
    auto bob = Sequence::create(MoveBy::create(0.2f, Vec2(0.f, 15.f)), MoveBy::create(0.2f, Vec2(0.f, -15.f)),
                                MoveBy::create(0.2f, Vec2(0.f, -15.f)), MoveBy::create(0.2f, Vec2(0.f, 15.f)),
                                nullptr);
    node->runAction(Repeat::create(bob, 2));
    // One round lasts 4 x 0.2 = 0.8 s, or 48 deltas, so 49 steps end the first round and the
    // action must still be running. The remaining 48 bring the second round to its end. The
    // offsets 15 - 15 - 15 + 15 cancel, which returns y to 20.
    driver.step(49); // 1.6 s in 96 deltas; half-way through
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    driver.step(48);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-3f);
}

TEST_F(ActionTest, RepeatForeverKeepsGoingUntilStopped) {
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&calls] { ++calls; }), nullptr)));
    driver.stepSeconds(1.f);
    // A range, because the start frame brings no time and rounding of the 0.1 s delay may push a
    // call into the following frame.
    EXPECT_GE(calls, 9);
    EXPECT_LE(calls, 10);
    node->stopAllActions();
    const int stopped = calls;
    driver.stepSeconds(1.f);
    EXPECT_EQ(calls, stopped);
}

TEST_F(ActionTest, BlinkRestoresTheVisibilityItStartedWith) {
    // Starting hidden matters as much as starting visible: a blink that simply ended with
    // "visible" would pass one case and fail the other.
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        node->setVisible(visible);
        bool sawChange = false;
        node->runAction(Blink::create(0.25f, 5));
        // A 0.25 s blink needs 16 steps, so 20 cover it. The flag proves that the node did blink,
        // since the end state alone equals the start state.
        for (int i = 0; i < 20; ++i) {
            driver.step();
            sawChange = sawChange || node->isVisible() != visible;
        }
        EXPECT_TRUE(sawChange);
        EXPECT_EQ(node->isVisible(), visible);
    }
    // Blinking for ever (the hall's arrow): a run whose last frame fell in a hidden half must
    // not make "hidden" the visibility the next run restores.
    node->setVisible(true);
    node->runAction(RepeatForever::create(Blink::create(1.f, 2)));
    // The first frame brings no time, so eight frames reach 7 x 0.35 = 2.45 s, which is inside the
    // third one-second run. The stop must then restore the visibility from before the first run,
    // not whatever the second run's last frame showed.
    for (int i = 0; i < 8; ++i) { // the second run ends on a hidden frame
        driver.director()->mainLoop(0.35f);
    }
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());

    // Stopped half-way, it restores too.
    node->setVisible(true);
    node->runAction(Blink::create(1.f, 2));
    // Ten steps are 0.15 s into the blink, long before it could restore the visibility by ending.
    driver.step(10);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, RotateFadeAndScaleReachTheirEndValues) {
    node->setRotation(0.f);
    node->runAction(RotateTo::create(1.2f, -120.f));
    node->runAction(FadeTo::create(0.2f, 150));
    // The node's scale is 1 beforehand, so the factors are also the end values. A negative factor
    // mirrors the node and has to survive the interpolation exactly.
    node->runAction(ScaleBy::create(0.3f, 2.f, -1.f));
    // Longer than the slowest of the three, the 1.2 s rotation. They run side by side since they
    // change different properties.
    driver.stepSeconds(1.5f);
    EXPECT_EQ(node->getRotation(), -120.f);
    EXPECT_EQ(node->getOpacity(), 150);
    EXPECT_EQ(node->getScaleX(), 2.f);
    EXPECT_EQ(node->getScaleY(), -1.f);
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped) {
    Action* pulse = node->runAction(RepeatForever::create(ScaleBy::create(0.1f, 1.1f)));
    // runAction returns the action it started, so the tag can still be given after the start.
    pulse->setTag(7);
    node->runAction(MoveBy::create(1.f, Vec2(1.f, 0.f)));
    EXPECT_EQ(node->getActionByTag(7), pulse);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // The untagged move is still running: stopping by tag leaves the node's other actions alone.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffTheScreen) {
    // The reference keeps the node alive while it has no parent.
    RefPtr<Node> offScreen(Node::create());
    offScreen->runAction(MoveBy::create(0.1f, Vec2(10.f, 0.f)));
    // Far longer than the 0.1 s move, so a position of 0 means that no time was counted, not
    // merely that little had passed.
    driver.step(20);
    EXPECT_EQ(offScreen->getPositionX(), 0.f);
    scene->addChild(offScreen.get());
    driver.stepSeconds(0.2f);
    EXPECT_EQ(offScreen->getPositionX(), 10.f);
}

TEST_F(ActionTest, FollowKeepsTheFollowedNodeAtItsWindowPointWithinTheWorld) {
    // A camera like the bird game's: the followed node held a quarter of the window from the
    // left, the layer never leaving the world (0, 0, 3 windows wide, 1 window high).
    class QuarterFollow : public Follow {
    public:
        static QuarterFollow* create(Node* followed, const Rect& world) {
            return createWithInit<QuarterFollow>(
                [&](QuarterFollow& f) { return f.initWithTarget(followed, world); });
        }
        bool initWithTarget(Node* followed, const Rect& world) override {
            Follow::initWithTarget(followed, world);
            Size win = Director::getInstance()->getWinSize();
            // Set after the base class call so that this value has the last word. It moves the
            // followed point from the middle of the window to a quarter of its width.
            halfScreenSize_ = Vec2(0.25f * win.width, 0.5f * win.height);
            return true;
        }
    };
    Node* layer = Node::create();
    scene->addChild(layer);
    Node* bird = Node::create();
    layer->addChild(bird);
    auto* camera = QuarterFollow::create(bird, Rect(0.f, 0.f, 3 * 640.f, 960.f));
    layer->runAction(camera);

    struct Case {
        float birdX;
        float layerX;
    };
    // The layer's x is 160 - birdX, kept between 640 - 1920 = -1280 and 0. At 100 the result 60 is
    // cut to 0, at 500 it is -340, and at 5000 the result -4840 is cut to -1280. The world is one
    // window high, so y has no room to move.
    const std::array<Case, 4> cases{{{100.f, 0.f}, {160.f, 0.f}, {500.f, -340.f}, {5000.f, -1280.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birdX);
        bird->setPosition(c.birdX, 900.f);
        driver.step();
        EXPECT_EQ(layer->getPositionX(), c.layerX);
        EXPECT_EQ(layer->getPositionY(), 0.f);
    }
}

} // namespace
} // namespace engine
