/*
 * Swaps a carried tool for a sprite that the player tilts or shakes, and supplies the stream and
 * bounce animations. place prepares the sprite hidden and with its inputs off, wake shows it in
 * the tool's stead, takeReport accepts its report and switches the inputs off, and remove takes it
 * away. Small overloads chosen by sprite type hold the differences between pouring and shaking, so
 * the template's steps are the same for both.
 */
#include "dishes/GestureHandOff.h"

#include "dishes/DishSceneParts.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "template/LMPourOutAccelerateSprite.h"
#include "template/LMShakeAccelerateSprite.h"

namespace dishes {

namespace {

// The unnamed pointer only selects the overload by type; place passes null, and it is never read.
LMPourOutAccelerateSprite* makeGesture(const char* picture, LMPourOutAccelerateSprite*) {
    return LMPourOutAccelerateSprite::spriteWithFileName(picture);
}

LMShakeAccelerateSprite* makeGesture(const char* picture, LMShakeAccelerateSprite*) {
    return LMShakeAccelerateSprite::spriteWithFileName(picture);
}

void setAngles(LMPourOutAccelerateSprite* pour) {
    pour->setPourOutAngleRange(0.f, -120.f, 0.f);
}

// A shaker has no angle range to set; the empty overload lets place make the same call for both
// types.
void setAngles(LMShakeAccelerateSprite*) {}

[[nodiscard]] bool isFirstReport(const LMPourOutAccelerateSprite*, bool) {
    return true;
}

// A shaker's report counts once, until place clears the flag; a pour's reports are not limited by
// it.
[[nodiscard]] bool isFirstReport(const LMShakeAccelerateSprite*, bool reported) {
    return !reported;
}

} // namespace

template <class Gesture>
bool GestureHandOff<Gesture>::place(const char* picture, Delegate* delegate, engine::Node* layer, int z,
                                    engine::Vec2 spot, const char* owner) {
    Gesture* sprite = makeGesture(picture, static_cast<Gesture*>(nullptr));
    if (sprite == nullptr) {
        engine::logFormat("%s: no gesture sprite %s", owner, picture);
        return false;
    }
    // The members change only after the new sprite exists, so a failed place leaves the earlier
    // sprite and its flag as they were.
    sprite_ = sprite;
    reported_ = false;
    sprite_->setDelegate(delegate);
    sprite_->setTouchEnabled(false);
    // Added before its accelerometer is switched off, as a shaker expects: it asks for readings on
    // entering the screen.
    layer->addChild(sprite_, z);
    setAngles(sprite_);
    sprite_->setPosition(spot);
    sprite_->setAccelerometerEnabled(false);
    sprite_->setVisible(false);
    return true;
}

template <class Gesture> bool GestureHandOff<Gesture>::wake(engine::Node* tool) {
    if (sprite_ == nullptr) {
        return false;
    }
    sprite_->setVisible(true);
    sprite_->startAccelerateTipAction();
    sprite_->setAccelerometerEnabled(true);
    sprite_->setTouchEnabled(true);
    // The tool is hidden only once the gesture sprite is up; when there is none, the early return
    // leaves the tool visible.
    tool->setVisible(false);
    return true;
}

template <class Gesture> bool GestureHandOff<Gesture>::takeReport(Gesture* sprite) {
    // A report from any sprite but the one now placed is refused, and a refusal changes nothing.
    if (sprite == nullptr || sprite != sprite_ || !isFirstReport(sprite, reported_)) {
        return false;
    }
    reported_ = true;
    sprite->setTouchEnabled(false);
    sprite->setAccelerometerEnabled(false);
    sprite->stopAccelerateTipAction();
    return true;
}

template <class Gesture> void GestureHandOff<Gesture>::remove() {
    if (sprite_ != nullptr) {
        sprite_->removeFromParent();
    }
    // With the pointer cleared, a later wake or takeReport answers false and a second remove does
    // nothing.
    sprite_ = nullptr;
}

// The template's bodies are in this source file, so a new gesture type needs its own line here, as
// well as its overloads above, or its users will not link.
template class GestureHandOff<LMPourOutAccelerateSprite>;
template class GestureHandOff<LMShakeAccelerateSprite>;

engine::Sprite* startStream(const char* picture, engine::Node* parent, int z, engine::Vec2 position,
                            engine::Vec2 anchor, const std::vector<const char*>& frames, float delay,
                            unsigned int loops, engine::FiniteTimeAction* then, float rotation) {
    engine::Sprite* stream = engine::Sprite::create(picture);
    if (stream == nullptr) {
        // An empty sprite still runs the actions, so a missing picture does not keep `then` from
        // being reached.
        stream = engine::Sprite::create();
    }
    parent->addChild(stream, z);
    stream->setPosition(position);
    stream->setAnchorPoint(anchor);
    stream->setRotation(rotation);
    engine::Animate* play = framesAnimation(frames, delay, loops);
    if (then != nullptr) {
        // `then` starts after all loops: 5 frames at 0.1 s with 3 loops make it wait 1.5 s. The
        // stream stays on its parent afterwards unless `then` removes it.
        stream->runAction(engine::Sequence::create(play, then));
    } else {
        stream->runAction(play);
    }
    return stream;
}

engine::FiniteTimeAction* shakerBounces(engine::FiniteTimeAction* eachBounce) {
    // The two moves cancel out, so the shaker ends where it began. Three bounces of 0.4 s take 1.2
    // s plus whatever time eachBounce takes, and eachBounce runs three times.
    return engine::Repeat::create(
        engine::Sequence::create(engine::MoveBy::create(0.2f, engine::Vec2(0.f, 50.f)),
                                 engine::MoveBy::create(0.2f, engine::Vec2(0.f, -50.f)), eachBounce),
        3);
}

} // namespace dishes
