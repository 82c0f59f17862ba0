// The slot request cycle as the promotion server, the key-value store and the tracking store see
// it: whole cycles against the loopback promotion server with scripted replies, pictures fetched
// from a loopback host and a hand-stepped clock. The tracking front starts once per process, so
// each test runs in a process of its own (ctest runs them so).

#include "KVAppMethodManager.h"
#include "SlotCycleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::SlotReply;
using testing::UploadedRow;

class AppManagerAuxTest : public testing::SlotCycleTest {
protected:
    // Starts the screen slot on a device whose init is done and lets the reply and the pictures
    // of its window arrive.
    void startScreenWith(const SlotReply& reply) {
        script(Route::ScreenStart, reply);
        manager()->startScreen();
        settle();
    }
    void startAlertWith(const SlotReply& reply) {
        script(Route::AlertStart, reply);
        manager()->startAlert();
        settle();
    }
};

TEST_F(AppManagerAuxTest, InitIsRetriedEvery30SecondsAndHoldsSlotStartsBackUntilItSucceeds) {
    fail(Route::Init);
    launch();
    manager()->startScreen();
    settle();
    EXPECT_EQ(count(Route::Init), 1u);
    advance(29.0);
    EXPECT_EQ(count(Route::Init), 1u);
    advance(1.0);
    EXPECT_EQ(count(Route::Init), 2u);
    EXPECT_EQ(count(Route::ScreenStart), 0u) << "no slot request before the init succeeded";

    server.setReply(Route::Init, testing::ScriptedReply::json(""));
    advance(30.0);
    EXPECT_EQ(count(Route::Init), 3u);
    ASSERT_EQ(count(Route::ScreenStart), 1u);
    EXPECT_TRUE(lastFirstStart(Route::ScreenStart));
    EXPECT_FALSE(storedFlag("KavunaInitFirstLoad"));
    EXPECT_FALSE(storedFlag("KavunaScreenFirstLoad"));
    advance(30.0);
    EXPECT_EQ(count(Route::Init), 3u) << "a succeeded init is not retried";
}

TEST_F(AppManagerAuxTest, ALaunchAfterASucceededInitSendsNoInitAndRunsStartsAskedForBeforeIt) {
    launch();
    manager()->startScreen();
    settle();
    ASSERT_EQ(count(Route::ScreenStart), 1u);

    relaunch();
    manager()->startScreen();
    manager()->startStickee();
    settle();
    EXPECT_EQ(count(Route::ScreenStart), 1u) << "held back until the facade's start";
    launch();
    EXPECT_EQ(count(Route::Init), 1u);
    ASSERT_EQ(count(Route::ScreenStart), 2u);
    ASSERT_EQ(count(Route::StickeeStart), 1u);
    EXPECT_FALSE(lastFirstStart(Route::ScreenStart));
    EXPECT_TRUE(lastFirstStart(Route::StickeeStart));

    // The held starts went out once: another start of the cycle sends nothing again.
    aux()->startInit();
    settle();
    EXPECT_EQ(count(Route::ScreenStart), 2u);
    EXPECT_EQ(count(Route::StickeeStart), 1u);
}

