/*
 * Pins down when timers, per-frame updates and queued work run, counted in whole frames. The
 * fixture puts a recorder node on a running scene, the driver steps frames of a sixtieth of a
 * second, and the journal or a captured counter shows what fired and in which order. Delays are
 * tested from both sides: one frame too early nothing has happened, one frame later it has.
 */
#include "engine/core/Scheduler.h"
#include "Recorder.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

namespace engine {
namespace {

using test::Journal;
using test::RecorderNode;

class SchedulerTest : public ::testing::Test {
protected:
    // A running scene with one recorder node on it.
    RecorderNode* startWithNode(const std::string& label = "n") {
        scene = Scene::create();
        RecorderNode* node = RecorderNode::create(&journal, label);
        scene->addChild(node);
        driver.runScene(scene);
        // Drops the entries made while the scene entered, so tests can compare the whole journal
        // with what they caused themselves.
        journal.clear();
        return node;
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    Journal journal; // outlives the driver, whose reset makes the nodes exit
    testing::FrameDriver driver;
    // Holds no reference of its own, so it must not be used once another scene has replaced this
    // one.
    Scene* scene = nullptr;
};

// A plain object (not a node) with a member-function timer, like the application's listener.
class Plain : public Ref {
public:
    void fired(float /*dt*/) { ++count; }
    int count = 0;
};

TEST_F(SchedulerTest, OneShotWithoutDelayRunsOnTheNextFrameOnce) {
    RecorderNode* node = startWithNode();
    // Scheduled from the node's own update in frame N: fires in frame N + 1.
    node->onUpdate = [](RecorderNode* self) {
        self->scheduleOnce(&RecorderNode::tick, 0.f);
        // Ends the updates after the first one; otherwise a later frame would ask for the one-shot
        // again and the final count would not be 1.
        self->unscheduleUpdate();
    };
    node->scheduleUpdate();
    driver.step();
    EXPECT_EQ(journal, (Journal{"n:update"}));
    // Timers run after updates within a frame, so the new one-shot could have fired in the frame
    // that asked for it. The journal shows that it waits for the following one.
    driver.step();
    EXPECT_EQ(journal, (Journal{"n:update", "n:tick"}));
    driver.step(5);
    EXPECT_EQ(count("n:tick"), 1);
    EXPECT_FALSE(node->isScheduled(&RecorderNode::tick));
}

TEST_F(SchedulerTest, OneShotScheduledBetweenFramesRunsInTheNextFrame) {
    RecorderNode* node = startWithNode();
    node->scheduleOnce(&RecorderNode::tick, 0.f);
    EXPECT_TRUE(journal.empty());
    driver.step();
    EXPECT_EQ(journal, (Journal{"n:tick"}));
}

TEST_F(SchedulerTest, SchedulingAPendingOneShotAgainDoesNothing) {
    RecorderNode* node = startWithNode();
    int runs = 0;
    auto build = [&runs](float) { ++runs; };
    // The string is what identifies the timer, since two lambdas cannot be compared. The second
    // call finds "build" still pending and is dropped.
    node->scheduleOnce(build, 0.f, "build");
    node->scheduleOnce(build, 0.f, "build");
    driver.step(3);
    EXPECT_EQ(runs, 1);
    // Once it has run it can be asked for again.
    node->scheduleOnce(build, 0.f, "build");
    driver.step(3);
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, AskingAgainForAPendingOneShotNeitherMovesNorDoublesIt) {
    RecorderNode* node = startWithNode();
    node->scheduleOnce(&RecorderNode::tick, 0.5f);
    driver.step(10);
    node->scheduleOnce(&RecorderNode::tick, 0.f); // sooner: ignored
    driver.step(10);
    node->scheduleOnce(&RecorderNode::tick, 2.f); // later: ignored too
    // 10 + 10 + 9 = 29 frames, one short of the 0.5 s that the first request asked for.
    driver.step(9);
    EXPECT_EQ(count("n:tick"), 0);
    driver.step(); // 30 frames: the first request's 0.5 s
    EXPECT_EQ(count("n:tick"), 1);
    // Three more seconds, enough for the ignored 2 s request to show up if it had been kept.
    driver.step(180);
    EXPECT_EQ(count("n:tick"), 1);
}

TEST_F(SchedulerTest, OneShotScheduledInsideATimerStillRunsOnTheNextFrame) {
    RecorderNode* node = startWithNode();
    std::vector<std::uint64_t> frames;
    node->scheduleOnce(
        [&](float) {
            frames.push_back(driver.frames());
            // Needs a key of its own, because "first" is the timer that is running at this moment.
            node->scheduleOnce([&](float) { frames.push_back(driver.frames()); }, 0.f, "second");
        },
        0.f, "first");
    driver.step(4);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(SchedulerTest, DelayedOneShotFiresAfterItsDelayInWholeFrames) {
    RecorderNode* node = startWithNode();
    node->scheduleOnce(&RecorderNode::tick, 0.3f);
    // 17 / 60 is 0.283 and 18 / 60 is 0.3, so rounding in the summed frame times must not push the
    // firing to frame 19.
    driver.step(17); // 0.283 s
    EXPECT_EQ(count("n:tick"), 0);
    driver.step(); // 18 frames: 0.3 s
    EXPECT_EQ(count("n:tick"), 1);
}

TEST_F(SchedulerTest, RepeatCountsExtraFiringsAfterTheDelay) {
    RecorderNode* node = startWithNode();
    // Interval 0.5 s, 2 repeats, delay 1 s: the firings fall on frames 60, 90 and 120, and the
    // interval does not add to the delay.
    node->schedule(&RecorderNode::tick, 0.5f, 2, 1.0f);
    driver.step(59);
    EXPECT_EQ(count("n:tick"), 0);
    driver.step();
    EXPECT_EQ(count("n:tick"), 1) << "first firing after the delay";
    driver.step(30);
    EXPECT_EQ(count("n:tick"), 2);
    driver.step(30);
    EXPECT_EQ(count("n:tick"), 3);
    driver.step(120);
    EXPECT_EQ(count("n:tick"), 3) << "repeat 2 means three firings";
}

TEST_F(SchedulerTest, TimerShorterThanAFrameFiresOncePerFrameWithoutBacklog) {
    RecorderNode* node = startWithNode();
    node->schedule(&RecorderNode::tick, 0.01f);
    driver.step(10);
    // Ten frames last about 0.167 s and hold 16 intervals of 0.01 s, yet there are 10 firings:
    // what is left over is not saved up.
    EXPECT_EQ(count("n:tick"), 10);
    // One long frame (half a second) still fires it only once.
    driver.director()->mainLoop(0.5f);
    // The long frame holds 50 intervals and still adds just one firing.
    EXPECT_EQ(count("n:tick"), 11);
    driver.step();
    EXPECT_EQ(count("n:tick"), 12);
}

TEST_F(SchedulerTest, TimersOfANodeWaitUntilItEnters) {
    RefPtr<Scene> pending(Scene::create()); // kept past the frames it waits
    RecorderNode* node = RecorderNode::create(&journal, "n");
    pending->addChild(node);
    // The request is accepted on a node that is not running, but its time does not start to count.
    node->scheduleOnce(&RecorderNode::tick, 0.f);
    driver.step(10);
    EXPECT_EQ(count("n:tick"), 0);
    driver.runScene(pending.get()); // the first frame on the screen counts
    // No step comes between: runScene itself runs a frame, and the one-shot fires in it.
    EXPECT_EQ(count("n:tick"), 1);
}

TEST_F(SchedulerTest, TimersPauseUnderAPushedSceneAndResumeOnPop) {
    RecorderNode* node = startWithNode("under");
    node->scheduleOnce(&RecorderNode::tick, 0.5f);
    driver.step(10);
    driver.director()->pushScene(Scene::create());
    // Two seconds, four times the delay, so a timer that kept counting under the pushed scene
    // would certainly have fired.
    driver.step(120);
    EXPECT_EQ(count("under:tick"), 0);
    driver.director()->popScene();
    driver.step(19);
    EXPECT_EQ(count("under:tick"), 0) << "10 frames counted before the push, 19 after";
    driver.step();
    EXPECT_EQ(count("under:tick"), 1);
}

TEST_F(SchedulerTest, TimersNeverFireAfterCleanup) {
    RecorderNode* node = startWithNode();
    node->scheduleOnce(&RecorderNode::tick, 0.3f);
    node->schedule(&RecorderNode::tick, 0.1f);
    // 5 frames are 0.083 s, less than either time, so nothing has fired before the removal.
    driver.step(5);
    // Without this reference the removal could end the node's life, and it could not be added
    // again.
    RefPtr<Node> keep(node);
    node->removeFromParent();
    scene->addChild(node); // back on the screen, but its timers are gone
    driver.step(60);
    EXPECT_EQ(count("n:tick"), 0);
}

TEST_F(SchedulerTest, ReplacedSceneNeverFiresItsTimers) {
    RecorderNode* node = startWithNode();
    node->scheduleOnce(&RecorderNode::tick, 0.3f);
    driver.runScene(Scene::create());
    // node must not be used any more, as its scene has been replaced; the count below reads only
    // the journal.
    driver.step(60);
    EXPECT_EQ(count("n:tick"), 0);
}

TEST_F(SchedulerTest, UpdatesRunInRegistrationOrderAndReRegisteringMovesToTheEnd) {
    startWithNode();
    std::array<RecorderNode*, 3> nodes{RecorderNode::create(&journal, "a"),
                                       RecorderNode::create(&journal, "b"),
                                       RecorderNode::create(&journal, "c")};
    // Added in the reverse order: the update order is the registration order, not the tree's.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        scene->addChild(*it);
    }
    // Adding the nodes to a running scene has just written their enter entries.
    journal.clear();
    for (RecorderNode* n : nodes) {
        n->scheduleUpdate();
    }
    driver.step();
    EXPECT_EQ(journal, (Journal{"a:update", "b:update", "c:update"}));
    journal.clear();
    // Asking again for an update that is already registered does not double it; it gives up the
    // first place and goes behind c.
    nodes[0]->scheduleUpdate();
    driver.step();
    EXPECT_EQ(journal, (Journal{"b:update", "c:update", "a:update"}));
}

TEST_F(SchedulerTest, UpdatesComeAfterActionsAndBeforeTimers) {
    RecorderNode* node = startWithNode();
    node->scheduleUpdate();
    node->schedule(&RecorderNode::tick, 0.f);
    // Gets the update and the timer going first. The action is added last and still runs first, so
    // the order comes from the kind of work and not from when it was registered.
    driver.step();
    journal.clear();
    node->runAction(CallFunc::create([node] { node->note("action"); }));
    driver.step();
    EXPECT_EQ(journal, (Journal{"n:action", "n:update", "n:tick"}));
}

TEST_F(SchedulerTest, NonNodeTargetsWithSelectorsAndLambdasRunOnTheDirectorsScheduler) {
    Scheduler* scheduler = driver.director()->getScheduler();
    RefPtr<Plain> plain(createWithInit<Plain>([](Plain&) { return true; }));
    // Repeat 0 means a single firing, after 0.4 s, which is frame 24.
    scheduler->schedule(scheduleSelector(&Plain::fired), plain.get(), 0.f, 0, 0.4f, false);
    int lambdaRuns = 0;
    scheduler->schedule([&lambdaRuns](float) { ++lambdaRuns; }, plain.get(), 0.1f, false, "tick");
    driver.step(23);
    EXPECT_EQ(plain->count, 0);
    driver.step();
    EXPECT_EQ(plain->count, 1);
    // 0.1 s is 6 frames, so 24 frames hold 4 runs.
    EXPECT_EQ(lambdaRuns, 4);
    // Removes the timers by target, whatever selector or key they were given. A plain object has
    // no node cleanup that would do it.
    scheduler->unscheduleAllForTarget(plain.get());
    driver.step(30);
    EXPECT_EQ(lambdaRuns, 4);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
    RecorderNode* node = startWithNode();
    int first = 0;
    int second = 0;
    node->schedule(
        [&](float) {
            ++first;
            node->unschedule("first");
            // The callback has already unscheduled itself here and still reads its captures, so it
            // has to stay alive until it returns. The second timer is removed before its turn in
            // the same frame, which is why it never runs.
            node->unschedule("second");
        },
        0.f, "first");
    node->schedule([&](float) { ++second; }, 0.f, "second");
    driver.step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, FrameLoopQueueRunsWorkFromOtherThreadsOnTheLoopInOrder) {
    startWithNode();
    Scheduler* scheduler = driver.director()->getScheduler();
    std::vector<int> order; // touched only on the frame loop
    std::atomic<int> queued{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // i is captured by value because the work runs after the loop has ended; order can be
            // a reference since it outlives the step.
            scheduler->runOnFrameLoop([&order, i] { order.push_back(i); });
            ++queued;
        }
    });
    // All 100 entries are queued once the thread has been joined, so the single step below has to
    // run them all.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the frame";
    driver.step();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(SchedulerTest, WorkQueuedByQueuedWorkWaitsForTheNextFrame) {
    startWithNode();
    Scheduler* scheduler = driver.director()->getScheduler();
    int runs = 0;
    scheduler->runOnFrameLoop([&] {
        ++runs;
        // Queued while the queue is being worked off, so it goes to the next frame. Work that
        // keeps queueing itself therefore cannot hold up a frame for good.
        scheduler->runOnFrameLoop([&] { ++runs; });
    });
    driver.step();
    EXPECT_EQ(runs, 1);
    driver.step();
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace engine
