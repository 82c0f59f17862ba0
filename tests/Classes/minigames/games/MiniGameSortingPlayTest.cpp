// Sorting played from the selection page to its result screen by a scripted player that matches
// the front item's picture with the pictures on the open boxes and swipes it that way, now and
// then the wrong way, until the clock runs out; moves that make no swipe are tried on the way.
#include "MiniGamePlay.h"

#include "minigames/games/sorting/MiniGameSortingScene.h"

#include <gtest/gtest.h>

namespace {

// Box 0 and 3 lie on the left, 1 and 2 on the right.
bool boxOnTheLeft(int box) {
    return box == 0 || box == 3;
}

// The open box whose picture shows the kind, or -1.
int boxShowing(const MiniGameSortingScene* layer, int kind) {
    for (int box = 0; box < 4; ++box) {
        const engine::Node* sprite =
            layer->getSortLayer()->getChildByTag(MiniGameSortingScene::kFirstBoxTag + box);
        if (sprite != nullptr && sprite->isVisible() && layer->getBoxKind(box) == kind) {
            return box;
        }
    }
    return -1;
}

// A swipe from x = 200 (left of 0.4 x 960), 100 points to one side.
void swipe(cooktest::GameDriver& game, bool left) {
    game.dragBetween({200.f, 400.f}, {left ? 100.f : 300.f, 400.f}, 4);
}

int playUntilTheClockRunsOut(cooktest::GameDriver& game, int& wrong) {
    auto* layer = gamestest::openGame<MiniGameSortingScene>(game, MiniGameSortingScene::kGameId);
    if (layer == nullptr) {
        return -1;
    }
    // Moves that make no swipe: too short, or starting too far right (0.4 x the height = 384).
    game.dragBetween({200.f, 400.f}, {263.f, 400.f}, 4);
    game.dragBetween({390.f, 400.f}, {590.f, 400.f}, 4);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(layer->getScore(), 0);

    int right = 0;
    int sameRun = 0;
    int lastKind = 0;
    while (layer->getPlayState() == 0) {
        const SortActor* front = layer->getQueue().front();
        const int box = boxShowing(layer, front->getKind());
        EXPECT_GE(box, 0) << "an item of a kind whose box is closed";
        const bool wrongOnPurpose = (right + wrong) % 7 == 6;
        const int scoreBefore = layer->getScore();
        swipe(game, wrongOnPurpose ? !boxOnTheLeft(box) : boxOnTheLeft(box));
        if (!game.waitUntil([&] { return !layer->isBusy(); }, 30) || layer->getPlayState() != 0) {
            break;
        }
        if (wrongOnPurpose) {
            ++wrong;
            EXPECT_EQ(layer->getQueue().front(), front) << "a wrong swipe leaves the item at the front";
            EXPECT_EQ(layer->getScore(), scoreBefore);
        } else {
            ++right;
            EXPECT_EQ(layer->getScore(), scoreBefore + 1);
            EXPECT_NE(layer->getQueue().front(), front);
        }
        EXPECT_EQ(layer->getQueue().size(), 4u);
        EXPECT_EQ(layer->getKindsInPlay(), right >= 12 ? 4 : (right >= 6 ? 3 : 2));
        // No more than three items of one kind follow one another.
        for (const SortActor* item : layer->getQueue()) {
            sameRun = item->getKind() == lastKind ? sameRun + 1 : 1;
            lastKind = item->getKind();
        }
        EXPECT_LE(sameRun, 3);
        game.step(2);
    }
    EXPECT_EQ(layer->getFrames(), MiniGameSortingScene::kFrameLimit);
    EXPECT_GT(right, 12) << "all four boxes were opened";
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    gamestest::confirmGameOver(game);
    return layer->getScore();
}

TEST(MiniGameSortingPlay, RightAndWrongSwipesUntilTheClockRunsOut) {
    int firstWrong = -1;
    gamestest::checkBestScoreRule(MiniGameSortingScene::kBestScoreKey, [&](cooktest::GameDriver& game) {
        int wrong = 0;
        const int score = playUntilTheClockRunsOut(game, wrong);
        if (firstWrong < 0) {
            firstWrong = wrong;
        }
        return score;
    });
    EXPECT_GT(firstWrong, 3);
}

} // namespace
