#pragma once

#include "KVScreenShower.h"
#include "SlotCycleFixture.h"
#include "VeskoGameShow.h"

#include <string>
#include <vector>

namespace kavuna::testing {

// A game delegate that records each call as one line ("didDisplayInterstitial(top)") and answers
// the three should-questions as told.
class RecordingDelegate final : public VeskoGameShowDelegate {
public:
    bool agreesToInterstitial = true;
    bool agreesToStartInterstitial = true;
    bool agreesToMore = true;
    std::vector<std::string> calls;
    // The response-time reports, kept apart: every exchange makes one.
    std::vector<std::string> respondTimes;

    // The calls so far, forgotten.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    bool shouldDisplayInterstitial() override {
        return ask("shouldDisplayInterstitial", agreesToInterstitial);
    }
    void didDisplayInterstitial(const std::string& tag) override { note("didDisplayInterstitial", tag); }
    void didCloseInterstitial() override { note("didCloseInterstitial"); }
    void didClickInterstitial(const std::string& tag) override { note("didClickInterstitial", tag); }
    void didFailedToShowInterstitial(const std::string& text) override {
        note("didFailedToShowInterstitial", text);
    }
    bool shouldDisplayStartInterstitial() override {
        return ask("shouldDisplayStartInterstitial", agreesToStartInterstitial);
    }
    void didDisplayStartInterstitial(const std::string& tag) override {
        note("didDisplayStartInterstitial", tag);
    }
    void didCloseStartInterstitial() override { note("didCloseStartInterstitial"); }
    void didClickStartInterstitial(const std::string& tag) override {
        note("didClickStartInterstitial", tag);
    }
    void didDisplayStickee(const std::string& tag) override { note("didDisplayStickee", tag); }
    void didCloseStickee() override { note("didCloseStickee"); }
    void didClickStickee(const std::string& tag) override { note("didClickStickee", tag); }
    void didCacheAlertData() override { note("didCacheAlertData"); }
    void didDisplayAlert(const std::string& tag) override { note("didDisplayAlert", tag); }
    void didCloseAlert() override { note("didCloseAlert"); }
    void didClickAlert(const std::string& tag) override { note("didClickAlert", tag); }
    void didDisplayBanner(const std::string& tag) override { note("didDisplayBanner", tag); }
    void didClickBanner(const std::string& tag) override { note("didClickBanner", tag); }
    bool shouldDisplayMore() override { return ask("shouldDisplayMore", agreesToMore); }
    void didDisplayMore(const std::string& tag) override { note("didDisplayMore", tag); }
    void didCloseMore() override { note("didCloseMore"); }
    void didClickMore(const std::string& tag) override { note("didClickMore", tag); }
    void didReciveError(const std::string& event, const std::string& detail,
                        const std::string& reason) override {
        note("didReciveError", event + ", " + detail + ", " + reason);
    }
    void didReciveWebRespondTimeTrack(const std::string& event, const std::string& country,
                                      const std::string& value) override {
        respondTimes.push_back(event + ", " + country + ", " + value);
    }

private:
    void note(const char* name, const std::string& argument = "") {
        calls.push_back(std::string(name) + "(" + argument + ")");
    }
    bool ask(const char* name, bool answer) {
        note(name);
        return answer;
    }
};

// The promotion facade over the slot cycle against the loopback promotion server: the facade
// back at its load state, started with a recording delegate, the views' reports made by hand on
// the views' callbacks (as the Java views' exports make them).
class PromotionFacadeTest : public SlotCycleTest {
protected:
    void SetUp() override {
        SlotCycleTest::SetUp();
        VeskoGameShow::resetForTesting();
    }

    void TearDown() override {
        VeskoGameShow::resetForTesting();
        SlotCycleTest::TearDown();
    }

    // The facade's start with the recording delegate, the init exchange done.
    void startFacade() {
        VeskoGameShow::startWithDelegate(&delegate);
        settle();
    }
    // The screen slot answers `reply` (to start and catch requests) and the facade caches it;
    // returns once an item is ready.
    void cacheScreen(const SlotReply& reply) {
        script(Route::ScreenStart, reply);
        script(Route::ScreenCatch, reply);
        VeskoGameShow::cacheInterstitial();
        runUntil([] { return VeskoGameShow::hasInterstitial(); });
    }
    // Not the first launch of the installation any more.
    static void pastFirstLaunch() {
        UserDefaultManager::getInstance()->setBoolForKey("StartInterstitialFirstStart", false);
    }

    // What the screen view's Java side reports about the item it was given.
    static ScreenShower& screenView() { return *ScreenShower::getInstance(); }
    static bool viewAsks() {
        return screenView().getShouldShowAppCallback()(screenView().getAppScreenItem());
    }
    static void viewDisplays() { screenView().getDidShowAppCallback()(screenView().getAppScreenItem()); }
    static void viewCloses() { screenView().getDidCloseAppCallback()(screenView().getAppScreenItem()); }
    static void viewIsClicked() { screenView().getDidClickAppCallback()(screenView().getAppScreenItem()); }

    // How many times the screen view's Java side was asked to show, since the last look.
    static int javaShows() {
        int shows = 0;
        for (const std::string& call : androidhost::takeCalls())
            shows += call == "KVScreenShower.doShow()" ? 1 : 0;
        return shows;
    }

    RecordingDelegate delegate;
};

} // namespace kavuna::testing
