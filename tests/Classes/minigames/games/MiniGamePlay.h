#pragma once
// The way the mini-game play tests reach a game and leave it, through the whole-game driver: the
// selection page pushed over the title, the game's cell chosen (scrolled into view when it lies
// below the window), the instruction screen's start pressed, the count-down waited out; at the
// end the game-over overlay's OK pressed and the result screen read. Plus the best-score table:
// the same seeded game played against a stored best below, equal to and above its score.
#include "GameDriver.h"

#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/MenuItem.h"
#include "engine/services/Value.h"
#include "template/KXDesignSize.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace gamestest {

// The first node below root of class T (depth first), or null.
template <class T> T* findBelow(engine::Node* root) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* match = dynamic_cast<T*>(root)) {
        return match;
    }
    for (engine::Node* child : root->getChildren()) {
        if (T* match = findBelow<T>(child)) {
            return match;
        }
    }
    return nullptr;
}

inline engine::MenuItem* findCell(engine::Node* root, int id) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(root); item != nullptr && item->getTag() == id) {
        return item;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::MenuItem* match = findCell(child, id)) {
            return match;
        }
    }
    return nullptr;
}

// From the title to the running game of `id`, whose layer is returned once the count-down has
// started it (its play state reads `running`); null, with a test failure, when a step fails.
template <class Game> Game* openGame(cooktest::GameDriver& game, int id, int running = 0) {
    engine::Director::getInstance()->pushScene(MiniGameMainPage::scene(9, false));
    if (!game.waitForScreen<MiniGameMainPage>(10)) {
        ADD_FAILURE() << "the selection page did not open";
        return nullptr;
    }
    game.step(2); // the grid is attached in the page's first frame
    engine::MenuItem* cell = findCell(game.runningScene(), id);
    if (cell == nullptr) {
        ADD_FAILURE() << "no cell for mini-game " << id;
        return nullptr;
    }
    for (int scroll = 0;
         scroll < 6 && cooktest::GameDriver::centreOf(cell).y < 0.15f * kMiniGameSizeDevice.height;
         ++scroll) {
        game.dragBetween({320.f, 250.f}, {320.f, 450.f}, 8);
        game.step(30);
    }
    if (!game.tap(cell) || !game.waitForScreen<MiniGameReminder>(30)) {
        ADD_FAILURE() << "the instruction screen of mini-game " << id << " did not open";
        return nullptr;
    }
    game.step(2);
    if (!game.tapPicture(MiniGameUtil::getUICommonPath("start.png")) || !game.waitForScreen<Game>(60)) {
        ADD_FAILURE() << "mini-game " << id << " did not start from its instruction screen";
        return nullptr;
    }
    Game* layer = game.screen<Game>();
    if (!game.waitUntil([&] { return layer->getPlayState() == running; }, 300)) {
        ADD_FAILURE() << "the count-down did not start mini-game " << id;
        return nullptr;
    }
    return layer;
}

// The game-over overlay over the running scene, or null.
inline MiniGameGameOver* gameOverShown(cooktest::GameDriver& game) {
    return findBelow<MiniGameGameOver>(game.runningScene());
}

// Presses the game-over overlay's OK and answers the result screen it leads to (null when none).
inline MiniGameResult* confirmGameOver(cooktest::GameDriver& game) {
    game.step(40); // the panel has popped up
    if (!game.tapPicture(MiniGameUtil::getUICommonPath("ok1.png"))) {
        ADD_FAILURE() << "no OK button on the game-over overlay";
        return nullptr;
    }
    game.step();
    return findBelow<MiniGameResult>(game.runningScene());
}

// One row of the best-score table: the best stored before the game (none, or a value stored as
// a real number, so that a write by the game shows as an integer entry).
struct BestCase {
    const char* name;
    std::optional<int> storedOffset; // stored best = score + offset; none: nothing stored
};
inline const BestCase kBestCases[] = {{"nothing stored", std::nullopt},
                                      {"lower best stored", -1},
                                      {"equal best stored", 0},
                                      {"higher best stored", 1}};

// Plays `play` (which runs a whole seeded game to its result screen and answers its score) once
// per row of kBestCases and checks the result screen and the store: the best is written as an
// integer and flushed only when the score beats the stored best, and the result shows the best
// after that rule. The first row (nothing stored) gives the score of the seeded game, which every
// later run must repeat. Answers that score.
inline int checkBestScoreRule(const std::string& key, const std::function<int(cooktest::GameDriver&)>& play) {
    int score = -1;
    for (const BestCase& row : kBestCases) {
        SCOPED_TRACE(row.name);
        cooktest::GameDriverOptions options;
        if (row.storedOffset) {
            options.storedValues.emplace_back(key,
                                              engine::Value(static_cast<float>(score + *row.storedOffset)));
        }
        cooktest::GameDriver game(options);
        EXPECT_TRUE(game.launched());
        const int played = play(game);
        if (score < 0) {
            score = played;
        }
        EXPECT_EQ(played, score) << "the seeded game plays the same every time";
        MiniGameResult* result = findBelow<MiniGameResult>(game.runningScene());
        if (result == nullptr) {
            ADD_FAILURE() << "no result screen";
            continue;
        }
        EXPECT_EQ(result->getScore(), score);
        const int stored = row.storedOffset ? score + *row.storedOffset : 0;
        const bool beaten = score > stored;
        EXPECT_EQ(result->getBest(), beaten ? score : stored);
        const engine::ValueMap flushed = game.flushedKeyValueStore();
        const auto entry = flushed.find(key);
        if (!beaten && !row.storedOffset) {
            EXPECT_EQ(entry, flushed.end()) << "a score of 0 beats nothing";
            continue;
        }
        if (entry == flushed.end()) {
            ADD_FAILURE() << key << " is not in the store";
            continue;
        }
        if (beaten) {
            EXPECT_EQ(entry->second.getType(), engine::Value::Type::Integer) << "written by the game";
            EXPECT_EQ(entry->second.asInt(), score);
        } else {
            EXPECT_NE(entry->second.getType(), engine::Value::Type::Integer) << "left as it was";
        }
    }
    return score;
}

} // namespace gamestest
