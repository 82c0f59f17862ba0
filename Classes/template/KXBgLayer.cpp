/*
 * Keeps one sprite as the window's background and tolerates a missing picture. Both file entry
 * points turn the name into a texture through textureOf and then join the texture path, which ends
 * in initWithTexture. background_ may stay null after a successful initialisation, so the later
 * methods test it before use.
 */
#include "template/KXBgLayer.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "template/KXUtilities.h"

namespace {

engine::Texture2D* textureOf(const char* file) {
    // Null is turned away here, which also matters for the log line below: adding a null pointer
    // to a std::string is undefined.
    if (file == nullptr || *file == '\0') {
        engine::log("KXBgLayer: no picture given");
        return nullptr;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        engine::log(std::string("KXBgLayer: picture ") + file + " cannot be loaded");
    }
    return texture;
}

} // namespace

KXBgLayer* KXBgLayer::layerWithFile(const char* file) {
    return layerWithTexture(textureOf(file));
}

KXBgLayer* KXBgLayer::layerWithTexture(engine::Texture2D* texture) {
    return engine::createWithInit<KXBgLayer>(texture);
}

bool KXBgLayer::initWithFile(const char* file) {
    return initWithTexture(textureOf(file));
}

bool KXBgLayer::initWithTexture(engine::Texture2D* texture) {
    if (!engine::Layer::init()) {
        return false;
    }
    // Only a failed base layer returns false; from here on a missing background still counts as
    // success.
    if (texture == nullptr) {
        engine::log("KXBgLayer: no background texture, the layer stays empty");
        return true;
    }
    background_ = engine::Sprite::createWithTexture(texture);
    if (background_ == nullptr) {
        return true;
    }
    addChild(background_);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    background_->setPosition(window.width / 2.f, window.height / 2.f);
    // For example, a 640 x 960 picture in a 768 x 1024 window has ratios 1.2 and about 1.07; at
    // 1.2 it becomes 768 x 1152.
    background_->setScale(calculateFillScaleTimes(background_->getContentSize()));
    return true;
}

void KXBgLayer::setBackground(const char* file) {
    // Without a sprite there is nothing to change, so the file is not even loaded.
    if (background_ == nullptr) {
        return;
    }
    if (engine::Texture2D* texture = textureOf(file)) {
        setBackground(texture);
    }
}

void KXBgLayer::setBackground(engine::Texture2D* texture) {
    if (background_ != nullptr && texture != nullptr) {
        // The scale was worked out for the first picture and is not worked out again for a
        // replacement of another size.
        background_->setTexture(texture);
    }
}

engine::Texture2D* KXBgLayer::getBackgroundTexture() const {
    return background_ != nullptr ? background_->getTexture() : nullptr;
}

float KXBgLayer::calculateFillScaleTimes(const engine::Size& size) {
    return KXUtilities::calculateFillScaleTimes(size);
}
