// The promotion facade over the slot cycle: the start interstitial's rules with its continuation
// run exactly once per call, the watchdog over a view that never answers, and the interstitial's
// reports reaching the manager and the delegate with the stored placement tags.

#include "KVConsole.h"
#include "KVMoreShower.h"
#include "KVStickeeShower.h"
#include "PromotionFacadeFixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::SlotReply;
using testing::UploadedRow;

// These tests play the view themselves: viewAsks, viewDisplays, viewIsClicked and viewCloses stand
// for its reports, and advance moves time. A view that never answers is therefore one for which a
// test calls none of these.
class VeskoGameShowTest : public testing::PromotionFacadeTest {};

// One thing the view (or time) does during a start interstitial, and the number of times `done`
// has run once it is over.
struct Step {
    // Ask is the view's question whether it may display, which ends at the delegate. Wait is the
    // one kind for which `seconds` counts.
    enum Kind { Ask, Display, Close, Click, Wait } kind;
    float seconds;
    // A running total, not the runs caused by this step: a Close marked 1 after a Wait marked 1
    // means the close added nothing.
    int doneAfter;
};

// Each row prepares the facade, makes one call and replays its steps. The continuation count is
// compared after the call and after each step, so a missing, early or second run shows up at the
// step that caused it.
TEST_F(VeskoGameShowTest, TheStartInterstitialRunsItsContinuationExactlyOncePerCall) {
    struct Row {
        const char* name;
        bool firstLaunch;
        bool item;
        const char* showMode;
        bool shownBefore; // a start interstitial was displayed earlier in the process
        bool delegateAgrees;
        // Checked as soon as the call returns. A call that opens no view runs its continuation
        // before returning, hence 1; a call that opens the view leaves it to the view's answer or
        // the watchdog, hence 0.
        int doneAtOnce;
        bool viewShows;
        std::vector<Step> steps;
        // Not the same as "something was displayed": in the "always" row the view displays twice
        // and this is still false, while a display in "once" mode makes it true.
        bool showedAtEnd; // isStartInterstitialShowed() afterwards
    };
    // The waits are written relative to the margin so that they follow the constant. In the last
    // row margin - 1 is still too early, and 2 more seconds reach margin + 1, where the watchdog
    // has run the continuation.
    const float margin = VeskoGameShow::kStartInterstitialWatchdogMargin;
    // A click and a close are two endings of one display, and the continuation follows them with a
    // short delay. With the close 0.04 s after the click both fall into that delay and still give
    // one run. With 0.5 s between them the click has already run it, and the late close must not
    // run it again.
    const std::vector<Row> rows = {
        {"first launch shows nothing even with an item",
         true,
         true,
         "always",
         false,
         true,
         1,
         false,
         {},
         false},
        {"no item", false, false, "always", false, true, 1, false, {}, false},
        {"once, already shown", false, true, "once", true, true, 1, false, {}, true},
        {"always, already shown, shows again",
         false,
         true,
         "always",
         true,
         true,
         0,
         true,
         {{Step::Ask, 0, 0}, {Step::Display, 0, 0}, {Step::Close, 0, 0}, {Step::Wait, 0.2f, 1}},
         false},
        {"declined",
         false,
         true,
         "once",
         false,
         false,
         0,
         true,
         {{Step::Ask, 0, 1}, {Step::Wait, margin + 1, 1}},
         false},
        {"display then close",
         false,
         true,
         "once",
         false,
         true,
         0,
         true,
         {{Step::Ask, 0, 0},
          {Step::Display, 0, 0},
          {Step::Wait, 5, 0},
          {Step::Close, 0, 0},
          {Step::Wait, 0.2f, 1}},
         true},
        {"display then click",
         false,
         true,
         "once",
         false,
         true,
         0,
         true,
         {{Step::Ask, 0, 0}, {Step::Display, 0, 0}, {Step::Click, 0, 0}, {Step::Wait, 0.2f, 1}},
         true},
        {"click and close within 0.1 s",
         false,
         true,
         "once",
         false,
         true,
         0,
         true,
         {{Step::Ask, 0, 0},
          {Step::Display, 0, 0},
          {Step::Click, 0, 0},
          {Step::Wait, 0.04f, 0},
          {Step::Close, 0, 0},
          {Step::Wait, 0.2f, 1}},
         true},
        {"click and close far apart",
         false,
         true,
         "once",
         false,
         true,
         0,
         true,
         {{Step::Ask, 0, 0},
          {Step::Display, 0, 0},
          {Step::Click, 0, 0},
          {Step::Wait, 0.5f, 1},
          {Step::Close, 0, 1},
          {Step::Wait, 0.5f, 1}},
         true},
        {"the view never answers",
         false,
         true,
         "once",
         false,
         true,
         0,
         true,
         {{Step::Wait, margin - 1, 0}, {Step::Wait, 2, 1}},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one test body, so the launch, the facade's state and the delegate's
        // record start anew each time. A display left over from one row would make a later "once"
        // row refuse to show.
        relaunch();
        VeskoGameShow::resetForTesting();
        delegate = testing::RecordingDelegate();
        if (!row.firstLaunch)
            pastFirstLaunch();
        startFacade();
        SlotReply reply{{"com.one", "com.two", "com.three"}};
        reply.showMode = row.showMode;
        if (row.item) {
            cacheScreen(reply);
            // The earlier interstitial is played to its end, including its continuation. If it
            // were still under way, the call under test would be refused for that reason and not
            // because of the show mode.
            if (row.shownBefore) {
                int earlier = 0;
                VeskoGameShow::showStartInterstitial([&earlier] { ++earlier; }, "");
                ASSERT_TRUE(viewAsks());
                viewDisplays();
                viewCloses();
                advance(0.2);
                ASSERT_EQ(earlier, 1);
            }
        } else {
            // The fetch is answered with an empty package list, so caching comes to an end and
            // there is still no item to show.
            script(Route::ScreenStart, {{}});
            VeskoGameShow::cacheInterstitial();
            settle();
        }
        // Set only now because the earlier display above needs a delegate that agrees. Reading
        // javaShows afterwards drops the show counted for that display; the "always, already
        // shown" row then expects 1 and not 2.
        delegate.agreesToStartInterstitial = row.delegateAgrees;
        (void)javaShows();

        // On the first launch the answer is true before the call and false after it (showedAtEnd),
        // so code that asks must not take true as proof that an interstitial was displayed.
        if (row.firstLaunch) {
            EXPECT_TRUE(VeskoGameShow::isStartInterstitialShowed()) << "nothing shows on the first launch";
        }
        int done = 0;
        VeskoGameShow::showStartInterstitial([&done] { ++done; }, "launch");
        EXPECT_EQ(done, row.doneAtOnce);
        EXPECT_EQ(javaShows(), row.viewShows ? 1 : 0);
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            switch (step.kind) {
            case Step::Ask:
                // The value returned to the view is the delegate's decision. When it is false the
                // continuation runs at once, since no close or click will follow.
                EXPECT_EQ(viewAsks(), row.delegateAgrees);
                break;
            case Step::Display:
                viewDisplays();
                break;
            case Step::Close:
                viewCloses();
                break;
            case Step::Click:
                viewIsClicked();
                break;
            case Step::Wait:
                advance(step.seconds);
                break;
            }
            EXPECT_EQ(done, step.doneAfter) << "after step " << i;
        }
        EXPECT_EQ(VeskoGameShow::isStartInterstitialShowed(), row.showedAtEnd);
        // The default passed here is true, so a key that was never written would fail the check.
        // It passes only if the call stored false.
        if (row.firstLaunch) {
            EXPECT_FALSE(
                UserDefaultManager::getInstance()->getBoolForKey("StartInterstitialFirstStart", true));
        }
    }
}

