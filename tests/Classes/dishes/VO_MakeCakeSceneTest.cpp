// The cake's make scene on the frame driver over the generated asset pack: every step by its
// gesture up to the eat layer, and the rules along the road (drops off target, a second tool
// during a step, a shaker reporting twice, the dial's clockwise turns and its removal, the
// stirring sound stopped by the lift, taps outside their boxes, the tin dropped beside the oven,
// the slider pushed backwards).
#include "dishes/VO_MakeCakeScene.h"

#include "CakeSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/testing/FrameDriver.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_PromptSp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using cooktest::CakePlayer;

// Plays the cake's make scene with simulated gestures and reads the outcome back from the scene's
// getters and the recorded audio calls. `player` turns a tool index into drags, taps, tilts and
// dial turns, while `driver` supplies the frames and the raw touches. A test about a late step
// first plays the earlier ones, because a tool becomes live only when the step before it is over.
// Helpers that can fail fatally are wrapped or followed by a check, since such a failure ends only
// the helper.
class VO_MakeCakeSceneTest : public cooktest::CakeSceneTest {};

TEST_F(VO_MakeCakeSceneTest, SubLayersStandOnTheSceneAtTheirOrdersAndOnlyTheApronGoesLiveAfterTheTalk) {
    engine::Scene* running = driver->runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), 4);
    EXPECT_EQ(scene->getBottomLayer()->getParent(), running);
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getShelfLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(scene->getTopLayer()->getLocalZOrder(), 7);
    // The interval may be any of these three values, so the test accepts each and prints the one
    // it got.
    const float interval = scene->getBlinkInterval();
    EXPECT_TRUE(interval == 4.f || interval == 5.f || interval == 6.f) << interval;

    // At 4 s the talk still holds the apron back and at 4.5 s it must be live, so the end of the
    // talk is pinned between the two.
    player->wait(4.f);
    EXPECT_FALSE(scene->getTool(VO_MakeCakeScene::kApron)->isTouchEnabled());
    player->wait(0.5f);
    for (int i = 0; i < VO_MakeCakeScene::kToolCount; ++i) {
        EXPECT_EQ(scene->getTool(i)->isTouchEnabled(), i == VO_MakeCakeScene::kApron) << i;
    }
}

TEST_F(VO_MakeCakeSceneTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
    // A fatal failure inside playToEatLayer returns only from that function. Without this exit the
    // checks below would use an eat layer that may not exist.
    if (HasFatalFailure()) {
        return;
    }
    for (int i = 0; i < VO_MakeCakeScene::kToolCount; ++i) {
        // The rod never returns and keeps no done flag.
        EXPECT_EQ(scene->isToolDone(i), i != VO_MakeCakeScene::kStirringRod) << i;
    }
    EXPECT_EQ(scene->getEatLayer()->getParent(), driver->runningScene());
    EXPECT_EQ(scene->getEatLayer()->getLocalZOrder(), 160);
    EXPECT_EQ(scene->getCook()->getCurrent(0)->getAnimationName(), "G_guojiang03_12");
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 3);
    EXPECT_GE(effectsPlayed("pour_water.mp3"), 2);
    EXPECT_EQ(effectsPlayed("oven_start.mp3"), 1);
    EXPECT_EQ(effectsPlayed("oven_end.mp3"), 1);
    // Every loop ends: no pour sound is scheduled any more.
    const int pours = effectsPlayed("pour_water.mp3");
    player->wait(6.f);
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), pours);
}

