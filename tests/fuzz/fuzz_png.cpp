// Decodes one PNG from memory; a decoded picture must have a size the engine draws.

#include "../promotion-sdk/fuzz/FuzzCheck.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (image.loadPng(data, size)) {
        FUZZ_CHECK(image.width() > 0 && image.height() > 0 && image.width() <= 8192 &&
                   image.height() <= 8192);
        FUZZ_CHECK(image.pixelAt(image.width() - 1, image.height() - 1).a <= 255);
    }
    return 0;
}
