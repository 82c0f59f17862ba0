#pragma once
// Shared set-up of the template's scene-graph tests: a frame driver (fixed delta, fixed seed,
// captured log) over a temporary resource folder into which a test writes the pictures it needs,
// a running scene, a listener below everything that counts the touches nobody above took, and a
// touch helper in design points.
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/testing/FrameDriver.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace templatetest {

namespace fs = std::filesystem;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { restartWithWindow({640.f, 960.f}); }

    // A fresh driver whose window (frame and design) has the given size, with a new running
    // scene and the counting listener below it. Pictures written so far stay.
    void restartWithWindow(engine::Size window) {
        driver_.reset();
        engine::testing::DriverOptions options;
        options.designSize = window;
        options.frameSize = window;
        options.resourceRoot = resources_.string() + "/";
        driver_ = std::make_unique<engine::testing::FrameDriver>(options);
        touchesBelow = 0;
        scene = engine::Scene::create();
        driver_->runScene(scene);
        auto* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    }

    void TearDown() override { driver_.reset(); }

    // A solid picture of width x height pixels (points at content scale 1).
    void writePicture(const std::string& name, int width, int height,
                      engine::Color4B colour = engine::Color4B{200, 120, 40, 255}) {
        engine::Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, engine::premultiply(colour));
            }
        }
        fs::create_directories((resources_ / name).parent_path());
        ASSERT_TRUE(image.savePng((resources_ / name).string()));
    }

    engine::testing::FrameDriver& driver() { return *driver_; }

    engine::Scene* scene = nullptr;
    int touchesBelow = 0;

private:
    cooktest::TemporaryFolder folder_{"cook-template-test"};
    fs::path resources_{folder_.path()};
    std::unique_ptr<engine::testing::FrameDriver> driver_;
};

} // namespace templatetest
