#pragma once
// A fixture running a dish's make scene as the level tip builds it (through the make-scene
// registry) on the frame driver over the generated asset pack, with the dish's player for its
// gestures. `Scene` is the dish's make layer (with its kDishNumber), `Player` its player.
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/testing/FrameDriver.h"
#include "shell/GameSharedService.h"
#include "shell/VO_MakeSceneEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace cooktest {

template <class Scene, class Player> class DishSceneTest : public ::testing::Test {
protected:
    // Draws every frame when `render` holds (screens).
    void start(bool render) {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = render;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        // The level tip records the dish before it opens the make scene; the eat layer reads it.
        GameSharedService::getGameInstance()->setCurrentUnlockLevelId(Scene::kDishNumber);
        prepareGame();
        engine::Scene* built = VO_MakeSceneEntry::createScene(Scene::kDishNumber);
        ASSERT_NE(built, nullptr);
        driver->runScene(built);
        for (engine::Node* child : built->getChildren()) {
            if (auto* dish = dynamic_cast<Scene*>(child)) {
                scene = dish;
            }
        }
        ASSERT_NE(scene, nullptr);
        player = std::make_unique<Player>(
            *driver, [this](int frames) { driver->step(frames); }, scene);
    }
    // Sets what the game holds when the level tip opens the make scene, beyond the dish.
    virtual void prepareGame() {}
    void SetUp() override { start(false); }
    void TearDown() override {
        player.reset();
        driver.reset();
    }
    // How many of the driver's audio calls so far `counts`.
    [[nodiscard]] int audioCalls(const std::function<bool(const engine::AudioCall&)>& counts) const {
        const auto calls = driver->audioCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), counts));
    }
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        return audioCalls([&](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == file;
        });
    }
    [[nodiscard]] int effectsStopped() const {
        return audioCalls([](const engine::AudioCall& call) { return call.operation == "stopEffect"; });
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    Scene* scene = nullptr;
    std::unique_ptr<Player> player;
};

} // namespace cooktest
