/*
 * Checks that a ManualClock supplies the readings of Clock while it exists, that the system clock
 * is back once it is destroyed, and how a failed reading reaches the caller.
 */
#include "KVClock.h"
#include "RuntimeFixture.h"

#include <ctime>

#include <sys/time.h>

using kavuna::Clock;
using kavuna::WallTime;

namespace {

using ClockTest = RuntimeTest;

TEST_F(ClockTest, ManualClockReplacesTheSystemClockUntilItIsGone) {
    {
        kavuna::testing::ManualClock clock(400.75);
        // Whole seconds are cut, not rounded: 400.75 gives 400, and the remaining 0.75 s becomes
        // 750000 microseconds in the WallTime.
        EXPECT_EQ(Clock::unixSeconds(), 400);
        EXPECT_DOUBLE_EQ(Clock::unixTime(), 400.75);
        WallTime reading;
        ASSERT_TRUE(Clock::readWallTime(reading));
        EXPECT_EQ(reading.seconds, 400);
        EXPECT_EQ(reading.microseconds, 750000);
    }
    // Between two readings of the system clock, however long a loaded machine pauses the test.
    const auto systemSeconds = [] {
        timeval now{};
        ::gettimeofday(&now, nullptr);
        return now.tv_sec;
    };
    const std::time_t before = systemSeconds();
    const std::time_t now = Clock::unixSeconds();
    const std::time_t after = systemSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST_F(ClockTest, FailingReadLeavesTheReadingUnchanged) {
    kavuna::testing::ManualClock clock(10.0);
    clock.setFailing(true);
    // Starts with values the clock would not give, so any write by the failed read would show.
    // unixSeconds has no separate result for failure and returns -1.
    WallTime reading{7, 8};
    EXPECT_FALSE(Clock::readWallTime(reading));
    EXPECT_EQ(reading.seconds, 7);
    EXPECT_EQ(reading.microseconds, 8);
    EXPECT_EQ(Clock::unixSeconds(), -1);
}

} // namespace
