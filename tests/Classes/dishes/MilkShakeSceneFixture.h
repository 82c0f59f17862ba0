#pragma once
// A fixture running the milk shake's make scene as the level tip builds it (through the make-scene
// registry) on the frame driver over the generated asset pack, with a player for its gestures and taps.
#include "MilkShakePlayer.h"
#include "dishes/VO_MakeMilkShake.h"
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

class MilkShakeSceneTest : public ::testing::Test {
protected:
    // Draws every frame when `render` holds (screens).
    void start(bool render) {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = render;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        // The level tip records the dish before it opens the make scene; the eat layer reads it.
        GameSharedService::getGameInstance()->setCurrentUnlockLevelId(VO_MakeMilkShake::kDishNumber);
        engine::Scene* built = VO_MakeSceneEntry::createScene(VO_MakeMilkShake::kDishNumber);
        ASSERT_NE(built, nullptr);
        driver->runScene(built);
        for (engine::Node* child : built->getChildren()) {
            if (auto* shake = dynamic_cast<VO_MakeMilkShake*>(child)) {
                scene = shake;
            }
        }
        ASSERT_NE(scene, nullptr);
        player = std::make_unique<MilkShakePlayer>(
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

    std::unique_ptr<engine::testing::FrameDriver> driver;
    VO_MakeMilkShake* scene = nullptr;
    std::unique_ptr<MilkShakePlayer> player;
};

} // namespace cooktest
