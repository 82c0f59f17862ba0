#pragma once
// The stretches of a dish's road through the whole game that every dish's game test takes the
// same way: a store with the earlier dishes made, the way from the title through the hall and the
// dish's level tip into its make scene, the eat layer's done button up to the display scene, the
// way back to the hall, and the make scene's back key and mini-game button. Dishes are counted
// from 1 (the cheese burger); the hall's buttons from VO_HallScene::kDishTagBase for dish 1.
#include "GameDriver.h"
#include "engine/render/MenuItem.h"
#include "shell/GameSharedService.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

namespace cooktest {

// A store holding the pass flags of dishes 1 to `dishes`.
inline GameDriverOptions dishesMade(int dishes) {
    GameDriverOptions options;
    for (int dish = 1; dish <= dishes; ++dish) {
        options.storedValues.emplace_back(GameSharedService::passLevelKey(dish, 1), engine::Value(true));
    }
    return options;
}

inline bool tapItem(GameDriver& game, engine::MenuItem* item) {
    return item != nullptr && game.tap(item);
}

// From the title through the hall and dish `dish`'s level tip into its make scene, `Scene`.
template <class Scene> Scene* openDish(GameDriver& game, int dish) {
    EXPECT_TRUE(game.waitForScreen<VO_StartScene>());
    game.stepSeconds(0.8f);
    EXPECT_TRUE(game.tapPicture("kais1.png"));
    EXPECT_TRUE(game.waitForScreen<VO_HallScene>(30));
    EXPECT_TRUE(game.tapTag(VO_HallScene::kDishTagBase + dish - 1));
    EXPECT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
    EXPECT_TRUE(game.tapPicture("anniu4.png"));
    EXPECT_TRUE(game.waitForScreen<Scene>(60));
    return game.screen<Scene>();
}

// Taps the eat layer's done button once it shows (stepping with `waitUntil`, the player's).
template <class Player> void tapEatDone(GameDriver& game, Player& player, VO_EatAndDrinkLayer* eat) {
    ASSERT_TRUE(player.waitUntil([&] { return eat->getDoneItem() != nullptr; }));
    ASSERT_TRUE(tapItem(game, eat->getDoneItem()));
}
inline void waitForBalloonsAndDisplay(GameDriver& game) {
    ASSERT_TRUE(game.waitForScreen<UI_CheerfulBalloon>(30));
    ASSERT_TRUE(game.waitForScreen<VO_DisplayScene>(300));
}

// The root of the tree `node` hangs in.
inline engine::Node* rootOf(engine::Node* node) {
    while (node->getParent() != nullptr) {
        node = node->getParent();
    }
    return node;
}

// From the display scene's done button back to the hall, where dish `dish`'s button is enabled.
inline void returnToHallWithDishEnabled(GameDriver& game, VO_DisplayScene* display, int dish) {
    ASSERT_TRUE(tapItem(game, display->getDoneItem()));
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(60));
    auto* button = dynamic_cast<engine::MenuItem*>(game.findByTag(VO_HallScene::kDishTagBase + dish - 1));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
}

// The back key asks the host for the exit dialog and leaves the make scene, `Scene`, running.
template <class Scene> void expectBackKeyAsksToExit(GameDriver& game, const char* stays) {
    game.clearJavaCalls();
    game.pressBack();
    EXPECT_THAT(game.javaCalls("ZBJni."), ::testing::Contains("ZBJni.showExitConfirmDlg()"));
    EXPECT_NE(game.screen<Scene>(), nullptr) << stays;
}

// The make scene's mini-game button pushes the selection page above it.
template <class Scene>
void expectMiniGameButtonPushesSelection(GameDriver& game, Scene* dish, const char* above) {
    const std::size_t depth = game.sceneStackSize();
    ASSERT_TRUE(tapItem(game, dish->getMiniGameButton()));
    game.step(2);
    EXPECT_EQ(game.sceneStackSize(), depth + 1);
    EXPECT_EQ(game.screen<Scene>(), nullptr) << above;
}

} // namespace cooktest
