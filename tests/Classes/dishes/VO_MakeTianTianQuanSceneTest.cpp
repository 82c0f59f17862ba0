// The donut's make scene on the frame driver over the generated asset pack: every step by its
// gesture up to the eat layer, and the rules along the road (drops off target, the bowl's turned
// arrow, the page slides, a shaker reporting twice, the dial's clockwise turns and its removal,
// the touch dispatch of the gestures on the cook, the cook bar's windows, the replay alert), and a
// scene whose pictures and skeleton are all missing.
#include "dishes/VO_MakeTianTianQuanScene.h"

#include "DonutSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "shell/VO_PromptSp.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using cooktest::DonutPlayer;
using Scene = VO_MakeTianTianQuanScene;

// Shares what several tests need: reading the cook's pose, playing one plain step, and going from
// the start to a donut in the oil. Tools go live in shelf order, so a test that wants a late step
// has to play the earlier ones first.
class VO_MakeTianTianQuanSceneTest : public cooktest::DonutSceneTest {
protected:
    // Reads track 0, where the step animations play. The blink runs on track 2 and so cannot
    // change the result. An empty track gives an empty string, which makes a comparison fail
    // instead of dereferencing null.
    [[nodiscard]] std::string cookAnimation() const {
        engine::spine::TrackEntry* entry = scene->getCook()->getCurrent(0);
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
    // Plays a step that needs nothing but the drop. The flour, sugar and milk also want a tilt or
    // a shake, so the tests play those by hand. A failed ASSERT leaves only this helper, hence the
    // ASSERT_NO_FATAL_FAILURE around its calls.
    void playStep(int index) {
        ASSERT_TRUE(player->waitForLiveTool(index)) << index;
        player->dragToolOntoArrow(index);
        // Waits for both conditions, so the caller goes on from an idle scene with the tool
        // already counted as done.
        ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(index) && !scene->isStepBusy(); }))
            << index;
    }
    // Each stage starts where the one before it ended, so the order is fixed. A stage that fails
    // stops the helper before the next one drags at a scene that is not ready.
    void playToFrying() {
        ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
        ASSERT_NO_FATAL_FAILURE(player->playToOilPot());
        ASSERT_NO_FATAL_FAILURE(player->startFrying());
    }
};

TEST_F(VO_MakeTianTianQuanSceneTest, LayersStandOnTheSceneAtTheirOrdersAndOnlyTheApronIsLive) {
    engine::Scene* running = driver->runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), 4);
    EXPECT_EQ(scene->getBottomLayer()->getParent(), running);
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getToolLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(scene->getButtonLayer()->getLocalZOrder(), 5);
    EXPECT_EQ(scene->getOverlayLayer()->getLocalZOrder(), 7);
    // The count covers the whole running scene, so a layer added to it or dropped from it shows up
    // here even when the orders above still hold.
    EXPECT_EQ(running->getChildrenCount(), 7u);
    EXPECT_EQ(scene->getCook()->getParent(), scene->getBottomLayer());
    EXPECT_EQ(cookAnimation(), "G_daiji02");
    // A tool that is not live is also darkened: its red channel shows 50 where the live apron
    // shows the full 255. Touch and colour have to change together.
    for (int i = 0; i < Scene::kToolCount; ++i) {
        EXPECT_EQ(scene->getTool(i)->isTouchEnabled(), i == Scene::kApron) << i;
        EXPECT_EQ(scene->getTool(i)->getDisplayedColor().r, i == Scene::kApron ? 255 : 50) << i;
    }
}

TEST_F(VO_MakeTianTianQuanSceneTest, TheBlinkRepeatsAtItsDrawnIntervalOnItsOwnTrack) {
    const float interval = scene->getBlinkInterval();
    // The interval is drawn when the scene is built, so the test takes whichever value came up.
    // Comparing floats exactly is sound here, because small whole numbers have an exact float
    // form.
    ASSERT_TRUE(interval == 4.f || interval == 5.f || interval == 6.f) << interval;
    player->dragToolOntoArrow(Scene::kApron);
    ASSERT_EQ(cookAnimation(), "G_wenqun01_1");
    // A stretch as long as the interval contains one blink wherever it begins, so the time the
    // drag has used up does not matter.
    player->wait(interval);
    engine::spine::TrackEntry* blink = scene->getCook()->getCurrent(2);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->getAnimationName(), "G_zhayan");
    EXPECT_NE(scene->getCook()->getCurrent(0), nullptr) << "the step animation plays on";
    EXPECT_TRUE(scene->isToolDone(Scene::kApron));
}