TEST_F(VeskoGameShowTest, AViewThatNeverAnswersIsGivenUpWithALogLineAndHoldsNoLaterCallBack) {
    std::vector<std::string> log;
    // The sink keeps a reference to the local `log`, which is why it is taken out again at the end
    // of the test.
    Console::setSink([&log](const std::string& line) { log.push_back(line); });
    pastFirstLaunch();
    startFacade();
    cacheScreen({{"com.one", "com.two"}});

    int first = 0;
    int meanwhile = 0;
    VeskoGameShow::showStartInterstitial([&first] { ++first; }, "");
    // The second call comes while the first still waits for its view. Its continuation is dropped,
    // not queued: it has not run even after the watchdog has ended the first call.
    VeskoGameShow::showStartInterstitial([&meanwhile] { ++meanwhile; }, "");
    advance(VeskoGameShow::kStartInterstitialWatchdogMargin + 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(meanwhile, 0) << "a call while one is under way is refused, as before";
    EXPECT_THAT(log, ::testing::Contains(HasSubstr("start interstitial view did not answer")));

    int later = 0;
    // Giving up must also end the "under way" state, or this call would be refused like the one
    // before and the view would have nothing to ask.
    VeskoGameShow::showStartInterstitial([&later] { ++later; }, "again");
    ASSERT_TRUE(viewAsks());
    viewDisplays();
    viewIsClicked();
    advance(0.2);
    EXPECT_EQ(later, 1);
    // Waits past the margin once more, counted from a run that was answered. A watchdog still
    // armed for it would raise `later` to 2.
    advance(VeskoGameShow::kStartInterstitialWatchdogMargin + 1);
    EXPECT_EQ(later, 1) << "the watchdog of an answered run stays quiet";
    EXPECT_EQ(first, 1);
    // Only membership is checked, not order or completeness. The tag "again" shows that the
    // display and click reports use the tag of the latest call and not the empty one of the call
    // given up.
    EXPECT_THAT(delegate.take(), ::testing::IsSupersetOf({"shouldDisplayStartInterstitial()",
                                                          "didDisplayStartInterstitial(again)",
                                                          "didClickStartInterstitial(again)"}));
    Console::setSink(nullptr);
}

TEST_F(VeskoGameShowTest, InterstitialReportsReachTheManagerAndTheDelegateWithTheStoredTag) {
    startFacade();
    // With nothing cached, these two calls together open no view and give the delegate a single
    // failure report.
    VeskoGameShow::showInterstitial("before");
    VeskoGameShow::willShowInterstitlal();
    EXPECT_EQ(javaShows(), 0);
    EXPECT_THAT(delegate.take(), ElementsAre("didFailedToShowInterstitial()"));

    SlotReply reply{{"com.one", "com.two"}};
    // This value must come back in both uploaded rows at the end, which ties the reports to the
    // item that was shown.
    reply.method = 20.0;
    cacheScreen(reply);
    VeskoGameShow::willShowInterstitlal();
    VeskoGameShow::showInterstitial("pause");
    EXPECT_EQ(javaShows(), 1);
    EXPECT_EQ(screenView().getAppScreenItem().getPackage(), "com.one");
    EXPECT_TRUE(viewAsks());
    viewDisplays();
    viewIsClicked();
    viewCloses();
    // The tag is handed over once, in showInterstitial, and kept for the later reports. The
    // question before the display and the close carry no tag.
    EXPECT_THAT(delegate.take(), ElementsAre("shouldDisplayInterstitial()", "didDisplayInterstitial(pause)",
                                             "didClickInterstitial(pause)", "didCloseInterstitial()"));
    EXPECT_EQ(manager()->getCurrentAppScreenItem().getPackage(), "com.two") << "the shown item is used up";

    // Gives the upload time to go out. The rows name com.one although the manager has already
    // moved on to com.two, so a report belongs to the item shown and not to the current one.
    advance(90.0);
    EXPECT_EQ(uploadedRows(), (std::vector<UploadedRow>{{"show", "screen", "com.one", 20.0, 0},
                                                        {"click", "screen", "com.one", 20.0, 0}}));
}

TEST_F(VeskoGameShowTest, StickeeAlertBannerAndMoreReportWithTheirTagsAndTheBannerClickKeepsItsItem) {
    startFacade();
    for (Route route : {Route::StickeeStart, Route::AlertStart, Route::AlertCatch, Route::More})
        script(route, {{"com.one", "com.two"}});
    VeskoGameShow::cacheAlert();
    VeskoGameShow::cacheStickee();
    VeskoGameShow::cacheMore();
    settle();
    ASSERT_TRUE(VeskoGameShow::hasAlert());
    ASSERT_TRUE(VeskoGameShow::hasMore());
    // Three slots were filled, but the alert slot is the only one of them that tells the delegate
    // about it.
    EXPECT_THAT(delegate.take(), ElementsAre("didCacheAlertData()"));

    const VeskoAlertData data = VeskoGameShow::getVeskoAlertData();
    EXPECT_EQ(data.package, "com.one");
    EXPECT_EQ(data.imageURL, pictureUrl("com.one"));
    EXPECT_EQ(data.storeURL, "market://com.one");
    EXPECT_EQ(data.name, "com.one");
    EXPECT_EQ(data.description, "Play com.one");
    EXPECT_EQ(static_cast<std::uint32_t>(data.tag), manager()->getCurrentAppAlertItem().getTag());

    // The game shows the alert item in its banner, then the popup moves the alert slot on.
    (void)storeOpenings();
    VeskoGameShow::setBannerIsPresented("banner", false);
    VeskoGameShow::setAlertIsPresented("popup", false);
    EXPECT_EQ(VeskoGameShow::getVeskoAlertData().package, "com.two") << "the popup counts as presented";
    // The alert slot stands at com.two by now. The banner has to remember com.one from the moment
    // it was presented; reading the current item here would open the store for com.two twice.
    VeskoGameShow::setBannerIsClicked();
    VeskoGameShow::setAlertIsClicked();
    EXPECT_THAT(storeOpenings(), ElementsAre("KVHelper.openStoreURL(\"com.one\", \"market://com.one\")",
                                             "KVHelper.openStoreURL(\"com.two\", \"market://com.two\")"))
        << "the banner's click reports the item the banner showed";

    // The stickee rotation puts its item into the view at the given position.
    VeskoGameShow::showStickee(static_cast<VeskoGameShow::StickeePosition>(2), "bottom");
    settle();
    // The host records calls to other Java classes too. rfind with position 0 is a prefix test
    // that keeps the stickee calls, and cutting at the parenthesis drops the arguments, so just
    // the names and their order are compared.
    const std::vector<std::string> stickeeCalls = [] {
        std::vector<std::string> calls;
        for (const std::string& call : androidhost::takeCalls()) {
            if (call.rfind("KVStickeeShower.", 0) == 0)
                calls.push_back(call.substr(0, call.find('(')));
        }
        return calls;
    }();
    // Position and item must be set before show, or the view would appear without them.
    EXPECT_THAT(stickeeCalls, ElementsAre("KVStickeeShower.setPosition",
                                          "KVStickeeShower.setAppStickeeItemByList", "KVStickeeShower.show"));
    StickeeShower& banner = *StickeeShower::getInstance();
    EXPECT_EQ(banner.getPosition(), 2);
    // The test takes the view's part and calls the callbacks installed on the shower directly.
    // What they pass on, with the tag "bottom", is checked in the delegate's record at the end.
    banner.getDidShowAppCallback()(banner.getAppStickeeItem());
    banner.getDidClickAppCallback()(banner.getAppStickeeItem());
    banner.getDidCloseAppCallback()(banner.getAppStickeeItem());

    // The more list.
    VeskoGameShow::showMore("menu");
    MoreShower& more = *MoreShower::getInstance();
    ASSERT_EQ(more.getAppMoreItems().size(), 2u);
    // The returned value is the delegate's consent; the question itself appears in the record as
    // shouldDisplayMore().
    EXPECT_TRUE(more.getShouldShowMoreCallback()());
    more.getDidShowMoreCallback()(more.getAppMoreItems());
    more.getDidClickMoreItemCallback()(more.getAppMoreItems().front());
    more.getDidCloseMoreCallback()();

    // The used-up alert list was fetched again after the click (didCacheAlertData).
    EXPECT_THAT(delegate.take(),
                ElementsAre("didDisplayBanner(banner)", "didDisplayAlert(popup)", "didClickBanner(banner)",
                            "didClickAlert(popup)", "didCacheAlertData()", "didDisplayStickee(bottom)",
                            "didClickStickee(bottom)", "didCloseStickee()", "shouldDisplayMore()",
                            "didDisplayMore(menu)", "didClickMore(menu)", "didCloseMore()"));
}

} // namespace
} // namespace kavuna
