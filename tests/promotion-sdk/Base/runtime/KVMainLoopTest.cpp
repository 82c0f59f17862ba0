/*
 * Checks how MainLoop turns wall clock readings into the delta of each tick and passes it to the
 * timers of Schedule. The delta is zero when there is no usable earlier reading: on the first
 * tick, after a resume, after a failed read or when the clock went back.
 */
#include "KVMainLoop.h"
#include "KVSchedule.h"
#include "RuntimeFixture.h"

#include <string>
#include <vector>

using kavuna::MainLoop;
using kavuna::testing::ManualClock;

namespace {

class MainLoopTest : public RuntimeTest {
protected:
    ManualClock clock{1000.0};
};

TEST_F(MainLoopTest, FirstTickHasZeroDeltaAndLaterTicksMeasureTheWallClock) {
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 0.0f);
    clock.advanceBy(0.25);
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 0.25f);
    clock.advanceBy(1.5);
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 1.5f);
}

TEST_F(MainLoopTest, TickAfterAResumeHasZeroDeltaHoweverLongThePause) {
    (void)MainLoop::nextDelta();
    MainLoop::pause();
    clock.advanceBy(3600.0);
    MainLoop::resume();
    // The 3600 s of the pause must not reach the timers, or they would fire for all the missed
    // intervals.
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 0.0f);
    clock.advanceBy(0.5);
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 0.5f);
}

TEST_F(MainLoopTest, ClockGoingBackwardsGivesZeroNotANegativeDelta) {
    (void)MainLoop::nextDelta();
    clock.advanceBy(-10.0);
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 0.0f);
    // The earlier reading has become the new base: from 990 to 992 is 2 s. Measured from 1000 the
    // delta would still be negative.
    clock.advanceBy(2.0);
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 2.0f);
}

TEST_F(MainLoopTest, FailedClockReadGivesZeroAndTheNextReadMeasuresFromTheLastGoodOne) {
    (void)MainLoop::nextDelta();
    clock.advanceBy(1.0);
    clock.setFailing(true);
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 0.0f);
    clock.setFailing(false);
    clock.advanceBy(1.0);
    // The failed read at 1001 did not move the base, so 1002 is measured from 1000 and no time is
    // lost.
    EXPECT_FLOAT_EQ(MainLoop::nextDelta(), 2.0f);
}

TEST_F(MainLoopTest, TickAdvancesTimersByTheMeasuredDelta) {
    std::vector<std::string> fired;
    kavuna::Schedule::getInstance()->schedule([&fired] { fired.push_back("t"); }, 2.0f, "t");
    MainLoop::tick(); // arms
    // 4 s hold two intervals of 2 s, so one tick fires the timer twice.
    clock.advanceBy(4.0);
    MainLoop::tick();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(MainLoopTest, PauseAndResumeRunTheirHooksWhenSet) {
    std::vector<std::string> calls;
    // Run without hooks first: both calls must work when none is set.
    MainLoop::pause();
    MainLoop::resume();
    MainLoop::setSleepHook([&calls] { calls.push_back("sleep"); });
    MainLoop::setWakeUpHook([&calls] { calls.push_back("wake"); });
    MainLoop::pause();
    MainLoop::resume();
    EXPECT_EQ(calls, (std::vector<std::string>{"sleep", "wake"}));
}

} // namespace