TEST_F(VO_MakeTianTianQuanSceneTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
    // A fatal failure inside playToEatLayer returns from that function only. Without this check
    // the test would run on and dereference an eat layer that may never have been made.
    if (HasFatalFailure()) {
        return;
    }
    for (int i = 0; i < Scene::kToolCount; ++i) {
        EXPECT_TRUE(scene->isToolDone(i)) << i;
    }
    EXPECT_EQ(scene->getEatLayer()->getParent(), driver->runningScene());
    EXPECT_EQ(scene->getEatLayer()->getLocalZOrder(), 160);
    EXPECT_EQ(cookAnimation(), "G_mojiang04_14");
    // Sounds with a fixed number of plays are counted exactly: one cut, and three shakes for the
    // sugar. The pour and the sizzle repeat for as long as their step lasts, so they only get a
    // lower bound.
    EXPECT_EQ(effectsPlayed("cut.mp3"), 1);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 3);
    EXPECT_GE(effectsPlayed("pour_water.mp3"), 1);
    EXPECT_GE(effectsPlayed("jianzha.mp3"), 2);
    EXPECT_EQ(scene->getBarFrame(), nullptr);
    EXPECT_EQ(scene->getHintFinger(), nullptr);
    // Every loop sound has ended: nothing repeats any more.
    driver->clearAudioCalls();
    // Five seconds is longer than the four seconds between two pour sounds, so a repeat that was
    // still scheduled would be heard in this time.
    player->wait(5.f);
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 0);
    EXPECT_EQ(effectsPlayed("jianzha.mp3"), 0);
}

// Rows that need a running step ignore their animation's end while no step runs: the cook keeps
// its last pose and no tool moves on.
TEST_F(VO_MakeTianTianQuanSceneTest, BusyRowsIgnoreTheirAnimationWhileNoStepRuns) {
    // During a running step the end of such an animation leads on. G_daomianfen01_3, for instance,
    // is followed by G_daomianfen02_3 when the flour is really being poured. Here they are started
    // directly on the cook, with no step behind them.
    const std::array<const char*, 8> animations{{"G_wenqun01_1", "G_dangaopen01_2", "G_daomianfen01_3",
                                                 "G_dajidan01_4", "G_jiaoban01_9", "G_miantuan02_10",
                                                 "G_moju03_11", "G_mojiang03_14"}};
    for (const char* name : animations) {
        SCOPED_TRACE(name);
        // Checked again in each round, because an earlier animation that had wrongly started a
        // step would make the rounds after it meaningless.
        ASSERT_FALSE(scene->isStepBusy());
        scene->getCook()->setAnimation(0, name, false);
        // The extra 0.2 s carries the clock past the end of the animation, so that its end has
        // been reported before the pose is read.
        player->wait(scene->getCook()->getCurrent(0)->getDuration() + 0.2f);
        EXPECT_EQ(cookAnimation(), name);
        EXPECT_EQ(scene->getPageFlash(), nullptr);
        EXPECT_EQ(scene->getHintFinger(), nullptr);
        EXPECT_EQ(scene->getDial(), nullptr);
        for (int i = 0; i < Scene::kToolCount; ++i) {
            EXPECT_FALSE(scene->isToolDone(i)) << i;
        }
    }
    EXPECT_TRUE(scene->getTool(Scene::kApron)->isTouchEnabled());
}

