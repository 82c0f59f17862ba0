/*
 * Gives the scene a node backed by its own pixel picture, and writes such pictures or the whole
 * frame to PNG files. Drawing goes between begin and end, which push the picture onto the
 * renderer's target stack and pop it again; a child sprite shows the result. Saving waits until
 * the renderer has finished its next frame, so the outcome of the write reaches the caller only
 * through the callback.
 */
#include "engine/render/RenderTexture.h"

#include "RenderContext.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/services/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

bool hasPngExtension(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) {
        // A negative char would be outside what tolower accepts, hence the cast.
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == ".png";
}

std::string resolveOutputPath(const std::string& fileName) {
    return FileUtils::isAbsolutePath(fileName) ? fileName
                                               : FileUtils::getInstance()->getWritablePath() + fileName;
}

// Writes the picture, creating the folder the file goes into when it is missing.
bool writePicture(const Image& image, const std::string& path) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // With ec passed a failure here does not throw; it is left for the save to report.
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    std::string error;
    if (!image.savePng(path, &error)) {
        log("render texture: cannot save " + path + ": " + error);
        return false;
    }
    return true;
}

Image opaqueCopy(const Image& image) {
    Image copy = image;
    for (int y = 0; y < copy.height(); ++y) {
        PackedPixel* row = copy.row(y);
        for (int x = 0; x < copy.width(); ++x) {
            // Only the alpha byte changes. The colours stay premultiplied, so the picture looks as
            // if laid over black: 0x80808080 becomes 0xFF808080.
            row[x] |= 0xFF000000u;
        }
    }
    return copy;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createWithInit<RenderTexture>(
        [&](RenderTexture& t) { return t.initWithWidthAndHeight(width, height); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width < 1 || height < 1) {
        log("render texture: refusing size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    float f = render::contentScaleFactor();
    // Points become whole pixels: 101 points at factor 0.5 give 50.5, rounded to 51, and a result
    // of 0 is raised to 1.
    int pw = std::max(1, int(std::lround(float(width) * f)));
    int ph = std::max(1, int(std::lround(float(height) * f)));
    texture_ = Texture2D::createWithImage(Image(pw, ph));
    if (!texture_) {
        return false;
    }
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) {
        return false;
    }
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite_->setPosition(float(width) * 0.5f, float(height) * 0.5f);
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    float f = render::contentScaleFactor();
    // The scaling turns points into picture pixels. The renderer keeps a pointer to this picture
    // until end, so texture_ must not be replaced in between.
    Renderer::getInstance()->pushTarget(texture_->getMutableImage(), AffineTransform::scaling(f, f));
    ++beginDepth_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    // Keeps a stray end from popping a target pushed elsewhere; nested textures must be closed in
    // reverse order.
    if (beginDepth_ == 0) {
        log("render texture: end without begin");
        return;
    }
    --beginDepth_;
    Renderer::getInstance()->popTarget();
}

// Writes to the picture directly, so it needs no begin and ignores the current clip.
void RenderTexture::clear(float r, float g, float b, float a) {
    auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    texture_->getMutableImage().fill(
        packPixel(premultiply({channel(r), channel(g), channel(b), channel(a)})));
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
    const std::string path = resolveOutputPath(fileName);
    RefPtr<RenderTexture> self(this);
    if (fileName.empty() || !hasPngExtension(fileName)) {
        log("render texture: only PNG files can be saved, not \"" + fileName + "\"");
        Renderer::getInstance()->runAfterNextFrame([self, path, callback] {
            if (callback) {
                callback(self.get(), path, false);
            }
        });
        return false;
    }
    // self keeps the node alive until the task has run. The pixels are read then, so drawing done
    // after this call but before that point is saved too; true means queued, not written.
    Renderer::getInstance()->runAfterNextFrame([self, path, isRGBA, callback] {
        const Image& picture = self->getImage();
        bool saved = isRGBA ? writePicture(picture, path) : writePicture(opaqueCopy(picture), path);
        if (callback) {
            callback(self.get(), path, saved);
        }
    });
    return true;
}

void captureScreen(const std::function<void(bool, const std::string&)>& callback,
                   const std::string& fileName) {
    const std::string path = resolveOutputPath(fileName);
    Renderer::getInstance()->runAfterNextFrame([callback, path] {
        // The frame is read once it is complete, after the scene and the notification node are
        // drawn.
        bool saved = hasPngExtension(path) && writePicture(Renderer::getInstance()->getFrame(), path);
        if (!hasPngExtension(path)) {
            log("screenshot: only PNG files can be saved, not " + path);
        }
        if (callback) {
            callback(saved, path);
        }
    });
}

} // namespace engine
