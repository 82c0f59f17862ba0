/*
 * Drives the bonus item through its waiting and due states by moving a fixed clock and stepping
 * frames. The item works from two stored values, the start time of the wait and the number of
 * openings, and the tests either let it write them or set them beforehand. The wait is an hour
 * before the first opening and a day after one, and at ten openings the item goes away. Stored
 * values have to be written before the refresh notification is posted, because the item acts on
 * them during the post.
 */
#include "template/LMBonusMenuItem.h"
#include "WidgetTestSupport.h"

#include "engine/render/Menu.h"
#include "engine/services/Clock.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"

#include <array>

namespace {

using templatetest::WidgetTest;

// 2026-12-29 23:30:00 UTC.
constexpr double kLateEvening = 1798587000.0;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

class BonusMenuItemTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The time must be fixed before an item is added, since the first showing stamps it into
        // the store. Half an hour before midnight makes even the one-hour wait run into the next
        // day.
        engine::Clock::fixTime(kLateEvening);
    }

    // The item in a menu at the window's centre (the menu's origin).
    LMBonusMenuItem* addItem() {
        LMBonusMenuItem* item = LMBonusMenuItem::create("common/ui_gift.png", "common/ui_gift.png",
                                                        "common/ui_gift.png", nullptr, nullptr);
        EXPECT_NE(item, nullptr);
        scene->addChild(engine::Menu::create(item));
        driver->step();
        return item;
    }

    // Due: enabled, glowing, count-down hidden.
    static void expectDue(LMBonusMenuItem* item) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_NE(item->getChildByTag(LMBonusMenuItem::kGlowTag), nullptr);
        EXPECT_FALSE(item->getCountdownLabel()->isVisible());
        EXPECT_EQ(item->getBonusPicture()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
    // The counterpart of the due check. The picture's anchor moves to its bottom edge while the
    // count-down shows and back to the centre when the bonus is due.
    static void expectWaiting(LMBonusMenuItem* item, const std::string& text) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->getChildByTag(LMBonusMenuItem::kGlowTag), nullptr);
        EXPECT_TRUE(item->getCountdownLabel()->isVisible());
        EXPECT_EQ(item->getCountdownLabel()->getString(), text);
        EXPECT_EQ(item->getBonusPicture()->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    }
};

// Hours are not wrapped into days: 86400 seconds stay "24:00:00", and 360000 need three digits.
// Two digits are a minimum, not a fixed width.
TEST(BonusCountdownTextTest, PartsHaveAtLeastTwoDigits) {
    const std::array<std::pair<unsigned, const char*>, 8> cases{{
        {0, "00:00:00"},
        {9, "00:00:09"},
        {600, "00:10:00"},
        {3599, "00:59:59"},
        {35999, "09:59:59"},
        {36000, "10:00:00"},
        {86400, "24:00:00"},
        {360000, "100:00:00"},
    }};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(LMBonusMenuItem::formatlastTime(seconds), text) << seconds;
    }
}

TEST_F(BonusMenuItemTest, FirstShowingStartsAnHourAndFallsDueAcrossMidnight) {
    LMBonusMenuItem* item = addItem();
    EXPECT_EQ(store()->getDoubleForKey(LMBonusMenuItem::kSaveTimeKey), kLateEvening) << "stamped and stored";
    expectWaiting(item, "01:00:00");

    // 1801 of the 3600 seconds have passed, which leaves 1799, or 29 minutes 59. A count-down
    // based on the time of day alone would go wrong here, as the hour has dropped from 23 to 0.
    engine::Clock::advanceBy(1800.0 + 1.0); // 00:00:01 the next day
    driver->stepSeconds(0.1f);
    expectWaiting(item, "00:29:59");

    // Brings the total to exactly 3600, so the bonus is due when nothing remains and not one
    // second later.
    engine::Clock::advanceBy(1799.0);
    driver->stepSeconds(0.1f);
    expectDue(item);
    saveScreenshot("bonus_item_due");
}

TEST_F(BonusMenuItemTest, DayLongCountdownAfterAnOpeningRunsOverMidnight) {
    store()->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 1);
    store()->setDoubleForKey(LMBonusMenuItem::kSaveTimeKey, kLateEvening - 600.0); // 23:20
    engine::Clock::advanceBy(1800.0);                                              // 00:00
    LMBonusMenuItem* item = addItem();
    // 2400 seconds have passed since 23:20, so 86400 - 2400 = 84000 remain, which is 23:20:00.
    // That it equals the start time is a coincidence of midnight.
    expectWaiting(item, "23:20:00");
    saveScreenshot("bonus_item_waiting");
}

TEST_F(BonusMenuItemTest, ClockSetBackBeforeTheStartMakesTheBonusDueAtOnce) {
    LMBonusMenuItem* item = addItem();
    expectWaiting(item, "01:00:00");
    engine::Clock::advanceBy(-10.0);
    driver->stepSeconds(0.1f);
    expectDue(item);
    unsigned remaining = 0;
    EXPECT_EQ(LMBonusMenuItem::getLastTimeCountdown(remaining), -1);
    // The clock stands 10 seconds before the start, so 3600 + 10 remain. The -1 is what marks the
    // bonus as due here, so the remaining time must not be read without the return value.
    EXPECT_EQ(remaining, 3610u) << "the period plus how far the clock stands back";
}

TEST_F(BonusMenuItemTest, OpeningNotificationRestartsTheWaitAndTheTenthRetiresTheItem) {
    // Stamps the item an hour earlier, so that moving the clock forward again makes it due at the
    // fixture's usual time.
    engine::Clock::advanceBy(-3600.0);
    LMBonusMenuItem* item = addItem();
    engine::Clock::advanceBy(3600.0);
    driver->stepSeconds(0.1f);
    expectDue(item);

    // What the bonus box does when a box is opened.
    store()->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 1);
    store()->setDoubleForKey(LMBonusMenuItem::kSaveTimeKey, engine::Clock::nowSeconds());
    engine::NotificationCenter::getInstance()->postNotification(LMBonusMenuItem::kRefreshNotification);
    // The item is disabled during the post itself, before another frame runs, so a second tap
    // can't open the bonus twice.
    EXPECT_FALSE(item->isEnabled());
    driver->stepSeconds(0.1f);
    expectWaiting(item, "24:00:00");

    // The refresh takes the item out of its menu, so a reference is needed to read its parent
    // afterwards.
    engine::RefPtr<LMBonusMenuItem> held(item);
    store()->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 10);
    engine::NotificationCenter::getInstance()->postNotification(LMBonusMenuItem::kRefreshNotification);
    EXPECT_EQ(item->getParent(), nullptr) << "removed after the tenth opening";

    LMBonusMenuItem* later = addItem();
    EXPECT_FALSE(later->isVisible()) << "a count of 10 or more hides it on entry";
}

TEST_F(BonusMenuItemTest, KeepsCountingAfterItsScreenWasCoveredAndCameBack) {
    LMBonusMenuItem* item = addItem();
    // Covering the scene stops the item from running. Time then passes only after the return, so
    // the 60 seconds show up in the text only if the item has taken up its updates again.
    driver->director()->pushScene(engine::Scene::create());
    driver->step();
    EXPECT_FALSE(item->isRunning());
    driver->director()->popScene();
    driver->step();
    engine::Clock::advanceBy(60.0);
    driver->stepSeconds(0.1f);
    expectWaiting(item, "00:59:00");
}

} // namespace
