// The finish chain: the eat layer and the balloons on the running scene, each dish's own pass
// flag, the display scene taking over, and the arrow bobbing under a done button.
#include "dishes/DishFinishChain.h"

#include "DishPartsFixture.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

#include <array>

namespace {

// One object takes both delegate roles, so the same pointer can be given to the eat layer and to
// the balloons.
struct Finisher : VO_EatAndDrinkLayerDelegate, UI_CheerfulBalloonDelegate {
    int finishes = 0;
    int balloonEnds = 0;
    void makeFinish() override { ++finishes; }
    void CheerfulBalloonActionEnd() override { ++balloonEnds; }
};

class DishFinishChainTest : public DishPartsFixture {
protected:
    void SetUp() override {
        DishPartsFixture::SetUp();
        runLayer();
        scene = driver->runningScene();
    }
    void TearDown() override {
        // Released before the base TearDown destroys the driver, as the base does with its layer.
        scene = nullptr;
        DishPartsFixture::TearDown();
    }

    // This reference keeps the first scene alive after the display scene replaces it, so a test
    // can run it again.
    engine::RefPtr<engine::Scene> scene;
};

TEST_F(DishFinishChainTest, TheEatLayerAndTheBalloonsStandOverTheRunningScene) {
    Finisher finisher;
    DishFinishChain chain(2, &GameSharedService::setIsPassLevelSecond);
    EXPECT_EQ(chain.eatLayer(), nullptr);
    VO_EatAndDrinkLayer* eat = chain.openEatLayer(&finisher);
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(chain.eatLayer(), eat);
    EXPECT_EQ(eat->getParent(), scene.get());
    EXPECT_EQ(eat->getLocalZOrder(), 160);

    UI_CheerfulBalloon* onScene = DishFinishChain::releaseBalloons(&finisher);
    ASSERT_NE(onScene, nullptr);
    EXPECT_EQ(onScene->getParent(), scene.get());
    EXPECT_EQ(onScene->getLocalZOrder(), 160);
    // Given a parent, the balloons go there; without one, as above, they go on the running scene.
    // The z is 160 either way.
    UI_CheerfulBalloon* onLayer = DishFinishChain::releaseBalloons(&finisher, layer.get());
    ASSERT_NE(onLayer, nullptr);
    EXPECT_EQ(onLayer->getParent(), layer.get());
    EXPECT_EQ(onLayer->getLocalZOrder(), 160);

    // Stores the dish number the chain was built with, here 2, as the scene id.
    chain.markScene();
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 2);
}

TEST_F(DishFinishChainTest, EachDishStoresOnlyItsOwnPassFlagAndTheDisplaySceneTakesOver) {
    struct Case {
        int dish;
        DishFinishChain::PassFlagSetter set;
    };
    const std::array<Case, 4> cases{{
        {1, &GameSharedService::setIsPassLevelFirst},
        {2, &GameSharedService::setIsPassLevelSecond},
        {3, &GameSharedService::setIsPassLevelThird},
        {4, &GameSharedService::setIsPassLevelFourth},
    }};
    // Ordered by dish, so the getter for a dish is at its number less one.
    const std::array<bool (GameSharedService::*)(int) const, 4> passed{{
        &GameSharedService::getIsPassLevelFirst,
        &GameSharedService::getIsPassLevelSecond,
        &GameSharedService::getIsPassLevelThird,
        &GameSharedService::getIsPassLevelFourth,
    }};
    GameSharedService* shared = GameSharedService::getGameInstance();
    // The flags are kept per person. Person 1 is current here, and person 0 is the one whose flags
    // must stay false.
    shared->setPeopleIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        // The pass before left the display scene running. Without going back to the first scene,
        // the search below could find that old display and succeed for a later dish that showed
        // none.
        driver->runScene(scene.get());
        engine::RefPtr<engine::Layer> cookLayer = engine::Layer::create();
        // The chain is a temporary, gone at the end of this statement, so the change of scene in
        // the next two frames can't depend on it.
        DishFinishChain(c.dish, c.set).storePassAndShowDisplay(cookLayer.get());
        driver->step(2);
        bool displayed = false;
        for (engine::Node* child : driver->runningScene()->getChildren()) {
            displayed = displayed || dynamic_cast<VO_DisplayScene*>(child) != nullptr;
        }
        EXPECT_TRUE(displayed);
        for (int dish = 1; dish <= 4; ++dish) {
            // Flags are not cleared between cases, so they add up: after dish 2 the getters give
            // true, true, false, false. A setter that touched a later dish's flag would show at
            // once.
            EXPECT_EQ((shared->*passed[static_cast<std::size_t>(dish - 1)])(1), dish <= c.dish)
                << "dish " << dish;
            EXPECT_FALSE((shared->*passed[static_cast<std::size_t>(dish - 1)])(0)) << "another person's flag";
        }
    }
}

TEST_F(DishFinishChainTest, TheDoneArrowHangsUnderTheButtonAndBobs) {
    engine::MenuItemImage* done =
        engine::MenuItemImage::create("common/ui_done_3.png", "common/ui_done_4.png");
    ASSERT_NE(done, nullptr);
    layer->addChild(done);
    engine::Sprite* arrow = DishFinishChain::addDoneArrow(done);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), done);
    EXPECT_EQ(arrow->getLocalZOrder(), 5);
    EXPECT_EQ(arrow->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
    // With the anchor at its top centre, a position of half the button's width and y 0 hangs the
    // arrow from the middle of the button's lower edge.
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(done->getContentSize().width / 2, 0.f));
    driver->step(); // the bobbing starts
    driver->stepSeconds(0.1f);
    EXPECT_NEAR(arrow->getPositionY(), -15.f, 1e-3f);
    // This brings the time to 0.3 s, when the arrow must be back at its start. A bob of 0.1 s down
    // and 0.1 s up would fail here, being at -15 again.
    driver->stepSeconds(0.2f);
    EXPECT_NEAR(arrow->getPositionY(), 0.f, 1e-3f);
}

} // namespace
