// Screens of the mini-games for review (label screens): each game at its start, in mid-play and
// at game over, rendered through the whole-game driver into build/screens/.
#include "MiniGamePlay.h"
#include "ScreenShots.h"

#include "minigames/games/cardmemory/MiniGameCardMemoryLayer.h"
#include "minigames/games/finddiff/MiniGameFindDiffScene.h"
#include "minigames/games/jumpladder/MiniGameJumpLadderScene.h"
#include "minigames/games/sorting/MiniGameSortingScene.h"

#include <gtest/gtest.h>

namespace {

cooktest::GameDriverOptions rendering() {
    cooktest::GameDriverOptions options;
    options.render = true;
    return options;
}

void save(const std::string& name) {
    EXPECT_TRUE(cooktest::saveScreen(name)) << name;
}

TEST(MiniGameScreens, LadderClimb) {
    cooktest::GameDriver game(rendering());
    auto* layer = gamestest::openGame<MiniGameJumpLadderScene>(game, MiniGameJumpLadderScene::kGameId);
    ASSERT_NE(layer, nullptr);
    game.step();
    save("minigame-1-ladder-start");
    for (int jump = 0; jump < 4; ++jump) {
        game.tap(jump % 2 == 0 ? layer->getOneStepButton() : layer->getTwoStepButton());
        game.step(20);
    }
    game.tap(layer->getTwoStepButton());
    game.step(4); // in mid-jump
    save("minigame-1-ladder-mid-play");
    game.waitUntil([&] { return layer->getPlayState() != 0; }, 3000);
    game.step(40);
    save("minigame-1-ladder-game-over");
}

TEST(MiniGameScreens, FindTheOddPicture) {
    cooktest::GameDriver game(rendering());
    auto* layer = gamestest::openGame<MiniGameFindDiffScene>(game, MiniGameFindDiffScene::kGameId);
    ASSERT_NE(layer, nullptr);
    game.step(30); // the first grid has faded in
    save("minigame-6-find-odd-start");
    // Touch the first picture of each grid until the grid is 3 x 3, then once more.
    while (layer->getRows() < 3 && layer->getPlayState() == 0) {
        game.tapAt(layer->getPictures().front()->getPictureSprite()->getPosition());
        game.waitUntil([&] { return !layer->isRebuildPending(); }, 60);
        game.step(30);
    }
    game.tapAt(layer->getPictures().at(4)->getPictureSprite()->getPosition());
    game.step(6); // the selection frame over the touched picture, the grid fading
    save("minigame-6-find-odd-mid-play");
    game.waitUntil([&] { return layer->getPlayState() != 0; }, 3000);
    game.step(40);
    save("minigame-6-find-odd-game-over");
}

TEST(MiniGameScreens, CardMemory) {
    cooktest::GameDriver game(rendering());
    auto* layer = gamestest::openGame<MiniGameCardMemoryLayer>(game, MiniGameCardMemoryLayer::kGameId);
    ASSERT_NE(layer, nullptr);
    game.step();
    save("minigame-7-card-memory-start");
    // Every pair turned at once by its deal, the last pair caught mid-turn.
    const engine::Vector<MiniGameCardItem*>& cards = layer->getCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (cards.at(i)->getState() == MiniGameCardItem::kFaceDown && cards.at(i)->isPair(cards.at(j))) {
                game.tap(cards.at(i));
                game.tap(cards.at(j));
                game.step(j > 12 ? 20 : 80);
                if (j > 12 && layer->getPlayState() == 0 &&
                    cards.at(j)->getState() == MiniGameCardItem::kTurning) {
                    save("minigame-7-card-memory-mid-play");
                    game.step(80);
                }
            }
        }
    }
    game.waitUntil([&] { return layer->getPlayState() != 0; }, 200);
    game.step(40);
    save("minigame-7-card-memory-game-over");
}

TEST(MiniGameScreens, Sorting) {
    cooktest::GameDriver game(rendering());
    auto* layer = gamestest::openGame<MiniGameSortingScene>(game, MiniGameSortingScene::kGameId);
    ASSERT_NE(layer, nullptr);
    game.step();
    save("minigame-8-sorting-start");
    // Swipes to the left until the third box has opened, then one caught in mid-flight.
    while (layer->getKindsInPlay() < 3 && layer->getPlayState() == 0) {
        game.dragBetween({200.f, 400.f}, {100.f, 400.f}, 4);
        game.waitUntil([&] { return !layer->isBusy(); }, 30);
        game.dragBetween({200.f, 400.f}, {300.f, 400.f}, 4);
        game.waitUntil([&] { return !layer->isBusy(); }, 30);
    }
    game.dragBetween({200.f, 400.f}, {100.f, 400.f}, 2);
    game.step(3);
    save("minigame-8-sorting-mid-play");
    game.waitUntil([&] { return layer->getPlayState() != 0; }, 3000);
    game.step(40);
    save("minigame-8-sorting-game-over");
}

} // namespace
