#include "KVClock.h"
#include "RuntimeFixture.h"

#include <ctime>

using kavuna::Clock;
using kavuna::WallTime;

namespace {

using ClockTest = RuntimeTest;

TEST_F(ClockTest, ManualClockReplacesTheSystemClockUntilItIsGone) {
    {
        kavuna::testing::ManualClock clock(400.75);
        EXPECT_EQ(Clock::unixSeconds(), 400);
        EXPECT_DOUBLE_EQ(Clock::unixTime(), 400.75);
        WallTime reading;
        ASSERT_TRUE(Clock::readWallTime(reading));
        EXPECT_EQ(reading.seconds, 400);
        EXPECT_EQ(reading.microseconds, 750000);
    }
    const std::time_t system = std::time(nullptr);
    EXPECT_LE(std::abs(Clock::unixSeconds() - system), 1);
}

TEST_F(ClockTest, FailingReadLeavesTheReadingUnchanged) {
    kavuna::testing::ManualClock clock(10.0);
    clock.setFailing(true);
    WallTime reading{7, 8};
    EXPECT_FALSE(Clock::readWallTime(reading));
    EXPECT_EQ(reading.seconds, 7);
    EXPECT_EQ(reading.microseconds, 8);
    EXPECT_EQ(Clock::unixSeconds(), -1);
}

} // namespace
