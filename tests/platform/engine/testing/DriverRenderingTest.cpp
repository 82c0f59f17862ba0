// The test driver and the renderer: frames are drawn only on request, and nothing the renderer
// holds (work waiting for a frame, cached pictures) passes from one test to the next.
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/FrameDriver.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

TEST(DriverRendering, FramesAreDrawnOnlyWhenTheRendererIsAskedFor) {
    bool drawn = false;
    {
        testing::FrameDriver headless;
        headless.runScene(Scene::create());
        Renderer::getInstance()->runAfterNextFrame([&drawn] { drawn = true; });
        headless.step(3);
        EXPECT_FALSE(drawn) << "a headless driver renders nothing";
    }
    testing::DriverOptions options;
    options.frameSize = Size(8.f, 12.f);
    options.designSize = Size(8.f, 12.f);
    options.installRenderer = true;
    testing::FrameDriver driver(options);
    driver.runScene(Scene::create());
    EXPECT_FALSE(drawn) << "work left waiting by the earlier driver is dropped, not run";
    EXPECT_EQ(Renderer::getInstance()->pendingAfterFrameTasks(), 0u);
    Renderer::getInstance()->runAfterNextFrame([&drawn] { drawn = true; });
    driver.step();
    EXPECT_TRUE(drawn);
    EXPECT_EQ(Renderer::getInstance()->getFrame().width(), 8);
    EXPECT_EQ(Renderer::getInstance()->getFrame().height(), 12);
}

TEST(DriverRendering, PicturesCachedByOneDriverAreReadAfreshByTheNext) {
    const cooktest::TemporaryFolder temporary("cook-driver-cache");
    const std::filesystem::path folder = temporary.path();
    testing::DriverOptions options;
    options.resourceRoot = folder.string() + "/";
    {
        testing::FrameDriver driver(options);
        ASSERT_TRUE(Image(2, 2).savePng((folder / "dot.png").string()));
        EXPECT_NE(TextureCache::getInstance()->addImage("dot.png"), nullptr);
    }
    std::filesystem::remove(folder / "dot.png");
    testing::FrameDriver driver(options);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("dot.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage("dot.png"), nullptr) << "no texture of a deleted file";
}

} // namespace
} // namespace engine