TEST_F(AppManagerAuxTest, StartAndCatchBodiesAreWhatTheServerReceives) {
    launch();
    aux()->showScreenAsS3ConfigFirst();
    const std::string device =
        R"("device_id":"device-1","device_type":"android","package":"com.example.game","country":"us")";
    const std::string catchHead = R"({"device_id":"device-1","package":"com.example.game","country":"us",)";
    struct Case {
        const char* name;
        std::function<void()> send;
        Route route;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"screen start", [] { manager()->startScreen(); }, Route::ScreenStart,
         "{" + device +
             R"(,"first_start":true,"platform":"googleplay","mode":"screen","device_width":640,"device_height":960,"dir":"v","s3_conf":true})"},
        {"stickee start", [] { manager()->startStickee(); }, Route::StickeeStart,
         "{" + device + R"(,"first_start":true,"platform":"googleplay","mode":"stickee"})"},
        {"alert start", [] { manager()->startAlert(); }, Route::AlertStart,
         "{" + device + R"(,"first_start":true,"platform":"googleplay","mode":"popup","lang":"en"})"},
        {"more", [] { manager()->startMore(); }, Route::More, catchHead + R"("lang":"en"})"},
        // An empty list counts as used up, so each used-up test sends the slot's catch.
        {"screen catch", [] { aux()->checkAndRecatchScreen(); }, Route::ScreenCatch,
         catchHead + R"("mode":"screen","device_width":640,"device_height":960,"dir":"v","s3_conf":true})"},
        {"stickee catch", [] { aux()->checkAndRecatchStickee(); }, Route::StickeeCatch,
         catchHead + R"("mode":"stickee"})"},
        {"alert catch", [] { aux()->checkAndRecatchAlert(); }, Route::AlertCatch,
         catchHead + R"("mode":"popup","lang":"en"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.route, {{}});
        c.send();
        settle();
        ASSERT_EQ(count(c.route), 1u);
        EXPECT_EQ(lastBody(c.route), c.body);
    }
}

TEST_F(AppManagerAuxTest, AStartReplyTagsItsItemsFromTheDeviceClockAndSetsClockAndUploadInterval) {
    launch();
    SlotReply reply{{"com.a", "com.b", "com.c"}};
    reply.time = 1700000500.0;
    reply.cache = 2;
    reply.mergeInterval = 45;
    startScreenWith(reply);

    EXPECT_DOUBLE_EQ(TimeManager::getInstance()->getClientTime(), 1700000500.0);
    EXPECT_FLOAT_EQ(TrackManager::getInstance()->getInterval(), 45.0f);
    EXPECT_EQ(requestsFor("/img/com.c.png"), 0u) << "outside the picture window of two";
    const AppScreenItem first = aux()->getCurrentAppScreenItem();
    EXPECT_EQ(first.getPackage(), "com.a");
    EXPECT_EQ(first.getTag(), 1700000001u);

    // Showing the window's two items takes the third into it.
    manager()->setAppIsPresented(first);
    const AppScreenItem second = aux()->getCurrentAppScreenItem();
    EXPECT_EQ(second.getTag(), 1700000002u);
    manager()->setAppIsPresented(second);
    settle();
    EXPECT_EQ(requestsFor("/img/com.c.png"), 1u);
    EXPECT_EQ(aux()->getCurrentAppScreenItem().getTag(), 1700000003u);
    EXPECT_EQ(count(Route::ScreenCatch), 0u);
}

TEST_F(AppManagerAuxTest, AStartReplyWithAnEmptyListKeepsTheListButStillCountsAsStarted) {
    launch();
    script(Route::ScreenStart, {{}});
    manager()->startScreen();
    settle();
    EXPECT_FALSE(storedFlag("KavunaScreenFirstLoad"));
    EXPECT_FALSE(aux()->getCurrentAppScreenItem());

    startScreenWith({{"com.a"}});
    ASSERT_EQ(aux()->getCurrentAppScreenItem().getPackage(), "com.a");
    SlotReply empty{{}};
    empty.time = 1700003600.0;
    empty.mergeInterval = 30;
    startScreenWith(empty);
    EXPECT_EQ(aux()->getCurrentAppScreenItem().getPackage(), "com.a");
    EXPECT_DOUBLE_EQ(TimeManager::getInstance()->getClientTime(), 1700003600.0);
    EXPECT_FLOAT_EQ(TrackManager::getInstance()->getInterval(), 90.0f) << "the upload interval needs a list";
}

