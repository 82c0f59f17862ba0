// The utilities' daily-bonus reminder against the ZBJni stand-in: scheduled while the stored
// bonus count is at most 9, cancelled from 10 on.
#include "template/KXUtilities.h"

#include "FacadeFixture.h"
#include "engine/services/UserDefault.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

using KXUtilitiesBonusTest = FacadeTest;

// The cases sit on both sides of the limit, 9 and 10, and add a count that was never stored, which
// must behave like 0.
TEST_F(KXUtilitiesBonusTest, RemindersAreScheduledUpToNineBonusesAndCancelledFromTen) {
    struct Case {
        std::optional<int> storedTimes; // none: the key is not stored
        bool schedules;
    };
    const std::vector<Case> cases = {{std::nullopt, true}, {0, true}, {9, true}, {10, false}, {25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedTimes.value_or(-1));
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // Clears what an earlier case stored, so the case without a value really runs with the key
        // absent wherever it stands in the table.
        store->deleteValueForKey("SANDBOX_CURRENT_BONUS_TIMES");
        if (c.storedTimes) {
            store->setIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", *c.storedTimes);
        }
        const std::vector<std::string> calls =
            javaCallsOf([] { KXUtilities::sendLifeFullNotification(120); });
        if (c.schedules) {
            // An assertion, not an expectation, because the next check reads index 3 and must not
            // run on a shorter list.
            ASSERT_THAT(calls, SizeIs(6));
            EXPECT_EQ(calls[3],
                      "ZBJni.setLocalNotification(1, \"\", \"Your Daily Bonus is ready! Get it Now!\", 120)");
        } else {
            // The match is exact, so a reminder scheduled in addition to the three cancellations
            // fails as well.
            EXPECT_THAT(calls,
                        ElementsAre("ZBJni.cancelLocalNotification(1)", "ZBJni.cancelLocalNotification(2)",
                                    "ZBJni.cancelLocalNotification(3)"));
        }
    }
}

} // namespace
