/*
 * Builds the holder node first and then its inner sprite, which takes the file's picture.
 */
#include "minigames/games/finddiff/Picture.h"

#include "engine/Log.h"

Picture* Picture::create(const std::string& file) {
    return engine::createWithInit<Picture>(file);
}

bool Picture::init(const std::string& file) {
    if (!Sprite::init()) {
        return false;
    }
    picture_ = engine::Sprite::create(file);
    if (picture_ == nullptr) {
        engine::logFormat("Picture: %s cannot be loaded; the place stays empty", file.c_str());
        // Keeps picture_ non-null after a successful init; the grid code uses getPictureSprite()
        // unchecked.
        picture_ = engine::Sprite::create();
    }
    addChild(picture_);
    return true;
}
