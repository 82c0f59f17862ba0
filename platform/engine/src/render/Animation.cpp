/*
 * Holds a list of sprite frames with their timing, and an action that plays them on a sprite. The
 * action takes its length from the animation when created, then maps progress from 0 to 1 onto a
 * frame index. It remembers the sprite's frame at the start so that stop can put it back.
 */
#include "engine/render/Animation.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animation* Animation::create() {
    return createWithInit<Animation>([](Animation&) { return true; });
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay,
                                             unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) {
        a->addSpriteFrame(f);
    }
    a->delayPerUnit_ = delay;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    frames_.pushBack(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("animation: frame picture " + filename + " left out");
        return;
    }
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

float Animation::getDuration() const {
    // Four frames at 0.1 seconds, looped twice, last 0.8 seconds.
    return float(frames_.size()) * delayPerUnit_ * float(loops_);
}

Animate* Animate::create(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        log("animate: no frames to play");
        return nullptr;
    }
    return createWithInit<Animate>([&](Animate& a) {
        if (!a.initWithDuration(animation->getDuration())) {
            return false;
        }
        a.animation_ = animation;
        return true;
    });
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) {
        log("animate: the target is not a sprite");
    }
    originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    // No frame has index -1, so the first update sets a frame whatever its progress.
    lastIndex_ = -1;
}

void Animate::update(float t) {
    if (!sprite_) {
        return;
    }
    const auto& frames = animation_->getFrames();
    const long count = long(frames.size());
    const long total = count * long(std::max(1u, animation_->getLoops()));
    // Frame k of the whole run shows from t = k / total; t = 1 shows the last frame.
    long step = std::min(total - 1, long(std::floor(double(t) * double(total))));
    // Progress below 0 is held at the first frame.
    long index = std::max(0L, step) % count;
    if (index != lastIndex_) {
        sprite_->setSpriteFrame(frames.at(std::size_t(index)));
        lastIndex_ = index;
    }
}

void Animate::stop() {
    if (sprite_ && animation_->getRestoreOriginalFrame() && originalFrame_) {
        sprite_->setSpriteFrame(originalFrame_.get());
    }
    // Cleared after the restore, which needs it; later updates then do nothing until the action is
    // started again.
    sprite_ = nullptr;
    ActionInterval::stop();
}

} // namespace engine
