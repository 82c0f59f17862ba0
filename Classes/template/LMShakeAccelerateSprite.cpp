/*
 * Tells the delegate to shake out flour from three sources that meet in report(): strong
 * accelerometer readings, a touch on the sprite, and a one-time check that steps in when no
 * reading has come. Readings are only stored as they arrive; the per-frame update compares them
 * with the thresholds. Touch and accelerometer both start switched off, so the owner has to enable
 * them. The two hint arrows live on the sprite's parent and bob on a separate timer.
 */
#include "template/LMShakeAccelerateSprite.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "template/KXUtilities.h"

#include <cmath>

namespace {

constexpr const char* kFirstArrowPicture = "zzgc_gj_jt_1.png";
constexpr const char* kSecondArrowPicture = "zzgc_gj_jt_2.png";
constexpr int kArrowZ = 2;
constexpr int kBobLimit = 30;
constexpr float kBobInterval = 0.01f;
constexpr float kTouchBobHeight = 15.f;
constexpr float kTouchBobStep = 0.2f;
constexpr unsigned int kTouchBobTimes = 2;

} // namespace

// ---- Creation ------------------------------------------------------------------------------

LMShakeAccelerateSprite* LMShakeAccelerateSprite::spriteWithFileName(const char* file) {
    return engine::createWithInit<LMShakeAccelerateSprite>(file);
}

bool LMShakeAccelerateSprite::init(const char* file) {
    if (file == nullptr || !initWithFile(file)) {
        return false;
    }
    initSprite();
    return true;
}

void LMShakeAccelerateSprite::initSprite() {
    listeners_.storeTouchFlag(false);
    listeners_.storeAccelerometerFlag(false);
    // Exact zeros double as the mark for "no reading yet" that checkAvailability looks for.
    xReading_ = yReading_ = zReading_ = 0.f;
    xThreshold_ = yThreshold_ = zThreshold_ = kThreshold;
    scheduleUpdate();
    scheduleOnce(&LMShakeAccelerateSprite::checkAvailability, kAvailabilityDelay);
}

LMShakeAccelerateSpriteDelegate* LMShakeAccelerateSprite::getDelegate() {
    return delegate_;
}
void LMShakeAccelerateSprite::setDelegate(LMShakeAccelerateSpriteDelegate* delegate) {
    delegate_ = delegate;
}

// Can run on many frames in a row during one shake, so the delegate must accept repeated calls.
// The count rises even without a delegate.
void LMShakeAccelerateSprite::report() {
    ++reportCount_;
    if (delegate_ != nullptr) {
        delegate_->startOrResumeShakeOutFlour(this);
    }
}

// ---- Switches and listeners ----------------------------------------------------------------

void LMShakeAccelerateSprite::setTouchEnabled(bool enabled) {
    listeners_.setTouchEnabled(enabled);
}

void LMShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    listeners_.setAccelerometerEnabled(enabled);
    // Off the stage the device is left alone, and onEnter switches it on later. Disabling affects
    // this sprite's listener, not the device.
    if (enabled && isRunning()) {
        engine::Device::setAccelerometerEnabled(true);
    }
}

void LMShakeAccelerateSprite::onEnter() {
    engine::Sprite::onEnter();
    listeners_.attach();
    // A listener without readings would leave the shaker to the 3 s check.
    if (listeners_.isAccelerometerEnabled()) {
        engine::Device::setAccelerometerEnabled(true);
    }
}

void LMShakeAccelerateSprite::onExit() {
    listeners_.detach();
    engine::Sprite::onExit();
}

// ---- Readings, frames and the availability check -------------------------------------------

void LMShakeAccelerateSprite::didReadAcceleration(engine::Acceleration* acceleration, engine::Event*) {
    if (acceleration == nullptr || !listeners_.isAccelerometerEnabled()) {
        return;
    }
    // Kept in hundredths, the scale the thresholds are compared in: a reading of -1.5 is stored as
    // -150. The values stand until the next reading replaces them.
    xReading_ = static_cast<float>(acceleration->x) * 100.f;
    yReading_ = static_cast<float>(acceleration->y) * 100.f;
    zReading_ = static_cast<float>(acceleration->z) * 100.f;
}

void LMShakeAccelerateSprite::update(float) {
    if (!listeners_.isAccelerometerEnabled()) {
        return;
    }
    // One axis is enough, and the sign does not matter, so a shake in either direction counts.
    // While the stored reading stays at or above a threshold, each frame reports again.
    if (std::fabs(xReading_) >= xThreshold_ || std::fabs(yReading_) >= yThreshold_ ||
        std::fabs(zReading_) >= zThreshold_) {
        report();
    }
}

// Scheduled once by initSprite. A working accelerometer at rest still measures gravity on some
// axis, so three exact zeros mean that nothing was stored.
void LMShakeAccelerateSprite::checkAvailability(float) {
    // No reading stored since creation: the device is taken to have no accelerometer.
    if (xReading_ == 0.f && yReading_ == 0.f && zReading_ == 0.f) {
        report();
    }
}

