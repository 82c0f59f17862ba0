#pragma once
// Set-up of the shell's screen tests: a frame driver over the generated asset pack (640 x 960
// design points, pictures at content scale 0.5 as on a phone) that draws every frame, the game's
// shared state back at its start values, a running scene, a listener below everything that counts
// the touches nobody above took, and the stand-in make scene of StandInDish.h.
// ShellSceneTestOn<JvmTest> adds the program's JVM.
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/testing/FrameDriver.h"
#include "shell/GameSharedService.h"

#include "StandInDish.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace shelltest {

template <class Base> class ShellSceneTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = true;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        GameSharedService::getGameInstance()->resetForRelaunch();
        scene = engine::Scene::create();
        driver->runScene(scene);
        auto* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    }

    void TearDown() override {
        driver.reset();
        GameSharedService::getGameInstance()->resetForRelaunch();
        Base::TearDown();
    }

    // A stand-in make scene for the dish, running.
    StandInDish* runDish(int dish) {
        StandInDish* standIn = StandInDish::create(dish);
        driver->runScene(standIn->scene());
        return standIn;
    }

    // The running scene's first direct child of class T, or null.
    template <class T> [[nodiscard]] T* screen() const {
        for (engine::Node* child : driver->runningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Steps frames until `done` holds, at most maxFrames; whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            driver->step();
        }
        return done();
    }

    // How many times the effect was played (once, pitch 1, pan 0, gain 1) since the last clear.
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        int count = 0;
        for (const engine::AudioCall& call : driver->audioCalls()) {
            if (call.operation == "playEffect" && call.file == file) {
                EXPECT_FALSE(call.loop);
                EXPECT_EQ(call.pitch, 1.0f);
                EXPECT_EQ(call.pan, 0.0f);
                EXPECT_EQ(call.gain, 1.0f);
                ++count;
            }
        }
        return count;
    }

    // A pixel of the last drawn frame at a design point (origin bottom left; 2 points a pixel).
    [[nodiscard]] static engine::Color4B framePixel(engine::Vec2 point) {
        const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
        const float f = frame.width() / 640.f;
        return frame.pixelAt(static_cast<int>(point.x * f),
                             frame.height() - 1 - static_cast<int>(point.y * f));
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::Scene* scene = nullptr;
    int touchesBelow = 0;
};

using ShellSceneTest = ShellSceneTestOn<::testing::Test>;

} // namespace shelltest