TEST_F(VO_MakeTianTianQuanSceneTest, AToolDroppedOffTargetFliesHomeAndIsLiveAgain) {
    LMTouchableSprite* apron = scene->getTool(Scene::kApron);
    const engine::Vec2 home = scene->getHomePosition(Scene::kApron);
    // A point far from the arrow. The drop counts as a miss: the arrow goes, no step starts, and
    // the apron flies back within the 0.3 s waited below.
    player->dragToolTo(Scene::kApron, [] { return engine::Vec2(600.f, 800.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_FALSE(scene->isStepBusy());
    player->wait(0.3f);
    EXPECT_NEAR(apron->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(apron->getPositionY(), home.y, 0.01f);
    EXPECT_TRUE(apron->isTouchEnabled());
    EXPECT_FALSE(scene->isToolDone(Scene::kApron));
    EXPECT_EQ(apron->getLocalZOrder(), 2);
    // The tool is live again but stands still, so a running action cannot be used as the sign that
    // a tool can be touched.
    EXPECT_EQ(apron->getNumberOfRunningActions(), 0u) << "no pulse after a miss";
    // The same tool has to work on a second try. This time the step starts and the tool's own
    // picture is hidden while the cook plays it.
    player->dragToolOntoArrow(Scene::kApron);
    EXPECT_TRUE(scene->isStepBusy());
    EXPECT_FALSE(apron->isVisible());
}

// A tool hits by its centre; the bowl's arrow is turned about its corner, so its box lies left of
// and below the bone point, where every other arrow's lies right of and above it.
TEST_F(VO_MakeTianTianQuanSceneTest, TheBowlHitsLeftOfAndBelowItsBonePoint) {
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kApron));
    ASSERT_TRUE(player->waitForLiveTool(Scene::kBowl));
    const engine::Vec2 corner = player->bone("bone4");
    // The arrow is turned by 180 degrees about its corner, which puts its box on the negative side
    // of both axes. An offset of (30, 30) therefore misses and (-30, -30) hits; for an arrow that
    // is not turned it would be the other way round.
    player->dragToolTo(Scene::kBowl, [&] { return corner + engine::Vec2(30.f, 30.f); });
    EXPECT_EQ(scene->getTargetArrow()->getRotation(), 180.f);
    EXPECT_FALSE(scene->isStepBusy()) << "up and right of the corner misses";
    // Gives the missed bowl time to fly home, where the next drag picks it up.
    player->wait(0.3f);
    player->dragToolTo(Scene::kBowl, [&] { return corner + engine::Vec2(-30.f, -30.f); });
    EXPECT_TRUE(scene->isStepBusy());
    EXPECT_EQ(cookAnimation(), "G_dangaopen01_2");
}

TEST_F(VO_MakeTianTianQuanSceneTest, TheShelfSlidesToPageTwoAfterTheEggsAndToPageThreeAfterTheMilk) {
    // A page is one screen wide. A tool's home is its place while its page is showing: a page
    // still to come lies beyond the right edge, and one that has gone by stands at home.x - w.
    const float w = driver->runningScene()->getContentSize().width;
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kApron));
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kBowl));
    ASSERT_TRUE(player->waitForLiveTool(Scene::kFlourBag));
    player->dragToolOntoArrow(Scene::kFlourBag);
    // The flour step does not end with the drop. The bag waits for the device to be tilted, and
    // only the pour that follows finishes the step.
    ASSERT_TRUE(player->tiltUntilPoured(&Scene::getFlourPour));
    ASSERT_TRUE(
        player->waitUntil([&] { return scene->isToolDone(Scene::kFlourBag) && !scene->isStepBusy(); }));
    EXPECT_GT(scene->getTool(Scene::kSugar)->getPositionX(), w) << "page 2 waits off screen";
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kEggs));
    // The slide may still be moving when the step is over, so the positions are read after it has
    // had time to finish.
    player->wait(0.35f);
    const auto at = [&](int index, float expectedX) {
        EXPECT_NEAR(scene->getTool(index)->getPositionX(), expectedX, 0.01f) << index;
    };
    for (int index : {Scene::kBowl, Scene::kFlourBag, Scene::kEggs}) {
        at(index, scene->getHomePosition(index).x - w);
    }
    for (int index : {Scene::kSugar, Scene::kButter, Scene::kVanilla, Scene::kMilk}) {
        at(index, scene->getHomePosition(index).x);
    }
    EXPECT_TRUE(scene->getTool(Scene::kSugar)->isTouchEnabled());
    EXPECT_GT(scene->getTool(Scene::kWhisk)->getPositionX(), w);

    ASSERT_TRUE(player->waitForLiveTool(Scene::kSugar));
    player->dragToolOntoArrow(Scene::kSugar);
    ASSERT_TRUE(player->shakeSugar());
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Scene::kSugar) && !scene->isStepBusy(); }));
    EXPECT_EQ(cookAnimation(), "G_tangfen01_5") << "she sprinkles until the next tool";
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kButter));
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kVanilla));
    // The vanilla leaves no pose of its own behind. Once its step is over the cook stands as the
    // butter left her, and the bottle is back in sight on the shelf.
    EXPECT_EQ(cookAnimation(), "G_naillao02_6") << "the butter's pose after the vanilla";
    EXPECT_TRUE(scene->getTool(Scene::kVanilla)->isVisible());

    // The milk shows its pouring picture from pick-up until it is home again, also after a miss.
    ASSERT_TRUE(player->waitForLiveTool(Scene::kMilk));
    LMTouchableSprite* milk = scene->getTool(Scene::kMilk);
    // Pick-up and release at the same spot, without a move between them, make a miss. The height
    // of the milk's content tells which picture it wears: 200 for the pouring one, 120 for the one
    // on the shelf.
    driver->touchBegan(DonutPlayer::worldPosition(milk));
    player->step();
    EXPECT_EQ(milk->getContentSize().height, 200.f) << "milk2.png";
    driver->touchEnded(DonutPlayer::worldPosition(milk));
    player->step();
    // One frame after the release the milk is still on its way home, so the pouring picture has to
    // stay on. It changes back only on arrival.
    EXPECT_EQ(milk->getContentSize().height, 200.f);
    player->wait(0.3f);
    EXPECT_EQ(milk->getContentSize().height, 120.f) << "niunaiD.png";

    player->dragToolOntoArrow(Scene::kMilk);
    ASSERT_TRUE(player->tiltUntilPoured(&Scene::getMilkPour));
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Scene::kMilk) && !scene->isStepBusy(); }));
    player->wait(0.35f);
    for (int index : {Scene::kSugar, Scene::kButter, Scene::kVanilla, Scene::kMilk}) {
        at(index, scene->getHomePosition(index).x - w);
    }
    for (int index : {Scene::kWhisk, Scene::kRollingPin, Scene::kMould, Scene::kGlaze}) {
        at(index, scene->getHomePosition(index).x);
    }
    // The slide brings in four tools but frees only the first of them; the rolling pin stays
    // locked until the whisk is done.
    EXPECT_TRUE(scene->getTool(Scene::kWhisk)->isTouchEnabled());
    EXPECT_FALSE(scene->getTool(Scene::kRollingPin)->isTouchEnabled());
}

