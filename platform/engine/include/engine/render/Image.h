#pragma once
// A picture in memory: width x height pixels of premultiplied RGBA, 8 bits per channel, rows from the
// top. Every picture the engine draws (decoded PNGs, glyph runs, render targets, the frame) is one of
// these. Values, not shared: textures own theirs. The rows are followed by width + 1 pixels of
// transparent spare memory, so that filtered sampling may read one texel right of and one row below
// its last texel (with no weight) without leaving the picture's memory.
#include "engine/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One pixel packed as it lies in memory on a little-endian machine: bytes R, G, B, A.
using PackedPixel = uint32_t;

[[nodiscard]] constexpr PackedPixel packPixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}
[[nodiscard]] constexpr PackedPixel packPixel(const Color4B& c) {
    return packPixel(c.r, c.g, c.b, c.a);
}
[[nodiscard]] constexpr Color4B unpackPixel(PackedPixel p) {
    return {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
}
// Straight colour to premultiplied, rounded.
[[nodiscard]] Color4B premultiply(const Color4B& straight);

class Image {
public:
    Image() = default;
    // A picture of the given size, every pixel `fill` (premultiplied). Negative sizes count as 0.
    Image(int width, int height, PackedPixel fill = 0);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] PackedPixel* data() { return pixels_.data(); }
    [[nodiscard]] const PackedPixel* data() const { return pixels_.data(); }
    [[nodiscard]] PackedPixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    [[nodiscard]] const PackedPixel* row(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }
    // Pixel (x, y) with y counted from the top row; outside the picture: transparent black.
    [[nodiscard]] Color4B pixelAt(int x, int y) const;
    void setPixel(int x, int y, const Color4B& premultiplied);
    void fill(PackedPixel value);

    // Decodes a PNG file held in memory (any colour type and depth libpng reads: palette, grey, 16-bit,
    // with or without alpha) into premultiplied RGBA. On failure returns false, leaves this picture
    // unchanged and, when `error` is given, says why.
    bool loadPng(const uint8_t* bytes, std::size_t size, std::string* error = nullptr);

    // Writes the picture as an 8-bit RGBA PNG (straight alpha, as PNG stores it) to `path`. Returns
    // false, with the reason in `error`, when the file cannot be created or written; a half-written
    // file is removed.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    [[nodiscard]] std::size_t pixelCount() const;
    void addSpare(std::vector<PackedPixel>& pixels) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<PackedPixel> pixels_;
};

} // namespace engine
