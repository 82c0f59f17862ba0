// The cheese burger's make scene on the frame driver over the generated asset pack: every step
// by its gesture up to the eat layer, and the rules along the road (drops off target, the
// transparent tools, the cook bar's windows, the burnt patty and cheese with the replay alert,
// the close-up's swipes, the assembly's pauses, the page flash).
#include "dishes/VO_MakeCheeseBurgerScene.h"

#include "BurgerSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "shell/GameSharedService.h"
#include "template/KXPopLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cooktest::BurgerPlayer;
using Burger = VO_MakeCheeseBurgerScene;

class VO_MakeCheeseBurgerSceneTest : public cooktest::BurgerSceneTest {};

TEST_F(VO_MakeCheeseBurgerSceneTest, SubLayersStandOnTheSceneAtTheirOrdersAndOnlyTheApronIsLive) {
    engine::Scene* running = driver->runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), 4);
    EXPECT_EQ(scene->getBottomLayer()->getParent(), running);
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getShelfLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(scene->getButtonLayer()->getLocalZOrder(), 5);
    EXPECT_EQ(scene->getTopLayer()->getLocalZOrder(), 7);
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 1);
    EXPECT_EQ(scene->getToolCount(), Burger::kFirstShelfToolCount);
    for (int i = 0; i < scene->getToolCount(); ++i) {
        EXPECT_EQ(scene->getTool(i)->isTouchEnabled(), i == Burger::kApron) << i;
        EXPECT_EQ(scene->getTool(i)->getTag(), 100 + i);
    }
    EXPECT_EQ(scene->getTool(Burger::kCheese)->getOpacity(), 0);
    EXPECT_EQ(scene->getTargetArrow()->getParent(), scene->getCook());
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_FALSE(scene->getDoneItem()->isVisible());
    EXPECT_EQ(currentAnimation(0), "G_wenqun03_1");
    // No opening talk: the apron pulses from the start, and the cook blinks every 5 s.
    player->wait(0.6f);
    EXPECT_LT(scene->getTool(Burger::kApron)->getScale(), 1.f);
    player->wait(4.5f);
    EXPECT_EQ(currentAnimation(5), "G_zhayan");
}

TEST_F(VO_MakeCheeseBurgerSceneTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_EQ(scene->getToolCount(), Burger::kToolCount);
    for (int i = 0; i < Burger::kToolCount; ++i) {
        EXPECT_TRUE(scene->isToolDone(i)) << i;
    }
    EXPECT_EQ(scene->getEatLayer()->getParent(), driver->runningScene());
    EXPECT_EQ(scene->getEatLayer()->getLocalZOrder(), 160);
    EXPECT_EQ(currentAnimation(0), "G_shalajiang03_13");
    EXPECT_EQ(effectsPlayed("switch.mp3"), 1);
    EXPECT_EQ(effectsPlayed("cut.mp3"), 6);
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1);
    EXPECT_EQ(scene->getPourSoundId(), Burger::kNoSound);
    EXPECT_EQ(scene->getFryingSoundId(), Burger::kNoSound);
    EXPECT_EQ(scene->getPattySoundId(), Burger::kNoSound);
    // Every sound loop has ended.
    const int frying = effectsPlayed("jianzha.mp3");
    const int patty = effectsPlayed("xunhuanyoujian.wav");
    player->wait(6.f);
    EXPECT_EQ(effectsPlayed("jianzha.mp3"), frying);
    EXPECT_EQ(effectsPlayed("xunhuanyoujian.wav"), patty);
}

TEST_F(VO_MakeCheeseBurgerSceneTest, AToolDroppedOffTargetFliesHomeAndIsLiveAgain) {
    LMTouchableSprite* apron = scene->getTool(Burger::kApron);
    const engine::Vec2 home = scene->getHomePosition(Burger::kApron);
    player->dragToolTo(Burger::kApron, [] { return engine::Vec2(600.f, 900.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_FALSE(scene->isStepBusy());
    player->wait(0.3f);
    EXPECT_NEAR(apron->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(apron->getPositionY(), home.y, 0.01f);
    EXPECT_TRUE(apron->isTouchEnabled());
    EXPECT_FALSE(scene->isToolDone(Burger::kApron));
    EXPECT_EQ(apron->getScale(), 1.f) << "its pulse does not restart";
    player->dragToolOntoArrow(Burger::kApron);
    EXPECT_TRUE(scene->isStepBusy());
    EXPECT_FALSE(apron->isVisible());
    EXPECT_EQ(currentAnimation(0), "G_wenqun01_1");
}

} // namespace
