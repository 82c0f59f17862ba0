// Loads one font file and renders a short text at a small and a large size.

#include "engine/render/TextRenderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::vector<uint8_t> bytes(data, data + size);
    if (auto font = engine::FontFace::load(std::move(bytes), "fuzz.ttf")) {
        static_cast<void>(font->render(U"Ag 1\n\u00e9\u3042", 12, engine::TextBox{}));
        static_cast<void>(font->render(
            U"W", 96,
            engine::TextBox{64, 64, engine::TextHAlignment::RIGHT, engine::TextVAlignment::CENTER}));
    }
    return 0;
}
