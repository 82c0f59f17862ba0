// The display scene at the end of a stand-in dish's road: the scene's layers and the moved
// pieces, the background per scene id, the sparkles, the eat layer still claiming touches, Done
// back to the hall, and a screenshot whose call-back arrives after the scene has gone.
#include "shell/VO_DisplayScene.h"

#include "ShellSceneTest.h"

#include "engine/render/TextureCache.h"
#include "engine/services/UserDefault.h"
#include "shell/VO_HallScene.h"
#include "template/KX3344qSprite.h"
#include "template/KXAddShortcutSprite.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

using shelltest::StandInDish;

class DisplaySceneTest : public shelltest::ShellSceneTest {
protected:
    // Makes the stand-in dish to its end: one bite, Done, the balloons, the display scene.
    VO_DisplayScene* finishDish(int dish) {
        dish_ = StandInDish::create(dish);
        driver->runScene(dish_->scene());
        eat_ = dish_->openEatLayer();
        // The eat layer has no Done item until its scale-in is over, and worldCentre below would
        // dereference null.
        driver->stepSeconds(0.3f);
        driver->tap({302.f, 491.f});
        driver->tap(worldCentre(eat_->getDoneItem()));
        EXPECT_EQ(dish_->finishCalls, 1);
        // The dish replaces its scene only when the balloons end, about 1.7 s after Done, so the
        // display scene has to be waited for.
        EXPECT_TRUE(stepUntil([this] { return screen<VO_DisplayScene>() != nullptr; }, 180));
        // Null if the scene never came, which is why callers assert on the result first.
        return screen<VO_DisplayScene>();
    }

    // Converts half the content size from the node's own space, so the result does not depend on
    // the node's anchor.
    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }

    // A counted reference, because the display scene replaces the dish's scene while the tests
    // still read the dish's counters and pieces.
    engine::RefPtr<StandInDish> dish_;
    // Not owned here: the layer moves under the display scene's content root and is valid only as
    // long as that scene keeps it.
    VO_EatAndDrinkLayer* eat_ = nullptr;
};

TEST_F(DisplaySceneTest, HoldsTheDishsPiecesWhereTheyStoodInFrontOfItsBackground) {
    VO_DisplayScene* display = finishDish(1);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(dish_->balloonEndCalls, 1);
    // Written by the dish at the balloons' end, before the display scene was built.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("LEVEL_1_PASSED_1", false));

    struct Child {
        engine::Node* node;
        int z;
    };
    // Children in drawing order, by rising z. The display layer comes first, which the background
    // test relies on when it takes child 0. A null node marks a layer that is only checked for
    // being empty.
    const std::array<Child, 8> expected = {{
        {display, 0},
        {display->getBackgroundLayer(), 0},
        {display->getContentLayer(), 0},
        {display->getDoneLayer(), 3},
        {nullptr, 3},
        {display->getShareLayer(), 4},
        {nullptr, 10},
        {display->getStarLayer(), 11},
    }};
    const auto& children = driver->runningScene()->getChildren();
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("scene child " + std::to_string(i));
        if (expected[i].node != nullptr) {
            EXPECT_EQ(children.at(i), expected[i].node);
        } else {
            EXPECT_TRUE(children.at(i)->getChildren().empty()) << "a spare layer";
        }
        EXPECT_EQ(children.at(i)->getLocalZOrder(), expected[i].z);
    }

    engine::Node* root = display->getContentRoot();
    EXPECT_EQ(root->getParent(), display->getContentLayer());
    EXPECT_EQ(root->getLocalZOrder(), 1);
    // With the root's origin at the screen's origin, a piece moved under it keeps its coordinates
    // and so does not shift.
    EXPECT_EQ(root->convertToWorldSpace(engine::Vec2::ZERO), engine::Vec2::ZERO);
    EXPECT_EQ(dish_->bottom()->getParent(), root);
    EXPECT_EQ(dish_->bottom()->getLocalZOrder(), 1);
    EXPECT_EQ(eat_->getParent(), root);
    EXPECT_EQ(eat_->getLocalZOrder(), 5);
    EXPECT_EQ(root->getChildren().back()->getLocalZOrder(), 7) << "the cover node";
    // A node's own origin is its lower left corner: the cook picture stands at (320, 300) and half
    // its size is (120, 110), so the corner is expected at (200, 190).
    EXPECT_EQ(dish_->cook()->convertToWorldSpace(engine::Vec2::ZERO),
              engine::Vec2(320.f, 300.f) - engine::Vec2(120.f, 110.f))
        << "moved pieces keep their place on screen";

    EXPECT_EQ(worldCentre(display->getShareItem()), engine::Vec2(80.f, 880.f));
    EXPECT_EQ(worldCentre(display->getDoneItem()), engine::Vec2(320.f, 0.7f * 90.f))
        << "centred at 0.7 of its height";
    int portals = 0;
    int shortcuts = 0;
    // The layer may hold other children, such as the Share button's menu, so the two kinds are
    // picked out by type and counted.
    for (engine::Node* child : display->getShareLayer()->getChildren()) {
        if (dynamic_cast<KX3344qSprite*>(child) != nullptr) {
            ++portals;
            EXPECT_EQ(child->getPosition(), engine::Vec2(560.f, 880.f));
        } else if (dynamic_cast<KXAddShortcutSprite*>(child) != nullptr) {
            ++shortcuts;
            EXPECT_EQ(child->getPosition(), engine::Vec2(560.f, 740.f));
        }
    }
    EXPECT_EQ(portals, 1);
    EXPECT_EQ(shortcuts, 1);
}

