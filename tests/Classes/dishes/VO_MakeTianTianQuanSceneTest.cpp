// The donut's make scene on the frame driver over the generated asset pack: every step by its
// gesture up to the eat layer, and the rules along the road.
#include "dishes/VO_MakeTianTianQuanScene.h"

#include "DonutSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "shell/VO_PromptSp.h"

#include <gtest/gtest.h>

namespace {

using cooktest::DonutPlayer;
using Scene = VO_MakeTianTianQuanScene;

class VO_MakeTianTianQuanSceneTest : public cooktest::DonutSceneTest {};

TEST_F(VO_MakeTianTianQuanSceneTest, LayersStandOnTheSceneAtTheirOrdersAndOnlyTheApronIsLive) {
    engine::Scene* running = driver->runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), 4);
    EXPECT_EQ(scene->getBottomLayer()->getParent(), running);
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getToolLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(scene->getButtonLayer()->getLocalZOrder(), 5);
    EXPECT_EQ(scene->getOverlayLayer()->getLocalZOrder(), 7);
    EXPECT_EQ(running->getChildrenCount(), 7u);
    for (int i = 0; i < Scene::kToolCount; ++i) {
        EXPECT_EQ(scene->getTool(i)->isTouchEnabled(), i == Scene::kApron) << i;
    }
}

TEST_F(VO_MakeTianTianQuanSceneTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
    if (HasFatalFailure()) {
        return;
    }
    for (int i = 0; i < Scene::kToolCount; ++i) {
        EXPECT_TRUE(scene->isToolDone(i)) << i;
    }
    EXPECT_EQ(scene->getEatLayer()->getParent(), driver->runningScene());
    EXPECT_EQ(scene->getEatLayer()->getLocalZOrder(), 160);
    EXPECT_EQ(effectsPlayed("cut.mp3"), 1);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 3);
}

} // namespace
