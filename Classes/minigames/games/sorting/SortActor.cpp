/*
 * Builds a queue item as a plain sprite node with a child picture, so the scene can move, shrink
 * and blink the picture while the node stays put.
 */
#include "minigames/games/sorting/SortActor.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"

#include <cstdio>

SortActor* SortActor::create(int kind, const engine::Vec2& position) {
    return engine::createWithInit<SortActor>(kind, position);
}

bool SortActor::init(int kind, const engine::Vec2& position) {
    if (!Sprite::init()) {
        return false;
    }
    kind_ = kind;
    char name[24];
    std::snprintf(name, sizeof name, "d%d.png", kind);
    picture_ = engine::Sprite::create(MiniGameUtil::getSortingPath(name));
    if (picture_ == nullptr) {
        engine::logFormat("SortActor: %s cannot be loaded", name);
        // The queue code uses getPictureSprite() without a null check, so an empty sprite takes
        // the picture's place.
        picture_ = engine::Sprite::create();
    }
    picture_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture_->setPosition(position);
    addChild(picture_);
    return true;
}
