// The id-to-scene table: filled rows build their game, everything else is a log line and null.
#include "minigames/framework/MiniGameSceneTable.h"

#include "FrameworkFixture.h"

namespace {

using frameworktest::FrameworkTest;

// Checks the table that turns a mini-game id into a scene, and the assembly that puts a game's
// scene together. Both answer a failure with null or false, and the table also logs a line that
// tells an empty row, an id outside 1 to 9 and a builder that returned null apart. This builder
// supplies the last case.
engine::Scene* failingBuilder() {
    return nullptr;
}

TEST_F(FrameworkTest, TheTableBuildsRegisteredGamesAndLogsTheRest) {
    EXPECT_TRUE(MiniGameSceneTable::hasBuilder(frameworktest::StandInGame::kId));
    engine::Scene* scene = MiniGameSceneTable::createScene(frameworktest::StandInGame::kId);
    ASSERT_NE(scene, nullptr);
    // One scene after both calls: asking hasBuilder does not build anything.
    EXPECT_EQ(frameworktest::StandInGame::scenesBuilt, 1);

    struct Case {
        int id;
        const char* log;
    };
    const Case cases[] = {
        {1, "MiniGameSceneTable: the mini-game 1 is not built into this game"},
        {0, "MiniGameSceneTable: no mini-game has the id 0"},
        {10, "MiniGameSceneTable: no mini-game has the id 10"},
        {-1, "MiniGameSceneTable: no mini-game has the id -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        driver->clearLog();
        EXPECT_FALSE(MiniGameSceneTable::hasBuilder(c.id));
        EXPECT_EQ(MiniGameSceneTable::createScene(c.id), nullptr);
        EXPECT_TRUE(driver->logContains(c.log));
    }
    EXPECT_FALSE(MiniGameSceneTable::registerBuilder(10, &failingBuilder));

    ASSERT_TRUE(MiniGameSceneTable::registerBuilder(2, &failingBuilder));
    driver->clearLog();
    EXPECT_EQ(MiniGameSceneTable::createScene(2), nullptr);
    EXPECT_TRUE(driver->logContains("MiniGameSceneTable: the scene of mini-game 2 could not be built"));
    // Registering null empties the row again, so the failing builder does not stay behind in the
    // table.
    MiniGameSceneTable::registerBuilder(2, nullptr);
    EXPECT_FALSE(MiniGameSceneTable::hasBuilder(2));
}

TEST_F(FrameworkTest, TheSceneAssemblyAnswersNullForAMissingPiece) {
    MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(false, 0);
    EXPECT_EQ(MiniGameSceneAssembly::createGameScene(MiniGameSceneLayout{}, nullptr, bar), nullptr);
    // The bar is passed by reference: it is null after this refused call, and the successful call
    // below fills it with the bar layer that ends up in the scene.
    EXPECT_EQ(bar, nullptr);
    engine::Node* layer = engine::Node::create();
    // The overlay goes into the scene that holds the layer, so attaching fails until
    // createGameScene has given the layer a parent.
    EXPECT_FALSE(MiniGameSceneAssembly::attachOverlay(layer, engine::Scene::create())) << "no scene yet";
    EXPECT_EQ(MiniGameSceneAssembly::containOverlay(nullptr, 1), nullptr);

    // The card memory's order: background at z 0, the game layer before the bar, at z 1.
    const MiniGameSceneLayout layout{MiniGameUtil::getUICommonPath("gamebg.png"), 0, 1, false, 0, true};
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 3u);
    EXPECT_EQ(scene->getChildren().at(1), layer);
    EXPECT_EQ(scene->getChildren().at(2), bar);
    EXPECT_FALSE(MiniGameSceneAssembly::attachOverlay(layer, nullptr));
    EXPECT_TRUE(MiniGameSceneAssembly::attachOverlay(layer, engine::Scene::create()));
    // The overlay follows the three existing children, and z 10 draws it above the game layer and
    // the bar, both at 1.
    EXPECT_EQ(scene->getChildren().at(3)->getLocalZOrder(), 10);
}

} // namespace
