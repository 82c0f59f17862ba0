/*
 * Pins down the timing and ordering rules of Schedule. A timer is known by its key; its first tick
 * only arms it, and later ticks add their delta and fire it for the whole intervals reached.
 * Callbacks may remove, replace or add timers while a pass runs. Posted functions run after the
 * timers of a tick, and those posted during the queue pass wait for the next tick. The tests log
 * firings in `fired` and compare names, counts or tick numbers.
 */
#include "KVSchedule.h"
#include "RuntimeFixture.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using kavuna::Schedule;

namespace {

class ScheduleTest : public RuntimeTest {
protected:
    Schedule& schedule = *Schedule::getInstance();
    std::vector<std::string> fired;

    std::function<void()> record(const std::string& name) {
        // The name is copied into the callback, because the callback is stored and runs after the
        // argument is gone.
        return [this, name] { fired.push_back(name); };
    }

    // Ticks `count` times with `dt` and returns the 1-based ticks on which `name` fired.
    std::vector<int> ticksFiring(const std::string& name, int count, float dt) {
        std::vector<int> ticks;
        for (int i = 1; i <= count; ++i) {
            // Compares counts before and after the tick, so a tick on which the timer fires twice
            // is still listed once.
            const auto before = std::count(fired.begin(), fired.end(), name);
            kavuna::testing::tick(dt);
            if (std::count(fired.begin(), fired.end(), name) > before) {
                ticks.push_back(i);
            }
        }
        return ticks;
    }

    [[nodiscard]] long timesFired(const std::string& name) const {
        return std::count(fired.begin(), fired.end(), name);
    }
};

TEST_F(ScheduleTest, NewTimerIsArmedByItsFirstTickAndThenFiresEveryInterval) {
    schedule.schedule(record("t"), 30.0f, "t");
    // Tick 1 arms the timer without counting its second; 30 more ticks lead to 31, and another 30
    // to 61.
    EXPECT_EQ(ticksFiring("t", 61, 1.0f), (std::vector<int>{31, 61}));
}

TEST_F(ScheduleTest, ReschedulingAKeyKeepsOneTimerAndItsElapsedTime) {
    schedule.schedule(record("old"), 30.0f, "t");
    ticksFiring("old", 26, 1.0f); // arms, then 25 s elapsed
    schedule.schedule(record("new"), 10.0f, "t");

    kavuna::testing::tick(1.0f); // 26 s: fires twice, keeps 6
    EXPECT_EQ(timesFired("new"), 2);
    EXPECT_EQ(timesFired("old"), 0);
    // 26 s less two intervals of 10 s leave 6 s, so the fourth further second completes the next
    // interval.
    EXPECT_EQ(ticksFiring("new", 4, 1.0f), (std::vector<int>{4}));
}

TEST_F(ScheduleTest, ReschedulingATimerNotYetTickedLeavesItUnarmed) {
    schedule.schedule(record("t"), 5.0f, "t");
    schedule.schedule(record("t"), 1.0f, "t");
    // Tick 1 still only arms. Had the second call armed the timer, it would fire on tick 1
    // already.
    EXPECT_EQ(ticksFiring("t", 3, 1.0f), (std::vector<int>{2, 3}));
}

TEST_F(ScheduleTest, LongTickFiresARepeatingTimerOncePerWholeIntervalAndKeepsTheRest) {
    schedule.schedule(record("t"), 30.0f, "t");
    kavuna::testing::tick(1.0f);
    kavuna::testing::tick(65.0f);
    // 65 s hold two intervals of 30 s and leave 5 s. 24 s more make 29, and the last second makes
    // 30.
    EXPECT_EQ(timesFired("t"), 2);
    kavuna::testing::tick(24.0f);
    EXPECT_EQ(timesFired("t"), 2);
    kavuna::testing::tick(1.0f);
    EXPECT_EQ(timesFired("t"), 3);
}

TEST_F(ScheduleTest, TickTooLongToCountDownInIntervalsFiresOnceAndKeepsTheTimerOnTime) {
    // A clock that jumps decades ahead: 1e9 s minus one 1 s interval is 1e9 s again in float.
    // The callback stops the timer after 1000 firings so that a timer that would fire forever
    // ends the test with a failure instead of a hang.
    schedule.schedule(
        [this] {
            fired.push_back("t");
            if (timesFired("t") >= 1000) {
                schedule.unschedule("t");
            }
        },
        1.0f, "t");
    kavuna::testing::tick(0.0f);
    // Near 1e9 neighbouring floats are 64 apart, so taking off 1 s at a time would never bring the
    // elapsed time down.
    kavuna::testing::tick(1.0e9f);
    EXPECT_EQ(timesFired("t"), 1);
    EXPECT_EQ(ticksFiring("t", 3, 1.0f), (std::vector<int>{1, 2, 3})) << "then once a second again";
}

TEST_F(ScheduleTest, OneShotThatUnschedulesItselfFiresOnceEvenInALongTick) {
    schedule.schedule(
        [this] {
            // Removes the timer before using the captured `this`, so the running callback must
            // outlive its own entry. The 100 s tick holds three intervals, and the removal has to
            // stop the other two firings.
            schedule.unschedule("once");
            fired.push_back("once");
        },
        30.0f, "once");
    kavuna::testing::tick(0.0f);
    kavuna::testing::tick(100.0f);
    kavuna::testing::tick(100.0f);
    EXPECT_EQ(timesFired("once"), 1);
}

TEST_F(ScheduleTest, TimerThatReschedulesItsOwnKeyStartsAFreshTimerArmedInTheSamePass) {
    schedule.schedule(
        [this] {
            fired.push_back("first");
            // Removing the key first is what makes the timer a fresh one. Scheduling over an
            // existing key would keep its elapsed time, as an earlier test shows.
            schedule.unschedule("t");
            schedule.schedule(record("second"), 10.0f, "t");
        },
        10.0f, "t");
    kavuna::testing::tick(0.0f);
    kavuna::testing::tick(35.0f); // first fires once; the fresh timer is armed in this pass
    EXPECT_EQ(timesFired("first"), 1);
    EXPECT_EQ(timesFired("second"), 0);
    // Already armed in the pass before, the new timer counts at once: 5 s and 5 s make its 10 s on
    // the second tick. The rest of the 35 s is not handed on to it.
    EXPECT_EQ(ticksFiring("second", 2, 5.0f), (std::vector<int>{2}));
}

TEST_F(ScheduleTest, TimerRemovedByAnEarlierTimerIsNotAdvancedInThatPass) {
    schedule.schedule(
        [this] {
            fired.push_back("a");
            // Both timers are due on the same tick and "a" runs first, so "b" must be looked up
            // again before it is advanced.
            schedule.unschedule("b");
        },
        1.0f, "a");
    schedule.schedule(record("b"), 1.0f, "b");
    kavuna::testing::tick(0.0f);
    kavuna::testing::tick(1.0f);
    kavuna::testing::tick(1.0f);
    EXPECT_EQ(timesFired("a"), 2);
    EXPECT_EQ(timesFired("b"), 0);
}

TEST_F(ScheduleTest, TimerAddedDuringAPassIsArmedInThatPass) {
    schedule.schedule(
        [this] {
            schedule.unschedule("adder");
            schedule.schedule(record("added"), 2.0f, "added");
        },
        0.0f, "adder");
    kavuna::testing::tick(0.0f);
    kavuna::testing::tick(0.0f); // adder fires; added is armed
    // Armed in the pass that added it, the timer reaches 2 s on the second tick; armed one tick
    // later it would need a third.
    EXPECT_EQ(ticksFiring("added", 2, 1.0f), (std::vector<int>{2}));
}

TEST_F(ScheduleTest, ZeroIntervalTimerFiresOnEveryTickFromItsSecondEvenWithZeroDelta) {
    schedule.schedule(record("t"), 0.0f, "t");
    EXPECT_EQ(ticksFiring("t", 4, 0.0f), (std::vector<int>{2, 3, 4}));
    // An interval of zero fits into any delta without end, so such a timer fires once per tick
    // however long the tick is: three firings before and one here.
    kavuna::testing::tick(100.0f);
    EXPECT_EQ(timesFired("t"), 4);
}

TEST_F(ScheduleTest, ReplacingTheRunningCallbackTakesEffectOnTheNextFiring) {
    schedule.schedule(
        [this] {
            // Replaces the callback that is running. It still has to finish, as its push after
            // this line shows, and the new one is first used on the next firing.
            schedule.schedule(record("replacement"), 1.0f, "t");
            fired.push_back("original");
        },
        1.0f, "t");
    kavuna::testing::tick(0.0f);
    kavuna::testing::tick(1.0f);
    kavuna::testing::tick(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"original", "replacement"}));
}