TEST_F(VO_MakeCakeSceneTest, AToolDroppedOffTargetFliesHomeAndIsLiveAgain) {
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kApron));
    LMTouchableSprite* apron = scene->getTool(VO_MakeCakeScene::kApron);
    const engine::Vec2 home = scene->getHomePosition(VO_MakeCakeScene::kApron);
    // The target is given as a function that returns a fixed point far from the cook, so the
    // release hits nothing.
    player->dragToolTo(VO_MakeCakeScene::kApron, [] { return engine::Vec2(600.f, 900.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_FALSE(scene->isStepBusy());
    player->wait(0.3f);
    EXPECT_NEAR(apron->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(apron->getPositionY(), home.y, 0.01f);
    EXPECT_TRUE(apron->isTouchEnabled());
    EXPECT_FALSE(scene->isToolDone(VO_MakeCakeScene::kApron));
    EXPECT_EQ(apron->getLocalZOrder(), 2);
    // It can be dragged again, this time onto the cook.
    player->dragToolOntoArrow(VO_MakeCakeScene::kApron);
    EXPECT_TRUE(scene->isStepBusy());
}

TEST_F(VO_MakeCakeSceneTest, ASecondToolDuringAStepIsNeitherPickedUpNorHit) {
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kApron));
    player->dragToolOntoArrow(VO_MakeCakeScene::kApron);
    ASSERT_TRUE(scene->isStepBusy());
    LMTouchableSprite* pan = scene->getTool(VO_MakeCakeScene::kCakePan);
    // Made live by hand, since the apron's step has not yet released the pan. This way the drag
    // tests the scene's refusal during a busy step and not merely a disabled sprite.
    pan->setTouchEnabled(true);
    const engine::Vec2 arrowTarget = player->boneInWorld("bone4");
    player->dragToolTo(VO_MakeCakeScene::kCakePan, [&] { return arrowTarget + engine::Vec2(-50.f, -50.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    // The index must still name the apron: a refused pick-up may not take over the running step.
    EXPECT_EQ(scene->getCurrentToolIndex(), VO_MakeCakeScene::kApron);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_FALSE(scene->isToolDone(VO_MakeCakeScene::kCakePan));
}

TEST_F(VO_MakeCakeSceneTest, ASugarShakerReportingTwiceShakesAndGoesHomeOnce) {
    // The sugar becomes live only after the apron, the pan, the flour and the eggs, so these steps
    // are played first. Waiting for both the done flag and the end of the busy state keeps the
    // next drag from being refused.
    for (int index : {VO_MakeCakeScene::kApron, VO_MakeCakeScene::kCakePan}) {
        ASSERT_TRUE(player->waitForLiveTool(index));
        player->dragToolOntoArrow(index);
        ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(index) && !scene->isStepBusy(); }));
    }
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kFlourBag));
    player->dragToolOntoArrow(VO_MakeCakeScene::kFlourBag);
    // The getter passed in tells the player which pour sprite to tilt for.
    ASSERT_TRUE(player->tiltUntilPoured(&VO_MakeCakeScene::getFlourPour));
    ASSERT_TRUE(player->waitUntil([&] { return !scene->isStepBusy(); }));
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kEggs));
    player->dragToolOntoArrow(VO_MakeCakeScene::kEggs);
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kSugar));
    player->dragToolOntoArrow(VO_MakeCakeScene::kSugar);
    ASSERT_TRUE(player->waitUntil(
        [&] { return scene->getSugarShake() != nullptr && scene->getSugarShake()->isVisible(); }));
    // The reference keeps the shaker alive after the scene drops it, so its report count can still
    // be read at the end.
    engine::RefPtr<LMShakeAccelerateSprite> shaker = scene->getSugarShake();
    // On a device that sends no readings the player touches the shaker late: the touch reports,
    // and the shaker's 3 s check reports once more while the box still bounces.
    player->wait(2.f);
    player->tap(CakePlayer::worldCentre(shaker.get()));
    // The tap came about 2 s after the shaker appeared, so these 3 s carry the test past the
    // shaker's own check at 3 s and leave time for the box to go home.
    player->wait(3.f);
    // Proves that the second report really came. Without it the checks below would pass on a
    // shaker that reported once.
    EXPECT_GE(shaker->getReportCount(), 2);
    // Three plays belong to one shake, the same number a full run of the scene counts. A second
    // shake would add more.
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 3);
    EXPECT_TRUE(scene->isToolDone(VO_MakeCakeScene::kSugar));
    EXPECT_FALSE(scene->isStepBusy());
    EXPECT_TRUE(scene->getTool(VO_MakeCakeScene::kCheese)->isTouchEnabled());
    LMTouchableSprite* sugar = scene->getTool(VO_MakeCakeScene::kSugar);
    EXPECT_NEAR(sugar->getPositionY(), scene->getHomePosition(VO_MakeCakeScene::kSugar).y, 0.01f);
}

