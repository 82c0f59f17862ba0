#pragma once
// Set-up of the mini-games' rule tests: a frame driver over the generated asset pack (640 x 960
// design points, pictures at content scale 0.5 as on a phone) running an empty scene that a test
// adds a game layer to, with a fixed random seed.
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace gamestest {

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        stage = engine::Scene::create();
        driver->runScene(stage);
    }
    void TearDown() override { driver.reset(); }

    // How often the effect was played since the audio record was last cleared.
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        const std::vector<engine::AudioCall> calls = driver->audioCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == file;
        }));
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::Scene* stage = nullptr; // the running scene
};

} // namespace gamestest
