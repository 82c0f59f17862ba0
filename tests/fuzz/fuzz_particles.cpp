// Loads one particle file and runs the system: a burst of frames at 60 per second, then steps of
// odd lengths (none, tiny, long).

#include "../promotion-sdk/fuzz/FuzzCheck.h"
#include "ReaderFuzzSupport.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readerfuzz::writeFile(readerfuzz::resources() / "fx.plist", data, size);
    if (engine::ParticleSystem* system = engine::ParticleSystem::create("fx.plist")) {
        for (int frame = 0; frame < 10; ++frame) {
            system->update(1.f / 60.f);
        }
        for (float step : {0.f, 1e-30f, 5.f, 1e30f}) {
            system->update(step);
        }
        FUZZ_CHECK(system->getParticleCount() <= 10000u);
    }
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
