// The scene base's interstitial placements with fetched configurations: each placement's switch,
// delay and rate key (both sides of the drawn number), the delay read when the timer is scheduled
// and the switch read when it fires.
#include "template/KXIAPScene.h"

#include "FacadeFixture.h"
#include "engine/core/Scene.h"
#include "engine/services/Random.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs one placement's schedule method inside its own init, so the timer is already set up when
// the screen joins a scene. Settings that decide the delay must therefore be loaded before create
// is called.
class PlacementScreen : public KXIAPScene {
public:
    using Schedule = void (KXIAPScene::*)();
    static PlacementScreen* create(Schedule placement) {
        return engine::createWithInit<PlacementScreen>(placement);
    }
    using KXIAPScene::init;
    // The using-declaration above keeps the base's init() visible beside this overload. When the
    // base fails, nothing is scheduled and creation fails too.
    bool init(Schedule placement) {
        if (!KXIAPScene::init()) {
            return false;
        }
        (this->*placement)();
        return true;
    }
};

struct Placement {
    const InterstitialPlacement& keys;
    PlacementScreen::Schedule schedule;
};
const std::vector<Placement>& placements() {
    static const std::vector<Placement> all = {
        {KXIAPScene::kTipPlacement, &KXIAPScene::scheduleTipLayerCB},
        {KXIAPScene::kStartPlacement, &KXIAPScene::scheduleStartSceneCB},
        {KXIAPScene::kDisplayPlacement, &KXIAPScene::scheduleDisplaySceneCB},
        {KXIAPScene::kMapPlacement, &KXIAPScene::scheduleMapSceneCB},
    };
    return all;
}

constexpr const char* kCallChartBoost = "ZBJni.loadChartBoost()";
constexpr const char* kCallOnlyInterstitial = "ZBJni.showOnlyInterstitial()";

// The value goes in as raw JSON: member("k", "1.5") gives "k":1.5, so a text value would have to
// bring its own quotes. Neither the key nor the value is escaped, and callers put the commas
// between members themselves.
std::string member(const char* key, const std::string& value) {
    return "\"" + std::string(key) + "\":" + value;
}

class KXIAPScenePlacementTest : public FacadeTest {
protected:
    void runScreen(PlacementScreen::Schedule schedule) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(PlacementScreen::create(schedule));
        driver_.runScene(scene);
    }
    // The Java calls of the frames that `seconds` take.
    std::vector<std::string> callsWithin(float seconds) {
        return javaCallsOf([&] { driver_.stepSeconds(seconds); });
    }
};

TEST_F(KXIAPScenePlacementTest, EachPlacementTakesItsSwitchDelayAndRateFromItsOwnKeys) {
    constexpr std::uint32_t kSeed = 77;
    engine::Random::setSeed(kSeed);
    // The first number of the seed is drawn here only to know it in advance, so that the rates can
    // be placed on both sides of it.
    const float draw = engine::Random::next0To1();
    for (const Placement& p : placements()) {
        for (const RateSide& side : ratesAround(draw)) {
            SCOPED_TRACE(std::string(p.keys.name) + ", rate " + jsonNumber(side.rate) + ", draw " +
                         jsonNumber(draw));
            loadSettings(member(p.keys.switchKey, "true") + "," + member(p.keys.delayKey, "1.5") + "," +
                         member(p.keys.rateKey, jsonNumber(side.rate)));
            // Rewinds the generator so that the placement draws exactly `draw`. Without this it
            // would get a later number of the sequence, and the rates chosen around `draw` would
            // prove nothing.
            engine::Random::setSeed(kSeed);
            runScreen(p.schedule);
            // The two windows enclose the delay: nothing up to 1.4 s, then the call between 1.4 s
            // and 1.6 s.
            EXPECT_THAT(callsWithin(1.4f), IsEmpty()) << "the configured delay is 1.5 s";
            EXPECT_THAT(callsWithin(0.2f),
                        ElementsAre(side.firstBranch ? kCallChartBoost : kCallOnlyInterstitial));
        }
        SCOPED_TRACE(std::string(p.keys.name) + " switched off");
        // Rate 2 lies above any number that can be drawn, so a placement that ignored its switch
        // would show up as a Java call.
        loadSettings(member(p.keys.switchKey, "false") + "," + member(p.keys.rateKey, "2"));
        engine::Random::setSeed(kSeed);
        runScreen(p.schedule);
        EXPECT_THAT(callsWithin(2.f), IsEmpty());
        // The seed was set again just before the screen ran, so the next number equals `draw` only
        // if the placement took none.
        EXPECT_EQ(engine::Random::next0To1(), draw) << "a switched-off placement draws no number";
    }
}

TEST_F(KXIAPScenePlacementTest, TheDelayIsReadWhenScheduledAndTheSwitchWhenTheTimerFires) {
    const InterstitialPlacement& tip = KXIAPScene::kTipPlacement;
    loadSettings(member(tip.delayKey, "0.5") + "," + member(tip.switchKey, "true"));
    runScreen(&KXIAPScene::scheduleTipLayerCB);
    loadSettings(member(tip.delayKey, "3") + "," + member(tip.switchKey, "false"));
    // The window is longer than both the old delay of 0.5 s and the new one of 3 s, so the silence
    // comes from the switch and not from stopping too early.
    EXPECT_THAT(callsWithin(3.5f), IsEmpty()) << "switched off by the time the 0.5 s timer fired";

    const InterstitialPlacement& map = KXIAPScene::kMapPlacement;
    loadSettings(member(map.delayKey, "0.5"));
    runScreen(&KXIAPScene::scheduleMapSceneCB);
    loadSettings(member(map.delayKey, "3") + "," + member(map.switchKey, "true"));
    // Here the window ends long before the new 3 s delay, so a call within 0.6 s shows that the
    // timer kept the 0.5 s it was scheduled with.
    EXPECT_THAT(callsWithin(0.6f), ElementsAre(kCallChartBoost)) << "switched on after scheduling, rate 1.0";
}

TEST_F(KXIAPScenePlacementTest, TheDisplayDelayKeyCarriesFullAndItsOtherKeysDoNot) {
    // Settings under the names a careless reader would expect change nothing.
    loadSettings(member("APPCONFIG_S3_CB_DISPLAY_DELAY_TIME", "5") + "," +
                 member("APPCONFIG_S3_CB_FULL_DISPLAY_SHOULD_SHOW", "false") + "," +
                 member("APPCONFIG_S3_CB_FULL_DISPLAY_RATE", "2"));
    engine::Random::setSeed(3);
    ASSERT_GE(engine::Random::next0To1(), 0.5f);
    // The check above used up the seed's first number, so the seed is set again for the placement
    // to draw it.
    engine::Random::setSeed(3);
    runScreen(&KXIAPScene::scheduleDisplaySceneCB);
    // Each of the three settings would change this result if it were read: a delay of 5 s or a
    // false switch would give no call, and rate 2 would give loadChartBoost.
    EXPECT_THAT(callsWithin(0.4f), ElementsAre(kCallOnlyInterstitial)) << "0.3 s, switch on, rate 0.5";
}

} // namespace
