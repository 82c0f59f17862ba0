#pragma once
// A fixture running the cheese burger's make scene as the level tip builds it (through the
// make-scene registry) on the frame driver over the generated asset pack, with a player for its
// gestures.
#include "BurgerPlayer.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/testing/FrameDriver.h"
#include "shell/GameSharedService.h"
#include "shell/VO_MakeSceneEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace cooktest {

class BurgerSceneTest : public ::testing::Test {
protected:
    using Burger = VO_MakeCheeseBurgerScene;

    // Draws every frame when `render` holds (screens).
    void start(bool render) {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = render;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        // The level tip records the dish before it opens the make scene; the eat layer reads it.
        GameSharedService::getGameInstance()->setCurrentUnlockLevelId(Burger::kDishNumber);
        GameSharedService::getGameInstance()->setSceneId(0);
        engine::Scene* built = VO_MakeSceneEntry::createScene(Burger::kDishNumber);
        ASSERT_NE(built, nullptr);
        driver->runScene(built);
        for (engine::Node* child : built->getChildren()) {
            if (auto* burger = dynamic_cast<Burger*>(child)) {
                scene = burger;
            }
        }
        ASSERT_NE(scene, nullptr);
        player = std::make_unique<BurgerPlayer>(
            *driver, [this](int frames) { driver->step(frames); }, scene);
    }
    void SetUp() override { start(false); }
    void TearDown() override {
        player.reset();
        driver.reset();
    }
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        const auto calls = driver->audioCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == file;
        }));
    }
    [[nodiscard]] std::string currentAnimation(int track) const {
        engine::spine::TrackEntry* entry = scene->getCook()->getCurrent(track);
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    Burger* scene = nullptr;
    std::unique_ptr<BurgerPlayer> player;
};

} // namespace cooktest
