// The pause screen over a running stand-in game: continue after 0.5 s with the game's clock
// where it stood, restart through the scene table, quit to a fresh selection page.
#include "minigames/framework/MiniGamePause.h"

#include "FrameworkFixture.h"

#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameUtil.h"

#include "ScreenLayout.h"

namespace {

using frameworktest::FrameworkTest;
using frameworktest::StandInGame;

class MiniGamePauseTest : public FrameworkTest {
protected:
    // opener <- selection page <- the stand-in game, started, then the pause button pressed.
    MiniGamePause* pauseRunningGame() {
        director()->pushScene(MiniGameMainPage::scene(4, false));
        driver->step();
        globle_GameId = StandInGame::kId;
        gameScene = StandInGame::scene();
        director()->pushScene(gameScene);
        game = StandInGame::last;
        stepUntil([&] { return game->playState == 1; });
        driver->step(30);
        engine::MenuItemImage* pauseButton = find<engine::MenuItemImage>(game->bar);
        press(pauseButton);
        return find<MiniGamePause>();
    }
    engine::Scene* gameScene = nullptr;
    StandInGame* game = nullptr;
};

TEST_F(MiniGamePauseTest, ContinueReturnsAfterHalfASecondWithTheClockWhereItStood) {
    MiniGamePause* pause = pauseRunningGame();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getGameId(), StandInGame::kId);
    EXPECT_EQ(director()->getSceneStackSize(), 4u);
    const int framesAtPause = game->frames;
    engine::MenuItemImage* close = findButton("x1.png");
    ASSERT_NE(close, nullptr);
    press(close);
    press(close); // a second press before the delay opens nothing more
    driver->step(26);
    EXPECT_NE(driver->runningScene(), gameScene) << "not before 0.5 s";
    stepUntil([&] { return driver->runningScene() == gameScene; }, 5);
    EXPECT_EQ(director()->getSceneStackSize(), 3u) << "popped once";
    EXPECT_LE(game->frames, framesAtPause + 1) << "the game's clock did not run under the pause screen";
    driver->step(10);
    EXPECT_GT(game->frames, framesAtPause + 5) << "and runs again";
}

TEST_F(MiniGamePauseTest, RestartBuildsTheSameGameAnewAndQuitLeavesAFreshPage) {
    MiniGamePause* pause = pauseRunningGame();
    ASSERT_NE(pause, nullptr);
    ASSERT_EQ(StandInGame::scenesBuilt, 1);
    press(findButton("re1.png"));
    EXPECT_EQ(StandInGame::scenesBuilt, 2) << "at once, no delay";
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
    EXPECT_NE(driver->runningScene(), gameScene);
    EXPECT_EQ(StandInGame::last->playState, -1) << "waiting for its own count-down";
    EXPECT_EQ(StandInGame::last->bar->getTimerLabel()->getText(), std::to_string(StandInGame::kSeconds));

    // The restart's game can be paused and quit: the game and the old page go, a new page comes.
    game = StandInGame::last;
    gameScene = driver->runningScene();
    stepUntil([&] { return game->playState == 1; });
    press(find<engine::MenuItemImage>(game->bar));
    pause = find<MiniGamePause>();
    ASSERT_NE(pause, nullptr);
    press(findButton("quit1.png"));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_NE(find<MiniGameMainPage>(), nullptr);

    // A game id the table cannot build keeps the pause screen up.
    globle_GameId = 1;
    director()->pushScene(MiniGamePause::scene());
    driver->step();
    pause = find<MiniGamePause>();
    driver->clearLog();
    press(findButton("re1.png"));
    EXPECT_EQ(find<MiniGamePause>(), pause);
    EXPECT_TRUE(driver->logContains("MiniGameSceneTable: the mini-game 1 is not built into this game"));
}

// Every picture of the pause screen, the title tab and its "PAUSE" above all, stands whole on the
// window, and the title on its tab.
TEST_F(MiniGamePauseTest, EveryPictureStandsWholeOnTheWindowAndTheTitleOnItsTab) {
    ASSERT_NE(pauseRunningGame(), nullptr);
    driver->step();
    engine::Scene* screen = driver->runningScene();
    const std::vector<engine::Node*> pictures = cooktest::nodesBelow(screen, [](engine::Node* node) {
        return dynamic_cast<engine::Sprite*>(node) != nullptr && cooktest::isShown(node);
    });
    EXPECT_GE(pictures.size(), 8u);
    for (const engine::Node* picture : pictures) {
        const engine::Rect box = cooktest::worldBox(picture);
        EXPECT_TRUE(cooktest::liesInside(box, cooktest::windowBox()))
            << "a picture at " << cooktest::describe(box);
    }
    const engine::Sprite* tab = cooktest::spriteShowing(screen, MiniGameUtil::getUICommonPath("dbar.png"));
    const engine::Sprite* title = cooktest::spriteShowing(screen, MiniGameUtil::getUICommonPath("pause.png"));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(cooktest::liesInside(cooktest::worldBox(title), cooktest::worldBox(tab)));
}

} // namespace
