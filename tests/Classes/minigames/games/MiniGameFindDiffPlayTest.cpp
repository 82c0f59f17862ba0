// Find the odd picture played from the selection page to its result screen by a scripted player
// that tells the odd picture by its look (the one picture file shown once): hits and misses, a
// touch between pictures and one during the rebuild wait, until the clock runs out.
#include "MiniGamePlay.h"

#include "minigames/games/finddiff/MiniGameFindDiffScene.h"

#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

// The number n of the picture file "a<n>.png" the sprite shows, or 0.
int pictureNumber(const engine::Sprite* sprite) {
    for (int n = 1; n <= 24; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "a%d.png", n);
        if (engine::TextureCache::getInstance()->addImage(MiniGameUtil::getFindDiffPath(name)) ==
            sprite->getTexture()) {
            return n;
        }
    }
    return 0;
}

struct Grid {
    int oddNumber = 0;
    int otherNumber = 0;
    int oddIndex = -1;
    int anotherIndex = -1;
};

// What the player sees of the grid on screen; a failure when it is not one odd picture among
// alike ones.
Grid look(const MiniGameFindDiffScene* layer) {
    std::map<int, int> counts;
    for (const Picture* picture : layer->getPictures()) {
        ++counts[pictureNumber(picture->getPictureSprite())];
    }
    Grid grid;
    EXPECT_EQ(counts.size(), 2u);
    for (const auto& [number, count] : counts) {
        (count == 1 ? grid.oddNumber : grid.otherNumber) = number;
    }
    for (std::size_t i = 0; i < layer->getPictures().size(); ++i) {
        const int number = pictureNumber(layer->getPictures().at(i)->getPictureSprite());
        (number == grid.oddNumber ? grid.oddIndex : grid.anotherIndex) = static_cast<int>(i);
    }
    return grid;
}

engine::Vec2 centreOfPicture(const MiniGameFindDiffScene* layer, int index) {
    return layer->getPictures().at(static_cast<std::size_t>(index))->getPictureSprite()->getPosition();
}

struct GridSize {
    int rows;
    int columns;
};

GridSize sizeForHits(int hits) {
    constexpr GridSize kSizes[] = {{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}};
    return kSizes[std::min(hits / 3, 4)];
}

int playUntilTheClockRunsOut(cooktest::GameDriver& game, int& misses) {
    auto* layer = gamestest::openGame<MiniGameFindDiffScene>(game, MiniGameFindDiffScene::kGameId);
    if (layer == nullptr) {
        return -1;
    }
    int previousOdd = 0;
    int grids = 0;
    while (layer->getPlayState() == 0) {
        const Grid grid = look(layer);
        const GridSize size = sizeForHits(layer->getHits());
        EXPECT_EQ(layer->getRows(), size.rows);
        EXPECT_EQ(layer->getColumns(), size.columns);
        EXPECT_EQ(layer->getPictures().size(), static_cast<std::size_t>(size.rows * size.columns));
        EXPECT_EQ(grid.oddNumber % 3, 0) << "the odd picture is the third of its triple";
        EXPECT_NE(grid.oddNumber, previousOdd) << "two grids in a row never share a pair";
        const int pairBase = grid.oddNumber - 3;
        if (layer->getHits() < 6) {
            EXPECT_EQ(grid.otherNumber, pairBase + 2);
        } else if (layer->getHits() < 12) {
            EXPECT_EQ(grid.otherNumber, pairBase + 1);
        } else {
            EXPECT_TRUE(grid.otherNumber == pairBase + 1 || grid.otherNumber == pairBase + 2);
        }
        previousOdd = grid.oddNumber;

        if (grids == 1) {
            // Between the two lowest pictures of the first column lies no picture.
            const engine::Vec2 low = centreOfPicture(layer, 0);
            const int score = layer->getScore();
            game.tapAt({low.x, low.y + layer->getPictureSize().height / 2.f + 10.f});
            EXPECT_FALSE(layer->isRebuildPending()) << "a touch on no picture changes nothing";
            EXPECT_EQ(layer->getScore(), score);
        }
        const bool miss = grids % 5 == 4;
        const int hitsBefore = layer->getHits();
        const int scoreBefore = layer->getScore();
        game.clearAudioCalls();
        game.tapAt(centreOfPicture(layer, miss ? grid.anotherIndex : grid.oddIndex));
        ++grids;
        if (layer->getPlayState() != 0) {
            break;
        }
        EXPECT_TRUE(layer->isRebuildPending());
        EXPECT_EQ(layer->getHits(), hitsBefore + (miss ? 0 : 1));
        EXPECT_EQ(layer->getScore(), scoreBefore + (miss ? 0 : 2));
        const std::vector<engine::AudioCall> calls = game.audioCalls();
        EXPECT_EQ(calls.empty() ? std::string() : calls.front().file,
                  miss ? "touchCorrect.mp3" : "touchWrong.mp3")
            << "the sounds stand swapped";
        misses += miss ? 1 : 0;

        if (grids == 3) {
            // A touch during the wait is ignored, on the odd picture too.
            game.tapAt(centreOfPicture(layer, look(layer).oddIndex));
            EXPECT_EQ(layer->getScore(), scoreBefore + (miss ? 0 : 2));
        }
        // The grid is rebuilt 40 frames after the touch (the touch's frame and its release's are two).
        const Picture* first = layer->getPictures().front();
        int waited = 2 + (grids == 3 ? 2 : 0);
        while (layer->getPlayState() == 0 && layer->getPictures().front() == first) {
            game.step();
            ++waited;
        }
        if (layer->getPlayState() == 0) {
            EXPECT_EQ(waited, MiniGameFindDiffScene::kRebuildFrames);
        }
        game.step(5);
    }
    EXPECT_EQ(layer->getFrames(), MiniGameFindDiffScene::kFrameLimit);
    EXPECT_EQ(layer->getScore(), 2 * layer->getHits());
    EXPECT_GE(layer->getHits(), 13) << "the game reached its 4 x 4 grids";
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    gamestest::confirmGameOver(game);
    return layer->getScore();
}

TEST(MiniGameFindDiffPlay, HitsAndMissesUntilTheClockRunsOut) {
    int firstMisses = -1;
    gamestest::checkBestScoreRule(MiniGameFindDiffScene::kBestScoreKey, [&](cooktest::GameDriver& game) {
        int misses = 0;
        const int score = playUntilTheClockRunsOut(game, misses);
        if (firstMisses < 0) {
            firstMisses = misses;
        }
        return score;
    });
    EXPECT_GT(firstMisses, 3);
}

} // namespace
