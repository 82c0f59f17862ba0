#pragma once
// Shared set-up of the rendering tests: fresh director and services, a temporary resource and
// writable folder, the renderer installed, a small frame, captured log lines, and helpers to write
// pictures, step frames, inject touches and read frame pixels (y counted up from the bottom).
#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TestHooks.h"

#include "EngineTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace rendertest {

namespace fs = std::filesystem;

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(resources());
        fs::create_directories(writable());
        engine::Director::getInstance()->reset();
        engine::testhooks::resetServices({resources().string() + "/", writable().string() + "/", 7});
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::Renderer::getInstance()->discardPendingWork();
        engine::Renderer::installIntoDirector();
        useFrame(8, 8);
    }

    void TearDown() override {
        engine::Renderer::getInstance()->discardPendingWork();
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    [[nodiscard]] fs::path resources() const { return fs::path(folder_.path()) / "res"; }
    [[nodiscard]] fs::path writable() const { return fs::path(folder_.path()) / "writable"; }

    // A frame of width x height pixels showing a design area of the same size.
    void useFrame(int width, int height) {
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(float(width), float(height)));
        view->setDesignResolutionSize(float(width), float(height), engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    // Writes a picture (given straight, not premultiplied) as a PNG into the resources.
    void writePicture(const std::string& name, int width, int height,
                      const std::function<engine::Color4B(int x, int y)>& straightColourAt) {
        engine::Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, engine::premultiply(straightColourAt(x, y)));
            }
        }
        fs::create_directories((resources() / name).parent_path());
        ASSERT_TRUE(image.savePng((resources() / name).string()));
    }
    void writeSolidPicture(const std::string& name, int width, int height, const engine::Color4B& colour) {
        writePicture(name, width, height, [&](int, int) { return colour; });
    }
    void writeText(const std::string& name, const std::string& text) {
        fs::create_directories((resources() / name).parent_path());
        std::ofstream(resources() / name) << text;
    }

    // A running scene (the scene change applies in the first frame).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
        return scene;
    }
    void frame(float dt = 1.f / 60.f) { engine::Director::getInstance()->mainLoop(dt); }
    void frames(int count, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    // Pixel of the frame with y counted up from the bottom row, like the world's y.
    [[nodiscard]] engine::Color4B pixel(int x, int y) const {
        const engine::Image& f = engine::Renderer::getInstance()->getFrame();
        return f.pixelAt(x, f.height() - 1 - y);
    }

    // A touch at a design point (y up), delivered in the next frame.
    void touch(engine::EventTouch::EventCode code, engine::Vec2 point, int id = 1) {
        engine::Size win = engine::Director::getInstance()->getWinSize();
        engine::Director::getInstance()->queueTouches(code,
                                                      {{id, engine::Vec2(point.x, win.height - point.y)}});
    }
    void tap(engine::Vec2 point, int id = 1) {
        touch(engine::EventTouch::EventCode::BEGAN, point, id);
        touch(engine::EventTouch::EventCode::ENDED, point, id);
        frame();
    }

    [[nodiscard]] bool logged(const std::string& part) const { return log_.contains(part); }

private:
    cooktest::TemporaryFolder folder_{"render"};
    enginetest::LogCapture log_;

protected:
    std::vector<std::string>& logLines = log_.lines;
};

} // namespace rendertest
