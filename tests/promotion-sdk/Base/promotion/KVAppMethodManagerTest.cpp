// The wait after a click, against the SDK key-value store in a real JVM and the hand-stepped
// clock.

#include "KVAppMethodManager.h"
#include "KVAppItem.h"
#include "KVConsole.h"
#include "KVTimeManager.h"
#include "KVUserDefaultManager.h"
#include "PromotionJvmFixture.h"

#include <string>
#include <vector>

namespace kavuna {
namespace {

// Drives the wait after a click through the real managers: the fixture resets shared instances, a
// test taps packages, moves the clock by hand and asks again whether an app is available. Tap time
// and click count are stored per package, so a tap made through one item type is seen by the
// managers of the others, while each manager compares the age of that tap with its own minutes.
template <typename Item> Item itemOf(const std::string& package) {
    Item item;
    item.setPackage(package);
    return item;
}

class AppMethodManagerTest : public testing::PromotionJvmTest {
protected:
    void SetUp() override {
        PromotionJvmTest::SetUp();
        Console::setSink([this](const std::string& line) { logLines.push_back(line); });
        // The instances outlive a test, so minutes set earlier would still apply here; a test that
        // needs a wait sets its own.
        screen()->setMethod(0.0f);
        stickee()->setMethod(0.0f);
    }

    static AppMethodManager<AppScreenItem>* screen() {
        return AppMethodManager<AppScreenItem>::getInstance();
    }
    static AppMethodManager<AppStickeeItem>* stickee() {
        return AppMethodManager<AppStickeeItem>::getInstance();
    }
    static AppMethodManager<AppMoreItem>* more() { return AppMethodManager<AppMoreItem>::getInstance(); }

    std::vector<std::string> logLines;
};

TEST_F(AppMethodManagerTest, TappedAppWaitsStrictlyLongerThanItsMinutesOnTheCorrectedClock) {
    struct Case {
        const char* name;
        float minutes;
        // Server time minus device time.
        double offset;
        // Device seconds after the tap at which availability is asked.
        double later;
        bool available;
    };
    const Case cases[] = {
        {"30 minutes, exactly 1800 s later", 30.0f, 0.0, 1800.0, false},
        {"30 minutes, 1801 s later", 30.0f, 0.0, 1801.0, true},
        {"0 minutes, same second", 0.0f, 0.0, 0.0, false},
        {"0 minutes, next second", 0.0f, 0.0, 1.0, true},
        {"server ahead, exactly 1800 s later", 30.0f, 500.0, 1800.0, false},
        {"server ahead, 1801 s later", 30.0f, 500.0, 1801.0, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Waits are stored by package, so every case taps a name of its own; with a shared name,
        // the tap of the case before could spoil the check that a never tapped app is available.
        const auto item = itemOf<AppScreenItem>("com.tap" + std::to_string(index++));
        clock.setTime(10000.0);
        // The device clock has to be set first, because the server time counts as an offset from
        // it: 10500 against 10000 puts the corrected clock 500 s ahead.
        TimeManager::getInstance()->setServerTime(10000.0 + c.offset);
        screen()->setMethod(c.minutes);
        EXPECT_TRUE(screen()->appIsAvailable(item)) << "never tapped";
        screen()->appOnClick(item);
        EXPECT_DOUBLE_EQ(UserDefaultManager::getInstance()->getDoubleForKey(
                             appMethodWaitKey(item.getPackage()).c_str(), 0.0),
                         10000.0 + c.offset);
        // Only the device clock moves; the offset stays. With the server 500 s ahead the tap is
        // stored as 10500 and the question comes at 12300: exactly 1800 s, not more than 30 * 60,
        // so the app still waits. One second more frees it.
        clock.setTime(10000.0 + c.later);
        EXPECT_EQ(screen()->appIsAvailable(item), c.available);
    }
}

TEST_F(AppMethodManagerTest, TapHoldsThePackageBackInEverySlotAndCountsInAllOfThem) {
    screen()->setMethod(1.0f);
    stickee()->setMethod(30.0f);
    screen()->appOnClick(itemOf<AppScreenItem>("com.p"));
    more()->appOnClick(itemOf<AppMoreItem>("com.p"));
    more()->appOnClick(itemOf<AppMoreItem>("com.q"));

    // 120 s is past the one minute of the screen slot but short of the 30 minutes (1800 s) of the
    // stickee slot, so the same stored tap gives two different answers.
    clock.advanceBy(120.0);
    EXPECT_TRUE(screen()->appIsAvailable(itemOf<AppScreenItem>("com.p")));
    EXPECT_FALSE(stickee()->appIsAvailable(itemOf<AppStickeeItem>("com.p")));
    // One tap came through the screen slot and one through this slot; the count belongs to the
    // package.
    EXPECT_EQ(more()->appClickTimes(itemOf<AppMoreItem>("com.p")), 2);
    EXPECT_EQ(screen()->appClickTimes(itemOf<AppScreenItem>("com.q")), 1);

    // The entries survive a restart of the app.
    ASSERT_TRUE(androidhost::restartUserDefault());
    EXPECT_FALSE(stickee()->appIsAvailable(itemOf<AppStickeeItem>("com.p")));
    EXPECT_EQ(more()->appClickTimes(itemOf<AppMoreItem>("com.p")), 2);

    // An item without a package is no item: nothing is stored.
    screen()->appOnClick(itemOf<AppScreenItem>(""));
    EXPECT_EQ(screen()->appClickTimes(itemOf<AppScreenItem>("")), 0);
    EXPECT_TRUE(stickee()->appIsAvailable(itemOf<AppStickeeItem>("")));
}

TEST_F(AppMethodManagerTest, NewListWhoseEveryAppWaitsBecomesAvailableAtOnce) {
    screen()->setMethod(30.0f);
    // com.outside is tapped like the others but is in none of the lists below, which shows that a
    // clear reaches only the packages of the list it was given.
    for (const char* package : {"com.a", "com.b", "com.outside"})
        screen()->appOnClick(itemOf<AppScreenItem>(package));
    clock.advanceBy(60.0);
    const std::vector<AppScreenItem> waiting = {itemOf<AppScreenItem>("com.a"),
                                                itemOf<AppScreenItem>("com.b")};

    // One available item keeps every wait.
    std::vector<AppScreenItem> mixed = waiting;
    mixed.push_back(itemOf<AppScreenItem>("com.fresh"));
    screen()->appOnSetNewGroup(mixed);
    EXPECT_FALSE(screen()->appIsAvailable(waiting[0]));
    EXPECT_TRUE(logLines.empty());

    screen()->appOnSetNewGroup(waiting);
    EXPECT_EQ(logLines, std::vector<std::string>{"App method trigger clear! No apps can display"});
    EXPECT_TRUE(screen()->appIsAvailable(waiting[0]));
    EXPECT_TRUE(screen()->appIsAvailable(waiting[1]));
    EXPECT_FALSE(screen()->appIsAvailable(itemOf<AppScreenItem>("com.outside")));
    // Clearing ends the wait but keeps the click count.
    EXPECT_EQ(screen()->appClickTimes(waiting[0]), 1);

    // An empty list only writes the line.
    screen()->appOnSetNewGroup({});
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_FALSE(screen()->appIsAvailable(itemOf<AppScreenItem>("com.outside")));
}

} // namespace
} // namespace kavuna