TEST_F(VO_MakeCakeSceneTest, TheDialIgnoresClockwiseTurnsAndItsHandleGoesWithTheDial) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    engine::Sprite* handle = scene->getDialHandle();
    const engine::Vec2 start = handle->getPosition();
    // Kept to show that a clockwise turn leaves the cook's animation exactly where it was, not
    // only the handle and the bar.
    const float cookTime = scene->getCook()->getCurrent(0)->getTrackTime();
    player->turnDial(-90.f);
    EXPECT_NEAR(handle->getPositionX(), start.x, 0.5f);
    EXPECT_NEAR(handle->getPositionY(), start.y, 0.5f);
    EXPECT_EQ(scene->getBar()->getPercentage(), 0.f);
    EXPECT_EQ(scene->getCook()->getCurrent(0)->getTrackTime(), cookTime);

    // One quick circle plays the stirring sound once: it restarts at most once a second.
    driver->clearAudioCalls();
    // Steps of 30 degrees close the circle in 12 moves, quick enough to stay within the second
    // during which the sound may not restart.
    player->turnDial(360.f, 30.f);
    EXPECT_EQ(effectsPlayed("roll_flour.mp3"), 1);
    EXPECT_NEAR(scene->getBar()->getPercentage(), 100.f / 6.f, 0.01f);

    // Starts at 1 because one circle is already turned; five more make the six that fill the bar.
    for (int circle = 1; circle < 6; ++circle) {
        player->turnDial(360.f);
    }
    ASSERT_TRUE(player->waitUntil([&] { return scene->getDial() == nullptr; }));
    EXPECT_EQ(scene->getDialHandle(), nullptr);
    // Touches where the handle stood reach nothing that is gone.
    const engine::Vec2 where(560.f, 330.f);
    driver->touchBegan(where);
    driver->step();
    driver->touchMoved(where + engine::Vec2(-20.f, 20.f));
    driver->step();
    driver->touchEnded(where);
    driver->step();
    // The next tool going live shows that the stray touches did not disturb the step that follows
    // the dial.
    EXPECT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kHeartMould));
}

TEST_F(VO_MakeCakeSceneTest, LiftingTheFingerStopsAPlayingStirringSoundOnce) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    driver->clearAudioCalls();
    player->turnDial(90.f, 30.f);
    EXPECT_EQ(effectsPlayed("roll_flour.mp3"), 1);
    EXPECT_EQ(effectsStopped(), 1);
    // A touch that turns nothing finds no sound to stop.
    player->turnDial(0.f);
    // The count is still the one stop of the turn before; a second stop would make it 2.
    EXPECT_EQ(effectsStopped(), 1);
}

TEST_F(VO_MakeCakeSceneTest, TurningPastTwoCirclesPlaysTheStirringThroughAndLoopsItsFollowUpFromAClearCook) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    EXPECT_EQ(scene->getCook()->getCurrent(0)->getAnimationName(), "G_jiaoban02_8");
    player->turnDial(360.f);
    // 360 + 340 = 700 degrees, just short of the two circles that play the stirring animation
    // through, so it must still be running.
    player->turnDial(340.f);
    EXPECT_EQ(scene->getCook()->getCurrent(0)->getAnimationName(), "G_jiaoban02_8");
    // A blink just before the end: the follow-up starts on a cleared cook, without it.
    scene->Schedule_Zhayan(0.f);
    // Makes sure that the blink is there, so that finding track 2 empty later means it was
    // cleared.
    ASSERT_NE(scene->getCook()->getCurrent(2), nullptr);
    // 740 degrees in all, past the 720 of two circles. The bar needs six circles and is only about
    // a third full, so the dial must stay.
    player->turnDial(40.f);
    const engine::spine::TrackEntry* entry = scene->getCook()->getCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAnimationName(), "G_jiaoban03_8");
    EXPECT_TRUE(entry->isLooping());
    EXPECT_EQ(scene->getCook()->getCurrent(2), nullptr);
    EXPECT_NE(scene->getDial(), nullptr) << "the bar is not full yet";
    EXPECT_FALSE(scene->isStepBusy());
}

