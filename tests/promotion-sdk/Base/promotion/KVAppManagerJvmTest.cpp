// The promotion manager: the restart callbacks it registers for the screen, stickee and alert
// slots, and the start-full show mode that screen replies set.

#include "SlotCycleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::SlotReply;

class AppManagerTest : public testing::SlotCycleTest {};

TEST_F(AppManagerTest, AStartedSlotStartsAgainAfterABackgroundStayLongerThanTheServersInterval) {
    struct Case {
        const char* name;
        std::function<void()> start;
        Route route;
    };
    const std::vector<Case> cases = {
        {"screen", [] { manager()->startScreen(); }, Route::ScreenStart},
        {"stickee", [] { manager()->startStickee(); }, Route::StickeeStart},
        {"alert", [] { manager()->startAlert(); }, Route::AlertStart},
    };
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotReply reply{{"com.a"}};
        reply.restartMinutes = 2;
        script(c.route, reply);
        c.start();
        settle();
        ASSERT_EQ(count(c.route), 1u);
    }
    stayInBackground(120.0);
    for (const Case& c : cases)
        EXPECT_EQ(count(c.route), 1u) << c.name << ": not longer than the interval";
    stayInBackground(121.0);
    for (const Case& c : cases)
        EXPECT_EQ(count(c.route), 2u) << c.name;
    EXPECT_EQ(count(Route::More), 0u) << "the more slot has no restart";
}

TEST_F(AppManagerTest, StartingASlotAgainResetsItsRestartIntervalUntilTheNextSuccessfulReply) {
    launch();
    SlotReply reply{{"com.a"}};
    reply.restartMinutes = 2;
    script(Route::ScreenStart, reply);
    manager()->startScreen();
    settle();
    fail(Route::ScreenStart);
    manager()->startScreen();
    settle();
    ASSERT_EQ(count(Route::ScreenStart), 2u);

    stayInBackground(7200.0);
    EXPECT_EQ(count(Route::ScreenStart), 2u);
    stayInBackground(7201.0);
    EXPECT_EQ(count(Route::ScreenStart), 3u);
}

TEST_F(AppManagerTest, AMoreReplySetsTheAlertSlotsRestartInterval) {
    launch();
    SlotReply alert{{"com.a"}};
    alert.restartMinutes = 2;
    script(Route::AlertStart, alert);
    manager()->startAlert();
    settle();
    SlotReply more{{"com.m"}};
    more.restartMinutes = 10;
    script(Route::More, more);
    manager()->startMore();
    settle();

    stayInBackground(121.0);
    EXPECT_EQ(count(Route::AlertStart), 1u);
    stayInBackground(601.0);
    EXPECT_EQ(count(Route::AlertStart), 2u);
}

TEST_F(AppManagerTest, TheStartFullShowModeIsOnceUntilAScreenReplyWithAListSetsIt) {
    launch();
    EXPECT_EQ(manager()->getStartFullShowMode(), StartFullShowModeOnce);
    SlotReply empty{{}};
    empty.showMode = "always";
    script(Route::ScreenStart, empty);
    manager()->startScreen();
    settle();
    EXPECT_EQ(manager()->getStartFullShowMode(), StartFullShowModeOnce) << "an empty list sets nothing";

    script(Route::ScreenStart, {{"com.a"}});
    manager()->startScreen();
    settle();
    EXPECT_EQ(manager()->getStartFullShowMode(), StartFullShowModeAlways);
}

} // namespace
} // namespace kavuna
