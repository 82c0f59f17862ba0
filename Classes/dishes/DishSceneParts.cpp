/*
 * Builds the pieces a make scene starts from out of picture and skeleton file names, and keeps no
 * state between calls. Makers that add to a layer build the node first and attach it only once it
 * exists, so a failed load leaves the layer untouched. The remaining functions are small helpers
 * for sound, frame animations, and directions and points in different node spaces.
 */
#include "dishes/DishSceneParts.h"

#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"

#include <cmath>

namespace dishes {

engine::Sprite* pictureOrEmpty(const char* picture) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

engine::Sprite* addAdStrip(engine::Node* adLayer, engine::Size screen, int z) {
    engine::Sprite* strip = engine::Sprite::create("common/ui_ad.png");
    if (strip == nullptr) {
        return nullptr;
    }
    strip->setAnchorPoint(engine::Vec2(0.f, 1.f));
    strip->setPosition(0.f, screen.height);
    // Only the width is stretched: a 640-wide picture on a 1280-wide screen gets x scale 2. The
    // height keeps its scale, which is why stripHeight can read the plain content size.
    strip->setScaleX(screen.width / strip->getContentSize().width);
    adLayer->addChild(strip, z);
    return strip;
}

float stripHeight(const engine::Sprite* strip) {
    return strip != nullptr ? strip->getContentSize().height : 0.f;
}

engine::Sprite* addScreenBackground(const char* picture, engine::Node* layer, engine::Size screen, int z) {
    engine::Sprite* background = engine::Sprite::create(picture);
    if (background == nullptr) {
        return nullptr;
    }
    const engine::Size size = background->getContentSize();
    background->setPosition(screen.width / 2, screen.height / 2);
    background->setScale(screen.width / size.width, screen.height / size.height);
    layer->addChild(background, z);
    return background;
}

engine::spine::SkeletonAnimation* standCook(const char* json, const char* atlas, float scale,
                                            engine::Node* parent, engine::Vec2 position, int z,
                                            const char* idleAnimation) {
    engine::spine::SkeletonAnimation* cook = engine::spine::SkeletonAnimation::create(json, atlas, scale);
    if (cook == nullptr) {
        return nullptr;
    }
    cook->setPosition(position);
    parent->addChild(cook, z);
    cook->setAnimation(0, idleAnimation, true);
    cook->scheduleUpdate();
    // setAnimation only puts the idle loop on its track. This zero-length step poses the bones
    // without moving time on, so a bone read straight afterwards has its idle position.
    cook->update(0.f);
    return cook;
}

void detachCookListeners(engine::spine::SkeletonAnimation* cook) {
    if (cook == nullptr) {
        return;
    }
    cook->setStartListener(nullptr);
    cook->setEndListener(nullptr);
    cook->setCompleteListener(nullptr);
    cook->setEventListener(nullptr);
}

std::uint32_t playEffectOnce(const char* file) {
    return engine::AudioEngine::getInstance()->playEffect(file, false, 1.f, 0.f, 1.f);
}

engine::Animate* framesAnimation(const std::vector<const char*>& pictures, float delay, unsigned int loops) {
    engine::Animation* animation = engine::Animation::create();
    for (const char* picture : pictures) {
        animation->addSpriteFrameWithFile(picture);
    }
    // One loop lasts the picture count times the delay: 4 pictures at 0.1 s with 2 loops run for
    // 0.8 s.
    animation->setDelayPerUnit(delay);
    animation->setLoops(loops);
    return engine::Animate::create(animation);
}

engine::Vec2 unitVector(engine::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // (3, 4) has length 5 and gives (0.6, 0.8); the check keeps a zero vector from being divided
    // by zero.
    return length > 0.f ? engine::Vec2(v.x / length, v.y / length) : engine::Vec2(0.f, 0.f);
}

engine::Vec2 nodePointIn(const engine::Node* node, engine::Vec2 point, const engine::Node* space) {
    // Going through world space lets the two nodes sit on different branches of the scene.
    return space->convertToNodeSpace(node->convertToWorldSpace(point));
}

} // namespace dishes
