// Reads one skeleton file (regions from a fixed atlas) into a skeleton node, then plays every
// animation it holds, looping, through frames and odd steps, drawing the node after each.

#include "FuzzStage.h"
#include "engine/render/Image.h"
#include "engine/spine/SkeletonAnimation.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Regions of the names the seeds use, on one 64 x 64 page.
constexpr const char* kAtlas =
    "page.png\nsize: 64, 64\n"
    "box\n  xy: 0, 0\n  size: 16, 16\n"
    "turned\n  rotate: true\n  xy: 16, 0\n  size: 8, 4\n  orig: 10, 6\n  offset: 1, 1\n";

bool writeAtlas() {
    const std::string atlas(kAtlas);
    readerfuzz::writeFile(readerfuzz::resources() / "fuzz.atlas",
                          reinterpret_cast<const uint8_t*>(atlas.data()), atlas.size());
    engine::Image page(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            page.setPixel(x, y, engine::Color4B(uint8_t(x * 4), uint8_t(y * 4), 200, 255));
        }
    }
    return page.savePng((readerfuzz::resources() / "page.png").string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The stage is set up first: its first frame drains the autorelease pool.
    static const bool ready = readerfuzz::stage() && writeAtlas();
    if (!ready) {
        return 0;
    }
    readerfuzz::writeFile(readerfuzz::resources() / "fuzz.json", data, size);
    engine::spine::SkeletonAnimation* node =
        engine::spine::SkeletonAnimation::create("fuzz.json", "fuzz.atlas");
    if (node) {
        node->setPosition(16.f, 4.f);
        node->setScale(0.25f);
        readerfuzz::stage()->addChild(node);
        readerfuzz::drawFrames(1);
        for (const auto& animation : node->getSkeleton().getData().getAnimations()) {
            node->setAnimation(0, animation->getName(), true);
            for (float step : {0.f, 1.f / 60.f, 1e-30f, 0.75f, 3.f, 1e30f}) {
                node->update(step);
                readerfuzz::drawFrames(1);
            }
        }
        readerfuzz::stage()->removeAllChildren();
    }
    readerfuzz::drawFrames(1);
    return 0;
}
