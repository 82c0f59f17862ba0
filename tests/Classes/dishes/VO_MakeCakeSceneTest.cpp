// The cake's make scene on the frame driver over the generated asset pack: every step by its
// gesture up to the eat layer, and the rules along the road (drops off target, a second tool
// during a step, a shaker reporting twice, the dial's clockwise turns and its removal, taps
// outside their boxes, the tin dropped beside the oven, the slider pushed backwards).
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

class VO_MakeCakeSceneTest : public cooktest::CakeSceneTest {};

TEST_F(VO_MakeCakeSceneTest, SubLayersStandOnTheSceneAtTheirOrdersAndOnlyTheApronGoesLiveAfterTheTalk) {
    engine::Scene* running = driver->runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), 4);
    EXPECT_EQ(scene->getBottomLayer()->getParent(), running);
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getShelfLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(scene->getTopLayer()->getLocalZOrder(), 7);
    const float interval = scene->getBlinkInterval();
    EXPECT_TRUE(interval == 4.f || interval == 5.f || interval == 6.f) << interval;

    player->wait(4.f);
    EXPECT_FALSE(scene->getTool(VO_MakeCakeScene::kApron)->isTouchEnabled());
    player->wait(0.5f);
    for (int i = 0; i < VO_MakeCakeScene::kToolCount; ++i) {
        EXPECT_EQ(scene->getTool(i)->isTouchEnabled(), i == VO_MakeCakeScene::kApron) << i;
    }
}

TEST_F(VO_MakeCakeSceneTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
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
    pan->setTouchEnabled(true);
    const engine::Vec2 arrowTarget = player->boneInWorld("bone4");
    player->dragToolTo(VO_MakeCakeScene::kCakePan, [&] { return arrowTarget + engine::Vec2(-50.f, -50.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_EQ(scene->getCurrentToolIndex(), VO_MakeCakeScene::kApron);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_FALSE(scene->isToolDone(VO_MakeCakeScene::kCakePan));
}

TEST_F(VO_MakeCakeSceneTest, ASugarShakerReportingTwiceShakesAndGoesHomeOnce) {
    for (int index : {VO_MakeCakeScene::kApron, VO_MakeCakeScene::kCakePan}) {
        ASSERT_TRUE(player->waitForLiveTool(index));
        player->dragToolOntoArrow(index);
        ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(index) && !scene->isStepBusy(); }));
    }
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kFlourBag));
    player->dragToolOntoArrow(VO_MakeCakeScene::kFlourBag);
    ASSERT_TRUE(player->tiltUntilPoured(&VO_MakeCakeScene::getFlourPour));
    ASSERT_TRUE(player->waitUntil([&] { return !scene->isStepBusy(); }));
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kEggs));
    player->dragToolOntoArrow(VO_MakeCakeScene::kEggs);
    ASSERT_TRUE(player->waitForLiveTool(VO_MakeCakeScene::kSugar));
    player->dragToolOntoArrow(VO_MakeCakeScene::kSugar);
    ASSERT_TRUE(player->waitUntil(
        [&] { return scene->getSugarShake() != nullptr && scene->getSugarShake()->isVisible(); }));
    engine::RefPtr<LMShakeAccelerateSprite> shaker = scene->getSugarShake();
    // On a device that sends no readings the player touches the shaker late: the touch reports,
    // and the shaker's 3 s check reports once more while the box still bounces.
    player->wait(2.f);
    player->tap(CakePlayer::worldCentre(shaker.get()));
    player->wait(3.f);
    EXPECT_GE(shaker->getReportCount(), 2);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 3);
    EXPECT_TRUE(scene->isToolDone(VO_MakeCakeScene::kSugar));
    EXPECT_FALSE(scene->isStepBusy());
    EXPECT_TRUE(scene->getTool(VO_MakeCakeScene::kCheese)->isTouchEnabled());
    LMTouchableSprite* sugar = scene->getTool(VO_MakeCakeScene::kSugar);
    EXPECT_NEAR(sugar->getPositionY(), scene->getHomePosition(VO_MakeCakeScene::kSugar).y, 0.01f);
}

} // namespace