TEST_F(VO_MakeCakeSceneTest, BatterTinAndOvenDialAnswerOnlyInsideTheirBoxesAndPhases) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    // Six circles fill the bar. The handle is checked each time because the dial takes it away
    // when it goes.
    for (int circle = 0; circle < 6 && scene->getDialHandle() != nullptr; ++circle) {
        player->turnDial(360.f);
    }
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kHeartMould));
    // A tap on the cook before the mould is hers starts nothing.
    player->tap(player->batterPoint());
    // -1 stands for no phase running; a tap accepted too early would have changed it.
    EXPECT_EQ(scene->getStepPhase(), -1);
    player->dragToolOntoArrow(VO_MakeCakeScene::kHeartMould);
    ASSERT_TRUE(player->waitUntil([&] { return scene->getStepPhase() == 0; }));
    EXPECT_NE(scene->getHintFinger(), nullptr);

    // This tap and the next one bracket the batter's box: 140 to the left is outside it, while 125
    // right and 95 up is still inside. Only the second may start the pour.
    player->tap(player->batterPoint() + engine::Vec2(-140.f, 0.f));
    EXPECT_EQ(scene->getStepPhase(), 0) << "left of the batter box";
    player->tap(player->batterPoint() + engine::Vec2(125.f, 95.f));
    EXPECT_EQ(scene->getStepPhase(), 1) << "inside its upper right corner";
    ASSERT_TRUE(player->waitUntil([&] { return scene->getStepPhase() == 2; }));
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1 + 1) << "the water's pour, then the batter's";

    // The tin dropped beside the oven flies home and can be dragged again.
    LMTouchableSprite* tin = scene->getTool(VO_MakeCakeScene::kCakeTin);
    ASSERT_NE(tin, nullptr);
    const engine::Vec2 home = scene->getHomePosition(VO_MakeCakeScene::kCakeTin);
    player->dragToolTo(VO_MakeCakeScene::kCakeTin, [] { return engine::Vec2(60.f, 700.f); });
    player->wait(0.3f);
    EXPECT_NEAR(tin->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(tin->getPositionY(), home.y, 0.01f);
    EXPECT_TRUE(tin->isTouchEnabled());
    EXPECT_EQ(tin->getLocalZOrder(), 1);
    // A missed drop must not move the step on; phase 3 comes only from the drop on the oven below.
    EXPECT_EQ(scene->getStepPhase(), 2);
    player->dragToolTo(VO_MakeCakeScene::kCakeTin, [&] { return CakePlayer::worldCentre(scene->getOven()); });
    ASSERT_TRUE(player->waitUntil([&] { return scene->getStepPhase() == 3; }));

    // The dial's box reaches 100 beyond its position up and right, 50 down and left.
    engine::Sprite* oven = scene->getOven();
    // The dial's position is in the oven's space, so the taps are converted through the oven.
    const engine::Vec2 dial = scene->getOvenDial()->getPosition();
    // 55 down and left lies 5 beyond the box's edge at 50. The tap after it, 98 up and right, lies
    // 2 inside the edge at 100.
    player->tap(oven->convertToWorldSpace(dial + engine::Vec2(-55.f, -55.f)));
    EXPECT_EQ(scene->getStepPhase(), 3);
    player->tap(oven->convertToWorldSpace(dial + engine::Vec2(98.f, 98.f)));
    EXPECT_EQ(scene->getStepPhase(), 4);
    // Baking: 2 s of timer, 0.2 s to black, then the cake is out and the cream spoon is next.
    player->wait(2.1f);
    EXPECT_NE(scene->getOven(), nullptr);
    player->wait(0.3f);
    EXPECT_EQ(scene->getOven(), nullptr);
    EXPECT_TRUE(scene->getTool(VO_MakeCakeScene::kCreamSpoon)->isTouchEnabled());
}