TEST_F(VO_MakeTianTianQuanSceneTest, TheMilkPourSoundRepeatsEveryFourSecondsAndStopsWithThePour) {
    for (int index : {Scene::kApron, Scene::kBowl}) {
        ASSERT_NO_FATAL_FAILURE(playStep(index));
    }
    ASSERT_TRUE(player->waitForLiveTool(Scene::kFlourBag));
    player->dragToolOntoArrow(Scene::kFlourBag);
    ASSERT_TRUE(player->tiltUntilPoured(&Scene::getFlourPour));
    // The cook's pour begins 0.4 s after the stream.
    EXPECT_NE(cookAnimation(), "G_daomianfen01_3");
    // Together with the frame before it, 0.45 s passes the 0.4 s delay with a little to spare.
    player->wait(0.45f);
    EXPECT_EQ(cookAnimation(), "G_daomianfen01_3");
    ASSERT_TRUE(player->waitUntil([&] { return !scene->isStepBusy(); }));
    EXPECT_EQ(cookAnimation(), "G_daomianfen02_3") << "the pour's follow-up ran while the step was busy";
    // The getter gives null once the pour is over. The wait for the milk further down uses the
    // same sign.
    EXPECT_EQ(scene->getFlourPour(), nullptr);
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kEggs));
    ASSERT_TRUE(player->waitForLiveTool(Scene::kSugar));
    player->dragToolOntoArrow(Scene::kSugar);
    ASSERT_TRUE(player->shakeSugar());
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Scene::kSugar) && !scene->isStepBusy(); }));
    for (int index : {Scene::kButter, Scene::kVanilla}) {
        ASSERT_NO_FATAL_FAILURE(playStep(index));
    }
    ASSERT_TRUE(player->waitForLiveTool(Scene::kMilk));
    player->dragToolOntoArrow(Scene::kMilk);
    // Cleared after the drop and before the tilt, so the counts below belong to the milk's pour
    // alone.
    driver->clearAudioCalls();
    ASSERT_TRUE(player->tiltUntilPoured(&Scene::getMilkPour));
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1) << "at once";
    ASSERT_TRUE(player->waitUntil([&] { return scene->getMilkPour() == nullptr; }));
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1) << "the pour ends after 2.4 s, before the first repeat";
    EXPECT_GE(effectsStopped(), 1);
    // A repeat left running would sound 4 s after the first play and bring the count to 2 within
    // these 5 s. A count still at 1 shows that the end of the pour took the repeat with it.
    player->wait(5.f);
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1);
}

TEST_F(VO_MakeTianTianQuanSceneTest, ASugarShakerReportingTwiceSprinklesOnce) {
    for (int index : {Scene::kApron, Scene::kBowl}) {
        ASSERT_NO_FATAL_FAILURE(playStep(index));
    }
    ASSERT_TRUE(player->waitForLiveTool(Scene::kFlourBag));
    player->dragToolOntoArrow(Scene::kFlourBag);
    ASSERT_TRUE(player->tiltUntilPoured(&Scene::getFlourPour));
    ASSERT_TRUE(
        player->waitUntil([&] { return scene->isToolDone(Scene::kFlourBag) && !scene->isStepBusy(); }));
    ASSERT_NO_FATAL_FAILURE(playStep(Scene::kEggs));
    ASSERT_TRUE(player->waitForLiveTool(Scene::kSugar));
    player->dragToolOntoArrow(Scene::kSugar);
    ASSERT_TRUE(player->waitUntil(
        [&] { return scene->getSugarShake() != nullptr && scene->getSugarShake()->isVisible(); }));
    // Holds a reference of its own, because the report count is read after the sugar step is over,
    // when the scene may have let go of the shaker.
    engine::RefPtr<LMShakeAccelerateSprite> shaker = scene->getSugarShake();
    // On a device that sends no readings the player touches the shaker late: the touch reports,
    // and the shaker's 3 s check reports once more while the sugar still bobs.
    player->wait(2.f);
    player->tap(DonutPlayer::worldCentre(shaker.get()));
    // The tap comes at about 2 s and the shaker's own check at about 3 s, inside the 1.2 s that
    // the sugar stream lasts. Both reports arrive, but only the first may sprinkle: a second
    // sprinkling would make six shake sounds instead of three.
    player->wait(3.f);
    EXPECT_GE(shaker->getReportCount(), 2);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 3);
    EXPECT_TRUE(scene->isToolDone(Scene::kSugar));
    EXPECT_FALSE(scene->isStepBusy());
    EXPECT_TRUE(scene->getTool(Scene::kButter)->isTouchEnabled());
    LMTouchableSprite* sugar = scene->getTool(Scene::kSugar);
    EXPECT_NEAR(sugar->getPositionY(), scene->getHomePosition(Scene::kSugar).y, 0.01f);
    EXPECT_EQ(sugar->getChildrenCount(), 0u) << "the sugar stream went after 1.2 s";
}