TEST_F(ScheduleTest, UnschedulingAnUnknownKeyOrTwiceIsHarmless) {
    schedule.unschedule("never");
    schedule.schedule(record("t"), 1.0f, "t");
    schedule.unschedule("t");
    schedule.unschedule("t");
    kavuna::testing::tick(0.0f);
    kavuna::testing::tick(5.0f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ScheduleTest, QueuedFunctionsRunAfterTheTimersInPostingOrder) {
    schedule.schedule(record("timer"), 0.0f, "timer");
    kavuna::testing::tick(0.0f);
    // Posted when the timer is already armed, so both kinds of work fall into the same tick and
    // their order can be seen.
    schedule.performFunctionInMainThread(record("first"));
    schedule.performFunctionInMainThread(record("second"));
    kavuna::testing::tick(0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"timer", "first", "second"}));
}

TEST_F(ScheduleTest, FunctionsPostedDuringTheQueuePassRunOnTheNextTickAfterItsTimers) {
    schedule.schedule(record("timer"), 0.0f, "timer");
    // The inner thread is joined inside the callback, so the queue must not hold a lock while it
    // runs a function, or the post would wait forever. "posted here" comes first because it is
    // posted before the thread starts.
    schedule.performFunctionInMainThread([this] {
        fired.push_back("outer");
        schedule.performFunctionInMainThread(record("posted here"));
        // Posted from another thread while the queue pass runs.
        std::thread([this] { schedule.performFunctionInMainThread(record("posted there")); }).join();
    });
    kavuna::testing::tick(0.0f); // arms the timer, runs outer
    EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
    kavuna::testing::tick(0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "timer", "posted here", "posted there"}));
}

} // namespace
