// Reads one bitmap-font description (its pages are 8 x 8 pictures) and renders a text with it,
// free and in a fixed box.

#include "engine/render/TextRenderer.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string description(reinterpret_cast<const char*>(data), size);
    auto font = engine::BitmapFont::parse(description, "fuzz.fnt",
                                          [](const std::string&) { return engine::Image(8, 8); });
    if (font) {
        static_cast<void>(font->render(U"0123 ab\nAZ!", engine::TextBox{}));
        static_cast<void>(
            font->render(U"wrapped words here", engine::TextBox{16, 8, engine::TextHAlignment::CENTER,
                                                                engine::TextVAlignment::BOTTOM}));
    }
    return 0;
}