TEST_F(VO_MakeTianTianQuanSceneTest, TheDialCountsOnlyCounterClockwiseTurnsAndFillsAfterEight) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    engine::Sprite* handle = scene->getDialHandle();
    // The track time is kept to show that the whisking animation is driven by the dial. A turn
    // that does not count must leave it at exactly this value.
    const float cookTime = scene->getCook()->getCurrent(0)->getTrackTime();
    // Measures in the dial's own coordinates how far the handle is from the centre. Wherever the
    // finger goes, the handle has to stay on the circle of kDialRadius.
    const auto onRim = [&] {
        const engine::Vec2 p = handle->getPosition();
        const engine::Vec2 c(scene->getDial()->getContentSize().width / 2,
                             scene->getDial()->getContentSize().height / 2);
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), Scene::kDialRadius, 0.01f);
    };
    const engine::Vec2 start = handle->getPosition();
    // Negative degrees are clockwise. The handle does not follow them, so it is still at its start
    // and the progress is still zero.
    player->turnDial(-90.f);
    EXPECT_NEAR(handle->getPositionX(), start.x, 0.5f);
    EXPECT_NEAR(handle->getPositionY(), start.y, 0.5f);
    onRim();
    EXPECT_EQ(scene->getStirProgress()->getPercentage(), 0.f);
    EXPECT_EQ(scene->getCook()->getCurrent(0)->getTrackTime(), cookTime) << "she stands still";

    // A quick turn starts the stirring sound once; lifting the finger stops it.
    driver->clearAudioCalls();
    player->turnDial(360.f, 30.f);
    EXPECT_EQ(effectsPlayed("roll_flour.mp3"), 1);
    EXPECT_GE(effectsStopped(), 1);
    // Eight turns fill the bar, so one turn is worth 100 / 8 = 12.5 percent.
    EXPECT_NEAR(scene->getStirProgress()->getPercentage(), 12.5f, 0.01f);
    onRim();
    // The next grab starts the sound again at once: the gate was cleared by the release.
    driver->clearAudioCalls();
    player->turnDial(30.f);
    EXPECT_EQ(effectsPlayed("roll_flour.mp3"), 1);
    // The 30 degrees of the last grab and these 330 make one full turn. Progress adds up over
    // separate grabs, so the bar now stands at 2 x 12.5 = 25 percent.
    player->turnDial(330.f);
    EXPECT_NEAR(scene->getStirProgress()->getPercentage(), 25.f, 0.01f);
    player->turnDial(10.f);
    EXPECT_EQ(cookAnimation(), "G_jiaoban03_9") << "two turns play the whisking through";

    // These 350 degrees complete the 10 already turned, which makes three turns. The loop adds
    // four more, so the dial stands at seven turns and is still active; the single turn after the
    // check is the eighth.
    player->turnDial(350.f);
    for (int turn = 3; turn < 7; ++turn) {
        player->turnDial(360.f);
    }
    EXPECT_TRUE(scene->isDialActive());
    player->turnDial(360.f);
    EXPECT_FALSE(scene->isDialActive()) << "full after eight turns";
    EXPECT_EQ(scene->getStirProgress()->getPercentage(), 100.f);
    EXPECT_FALSE(scene->getHintArrow(0)->isVisible());
    // The dial goes inactive at once but is removed a little later. From here on the local handle
    // pointer must not be used, and the checks ask the scene again instead.
    ASSERT_TRUE(player->waitUntil([&] { return scene->getDial() == nullptr; }));
    EXPECT_EQ(scene->getDialHandle(), nullptr);
    EXPECT_EQ(scene->getHintArrow(0), nullptr);
    EXPECT_EQ(scene->getBarFrame(), nullptr);
    // Touches where the handle stood reach nothing that is gone.
    const engine::Vec2 where(500.f, 400.f);
    player->swipe(where, where + engine::Vec2(-40.f, 40.f));
    ASSERT_TRUE(player->waitForLiveTool(Scene::kRollingPin));
    EXPECT_TRUE(scene->isToolDone(Scene::kWhisk));
    EXPECT_EQ(cookAnimation(), "G_miantuan01_10");
}

