// The road of a mini-game through the framework, with the stand-in game: the selection page from
// the template's entry, a cell, the instruction screen, the game scene with its count-down, the
// status bar's last eleven ticks, game over, the result screen with the best score stored, and
// Quit back to a fresh selection page over the opener.
#include "FrameworkFixture.h"

#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameScrollView.h"

#include "engine/services/UserDefault.h"
#include "template/KXMiniGameEntry.h"

namespace {

using frameworktest::FrameworkTest;
using frameworktest::StandInGame;

TEST_F(FrameworkTest, AGameIsPlayedFromTheSelectionPageToAFreshSelectionPage) {
    // The selection page, as the scene base's gift button asks for it.
    engine::Scene* selection = KXMiniGameEntry::createMainPage(4, false);
    ASSERT_NE(selection, nullptr);
    director()->pushScene(selection);
    driver->step();
    auto* view = find<MiniGameScrollView>();
    ASSERT_NE(view, nullptr);

    // A cell: the instruction screen of its game over the page.
    engine::MenuItemImage* cell = find<engine::MenuItemImage>(
        view, [](engine::MenuItemImage* item) { return item->getTag() == StandInGame::kId; });
    press(cell);
    ASSERT_EQ(globle_GameId, StandInGame::kId);
    ASSERT_NE(find<MiniGameReminder>(), nullptr);

    // Start: the game scene replaces the instruction screen 0.5 s later.
    press(findButton("start.png"));
    stepUntil([&] { return StandInGame::last != nullptr; });
    driver->step();
    StandInGame* game = StandInGame::last;
    engine::Scene* gameScene = driver->runningScene();
    ASSERT_EQ(game->getParent(), gameScene);
    EXPECT_EQ(director()->getSceneStackSize(), 3u) << "opener, selection page, game";
    EXPECT_EQ(game->bar->getParent(), gameScene);
    EXPECT_EQ(game->bar->getLocalZOrder(), 3);
    EXPECT_NE(find<MiniGameCountDownLayer>(), nullptr);

    // The count-down starts the game; the bar shows the clock and ticks its last eleven seconds.
    driver->clearAudioCalls();
    const int waited = stepUntil([&] { return game->playState == 1; });
    EXPECT_GE(waited, 235) << "about 4 s of count-down";
    EXPECT_EQ(game->starts, 1);
    stepUntil([&] { return game->playState == 2; });
    driver->step();
    EXPECT_EQ(effectsPlayed("counter.mp3"), 11);
    EXPECT_EQ(game->bar->getTimerLabel()->getText(), "0");

    // Game over; OK once the panel is up hands back to the game, which stores its best.
    auto* over = find<MiniGameGameOver>();
    ASSERT_NE(over, nullptr);
    driver->stepSeconds(0.4f);
    press(findButton("ok1.png"));
    EXPECT_EQ(game->results, 1);
    EXPECT_EQ(find<MiniGameGameOver>(), nullptr);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(StandInGame::kBestKey),
              StandInGame::kSeconds);
    auto* result = find<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScoreLabel()->getText(), std::to_string(StandInGame::kSeconds));
    EXPECT_EQ(result->getBestLabel()->getText(), std::to_string(StandInGame::kSeconds));

    // Quit, once armed: the game and the old page go; a new page over the opener.
    driver->step(32);
    press(findButton("quit1.png"));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_NE(driver->runningScene(), selection);
    EXPECT_NE(find<MiniGameMainPage>(), nullptr);
    driver->step();
    auto* freshView = find<MiniGameScrollView>();
    ASSERT_NE(freshView, nullptr);
    EXPECT_EQ(freshView->getContentOffset(), engine::Vec2(0.f, -864.f)) << "scrolled to its top";
    director()->popScene();
    driver->step();
    EXPECT_EQ(driver->runningScene(), opener);
}

} // namespace
