/*
 * Checks which restart callbacks TimeManager runs after a stay in the background, and how it
 * corrects the client time. The stay is measured between MainLoop::pause and resume, so the tests
 * move the manual clock between these two. Each name has an interval and may have a callback.
 */
#include "KVTimeManager.h"
#include "KVMainLoop.h"
#include "RuntimeFixture.h"

#include <string>
#include <vector>

using kavuna::MainLoop;
using kavuna::TimeManager;
using kavuna::testing::ManualClock;

namespace {

class TimeManagerTest : public RuntimeTest {
protected:
    ManualClock clock{10000.0};
    TimeManager& time = *TimeManager::getInstance();
    std::vector<std::string> restarted;

    void SetUp() override {
        RuntimeTest::SetUp();
        // Comes after the base SetUp and before any pause, so that the manager is running when the
        // first stay begins.
        time.start();
    }

    void addRestart(const std::string& name, float interval) {
        time.setRestartCallback(name, interval, [this, name] { restarted.push_back(name); });
    }

    void stayInTheBackground(double seconds) {
        MainLoop::pause();
        clock.advanceBy(seconds);
        MainLoop::resume();
    }
};

TEST_F(TimeManagerTest, RestartCallbackRunsOnlyAfterAStayLongerThanItsInterval) {
    addRestart("TrackingService", 90.0f);
    // Exactly 90 s is not longer than the interval, so nothing runs. The next stay is measured on
    // its own.
    stayInTheBackground(90.0);
    EXPECT_TRUE(restarted.empty());
    stayInTheBackground(91.0);
    EXPECT_EQ(restarted, (std::vector<std::string>{"TrackingService"}));
}

TEST_F(TimeManagerTest, DueCallbacksRunInNameOrder) {
    addRestart("TrackingService", 90.0f);
    addRestart("Screen", 7200.0f);
    addRestart("Alert", 7200.0f);
    addRestart("AppConfig", 90.0f);
    stayInTheBackground(7201.0);
    // 7201 s exceed all four intervals. The callbacks run sorted by name, neither in the order
    // they were added nor by interval.
    EXPECT_EQ(restarted, (std::vector<std::string>{"Alert", "AppConfig", "Screen", "TrackingService"}));
}

TEST_F(TimeManagerTest, IntervalWithoutCallbackRunsNothingAndLaterIntervalReplacesTheOld) {
    time.setRestartTimeInterval("Stickee", 1.0f);
    addRestart("Screen", 7200.0f);
    time.setRestartTimeInterval("Screen", 60.0f);
    // 61 s exceed the new 60 s but not the old 7200 s, so "Screen" runs only if its interval was
    // replaced. "Stickee" is due as well but has nothing to run.
    stayInTheBackground(61.0);
    EXPECT_EQ(restarted, (std::vector<std::string>{"Screen"}));
}

TEST_F(TimeManagerTest, ResumeWithoutAnEarlierPauseRunsNothing) {
    // With an interval of zero almost any measured stay would be long enough, so an empty list
    // shows that none was measured.
    addRestart("Screen", 0.0f);
    clock.advanceBy(5000.0);
    MainLoop::resume();
    EXPECT_TRUE(restarted.empty());
}

TEST_F(TimeManagerTest, ClientTimeIsCorrectedByTheLastServerTime) {
    clock.setTime(400.0);
    time.setServerTime(1000.0);
    clock.setTime(410.0);
    // The server was 600 s ahead when its time was set (1000 - 400), and 410 + 600 gives 1010. The
    // uncorrected time stays at the clock's own value.
    EXPECT_DOUBLE_EQ(time.getClientTime(), 1010.0);
    EXPECT_DOUBLE_EQ(time.getClientUncorrectedTime(), 410.0);
}

} // namespace