TEST_F(AppManagerAuxTest, AnUploadIntervalFromAReplyIsAtLeastOneSecond) {
    launch();
    struct Case {
        int merge;
        float interval;
    };
    for (const Case& c : {Case{90, 90.0f}, Case{0, 1.0f}, Case{-5, 1.0f}, Case{7, 7.0f}}) {
        SCOPED_TRACE(c.merge);
        SlotReply reply{{"com.a"}};
        reply.mergeInterval = c.merge;
        script(Route::More, reply);
        manager()->startMore();
        settle();
        EXPECT_FLOAT_EQ(TrackManager::getInstance()->getInterval(), c.interval);
    }
}

TEST_F(AppManagerAuxTest, ANewListNumberedInTheSameSecondNeverReusesTheTagsOfAShownItem) {
    launch();
    startScreenWith({{"com.a", "com.b"}});
    const AppScreenItem shown = aux()->getCurrentAppScreenItem();
    ASSERT_EQ(shown.getTag(), 1700000001u);
    manager()->setAppIsPresented(shown);

    startScreenWith({{"com.x", "com.y"}});
    const AppScreenItem next = aux()->getCurrentAppScreenItem();
    EXPECT_EQ(next.getPackage(), "com.x") << "the new list's first item is not taken for the shown one";
    EXPECT_EQ(next.getTag(), 1700000003u);
}

TEST_F(AppManagerAuxTest, UsingUpAListSendsOneCatchWhoseReplyIsRetriedAndThenFillsTheList) {
    launch();
    startScreenWith({{"com.a", "com.b"}});
    fail(Route::ScreenCatch);
    manager()->setAppIsPresented(aux()->getCurrentAppScreenItem());
    EXPECT_EQ(count(Route::ScreenCatch), 0u);
    manager()->setAppIsPresented(aux()->getCurrentAppScreenItem());
    settle();
    EXPECT_EQ(count(Route::ScreenCatch), 1u);
    EXPECT_FALSE(aux()->getCurrentAppScreenItem());

    SlotReply caught{{"com.c"}};
    caught.showMode = "once";
    caught.mergeInterval = 5;
    script(Route::ScreenCatch, caught);
    advance(30.0);
    EXPECT_EQ(count(Route::ScreenCatch), 2u);
    EXPECT_EQ(aux()->getCurrentAppScreenItem().getPackage(), "com.c");
    EXPECT_EQ(manager()->getStartFullShowMode(), StartFullShowModeOnce);
    EXPECT_FLOAT_EQ(TrackManager::getInstance()->getInterval(), 90.0f)
        << "a catch reply sets no upload interval";
}

TEST_F(AppManagerAuxTest, ACatchReplyAloneNeverMakesTheSlotShowSomething) {
    launch();
    aux()->checkAndRecatchScreen();
    settle();
    ASSERT_EQ(count(Route::ScreenCatch), 1u);
    EXPECT_FALSE(aux()->getCurrentAppScreenItem()) << "the slot has had no start reply";
    EXPECT_TRUE(storedFlag("KavunaScreenFirstLoad"));
}

TEST_F(AppManagerAuxTest, AListWhosePicturesAreNotThereShowsNothingButIsNotUsedUp) {
    launch();
    SlotReply reply{{"com.a", "com.b"}};
    reply.cache = 0;
    startScreenWith(reply);
    EXPECT_FALSE(aux()->getCurrentAppScreenItem());
    aux()->checkAndRecatchScreen();
    settle();
    EXPECT_EQ(count(Route::ScreenCatch), 0u);
}

