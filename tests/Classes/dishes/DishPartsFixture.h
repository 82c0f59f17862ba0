#pragma once
// The fixture of the dishes' shared parts' tests: a frame driver over the generated asset pack and
// an empty layer to build on, shown on a running scene when a test needs its actions and timers,
// and actions that record when they run.
#include "engine/core/ActionInstant.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class DishPartsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        layer = engine::Layer::create();
    }
    void TearDown() override {
        layer = nullptr;
        driver.reset();
    }

    // Puts the layer on a new running scene and steps one frame.
    void runLayer() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer.get());
        driver->runScene(scene);
        driver->step();
    }

    // An action that appends `name` to `calls` when it runs.
    engine::CallFunc* record(const std::string& name) {
        return engine::CallFunc::create([this, name] { calls.push_back(name); });
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::RefPtr<engine::Layer> layer;
    std::vector<std::string> calls;
};