TEST_F(DisplaySceneTest, SparklesBurstOneSecondAfterTheSceneIsBuilt) {
    VO_DisplayScene* display = finishDish(1);
    ASSERT_NE(display, nullptr);
    // Looked up afresh on each call, since the particle system removes itself and a kept pointer
    // would outlive it.
    auto sparkles = [display]() -> engine::Node* {
        for (engine::Node* child : display->getContentLayer()->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) {
                return child;
            }
        }
        return nullptr;
    };
    // The checks at 0.9 s and 1.1 s enclose the one-second delay.
    driver->stepSeconds(0.9f);
    EXPECT_EQ(sparkles(), nullptr);
    driver->stepSeconds(0.2f);
    engine::Node* burst = sparkles();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 10);
    EXPECT_EQ(burst->getPosition(), engine::Vec2(320.f, 384.f));
    EXPECT_TRUE(stepUntil([&] { return sparkles() == nullptr; }, 180)) << "they remove themselves";
}

TEST_F(DisplaySceneTest, TheBackgroundFollowsTheSceneIdAndMissingPiecesAreLeftOut) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE("scene id " + std::to_string(id));
        // Set before the scene is built, as the background is chosen from the shared scene id at
        // that time.
        GameSharedService::getGameInstance()->setSceneId(id);
        engine::Scene* built = VO_DisplayScene::scene(nullptr, nullptr, nullptr);
        ASSERT_NE(built, nullptr);
        auto* display = dynamic_cast<VO_DisplayScene*>(built->getChildren().at(0));
        ASSERT_NE(display, nullptr);
        ASSERT_NE(display->getBackgroundLayer(), nullptr);
        EXPECT_EQ(display->getBackgroundLayer()->getBackgroundTexture(),
                  cache->addImage("beijing" + std::to_string(id) + ".png"));
        // A finished dish adds its bottom layer and the eat layer here; with null pieces neither
        // is added and no empty node takes their place.
        EXPECT_EQ(display->getContentRoot()->getChildren().size(), 1u) << "only the cover node";
    }
}

TEST_F(DisplaySceneTest, TheEatLayerKeepsClaimingTouchesThatMissTheButtonsAndBitesNothing) {
    VO_DisplayScene* display = finishDish(1);
    ASSERT_NE(display, nullptr);
    // finishDish has already taken a bite, whose sound would otherwise be counted below.
    driver->clearAudioCalls();
    touchesBelow = 0;
    // The first point lies within the burger's box, where a tap would have bitten before Done; the
    // second lies outside it.
    driver->tap({302.f, 420.f});
    driver->tap({20.f, 500.f});
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(effectsPlayed("bite.mp3"), 0);
}

TEST_F(DisplaySceneTest, DoneReturnsToTheHallOnceKeepingTheSharedState) {
    VO_DisplayScene* display = finishDish(1);
    ASSERT_NE(display, nullptr);
    const engine::RefPtr<engine::MenuItemImage> done = display->getDoneItem(); // read once it has gone
    driver->clearAudioCalls();
    driver->tap(worldCentre(done.get()));
    EXPECT_FALSE(done->isEnabled());
    EXPECT_EQ(effectsPlayed("sub_button.mp3"), 1);
    // Gives the scene replacement a frame to take effect before the running scene is read.
    driver->step();
    EXPECT_NE(screen<VO_HallScene>(), nullptr);
    GameSharedService* shared = GameSharedService::getGameInstance();
    // These values were set while the dish was being finished; going back to the hall must not
    // reset them.
    EXPECT_EQ(shared->getSceneId(), 1);
    EXPECT_EQ(shared->getCurrentUnlockLevelId(), 1);
    EXPECT_EQ(shared->getPeopleIndex(), 1);
}

TEST_F(DisplaySceneTest, AScreenshotStillSavesWhenDoneHasLeftTheSceneBeforeItsCallBack) {
    VO_DisplayScene* display = finishDish(1);
    ASSERT_NE(display, nullptr);
    // Both call-backs run before the next frame, so the screenshot is still pending when Done asks
    // for the hall. The steps after them must complete both.
    display->facebookClickCallBack(nullptr);
    display->doneMenuCallBack(nullptr);
    driver->step(3);
    EXPECT_NE(screen<VO_HallScene>(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(driver->writablePath()) / "screen.png"));
}

} // namespace
