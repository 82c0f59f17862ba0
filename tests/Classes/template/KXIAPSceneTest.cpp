// The scene base against the Java stand-ins: the back key, gCurIAP, the three standard buttons
// and the interstitial placements' rule, on the frame driver over the generated asset pack.
#include "template/KXIAPScene.h"

#include "JvmFixture.h"
#include "androidhost/Jvm.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "engine/testing/FrameDriver.h"
#include "template/KXMiniGameEntry.h"
#include "template/KXPopLayer.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = engine::EventKeyboard::KeyCode;

// A screen built on the scene base, as every game screen is; it can schedule a placement while
// it is created, as the title, tip, hall and display screens do.
class TestScreen : public KXIAPScene {
public:
    using Schedule = void (KXIAPScene::*)();
    static TestScreen* create(Schedule placement = nullptr) {
        return engine::createWithInit<TestScreen>(placement);
    }
    using KXIAPScene::init;
    // The placement is scheduled during creation, before the screen is in a running scene. A null
    // placement leaves the screen without a timer.
    bool init(Schedule placement) {
        if (!KXIAPScene::init()) {
            return false;
        }
        if (placement != nullptr) {
            (this->*placement)();
        }
        return true;
    }
};

// The mini-game page the framework would register: records its arguments.
struct PageCall {
    int games;
    bool keepPropInfo;
};
// Shared by the tests of this file, so SetUp empties it before each one.
std::vector<PageCall> gPageCalls;
// Returns an empty scene, which gives the gift button something real to push and lets the tests
// check the scene stack.
engine::Scene* recordingMainPage(int games, bool keepPropInfo) {
    gPageCalls.push_back({games, keepPropInfo});
    return engine::Scene::create();
}

class KXIAPSceneTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        gPageCalls.clear();
        KXMiniGameEntry::setMainPageBuilder(recordingMainPage);
    }
    // Undoes SetUp in reverse order. The page builder is registered through a static function and
    // would otherwise stay in place for later tests; the driver goes before the base fixture is
    // torn down.
    void TearDown() override {
        KXMiniGameEntry::setMainPageBuilder(nullptr);
        driver.reset();
        JvmTest::TearDown();
    }

    // The screen in a scene of its own, running.
    TestScreen* runScreen(TestScreen::Schedule placement = nullptr) {
        // The scene is what keeps the screen alive, so the returned pointer may be used only until
        // another scene replaces this one.
        TestScreen* screen = TestScreen::create(placement);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        driver->runScene(scene);
        return screen;
    }
    // Taking the calls also empties the record, so each check sees only what happened since the
    // previous one. Tests call it with the result ignored to drop calls from the set-up.
    static std::vector<std::string> javaCalls() { return androidhost::takeCalls(); }

    std::unique_ptr<engine::testing::FrameDriver> driver;
};

