// Decodes one PNG from memory; a decoded picture must have a size the engine draws. The chunk
// checksums are put right first, so mutations reach the decoder instead of failing the checksum.

#include "../promotion-sdk/fuzz/FuzzCheck.h"
#include "engine/render/Image.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Rewrites the CRC of every whole chunk after the 8-byte signature.
void fixChecksums(std::vector<uint8_t>& png) {
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const size_t length = readU32(&png[at]);
        if (length > png.size() - at - 12) {
            return;
        }
        const uLong crc = crc32(0L, &png[at + 4], uInt(length + 4));
        uint8_t* out = &png[at + 8 + length];
        out[0] = uint8_t(crc >> 24);
        out[1] = uint8_t(crc >> 16);
        out[2] = uint8_t(crc >> 8);
        out[3] = uint8_t(crc);
        at += length + 12;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> png(data, data + size);
    fixChecksums(png);
    engine::Image image;
    if (image.loadPng(png.data(), png.size())) {
        FUZZ_CHECK(image.width() > 0 && image.height() > 0 && image.width() <= 8192 &&
                   image.height() <= 8192);
        FUZZ_CHECK(image.pixelAt(image.width() - 1, image.height() - 1).a <= 255);
    }
    return 0;
}
