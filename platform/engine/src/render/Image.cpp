/*
 * Stores pictures as packed pixels with premultiplied alpha and converts them from and to PNG.
 * Loading multiplies the colours by alpha, and saving divides them back, because PNG keeps
 * straight colours. The buffer is longer than the picture by some spare zero pixels, so code that
 * means the visible pixels must use pixelCount() and not the buffer's size. Failures return false
 * and fill the error text if the caller passed one.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Divides by 255 with rounding but without a division: 200 * 128 gives 25728 after the bias, and
// the shifts turn that into 100. Full values stay full, as 255 * 255 gives 255.
uint8_t mulDiv255(unsigned a, unsigned b) {
    unsigned t = a * b + 128;
    return uint8_t((t + (t >> 8)) >> 8);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

} // namespace

Color4B premultiply(const Color4B& c) {
    return {mulDiv255(c.r, c.a), mulDiv255(c.g, c.a), mulDiv255(c.b, c.a), c.a};
}

// If either side is zero or negative, both become 0 and the picture is empty. pixelCount() reads
// the two sides, so they have to be initialised before pixels_.
Image::Image(int width, int height, PackedPixel fillValue)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0),
      pixels_(pixelCount(), fillValue) {
    addSpare(pixels_);
}

std::size_t Image::pixelCount() const {
    return std::size_t(width_) * std::size_t(height_);
}

// Adds one row and one pixel, so the right, lower and lower-right neighbours of the last pixel are
// still inside the buffer. A 4 by 2 picture has 8 + 5 = 13 entries, and index 7 + 4 + 1 = 12 is
// the last. width_ must be set before the call.
void Image::addSpare(std::vector<PackedPixel>& pixels) const {
    if (!pixels.empty()) {
        pixels.resize(pixels.size() + std::size_t(width_) + 1, 0);
    }
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B::TRANSPARENT_BLACK;
    }
    return unpackPixel(row(y)[x]);
}

void Image::setPixel(int x, int y, const Color4B& premultiplied) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        row(y)[x] = packPixel(premultiplied);
    }
}

void Image::fill(PackedPixel value) {
    // Stops at the visible pixels, so the spare ones stay zero.
    std::fill(pixels_.begin(), pixels_.begin() + std::ptrdiff_t(pixelCount()), value);
}

// The members change only after decoding has succeeded, so a failed load leaves the previous
// picture in place.
bool Image::loadPng(const uint8_t* bytes, std::size_t size, std::string* error) {
    if (bytes == nullptr || size < 8 || png_sig_cmp(const_cast<png_bytep>(bytes), 0, 8) != 0) {
        setError(error, "not a PNG file");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        setError(error, image.message);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Guard against absurd headers before allocating (a corrupt file must not exhaust memory).
    if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192 ||
        std::size_t(image.width) * image.height > (std::size_t(1) << 25)) {
        // 8192 by 4096 is exactly 2^25 pixels and passes; 8192 by 4097 does not.
        setError(error, "picture size out of range");
        png_image_free(&image);
        return false;
    }
    std::vector<PackedPixel> pixels(std::size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        setError(error, image.message);
        png_image_free(&image);
        return false;
    }
    for (PackedPixel& p : pixels) {
        p = packPixel(premultiply(unpackPixel(p)));
    }
    width_ = int(image.width);
    height_ = int(image.height);
    addSpare(pixels);
    pixels_ = std::move(pixels);
    png_image_free(&image);
    return true;
}

bool Image::savePng(const std::string& path, std::string* error) const {
    if (empty()) {
        setError(error, "empty picture");
        return false;
    }
    std::vector<PackedPixel> straight(pixelCount());
    for (std::size_t i = 0; i < straight.size(); ++i) {
        Color4B c = unpackPixel(pixels_[i]);
        // Alpha 0 has no colour left to recover and alpha 255 needs no change. Rounding loses a
        // little: 200 at alpha 128 is stored as 100 and comes back as 199.
        if (c.a != 0 && c.a != 255) {
            auto un = [&](uint8_t v) { return uint8_t(std::min(255u, (v * 255u + c.a / 2u) / c.a)); };
            c = {un(c.r), un(c.g), un(c.b), c.a};
        }
        straight[i] = packPixel(c);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width_);
    image.height = png_uint_32(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t encodedSize = 0;
    // Without a buffer, this call just reports the encoded size. Encoding finishes before the file
    // is opened, so an encoding failure leaves an existing file untouched.
    if (!png_image_write_to_memory(&image, nullptr, &encodedSize, 0, straight.data(), 0, nullptr)) {
        setError(error, image.message);
        return false;
    }
    std::vector<uint8_t> encoded(encodedSize);
    if (!png_image_write_to_memory(&image, encoded.data(), &encodedSize, 0, straight.data(), 0, nullptr)) {
        setError(error, image.message);
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        setError(error, "cannot create " + path + ": " + std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(encoded.data(), 1, encodedSize, file.get()) == encodedSize;
    // The call stands before the && so that it runs even when an earlier step failed.
    written = std::fflush(file.get()) == 0 && written;
    // Closing can report a late write error, so it is checked here; release() keeps FileCloser
    // from closing the file a second time.
    written = std::fclose(file.release()) == 0 && written;
    if (!written) {
        setError(error, "cannot write " + path + ": " + std::strerror(errno));
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
