// What the framework asks of the Java host, against the Java stand-ins in the real JVM and the
// SDK's loopback configuration store: the back key on every framework screen asks for the exit
// dialog and the screen stays; the game-over overlay's MINIGAME interstitial placement takes its
// delay (0.7 s), switch and rate (both sides of the drawn number) from the configuration.
#include "FacadeFixture.h"

#include "StandInGame.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameSceneTable.h"

#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using frameworktest::StandInGame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The host calls in the form javaCallsOf reports them; the tests compare the whole text, including
// the brackets.
constexpr const char* kCallChartBoost = "ZBJni.loadChartBoost()";
constexpr const char* kCallOnlyInterstitial = "ZBJni.showOnlyInterstitial()";
constexpr const char* kCallExitDialog = "ZBJni.showExitConfirmDlg()";

// Builds one member of a JSON object. The value goes in unquoted, so numbers and booleans keep
// their type: a rate of "2" becomes the number 2. Callers put the comma between members
// themselves.
std::string member(const char* key, const std::string& value) {
    return "\"" + std::string(key) + "\":" + value;
}

class MiniGameJavaTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRootPath(std::string(COOK_RESOURCE_DIR) + "/");
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        MiniGameSceneTable::registerBuilder(StandInGame::kId, &StandInGame::scene);
        // Gives show() a running scene to push onto.
        driver_.runScene(engine::Scene::create());
    }
    void TearDown() override {
        MiniGameSceneTable::registerBuilder(StandInGame::kId, nullptr);
        FacadeTest::TearDown();
    }
    // Pushes the scene and lets it come up.
    void show(engine::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->pushScene(scene);
        driver_.step(2);
    }
    // A game-over overlay over a running scene, built now.
    void showGameOver() {
        // Each call runs a new scene in place of the last, so the placement under test starts its
        // delay from zero. The delegate is null because no game waits for the result here.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(MiniGameGameOver::scene(nullptr), 10);
        driver_.runScene(scene);
    }
    // Returns only the calls made while this time passes. Calls in a row continue the same clock:
    // 0.65 s and then 0.1 s look at the overlay's time up to 0.65 s and from there to 0.75 s.
    std::vector<std::string> callsWithin(float seconds) {
        return javaCallsOf([&] { driver_.stepSeconds(seconds); });
    }
};

TEST_F(MiniGameJavaTest, TheBackKeyOnEveryScreenAsksForTheExitDialogAndTheScreenStays) {
    globle_GameId = StandInGame::kId;
    struct Screen {
        const char* name;
        std::function<engine::Scene*()> build;
    };
    // Builders instead of finished scenes, so that each screen is created just before it is shown.
    // The screens pile up on the stack, since show() pushes and the loop pops nothing.
    const std::vector<Screen> screens = {
        {"selection page", [] { return MiniGameMainPage::scene(4, true); }},
        {"instruction screen", [] { return MiniGameReminder::scene(StandInGame::kId); }},
        {"game under its count-down", [] { return StandInGame::scene(); }},
        {"pause screen", [] { return MiniGamePause::scene(); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        show(screen.build());
        engine::Scene* shown = engine::Director::getInstance()->getRunningScene();
        EXPECT_THAT(javaCallsOf([&] { driver_.pressBack(); }), ElementsAre(kCallExitDialog));
        // Ten more frames give a scene change that was only scheduled by the key the time to
        // happen before the running scene is compared.
        driver_.step(10);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), shown);
    }
}

TEST_F(MiniGameJavaTest, TheGameOverPlacementDrawsBelowOneAgainstTheConfiguredRate) {
    constexpr std::uint32_t kSeed = 77;
    // The number the overlay will draw is known in advance: the same seed is set again before each
    // overlay is built. The two rates can then be placed just around it, one for each branch.
    const float draw = firstDrawBelowOne(kSeed);
    for (const RateSide& side : ratesAround(draw)) {
        SCOPED_TRACE("rate " + jsonNumber(side.rate) + ", draw " + jsonNumber(draw));
        loadSettings(member("APPCONFIG_S3_CB_MINIGAME_RATE", jsonNumber(side.rate)));
        engine::Random::setSeed(kSeed);
        showGameOver();
        EXPECT_THAT(callsWithin(0.65f), IsEmpty()) << "the default delay is 0.7 s";
        EXPECT_THAT(callsWithin(0.1f),
                    ElementsAre(side.firstBranch ? kCallChartBoost : kCallOnlyInterstitial));
    }

    SCOPED_TRACE("configured delay and switch");
    // A rate of 2 lies above every number below one, so the ChartBoost call is certain and no seed
    // is needed. The windows end at 1.4 s and 1.6 s, on both sides of the configured 1.5 s.
    loadSettings(member("APPCONFIG_S3_CB_FULL_MINIGAME_DELAY_TIME", "1.5") + "," +
                 member("APPCONFIG_S3_CB_MINIGAME_RATE", "2"));
    showGameOver();
    EXPECT_THAT(callsWithin(1.4f), IsEmpty());
    EXPECT_THAT(callsWithin(0.2f), ElementsAre(kCallChartBoost));
    loadSettings(member("APPCONFIG_S3_CB_MINIGAME_SHOULD_SHOW", "false"));
    engine::Random::setSeed(kSeed);
    showGameOver();
    // Two seconds outlast both the default delay of 0.7 s and the 1.5 s configured before.
    EXPECT_THAT(callsWithin(2.f), IsEmpty());
    // The generator still returns the first number of the seed, which it could not do if the
    // overlay had drawn one.
    EXPECT_EQ(engine::Random::next0ToBelow1(), draw) << "switched off, no number is drawn";
}

TEST_F(MiniGameJavaTest, OkBeforeTheDelayCancelsThePlacement) {
    showGameOver();
    // Still 0.3 s short of the default delay; the window of 1 s below then runs to 1.4 s, well
    // past the moment the placement would have fired.
    driver_.stepSeconds(0.4f);
    // The scene's first child is the container that MiniGameGameOver::scene returned, and the
    // overlay is the first child of that.
    auto* overlay = dynamic_cast<MiniGameGameOver*>(
        engine::Director::getInstance()->getRunningScene()->getChildren().at(0)->getChildren().at(0));
    ASSERT_NE(overlay, nullptr);
    // Calls the OK handler directly, without a tap on the button. With the null delegate of
    // showGameOver() it also runs the path where nobody takes the result.
    overlay->actionEndCallback(nullptr);
    EXPECT_THAT(callsWithin(1.f), IsEmpty());
}

} // namespace
