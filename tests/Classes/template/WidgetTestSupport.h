#pragma once
// Set-up shared by the tests of the template's widgets: a frame driver over the generated asset
// pack (640 x 960 design points, pictures at content scale 0.5 as on a phone), the renderer
// installed so every frame is drawn, a running scene (on a light backdrop) to put widgets on, the
// notification node drawn above it (as the start-up installs one), and a helper that writes the
// last frame as a PNG under build/ for a reviewer. WidgetTestOn<JvmTest> adds the program's JVM.
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace templatetest {

inline engine::testing::DriverOptions widgetDriverOptions() {
    engine::testing::DriverOptions options;
    options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
    options.installRenderer = true;
    return options;
}

template <class Base> class WidgetTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        driver = std::make_unique<engine::testing::FrameDriver>(widgetDriverOptions());
        engine::Director* director = engine::Director::getInstance();
        director->setContentScaleFactor(0.5f);
        notificationNode = engine::Node::create();
        director->setNotificationNode(notificationNode);
        scene = engine::Scene::create();
        // A light backdrop, so the dialogs' dimming shows in the screenshots.
        scene->addChild(engine::LayerColor::create(engine::Color4B(200, 220, 240, 255)), -100);
        driver->runScene(scene);
    }
    void TearDown() override {
        driver.reset();
        Base::TearDown();
    }

    // Writes the last drawn frame to <build>/screenshots/template/<name>.png; fails the test when
    // it cannot be written.
    void saveScreenshot(const std::string& name) const {
        const std::filesystem::path folder = std::filesystem::path(COOK_SCREENSHOT_DIR) / "template";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(
            engine::Renderer::getInstance()->getFrame().savePng((folder / (name + ".png")).string(), &error))
            << error;
    }

    // A pixel of the last drawn frame, in design points from the bottom left (the frame is 640 x 960
    // pixels for 640 x 960 points).
    [[nodiscard]] static engine::Color4B framePixel(float x, float y) {
        const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
        return frame.pixelAt(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y));
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::Scene* scene = nullptr;
    engine::Node* notificationNode = nullptr; // held by the director
};

using WidgetTest = WidgetTestOn<::testing::Test>;

} // namespace templatetest