// ---- Touch ---------------------------------------------------------------------------------

bool LMShakeAccelerateSprite::touchBeganOnSprite(engine::Touch* touch, engine::Event*) {
    // A touch outside the box changes nothing, yet the answer is true in both cases.
    if (touch == nullptr || !getRect().containsPoint(getPointInParentNode(touch, this))) {
        return true;
    }
    // Readings and the per-frame test stop acting; the listener stays until switched off.
    listeners_.storeAccelerometerFlag(false);
    stopAccelerateTipAction();
    const engine::Vec2 up(0.f, kTouchBobHeight);
    const engine::Vec2 down(0.f, -kTouchBobHeight);
    // The four moves cancel out: the height goes 15, 0, -15, 0, so the sprite ends where it began.
    // One round takes 0.8 seconds, both 1.6.
    runAction(engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(kTouchBobStep, up),
                                                              engine::MoveBy::create(kTouchBobStep, down),
                                                              engine::MoveBy::create(kTouchBobStep, down),
                                                              engine::MoveBy::create(kTouchBobStep, up)),
                                     kTouchBobTimes));
    // Reported at once, without waiting for the bobbing to end. Touch stays enabled, so a further
    // touch reports again.
    report();
    return true;
}

engine::Vec2 LMShakeAccelerateSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) {
    return KXUtilities::getPointInParentNode(touch, node);
}

engine::Rect LMShakeAccelerateSprite::getRect() const {
    return engine::Rect(engine::Vec2::ZERO, getContentSize());
}

// ---- Shake hint ----------------------------------------------------------------------------

void LMShakeAccelerateSprite::dropArrows() {
    // Walks over pointers to the two members, because a list of the values would hold copies and
    // the reset would not reach the members.
    for (engine::RefPtr<engine::Sprite>* arrow : {&firstArrow_, &secondArrow_}) {
        if (*arrow) {
            (*arrow)->removeFromParentAndCleanup(true);
            *arrow = nullptr;
        }
    }
}

void LMShakeAccelerateSprite::startAccelerateTipAction() {
    // The timer stops and the old arrows go before the parent is checked, so a call without a
    // parent still clears an earlier hint.
    unschedule(&LMShakeAccelerateSprite::bobArrows);
    dropArrows();
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    engine::Sprite* first = engine::Sprite::create(kFirstArrowPicture);
    engine::Sprite* second = engine::Sprite::create(kSecondArrowPicture);
    const engine::Vec2 position = getPosition();
    const engine::Size size = getContentSize();
    // For a 100 by 50 sprite at (300, 200) the arrows start at (240, 200) and (360, 210); with a
    // centred anchor that is 10 beyond each side edge.
    firstArrowBase_ = engine::Vec2(position.x - 0.6f * size.width, position.y);
    secondArrowBase_ = engine::Vec2(position.x + 0.6f * size.width, position.y + 0.2f * size.height);
    // Each arrow is handled by itself, so when one picture fails to load the other still shows.
    if (first != nullptr) {
        parent->addChild(first, kArrowZ);
        first->setPosition(firstArrowBase_);
        firstArrow_ = first;
    }
    if (second != nullptr) {
        second->setPosition(secondArrowBase_);
        parent->addChild(second, kArrowZ);
        secondArrow_ = second;
    }
    bobLimit_ = kBobLimit;
    bob_ = 0;
    bobbingDown_ = true;
    schedule(&LMShakeAccelerateSprite::bobArrows, kBobInterval);
}

void LMShakeAccelerateSprite::bobArrows(float) {
    // Counts 0 up to 30 and back to 0, one unit a tick, turning round at either end.
    bob_ += bobbingDown_ ? 1 : -1;
    if (bob_ >= bobLimit_) {
        bobbingDown_ = false;
    } else if (bob_ <= 0) {
        bobbingDown_ = true;
    }
    // Measured from the stored base positions rather than from where the arrows stand now, so the
    // bobbing cannot drift. Both arrows drop by the same amount.
    const float drop = static_cast<float>(bob_);
    if (firstArrow_) {
        firstArrow_->setPosition(firstArrowBase_.x, firstArrowBase_.y - drop);
    }
    if (secondArrow_) {
        secondArrow_->setPosition(secondArrowBase_.x, secondArrowBase_.y - drop);
    }
}

// Only hides the arrows: they remain children of the parent, still held here, until the next start
// removes them and makes new ones. Calling it without arrows is harmless.
void LMShakeAccelerateSprite::stopAccelerateTipAction() {
    unschedule(&LMShakeAccelerateSprite::bobArrows);
    for (engine::Sprite* arrow : {firstArrow_.get(), secondArrow_.get()}) {
        if (arrow != nullptr) {
            arrow->setVisible(false);
        }
    }
}
