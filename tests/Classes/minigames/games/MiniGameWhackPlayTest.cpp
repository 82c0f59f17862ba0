// Whack played from the selection page to its result screen by a scripted player that taps every
// item it sees up: coins, double coins, shielded coins (twice), clocks, and the first two bombs;
// it keeps its own tally of the points and the clock moves, which the game must match.
#include "MiniGamePlay.h"

#include "minigames/games/whack/MiniGameWhackBooLayer.h"

#include <gtest/gtest.h>

namespace {

struct Tally {
    int score = 0;
    int frameShift = 0;
    int bombs = 0;
    int clocks = 0;
    int kindsHit[5] = {};
};

int playToTheEnd(cooktest::GameDriver& game, Tally& tally) {
    auto* layer = gamestest::openGame<MiniGameWhackBooLayer>(game, MiniGameWhackBooLayer::kGameId);
    if (layer == nullptr) {
        return -1;
    }
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
    int framesGuard = 0;
    while (layer->getPlayState() == MiniGameWhackBooLayer::kRunning && framesGuard < 6000) {
        const MiniGameWhackItem* target = nullptr;
        for (const MiniGameWhackItem* item : layer->getItems()) {
            if (item->getState() == MiniGameWhackItem::kUp &&
                (item->getKind() != kWhackBomb || tally.bombs < 2)) {
                target = item;
                break;
            }
        }
        if (target == nullptr) {
            game.step();
            ++framesGuard;
            continue;
        }
        const int kind = target->getKind();
        const bool shieldFirst = kind == kWhackShielded && target->isShieldUp();
        const engine::Size size = target->getContentSize();
        game.tapAt(target->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f)));
        framesGuard += 2;
        if (shieldFirst) {
            EXPECT_FALSE(target->isShieldUp());
            continue;
        }
        EXPECT_EQ(target->getState(), MiniGameWhackItem::kMoving) << "the tap hit the item";
        tally.score += MiniGameWhackItem::pointsOf(kind);
        ++tally.kindsHit[kind];
        if (kind == kWhackBomb) {
            ++tally.bombs;
            tally.frameShift += 300;
        } else if (kind == kWhackClock) {
            ++tally.clocks;
            tally.frameShift -= 300;
        }
        EXPECT_EQ(MiniGameWhackBooLayer::score, tally.score);
    }
    EXPECT_EQ(layer->getPlayState(), MiniGameWhackBooLayer::kEnded);
    EXPECT_LE((layer->getFrameLimit() - layer->getFrames()) / 60, 0) << "the clock ran out";
    // The clock ends with under 60 frames left: played frames plus the shifts.
    const int played = layer->getFrames() - tally.frameShift;
    EXPECT_GT(layer->getFrames(), layer->getFrameLimit() - 60);
    EXPECT_GT(played, 0);
    EXPECT_GE(layer->getWaves().enteredWave(), 6) << "the game reached wave 6 by time";
    EXPECT_EQ(MiniGameWhackBooLayer::score, tally.score);
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    // Items that are up finish their moves; nothing new rises.
    game.step(200);
    for (const MiniGameWhackItem* item : layer->getItems()) {
        EXPECT_EQ(item->getState(), MiniGameWhackItem::kIdle);
    }
    gamestest::confirmGameOver(game);
    return MiniGameWhackBooLayer::score;
}

TEST(MiniGameWhackPlay, AScriptedPlayerTapsEveryItemUntilTheClockRunsOut) {
    Tally first;
    bool firstRun = true;
    const int score =
        gamestest::checkBestScoreRule(MiniGameWhackBooLayer::kBestScoreKey, [&](cooktest::GameDriver& game) {
            Tally tally;
            const int played = playToTheEnd(game, tally);
            if (firstRun) {
                first = tally;
                firstRun = false;
            }
            return played;
        });
    EXPECT_GT(score, 0);
    for (int kind = kWhackCoin; kind <= kWhackClock; ++kind) {
        EXPECT_GT(first.kindsHit[kind], 0) << "kind " << kind << " was hit";
    }
    EXPECT_EQ(first.bombs, 2);
}

} // namespace
