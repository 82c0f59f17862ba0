/*
 * Checks the wall clock in its two modes: fixed, where time moves only by explicit steps, and
 * following the system, where steps are ignored. The mode and time are static and shared by the
 * whole process, so the fixture restores the system mode after each test.
 */
#include "engine/services/Clock.h"

#include "ServicesFixture.h"

#include <chrono>
#include <cmath>
#include <limits>

using engine::Clock;

class WallClockTest : public ServicesTest {
protected:
    void TearDown() override {
        // Undoes a fixed time set by the test before the base class cleans up, so it does not
        // carry over.
        Clock::followSystemTime();
        ServicesTest::TearDown();
    }

    static double systemSeconds() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

TEST_F(WallClockTest, TestsStartOnAFixedClockThatMovesOnlyWhenAdvanced) {
    ASSERT_TRUE(Clock::isFixed());
    EXPECT_EQ(Clock::nowSeconds(), engine::testhooks::ServicesSetup{}.wallClockSeconds);
    Clock::fixTime(1000.0);
    Clock::advanceBy(45.5);
    EXPECT_EQ(Clock::nowSeconds(), 1045.5);
    Clock::advanceBy(-0.5);
    EXPECT_EQ(Clock::nowSeconds(), 1045.0);
}

TEST_F(WallClockTest, NonFiniteReadingsAndStepsAreRefusedAndTheClockKeepsItsTime) {
    Clock::fixTime(500.0);
    // One accepted NaN would turn every later sum into NaN, so setting and stepping are both tried
    // with each bad value.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        Clock::fixTime(bad);
        Clock::advanceBy(bad);
    }
    EXPECT_EQ(Clock::nowSeconds(), 500.0);
    EXPECT_TRUE(logged("Clock: refused"));
}

TEST_F(WallClockTest, TheSystemClockIsFollowedAgainAndCannotBeAdvanced) {
    Clock::followSystemTime();
    // Taking a system reading before and after brackets the clock's own reading without needing an
    // exact match.
    const double before = systemSeconds();
    const double now = Clock::nowSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, systemSeconds());
    Clock::advanceBy(3600.0);
    // An accepted step would put the clock 3600 seconds ahead; the 60 seconds of slack are far
    // below that.
    EXPECT_LT(Clock::nowSeconds(), systemSeconds() + 60.0) << "advancing the system clock did something";
    EXPECT_TRUE(logged("advanceBy on the system clock ignored"));
}
