// Reads one atlas text and maps the corners and centre of every region into its page.

#include "../promotion-sdk/fuzz/FuzzCheck.h"
#include "engine/spine/Atlas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto atlas = engine::spine::Atlas::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                             "pages", "fuzz.atlas");
    // Rejecting the text is a valid outcome; the checks below bind only an atlas that was
    // accepted.
    if (!atlas) {
        return 0;
    }
    FUZZ_CHECK(!atlas->pages().empty());
    for (const engine::spine::AtlasRegion& region : atlas->regions()) {
        // The sign is tested before the cast, which would turn a negative index into a huge one.
        FUZZ_CHECK(region.pageIndex >= 0 && size_t(region.pageIndex) < atlas->pages().size());
        // Three values each way give nine points, so the middles of the edges are mapped too.
        for (float u : {0.f, 0.5f, 1.f}) {
            for (float v : {0.f, 0.5f, 1.f}) {
                const engine::Vec2 p = region.pagePixelOf(u, v);
                FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
            }
        }
    }
    return 0;
}