TEST_F(AppManagerAuxTest, ClickingTheOnlyAvailableItemStartsItsWaitAndCatchesAtOnce) {
    launch();
    startScreenWith({{"com.a"}});
    const AppScreenItem item = aux()->getCurrentAppScreenItem();
    manager()->setAppIsClicked(item);
    settle();
    EXPECT_EQ(count(Route::ScreenCatch), 1u);
    EXPECT_EQ(storeOpenings(),
              std::vector<std::string>{R"(KVHelper.openStoreURL("com.a", "market://com.a"))"});
    EXPECT_FALSE(aux()->checkAppScreenItemIsAvailable(item)) << "the clicked app waits out its 30 minutes";
}

TEST_F(AppManagerAuxTest, AnAlertBannerUsesItsItemUpOnlyWithTheFlagAndItsClickCountsNothing) {
    launch();
    startAlertWith({{"com.a"}});
    AppAlertItem banner = aux()->getCurrentAppAlertItem();
    ASSERT_TRUE(banner);
    banner.setUsingInBanner(1);

    manager()->setAppIsPresented(banner, false);
    settle();
    EXPECT_TRUE(aux()->checkAppAlertItemIsAvailable(banner));
    EXPECT_EQ(count(Route::AlertCatch), 0u);

    manager()->setAppIsClicked(banner);
    settle();
    EXPECT_EQ(AppMethodManager<AppAlertItem>::getInstance()->appClickTimes(banner), 0);
    EXPECT_TRUE(aux()->checkAppAlertItemIsAvailable(banner)) << "a banner click starts no wait";
    EXPECT_EQ(storeOpenings().size(), 1u);

    manager()->setAppIsPresented(banner, true);
    settle();
    EXPECT_EQ(count(Route::AlertCatch), 1u) << "with the flag the only item is used up";

    advance(90.0);
    EXPECT_EQ(uploadedRows(), (std::vector<UploadedRow>{{"show", "banner", "com.a", 30.0, 0},
                                                        {"show", "banner", "com.a", 30.0, 0},
                                                        {"click", "banner", "com.a", 30.0, 0}}));
}

TEST_F(AppManagerAuxTest, WithoutAnItemNothingIsRecordedOrOpenedButTheUsedUpTestStillCatches) {
    launch();
    script(Route::AlertCatch, {{}});
    int alertLists = 0;
    manager()->setAlertDataRespondCallback([&] { ++alertLists; });
    startAlertWith({{"com.a"}});
    EXPECT_EQ(alertLists, 1);
    manager()->setAppIsPresented(aux()->getCurrentAppAlertItem(), false);
    settle();
    ASSERT_EQ(count(Route::AlertCatch), 1u);
    ASSERT_FALSE(aux()->getCurrentAppAlertItem()) << "the empty catch reply leaves the slot empty";
    (void)androidhost::takeCalls();

    manager()->setAppIsPresented(aux()->getCurrentAppAlertItem(), false);
    manager()->setAppIsClicked(aux()->getCurrentAppAlertItem());
    settle();
    EXPECT_EQ(count(Route::AlertCatch), 3u);
    EXPECT_TRUE(storeOpenings().empty());
    EXPECT_EQ(alertLists, 1) << "an empty catch reply is no new list";

    advance(90.0);
    EXPECT_EQ(uploadedRows(), (std::vector<UploadedRow>{{"show", "popup", "com.a", 30.0, 0}}));
}

TEST_F(AppManagerAuxTest, TheMoreListIsSortedByClicksAndEachPresentationAsksForANewOne) {
    launch();
    EXPECT_FALSE(manager()->hasMore());
    SlotReply stickee{{"com.s"}};
    stickee.method = 15.0;
    script(Route::StickeeStart, stickee);
    manager()->startStickee();
    script(Route::More, {{"com.a", "com.b", "com.c"}});
    manager()->startMore();
    settle();
    ASSERT_TRUE(manager()->hasMore());

    const std::vector<AppMoreItem> listed = manager()->getSortedMoreItems();
    ASSERT_EQ(listed.size(), 3u);
    manager()->setAppIsClicked(listed[0]);
    manager()->setAppIsClicked(listed[0]);
    std::vector<std::string> order;
    const std::vector<AppMoreItem> sorted = manager()->getSortedMoreItems();
    for (const AppMoreItem& item : sorted)
        order.push_back(item.getPackage());
    EXPECT_EQ(order, (std::vector<std::string>{"com.b", "com.c", "com.a"}));
    EXPECT_EQ(storeOpenings().size(), 2u);

    script(Route::More, {{}});
    manager()->setMoreItemsIsPresented(sorted);
    settle();
    EXPECT_EQ(count(Route::More), 2u);
    EXPECT_TRUE(manager()->hasMore()) << "an empty more reply keeps the list";

    advance(90.0);
    EXPECT_EQ(uploadedRows(), (std::vector<UploadedRow>{{"show", "more", "com.b", 15.0, 0},
                                                        {"show", "more", "com.c", 15.0, 0},
                                                        {"show", "more", "com.a", 15.0, 0},
                                                        {"click", "more", "com.a", 15.0, 0},
                                                        {"click", "more", "com.a", 15.0, 0}}));
}

TEST_F(AppManagerAuxTest, ScreenRowsCarryTheFrameAndItsModeAndReachTheUploadOnce) {
    launch();
    SlotReply reply{{"com.full", "com.plain"}};
    reply.frame = 4;
    reply.method = 12.0;
    startScreenWith(reply);
    const AppScreenItem full = aux()->getCurrentAppScreenItem();
    ASSERT_EQ(full.getFrame(), FrameTypeStartInterstitial);
    AppScreenItem plain = full;
    plain.setPackage("com.plain");
    plain.setFrame(FrameTypeDefault);
    manager()->setAppIsPresented(full);
    manager()->setAppIsClicked(plain);

    advance(90.0);
    const std::vector<UploadedRow> expected = {{"show", "screen_full", "com.full", 12.0, 4},
                                               {"click", "screen", "com.plain", 12.0, 0}};
    EXPECT_EQ(uploadedRows(), expected);
    advance(90.0);
    EXPECT_EQ(uploadedRows(), expected) << "accepted rows are deleted, not sent again";
}

TEST_F(AppManagerAuxTest, TheStickeeRotationPutsOneItemAfterAnotherUpAndCatchesWhenUsedUp) {
    std::vector<std::string> shown;
    int closed = 0;
    manager()->setStickeeAppWillDisplayCallback(
        [&](const AppStickeeItem& item) { shown.push_back(item.getPackage()); });
    manager()->setStickeeAppWillCloseCallback([&] { ++closed; });
    launch();
    manager()->startAutoShowStickeeApp();
    advance(5.0);
    EXPECT_TRUE(shown.empty()) << "the slot has not started";

    SlotReply reply{{"com.a", "com.b", "com.c"}};
    reply.cache = 2;
    script(Route::StickeeStart, reply);
    script(Route::StickeeCatch, {{"com.d"}});
    manager()->startStickee();
    settle();
    EXPECT_TRUE(shown.empty()) << "no picture was there when the reply came";
    advance(1.0);
    EXPECT_EQ(shown, std::vector<std::string>{"com.a"});
    advance(4.0);
    EXPECT_EQ(shown.size(), 1u);
    advance(1.0);
    advance(5.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"com.a", "com.b", "com.c"}));
    EXPECT_EQ(count(Route::StickeeCatch), 1u);
    advance(5.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"com.a", "com.b", "com.c", "com.d"}));

    manager()->stopAutoShowStickeeApp();
    manager()->stopAutoShowStickeeApp();
    EXPECT_EQ(closed, 1);
    advance(30.0);
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(AppManagerAuxTest, WithoutASwitchTimeTheRotationMovesOnOnlyWhenTheItemIsTapped) {
    std::vector<AppStickeeItem> shown;
    manager()->setStickeeAppWillDisplayCallback([&](const AppStickeeItem& item) { shown.push_back(item); });
    launch();
    SlotReply reply{{"com.a", "com.b"}};
    reply.switchTime = 0.0;
    script(Route::StickeeStart, reply);
    manager()->startStickee();
    settle();
    manager()->startAutoShowStickeeApp();
    ASSERT_EQ(shown.size(), 1u);
    advance(100.0);
    ASSERT_EQ(shown.size(), 1u);

    manager()->setAppIsClicked(shown.front());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().getPackage(), "com.b");
}

} // namespace
} // namespace kavuna