// The box is worked out from the sprite alone, so this test needs neither the fixture nor a scene.
TEST(VO_MakeTianTianQuanSceneGrabBoxTest, TheHandlesGrabBoxGrowsToFiftyPointsAboutItsCentre) {
    struct Case {
        engine::Size handle;
        engine::Rect box;
    };
    // Each axis is widened on its own, and only up to 50. A 20 point side starts at (20 - 50) / 2
    // = -15; the 80 x 30 handle keeps its width and grows in height only, from -10; the 60 x 70
    // one is large enough and stays as it is.
    const std::array<Case, 3> cases{{
        {{20.f, 20.f}, {-15.f, -15.f, 50.f, 50.f}},
        {{80.f, 30.f}, {0.f, -10.f, 80.f, 50.f}},
        {{60.f, 70.f}, {0.f, 0.f, 60.f, 70.f}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.handle.width) + " x " + std::to_string(c.handle.height));
        engine::RefPtr<engine::Sprite> handle = engine::Sprite::create();
        handle->setContentSize(c.handle);
        const engine::Rect box = Scene::getSliderRect(handle.get());
        EXPECT_EQ(box.origin.x, c.box.origin.x);
        EXPECT_EQ(box.origin.y, c.box.origin.y);
        EXPECT_EQ(box.size.width, c.box.size.width);
        EXPECT_EQ(box.size.height, c.box.size.height);
    }
}

TEST_F(VO_MakeTianTianQuanSceneTest, ATurnThatBeginsBesideTheHandleDoesNotGrabIt) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    engine::Sprite* dial = scene->getDial();
    const engine::Vec2 centre = DonutPlayer::worldCentre(dial);
    const engine::Vec2 handle = DonutPlayer::worldPosition(scene->getDialHandle());
    // 40 points right of the handle's centre: outside its 50 x 50 box, on a circle about the dial.
    const engine::Vec2 start = handle + engine::Vec2(40.f, 0.f);
    const float radius = std::hypot(start.x - centre.x, start.y - centre.y);
    float angle = std::atan2(start.y - centre.y, start.x - centre.x);
    driver->touchBegan(start);
    player->step();
    engine::Vec2 point = start;
    for (int i = 0; i < 9; ++i) {
        // 57.29578 is the number of degrees in a radian, so each move goes 10 degrees
        // counter-clockwise and the nine moves make a quarter turn. With the handle in hand that
        // would have given about 3 percent and the stirring sound.
        angle += 10.f / 57.29578f;
        point = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
        driver->touchMoved(point);
        player->step();
    }
    driver->touchEnded(point);
    player->step();
    EXPECT_EQ(scene->getStirProgress()->getPercentage(), 0.f);
    EXPECT_EQ(effectsPlayed("roll_flour.mp3"), 0);
}

