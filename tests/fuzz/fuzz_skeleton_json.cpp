// Reads one skeleton file (regions from a fixed atlas), then plays every animation it holds,
// looping, through frames and odd steps, and poses the skeleton and its attachments after each.

#include "engine/spine/AnimationState.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/Attachment.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Regions of the names the seeds use, on one 64 x 64 page.
std::shared_ptr<const engine::spine::Atlas> atlas() {
    static const auto atlas =
        engine::spine::Atlas::parse("page.png\nsize: 64, 64\n"
                                    "box\n  xy: 0, 0\n  size: 16, 16\n"
                                    "turned\n  rotate: true\n  xy: 16, 0\n  size: 8, 4\n"
                                    "  orig: 10, 6\n  offset: 1, 1\n",
                                    "", "fuzz.atlas");
    return atlas;
}

void pose(engine::spine::Skeleton& skeleton) {
    skeleton.updateWorldTransform();
    for (const engine::spine::Slot& slot : skeleton.getSlots()) {
        if (const engine::spine::Attachment* attachment = slot.getAttachment()) {
            static_cast<void>(attachment->computeWorldVertices(slot));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto skeletonData = engine::spine::loadSkeletonData(
        std::string_view(reinterpret_cast<const char*>(data), size), atlas(), 1.f, "fuzz.json");
    if (!skeletonData) {
        return 0;
    }
    engine::spine::Skeleton skeleton(skeletonData);
    pose(skeleton);
    engine::spine::AnimationState state(skeletonData);
    for (const auto& animation : skeletonData->getAnimations()) {
        state.setAnimation(0, *animation, true);
        for (float step : {0.f, 1.f / 60.f, 1.f / 60.f, 1e-30f, 0.75f, 3.f, 1e30f}) {
            state.update(step);
            state.apply(skeleton);
            pose(skeleton);
        }
    }
    return 0;
}
