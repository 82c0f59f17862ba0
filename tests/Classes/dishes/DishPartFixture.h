#pragma once
// A running scene with one layer on it, on a headless driver over the asset pack, for the tests of
// the parts the make scenes are built from; and a node that records the calls actions make on it.
#include "engine/core/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class DishPartFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer.get());
        driver->runScene(scene.get());
    }
    void TearDown() override {
        layer = nullptr;
        scene = nullptr;
        driver.reset();
    }

    // An action that appends `name` to `calls` when it runs.
    engine::CallFunc* record(const std::string& name) {
        return engine::CallFunc::create([this, name] { calls.push_back(name); });
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Layer> layer;
    std::vector<std::string> calls;
};