// The gestures on the cook: swipes count on move events only, the hand tap on touch-down only,
// and each only in its own phase; a touch that begins during a busy step still delivers its moves.
TEST_F(VO_MakeTianTianQuanSceneTest, GesturesOnTheCookAnswerOnlyTheirEventsAndPhases) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    // Eight turns are enough. The ninth is a margin for rounding, and the limit keeps the loop
    // from running on if the dial never fills.
    for (int turn = 0; turn < 9 && scene->isDialActive(); ++turn) {
        player->turnDial(360.f);
    }
    ASSERT_TRUE(player->waitForLiveTool(Scene::kRollingPin));
    player->dragToolOntoArrow(Scene::kRollingPin);
    ASSERT_EQ(cookAnimation(), "G_miantuan02_10");
    // The rolling step is already running, but its gesture opens only when the hint finger
    // appears. The same swipe is tried before and after that moment.
    player->swipeOverDough();
    EXPECT_FALSE(scene->isRolled()) << "no hint finger yet";
    ASSERT_TRUE(player->waitUntil([&] { return scene->getHintFinger() != nullptr; }));
    ASSERT_TRUE(scene->isStepBusy());
    const engine::Vec2 dough = player->bone("bone4", engine::Vec2(25.f, 20.f));
    player->tap(dough);
    EXPECT_FALSE(scene->isRolled()) << "a tap in the box is no swipe";
    player->swipeOverDough();
    EXPECT_TRUE(scene->isRolled());
    EXPECT_EQ(scene->getHintFinger(), nullptr);
    EXPECT_EQ(cookAnimation(), "G_miantuan03_10");
    ASSERT_TRUE(
        player->waitUntil([&] { return scene->isToolDone(Scene::kRollingPin) && !scene->isStepBusy(); }));

    ASSERT_TRUE(player->waitForLiveTool(Scene::kMould));
    // The mould is live but has not been used, so there is no oil pot yet and a tap on the hand
    // must not start the frying.
    player->tapHand();
    EXPECT_EQ(scene->getFryingPhase(), Scene::kNoFrying);
    player->dragToolOntoArrow(Scene::kMould);
    ASSERT_TRUE(player->waitUntil([&] { return scene->getFryingPhase() == Scene::kOilPotShown; }));
    EXPECT_EQ(effectsPlayed("cut.mp3"), 1);
    ASSERT_NE(scene->getHintFinger(), nullptr);
    // The offset leads from the bone to the middle of the tap box. The box reaches 30 points to
    // each side, which is why 31 to the right misses below while (29, -29), just inside a corner,
    // hits.
    const engine::Vec2 hand = player->bone("nv1_shou2_1", engine::Vec2(-10.f, -10.f));
    player->swipe(hand + engine::Vec2(-80.f, 0.f), hand);
    EXPECT_EQ(scene->getFryingPhase(), Scene::kOilPotShown) << "a swipe through the hand is no tap";
    player->tap(hand + engine::Vec2(31.f, 0.f));
    EXPECT_EQ(scene->getFryingPhase(), Scene::kOilPotShown) << "right of the 60 x 60 box";
    player->tap(hand + engine::Vec2(29.f, -29.f));
    EXPECT_EQ(scene->getFryingPhase(), Scene::kAwaitingDrop);
    EXPECT_EQ(cookAnimation(), "G_youguo02_12");
    ASSERT_NE(scene->getHintFinger(), nullptr);

    const engine::Vec2 plate = player->bone("bone5", engine::Vec2(0.f, -50.f));
    player->tap(plate);
    EXPECT_EQ(scene->getFryingPhase(), Scene::kAwaitingDrop) << "a tap on the plate is no swipe";
    player->swipeDonutIntoPot();
    EXPECT_EQ(scene->getFryingPhase(), Scene::kDropping);
    // The fall into the oil ends by itself. The cook bar and its marker are looked up only once
    // the frying phase has begun.
    ASSERT_TRUE(player->waitUntil([&] { return scene->getFryingPhase() == Scene::kFrying; }));
    ASSERT_NE(scene->getCookBarMarker(), nullptr);
    // Before the done window a swipe at the pot changes nothing and the marker keeps moving.
    const float before = scene->getCookBarMarker()->getPositionX();
    player->swipeDonutOut();
    EXPECT_EQ(scene->getFryingPhase(), Scene::kFrying);
    EXPECT_GT(scene->getCookBarMarker()->getPositionX(), before);
    // Two values run side by side here: the cook state goes from raw through done to burnt with
    // time, while the frying phase stays at kFrying until a swipe takes the donut out.
    ASSERT_TRUE(player->waitUntil([&] { return scene->getCookState() == Scene::kDone; }));
    EXPECT_NE(scene->getHintFinger(), nullptr) << "the take-out hint";
    player->swipeDonutOut();
    EXPECT_EQ(scene->getFryingPhase(), Scene::kTakenOut);
    const float stopped = scene->getCookBarMarker()->getPositionX();
    player->wait(0.5f);
    EXPECT_EQ(scene->getCookBarMarker()->getPositionX(), stopped) << "the marker stays where it stopped";
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Scene::kMould); }));
    EXPECT_EQ(scene->getBarFrame(), nullptr);
    EXPECT_EQ(cookAnimation(), "G_mojiang01_14");
    EXPECT_TRUE(scene->getTool(Scene::kGlaze)->isTouchEnabled());
}

TEST_F(VO_MakeTianTianQuanSceneTest, WithoutASwipeTheFryingBurnsAndTheAlertComesAtEightSeconds) {
    ASSERT_NO_FATAL_FAILURE(playToFrying());
    driver->clearAudioCalls();
    player->wait(5.6f);
    EXPECT_EQ(scene->getCookState(), Scene::kBurnt);
    EXPECT_EQ(scene->getReplayButton(), nullptr);
    // 5.6 + 2.4 makes the 8 s at which the alert is due. The donut was already burnt at the first
    // stop, so burning and the alert are two separate moments.
    player->wait(2.4f);
    EXPECT_NE(scene->getReplayButton(), nullptr) << "the alert at 8 s";
    const int sizzles = effectsPlayed("jianzha.mp3");
    // A range and not one number, since a repeat may fall just before or just after the moment the
    // alert stops the sizzle.
    EXPECT_GE(sizzles, 3);
    EXPECT_LE(sizzles, 4);
    player->wait(4.f);
    EXPECT_EQ(effectsPlayed("jianzha.mp3"), sizzles) << "the sizzle stopped with the alert";
    EXPECT_FALSE(scene->isToolDone(Scene::kMould));
}