TEST_F(KXIAPSceneTest, TheBackKeyAsksForTheExitDialogEvenUnderAPopUpAndOtherKeysDoNothing) {
    TestScreen* screen = runScreen();
    struct Case {
        Key key;
        bool asks;
    };
    // The back key comes first, so the empty results after it also show that no second request
    // arrives late.
    for (const Case c :
         {Case{Key::KEY_BACK, true}, Case{Key::KEY_MENU, false}, Case{Key::KEY_BACKSPACE, false},
          Case{Key::KEY_SPACE, false}, Case{Key::KEY_ENTER, false}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        driver->pressKey(c.key);
        driver->releaseKey(c.key);
        driver->step();
        if (c.asks) {
            EXPECT_THAT(javaCalls(), ElementsAre("ZBJni.showExitConfirmDlg()"));
        } else {
            EXPECT_THAT(javaCalls(), IsEmpty());
        }
    }
    // The pop-up claims touches but not the back key, so the screen beneath it still asks for the
    // dialog.
    KXUI::KXPopLayer* pop = KXUI::KXPopLayer::create();
    pop->setIsSelfDismiss(false);
    screen->addChild(pop, 100);
    driver->pressBack();
    EXPECT_THAT(javaCalls(), ElementsAre("ZBJni.showExitConfirmDlg()"));
}

TEST_F(KXIAPSceneTest, TheCurrentScreenFollowsCreationEntryAndDestruction) {
    EXPECT_EQ(gCurIAP, nullptr);
    // This screen is in no scene; the RefPtr keeps it alive, which lets the test decide when it is
    // destroyed.
    engine::RefPtr<TestScreen> first(TestScreen::create());
    EXPECT_EQ(gCurIAP, first.get()) << "creation sets it";
    // The second screen is both created and entered, while the first has only been created.
    TestScreen* second = runScreen();
    EXPECT_EQ(gCurIAP, second);
    first->setCurrentIAPScene();
    EXPECT_EQ(gCurIAP, first.get());
    // The RefPtr is the last owner by now, so clearing it destroys the screen at once. The record
    // becomes null and does not go back to the second screen, although that one is still running.
    first = nullptr;
    EXPECT_EQ(gCurIAP, nullptr) << "destroying the screen it points to clears it";

    // The mini-game page is pushed over the screen; popping it enters the screen again.
    engine::MenuItemImage* gift = second->addMiniGameButton(second);
    // Creating another screen takes the record away from the second one, so that it can return
    // there only by the second screen being entered again.
    engine::RefPtr<TestScreen> other(TestScreen::create());
    EXPECT_EQ(gCurIAP, other.get());
    gift->activate();
    driver->step();
    ASSERT_EQ(driver->director()->getSceneStackSize(), 2u);
    // Popping takes effect during the next frame, hence the step before the check.
    driver->director()->popScene();
    driver->step();
    EXPECT_EQ(gCurIAP, second) << "the screen under the pages is the record once more";

    // `other` is still alive here, held by its RefPtr, yet the record becomes null: destruction
    // clears it and looks for no replacement.
    driver->runScene(engine::Scene::create());
    driver->step();
    EXPECT_EQ(gCurIAP, nullptr) << "the replaced screen is gone and no other was created or entered";
}

TEST_F(KXIAPSceneTest, StandardButtonsSitInTheirOwnMenuOnTheHolderAndReachTheirJavaMethod) {
    TestScreen* screen = runScreen();
    struct Case {
        const char* name;
        // A function rather than a finished button, so that each button is built inside the loop
        // and is alone on the screen when it is tapped.
        std::function<engine::MenuItemImage*()> add;
        engine::Size size;
        std::vector<std::string> javaCalls;
        bool buttonSound;
    };
    const std::vector<Case> cases = {
        {"privacy",
         [&] { return screen->addPrivacyPolicyButton(screen); },
         {80.f, 80.f},
         {"ZBJni.showPrivacyPolicy()"},
         true},
        {"battery",
         [&] { return screen->addBatteryButton(screen); },
         {80.f, 80.f},
         {"ZBJni.showChargingBoostAlert()"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MenuItemImage* item = c.add();
        ASSERT_NE(item, nullptr);
        // The menu has its position and anchor at zero, so the item's position is also the point
        // to tap.
        item->setPosition(500.f, 800.f);
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 1u);
        EXPECT_EQ(menu->getParent(), screen);
        EXPECT_EQ(menu->getPosition(), engine::Vec2::ZERO);
        EXPECT_EQ(menu->getAnchorPoint(), engine::Vec2::ZERO);
        EXPECT_EQ(menu->getLocalZOrder(), 0);
        EXPECT_EQ(item->getContentSize(), c.size);
        // The battery button starts at scale 0.1, only 8 points wide. After 0.5 s its four steps
        // of 0.1 s are over and it rests at full size, so the tap meets the whole button.
        driver->stepSeconds(0.5f); // past the pulse's first swell
        // Building the button can leave audio and Java calls behind; both records are emptied so
        // that only the tap is measured.
        driver->clearAudioCalls();
        (void)javaCalls();
        driver->tap({500.f, 800.f});
        EXPECT_EQ(javaCalls(), c.javaCalls);
        bool played = false;
        // Looks for the button sound anywhere among the calls, since other audio calls may
        // surround it.
        for (const engine::AudioCall& call : driver->audioCalls()) {
            played = played || (call.operation == "playEffect" && call.file == "sub_button.wav");
        }
        EXPECT_EQ(played, c.buttonSound);
        // The next button is placed at the same point, so this one must be gone or it could take
        // the tap.
        menu->removeFromParent();
    }
}

TEST_F(KXIAPSceneTest, TheGiftAndBatteryPulseAndTheGiftSilencesEffects) {
    TestScreen* screen = runScreen();
    engine::AudioEngine::getInstance()->playEffect("sub_button.wav");
    // Drops the playEffect call just made, so the record checked below begins with the creation of
    // the gift.
    driver->clearAudioCalls();
    engine::MenuItemImage* gift = screen->addMiniGameButton(screen);
    ASSERT_NE(gift, nullptr);
    // The next line reads the last call, which needs a record that is not empty.
    ASSERT_FALSE(driver->audioCalls().empty());
    EXPECT_EQ(driver->audioCalls().back().operation, "stopAllEffects");
    engine::MenuItemImage* privacy = screen->addPrivacyPolicyButton(screen);
    // No frame has run since the button was added, so this is the scale that creation itself sets.
    EXPECT_FLOAT_EQ(gift->getScale(), 0.1f);
    EXPECT_FLOAT_EQ(privacy->getScale(), 1.f) << "the privacy button does not pulse";
    EXPECT_FLOAT_EQ(screen->addBatteryButton(screen)->getScale(), 0.1f) << "the battery pulses too";

    // 0.1 s (6 frames) steps to 1.2, 1.0, 0.8, 1.0, then 2 s at rest, for ever; the action
    // starts counting in the frame after it was run.
    struct Sample {
        int frame;
        float scale;
    };
    int now = 0;
    // Counting starts at frame 1, so the steps end at frames 7, 13, 19 and 25. The rest of 2 s is
    // 120 frames and ends at 145; the next round reaches 1.2 at 145 + 6 = 151 and 0.8 at 145 + 18
    // = 163. Frame 144 is the last one sampled at rest.
    for (const Sample s : {Sample{1, 0.1f}, Sample{7, 1.2f}, Sample{13, 1.0f}, Sample{19, 0.8f},
                           Sample{25, 1.0f}, Sample{144, 1.0f}, Sample{151, 1.2f}, Sample{163, 0.8f}}) {
        SCOPED_TRACE(s.frame);
        // Sample frames are absolute, so only the difference is stepped, for example 7 - 1 = 6.
        // The list must stay in rising order.
        driver->step(s.frame - now);
        now = s.frame;
        EXPECT_NEAR(gift->getScale(), s.scale, 1e-4f);
    }
}

TEST_F(KXIAPSceneTest, TheGiftPushesTheRegisteredMiniGamePageAndDoesNothingWithoutOne) {
    TestScreen* screen = runScreen();
    engine::MenuItemImage* gift = screen->addMiniGameButton(screen);
    gift->activate();
    driver->step();
    ASSERT_EQ(gPageCalls.size(), 1u);
    EXPECT_EQ(gPageCalls[0].games, 4);
    EXPECT_FALSE(gPageCalls[0].keepPropInfo);
    EXPECT_EQ(driver->director()->getSceneStackSize(), 2u) << "pushed over the screen";
    const std::vector<engine::AudioCall> audio = driver->audioCalls();
    // The record also holds calls from creating the gift, so only its last two entries are
    // examined, and there must be two to index.
    ASSERT_GE(audio.size(), 2u);
    EXPECT_EQ(audio[audio.size() - 2].operation, "stopAllEffects");
    // The order matters: the effects are stopped first and the click is played afterwards, so the
    // stop does not cut the click off.
    EXPECT_EQ(audio.back().file, "sub_button.wav");

    // Back to a stack of one scene, so that a page pushed by the second press would show as two.
    driver->director()->popScene();
    driver->step();
    KXMiniGameEntry::setMainPageBuilder(nullptr);
    gift->activate();
    driver->step();
    EXPECT_EQ(driver->director()->getSceneStackSize(), 1u);
    EXPECT_TRUE(driver->logContains("KXMiniGameEntry: no mini-game selection page is registered"));
}

TEST_F(KXIAPSceneTest, TheLevelEventNamesTheStoredLevel) {
    TestScreen* screen = runScreen();
    // No level has been stored at this point, so the event carries 0.
    screen->logStarEndEventWithCurrentLevel("Cake");
    engine::UserDefault::getInstance()->setIntegerForKey("GAME_CURRENT_LEVEL", 12);
    screen->logStarEndEventWithCurrentLevel("Cake");
    EXPECT_THAT(javaCalls(), ElementsAre("ZBJni.logFlurryEvent(\"Cake and You've completed the 0 level\")",
                                         "ZBJni.logFlurryEvent(\"Cake and You've completed the 12 level\")"));
}

// ---- Interstitial placements ---------------------------------------------------------------

constexpr const char* kCallChartBoost = "ZBJni.loadChartBoost()";
constexpr const char* kCallOnlyInterstitial = "ZBJni.showOnlyInterstitial()";
// The first draw of this seed is exactly 1.0 (a 31-bit value that rounds up in the float
// conversion).
constexpr std::uint32_t kSeedDrawingOne = 14784396;

// The first draw of a seed.
float firstDrawOf(std::uint32_t seed) {
    engine::Random::setSeed(seed);
    const float draw = engine::Random::next0To1();
    // Seeds again after drawing, so the code under test gets the very number that is returned
    // here.
    engine::Random::setSeed(seed);
    return draw;
}

// One run of a placement: the seed fixes the number it would draw, and with it the branch taken at
// the default rate.
struct PlacementCase {
    const char* name;
    TestScreen::Schedule schedule;
    std::uint32_t seed;
    const char* expected; // the Java call, or "" for none
};

TEST_F(KXIAPSceneTest, WithoutConfigurationEachPlacementFollowsItsDefaults) {
    // These three checks guard the seeds themselves. If the generator changed, the test would stop
    // here instead of failing in cases whose names no longer fit their draws.
    ASSERT_FLOAT_EQ(firstDrawOf(kSeedDrawingOne), 1.f);
    ASSERT_LT(firstDrawOf(1), 0.5f);
    ASSERT_GE(firstDrawOf(3), 0.5f);
    // The two TIP cases show that the comparison is strict. At rate 1 an ordinary draw lies below
    // the rate and gives loadChartBoost, while a draw of exactly 1.0 does not and gives
    // showOnlyInterstitial.
    const std::vector<PlacementCase> cases = {
        {"TIP, rate 1", &KXIAPScene::scheduleTipLayerCB, 3, kCallChartBoost},
        {"TIP, a draw of exactly 1.0", &KXIAPScene::scheduleTipLayerCB, kSeedDrawingOne,
         kCallOnlyInterstitial},
        {"DISPLAY, draw below 0.5", &KXIAPScene::scheduleDisplaySceneCB, 1, kCallChartBoost},
        {"DISPLAY, draw above 0.5", &KXIAPScene::scheduleDisplaySceneCB, 3, kCallOnlyInterstitial},
        {"START, switched off", &KXIAPScene::scheduleStartSceneCB, 1, ""},
        {"MAP, switched off", &KXIAPScene::scheduleMapSceneCB, 1, ""},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float draw = firstDrawOf(c.seed);
        // Running a new scene replaces the previous case's screen, so no timer of an earlier case
        // can fire in this one.
        runScreen(c.schedule);
        (void)javaCalls();
        // 0.25 s is still short of the 0.3 s delay; the further 0.1 s brings the total to 0.35 s,
        // just past it.
        driver->stepSeconds(0.25f);
        EXPECT_THAT(javaCalls(), IsEmpty()) << "not before the 0.3 s delay";
        driver->stepSeconds(0.1f);
        if (*c.expected == '\0') {
            EXPECT_THAT(javaCalls(), IsEmpty());
            // The seed was set again when `draw` was read, so getting the same number now means
            // the placement left the generator alone.
            EXPECT_EQ(engine::Random::next0To1(), draw) << "no number was drawn";
        } else {
            EXPECT_THAT(javaCalls(), ElementsAre(c.expected));
        }
        // Long enough for three more rounds of 0.3 s, so a repeating timer would be noticed.
        driver->stepSeconds(1.f);
        EXPECT_THAT(javaCalls(), IsEmpty()) << "once only";
    }
}

// No seed is set, because at the default rate of 1 any draw below 1.0 gives loadChartBoost.
TEST_F(KXIAPSceneTest, ACoveredScreenWaitsForItsTimerAndAReplacedOneNeverFires) {
    runScreen(&KXIAPScene::scheduleTipLayerCB);
    (void)javaCalls();
    driver->stepSeconds(0.2f);
    // Pushing keeps the covered screen on the stack and holds its timer, with 0.2 s of the 0.3 s
    // used up. The 2 s that follow must not count.
    driver->director()->pushScene(engine::Scene::create());
    driver->stepSeconds(2.f);
    EXPECT_THAT(javaCalls(), IsEmpty()) << "the timer waits while the screen is covered";
    driver->director()->popScene();
    driver->step();
    // About 0.27 s have counted by now: 0.2 s, one frame after the pop and 0.05 s. The next 0.1 s
    // crosses the 0.3 s mark.
    driver->stepSeconds(0.05f);
    EXPECT_THAT(javaCalls(), IsEmpty()) << "about 0.1 s were left";
    driver->stepSeconds(0.1f);
    EXPECT_THAT(javaCalls(), ElementsAre(kCallChartBoost));

    runScreen(&KXIAPScene::scheduleTipLayerCB);
    driver->stepSeconds(0.2f);
    // Unlike pushScene, this removes the screen for good, and its pending timer goes with it.
    driver->runScene(engine::Scene::create());
    driver->stepSeconds(2.f);
    EXPECT_THAT(javaCalls(), IsEmpty()) << "a replaced screen shows nothing";
}

} // namespace
