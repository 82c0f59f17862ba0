// The instruction screen: the chosen game's pictures, start opening the game 0.5 s later and
// only once, directly over the selection page; a game not built yet keeps the screen up.
#include "minigames/framework/MiniGameReminder.h"

#include "FrameworkFixture.h"

#include "minigames/framework/MiniGameMainPage.h"

namespace {

using frameworktest::FrameworkTest;
using frameworktest::StandInGame;

// Drives the instruction screen from the selection page to the chosen game. The global game id
// decides which game is shown, so it is set before the screen's scene is built. Start opens the
// game after a delay, and the game takes the instruction screen's place on the stack; if the scene
// table has no builder for the id, the screen stays.
class MiniGameReminderTest : public FrameworkTest {
protected:
    // opener <- selection page <- the instruction screen of `id`.
    MiniGameReminder* openReminder(int id) {
        director()->pushScene(MiniGameMainPage::scene(4, true));
        driver->step();
        page = driver->runningScene();
        globle_GameId = id;
        director()->pushScene(MiniGameReminder::scene(id));
        driver->step();
        return find<MiniGameReminder>();
    }
    // Compares texture pointers, not file names: the cache hands out one texture per path, so a
    // sprite drawn from this picture holds the same pointer.
    [[nodiscard]] bool shows(const std::string& picture) const {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(MiniGameUtil::getUICommonPath(picture));
        return find<engine::Sprite>(nullptr, [&](engine::Sprite* s) { return s->getTexture() == texture; }) !=
               nullptr;
    }
    engine::Scene* page = nullptr;
};

TEST_F(MiniGameReminderTest, ItShowsTheChosenGameReadFromTheGlobalId) {
    // The global id and the argument differ, so the pictures reveal which of the two is used.
    globle_GameId = 9;
    engine::Scene* scene = MiniGameReminder::scene(2);
    ASSERT_NE(scene, nullptr);
    director()->pushScene(scene);
    driver->step();
    EXPECT_EQ(find<MiniGameReminder>()->getMiniGameId(), 9) << "the argument is not read";
    EXPECT_TRUE(shows("name9.png"));
    EXPECT_TRUE(shows("remind9.png"));
    EXPECT_FALSE(shows("name2.png"));
}

TEST_F(MiniGameReminderTest, StartOpensTheGameOnceHalfASecondLaterOverTheSelectionPage) {
    MiniGameReminder* reminder = openReminder(StandInGame::kId);
    ASSERT_NE(reminder, nullptr);
    engine::MenuItemImage* start = findButton("start.png");
    ASSERT_NE(start, nullptr);
    driver->clearAudioCalls();
    press(start); // two frames
    press(start); // again within the delay
    // Two sounds mean the button stays enabled after the first press, so opening the game once
    // does not rest on a disabled button.
    EXPECT_EQ(effectsPlayed("button.wav"), 2);
    // Half a second is 30 frames at 60 a second. The second press took two, so 25 more reach about
    // 27; the wait of up to five then crosses the mark.
    driver->step(25);
    EXPECT_EQ(StandInGame::scenesBuilt, 0) << "never at once";
    stepUntil([&] { return StandInGame::scenesBuilt > 0; }, 5);
    driver->step(60);
    EXPECT_EQ(StandInGame::scenesBuilt, 1) << "pressing twice opens the game once";
    // Opener, page, game: had the game been pushed over the instruction screen, this would be
    // four.
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
    EXPECT_NE(find<StandInGame>(), nullptr);
    director()->popScene();
    driver->step();
    EXPECT_EQ(driver->runningScene(), page) << "the selection page lies directly below the game";
}

TEST_F(MiniGameReminderTest, AGameNotBuiltYetIsALogLineAndTheScreenStays) {
    MiniGameReminder* reminder = openReminder(5);
    ASSERT_NE(reminder, nullptr);
    press(findButton("start.png"));
    driver->step(40);
    EXPECT_TRUE(driver->logContains("MiniGameSceneTable: the mini-game 5 is not built into this game"));
    EXPECT_EQ(find<MiniGameReminder>(), reminder);
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
}

} // namespace