TEST_F(VO_MakeTianTianQuanSceneTest, TakingTheDonutOutBurntOffersAReplayThatStartsTheFryingAgain) {
    ASSERT_NO_FATAL_FAILURE(playToFrying());
    ASSERT_TRUE(player->waitUntil([&] { return scene->getCookState() == Scene::kBurnt; }));
    // A burnt donut can still be taken out, but the cook plays a different animation and the mould
    // does not count as done, so the glaze stays locked.
    player->swipeDonutOut();
    EXPECT_EQ(scene->getFryingPhase(), Scene::kTakenOut);
    EXPECT_EQ(cookAnimation(), "G_youguo03_2_3_13");
    ASSERT_TRUE(player->waitUntil([&] { return scene->getReplayButton() != nullptr; }));
    EXPECT_FALSE(scene->isToolDone(Scene::kMould));
    EXPECT_FALSE(scene->getTool(Scene::kGlaze)->isTouchEnabled());

    // Touching outside the alert does not close it.
    player->tap(engine::Vec2(40.f, 900.f));
    player->wait(0.5f);
    ASSERT_NE(scene->getReplayButton(), nullptr);
    driver->clearAudioCalls();
    player->tap(DonutPlayer::worldCentre(scene->getReplayButton()));
    EXPECT_EQ(effectsPlayed("sub_button.mp3"), 1);
    EXPECT_EQ(scene->getReplayButton(), nullptr);
    player->wait(0.3f);
    // The replay goes back to the donut waiting on the plate, not to the start of the mould step.
    // The cutting and the tap on the hand are not asked for again.
    EXPECT_EQ(scene->getFryingPhase(), Scene::kAwaitingDrop);
    EXPECT_EQ(scene->getCookState(), Scene::kRaw);
    EXPECT_EQ(scene->getBarFrame(), nullptr);
    EXPECT_EQ(cookAnimation(), "G_youguo02_12");
    EXPECT_NE(scene->getHintFinger(), nullptr);
    player->wait(1.f);

    // The second try must reach the done window anew, and then succeeds.
    ASSERT_NO_FATAL_FAILURE(player->startFrying());
    // The cook state has to be raw again. If it were left over from the first try, the wait below
    // could end at once without the marker having moved.
    EXPECT_EQ(scene->getCookState(), Scene::kRaw);
    ASSERT_TRUE(player->waitUntil([&] { return scene->getCookState() == Scene::kDone; }));
    player->swipeDonutOut();
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Scene::kMould) && !scene->isStepBusy(); }));
    EXPECT_TRUE(scene->getTool(Scene::kGlaze)->isTouchEnabled());
}

TEST_F(VO_MakeTianTianQuanSceneTest, AMissingBoneStandsAtTheCooksOriginWithALogLine) {
    driver->clearLog();
    // With no bone to start from, the offset is added to the cook's own position, so (3, 4) gives
    // a point 3 right of and 4 above it.
    const engine::Vec2 point = scene->bonePoint("no_such_bone", engine::Vec2(3.f, 4.f));
    const engine::Vec2 origin = scene->getCook()->getPosition();
    EXPECT_NEAR(point.x, origin.x + 3.f, 0.01f);
    EXPECT_NEAR(point.y, origin.y + 4.f, 0.01f);
    EXPECT_TRUE(driver->logContains("no_such_bone"));
}

// Over an empty resource folder every picture and the skeleton fail to load: the scene is still
// built, logs what is missing, and frames and touches run without touching what is not there.
TEST(VO_MakeTianTianQuanSceneEmptyPackTest, AScenewithoutItsAssetsIsBuiltAndKeepsRunning) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("donut-empty-pack-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    {
        engine::testing::DriverOptions options;
        options.resourceRoot = empty.string() + "/";
        engine::testing::FrameDriver driver(options);
        engine::Scene* built = Scene::createScene();
        ASSERT_NE(built, nullptr);
        driver.runScene(built);
        EXPECT_TRUE(driver.logContains("VO_MakeTianTianQuanScene: no cook skeleton"));
        // The layer under test is one child among several, so it is found by its type; the first
        // match is kept.
        Scene* donut = nullptr;
        for (engine::Node* child : built->getChildren()) {
            donut = donut != nullptr ? donut : dynamic_cast<Scene*>(child);
        }
        ASSERT_NE(donut, nullptr);
        EXPECT_EQ(donut->getCook(), nullptr);
        EXPECT_EQ(donut->getTool(Scene::kApron), nullptr);
        // Each point gets a whole touch of press, move and release with a frame after each part,
        // and then 400 frames in which anything the touch set off can run.
        for (const engine::Vec2 point : {engine::Vec2(100.f, 75.f), engine::Vec2(300.f, 400.f)}) {
            driver.touchBegan(point);
            driver.step();
            driver.touchMoved(point + engine::Vec2(20.f, 20.f));
            driver.step();
            driver.touchEnded(point);
            driver.step(400);
        }
        // No tool exists, so no gesture can lead to these later stages. They are called directly,
        // and the 600 frames after them give the actions and timers they start time to run without
        // a cook.
        donut->youGuoDisplay();
        donut->initZhaTianTianQunProgress();
        donut->AlertToReplay();
        donut->cookSucessDisplay();
        driver.step(600);
    }
    std::filesystem::remove_all(empty);
}

} // namespace