TEST_F(VO_MakeCakeSceneTest, TheSpatulaSliderRefusesBackwardPushesAndTurnsAtItsEnds) {
    // The checks sit in a callback that acts on a single step name. If that name never came they
    // would be skipped silently, so this flag is tested at the end.
    bool checked = false;
    player->playToEatLayer([&](const std::string& step) {
        if (step != "14-spatula-slider") {
            return;
        }
        // Eight strokes in: the handle rests at the minimum and must go towards the maximum.
        LMTouchableSprite* handle = scene->getSliderHandle();
        engine::Sprite* track = scene->getSliderTrack();
        const float minimum = scene->getSliderMinimum();
        const float row = handle->getPositionY();
        // Maps 0 to the slider's minimum and 1 to its far end, on the handle's row. 0.5 lands 175
        // from the minimum, as the slider is 350 long.
        const auto at = [&](float progress) {
            return track->convertToWorldSpace(
                engine::Vec2(minimum + VO_MakeCakeScene::kSliderLength * progress, row));
        };
        const float bar = scene->getBar()->getPercentage();
        EXPECT_NEAR(bar, 50.f, 0.01f);
        driver->touchBegan(at(0.f));
        driver->step();
        driver->touchMoved(at(0.5f));
        driver->step();
        EXPECT_NEAR(handle->getPositionX(), minimum + 175.f, 0.01f);
        driver->touchMoved(at(0.3f));
        driver->step();
        EXPECT_NEAR(handle->getPositionX(), minimum + 175.f, 0.01f) << "pushed back, it stays";
        // Sixteen strokes fill the bar, so half a stroke adds 100 / 32 = 3.125. The push back to
        // 0.3 took nothing off and added nothing.
        EXPECT_NEAR(scene->getBar()->getPercentage(), bar + 100.f / 32.f, 0.01f);
        // Beyond the far end: the stroke completes and the direction turns, without the finger
        // being lifted.
        driver->touchMoved(at(1.2f));
        driver->step();
        EXPECT_EQ(scene->getSliderDirection(), kFitnessSliderMoveToMinimum);
        EXPECT_EQ(track->getChildByTag(1001)->getScaleX(), -1.f);
        driver->touchMoved(at(-0.2f));
        driver->step();
        EXPECT_EQ(scene->getSliderDirection(), kFitnessSliderMoveToMaximum);
        EXPECT_EQ(track->getChildByTag(1001)->getScaleX(), 1.f);
        // After two strokes the handle is back at its minimum and heads for the maximum, as it was
        // found. Lifting the finger lets playToEatLayer stroke on from there.
        driver->touchEnded(at(0.f));
        driver->step();
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(VO_MakeCakeSceneTest, TheSpatulaSlidersArrowsStandAlongItAndGoWithItsTrackOnceTheBarIsFull) {
    ASSERT_NO_FATAL_FAILURE(player->playToSpatulaSlider());
    // Holds the track beyond its removal from the scene, so that its missing parent can be checked
    // below.
    const engine::RefPtr<engine::Sprite> track = scene->getSliderTrack();
    const float minimum = scene->getSliderMinimum();
    const float row = scene->getSliderHandle()->getPositionY();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Node* arrow = track->getChildByTag(1001 + i);
        ASSERT_NE(arrow, nullptr);
        // The arrows stand at a quarter, a half and three quarters of the slider: 87.5, 175 and
        // 262.5 from the minimum on a length of 350.
        EXPECT_NEAR(arrow->getPositionX(),
                    minimum + VO_MakeCakeScene::kSliderLength * 0.25f * static_cast<float>(i + 1), 0.01f);
        EXPECT_NEAR(arrow->getPositionY(), row, 0.01f);
        EXPECT_EQ(arrow->getScaleX(), 1.f);
    }

    player->strokeSlider(16);
    EXPECT_TRUE(scene->isToolDone(VO_MakeCakeScene::kSpatula));
    EXPECT_EQ(scene->getBar()->getPercentage(), 100.f);
    EXPECT_FALSE(track->getChildByTag(1002)->isVisible());
    // The step stays busy while the track is still leaving. The jam goes live only after that, as
    // the checks after the wait show.
    EXPECT_TRUE(scene->isStepBusy());
    EXPECT_EQ(scene->getCook()->getCurrent(0)->getAnimationName(), "G_naiyoumodao05_11");

    player->wait(0.3f);
    EXPECT_EQ(track->getParent(), nullptr);
    EXPECT_EQ(scene->getSliderTrack(), nullptr);
    EXPECT_EQ(scene->getSliderHandle(), nullptr);
    EXPECT_EQ(scene->getBar(), nullptr);
    EXPECT_FALSE(scene->isStepBusy());
    EXPECT_TRUE(scene->getTool(VO_MakeCakeScene::kJam)->isTouchEnabled());
}

} // namespace
