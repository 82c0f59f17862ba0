// The frame of the render benchmark's list, pinned by a checksum: a faster renderer must draw
// exactly the same pixels (every sampling, blending and edge rule shows up in this frame).
#include "BenchmarkList.h"
#include "RenderFixture.h"

#include "engine/render/Raster.h"

#include <cstdint>
#include <cstdio>

using rendertest::RenderTest;

namespace {

// 64-bit FNV-1a of the frame's bytes (premultiplied RGBA, top row first).
uint64_t checksum(const engine::Image& frame) {
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto* bytes = reinterpret_cast<const uint8_t*>(frame.data());
    const std::size_t size = std::size_t(frame.width()) * std::size_t(frame.height()) * 4;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    }
    return hash;
}

TEST_F(RenderTest, BenchmarkListDrawsTheSameFrameAsBefore) {
    useFrame(benchlist::kWidth, benchlist::kHeight);
    engine::RefPtr<engine::Scene> scene = benchlist::engineScene();
    engine::Director::getInstance()->runWithScene(scene.get());
    // With the vector instructions the processor has, and with the general paths alone.
    for (bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "vector instructions" : "general paths");
        engine::raster::useVectorInstructions(vector);
        frame();
        engine::raster::useVectorInstructions(true);
        const engine::Image& drawn = engine::Renderer::getInstance()->getFrame();
        ASSERT_EQ(drawn.width(), benchlist::kWidth);
        ASSERT_EQ(drawn.height(), benchlist::kHeight);
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum(drawn)));
        EXPECT_STREQ(hex, "6b6671f6cdb7746e");
    }
}

} // namespace
