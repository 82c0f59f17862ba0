#pragma once
// The road of the mini-game play tests through the whole-game driver: the selection page pushed
// over the title, the game's cell chosen, the instruction screen's start pressed, the game scene
// waited for; at the end the game-over overlay's OK pressed and the result screen read.
#include "GameDriver.h"

#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/MenuItem.h"

#include <gtest/gtest.h>

namespace minigameroad {

// The first node below root of class T (depth first), or null; with a tag, the first so tagged.
template <class T> T* findBelow(engine::Node* root, int tag = -1) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* match = dynamic_cast<T*>(root); match != nullptr && (tag == -1 || root->getTag() == tag)) {
        return match;
    }
    for (engine::Node* child : root->getChildren()) {
        if (T* match = findBelow<T>(child, tag)) {
            return match;
        }
    }
    return nullptr;
}

// From the selection page over the title to the scene of mini-game `id`, whose layer of class
// Game is returned as soon as it runs (its start overlay up); null, with a failure, otherwise.
template <class Game> Game* openFromSelectionPage(cooktest::GameDriver& game, int id) {
    engine::Director::getInstance()->pushScene(MiniGameMainPage::scene(9, false));
    if (!game.waitForScreen<MiniGameMainPage>(10)) {
        ADD_FAILURE() << "the selection page did not open";
        return nullptr;
    }
    game.step(2); // the grid is attached in the page's first frame
    if (!game.tap(findBelow<engine::MenuItemImage>(game.runningScene(), id)) ||
        !game.waitForScreen<MiniGameReminder>(30)) {
        ADD_FAILURE() << "the instruction screen of mini-game " << id << " did not open";
        return nullptr;
    }
    game.step(2);
    if (!game.tapPicture(MiniGameUtil::getUICommonPath("start.png")) || !game.waitForScreen<Game>(60)) {
        ADD_FAILURE() << "mini-game " << id << " did not open from its instruction screen";
        return nullptr;
    }
    return game.screen<Game>();
}

// Presses the game-over overlay's OK once its panel has popped up; the result screen it leads
// to, or null.
inline MiniGameResult* confirmGameOver(cooktest::GameDriver& game) {
    game.step(40);
    if (!game.tapPicture(MiniGameUtil::getUICommonPath("ok1.png"))) {
        ADD_FAILURE() << "no OK button on the game-over overlay";
        return nullptr;
    }
    game.step();
    return findBelow<MiniGameResult>(game.runningScene());
}

} // namespace minigameroad
