/*
 * Turns a container towards its pouring angle in one of two ways, both ending in the delegate's
 * startPourOut. Readings set a target angle from the device's x axis and move the rotation one
 * step towards it; a touch instead runs a timed rotation to the minimum and shuts the tilt path
 * out through the mode. An angle range has to be set after creation, since the initial range of 0
 * to 0 leaves no room to turn. The hint arrow runs on its own timer and does not affect the
 * turning.
 */
#include "template/LMPourOutAccelerateSprite.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "template/KXUtilities.h"

#include <cmath>

namespace {

constexpr const char* kTipArrowPicture = "common/zzgc_gj_zsjt.png";
constexpr int kTipArrowZ = 15;
constexpr int kSwingLimit = 40;
constexpr float kSwingInterval = 0.01f;

} // namespace

// ---- Creation ------------------------------------------------------------------------------

LMPourOutAccelerateSprite* LMPourOutAccelerateSprite::spriteWithFileName(const char* file) {
    return engine::createWithInit<LMPourOutAccelerateSprite>(file);
}

bool LMPourOutAccelerateSprite::init(const char* file) {
    if (file == nullptr || !initWithFile(file)) {
        return false;
    }
    // Reached only with a loaded picture, so a failed creation does not switch the device's
    // accelerometer on.
    initSprite();
    return true;
}

void LMPourOutAccelerateSprite::initSprite() {
    tipArrow_ = nullptr;
    // The store calls only record the flags; the listeners are registered when the sprite enters
    // the stage.
    listeners_.storeTouchFlag(true);
    listeners_.storeAccelerometerFlag(true);
    orientation_ = kPourOutOrientationDefault;
    mode_ = kPourOutModeAccelerometer;
    minimumAngle_ = 0.f;
    maximumAngle_ = 0.f;
    targetAngle_ = 0.f;
    step_ = kDefaultStep;
    deadBand_ = kDeadBand;
    engine::Device::setAccelerometerEnabled(true);
    // The sprite turns by a fixed step per reading, so this interval also sets its speed: 2
    // degrees at 60 readings a second is 120 degrees a second.
    engine::Device::setAccelerometerInterval(
        static_cast<float>(engine::Director::getInstance()->getAnimationInterval()));
}

LMPourOutAccelerateSpriteDelegate* LMPourOutAccelerateSprite::getDelegate() {
    return delegate_;
}
// The pointer is called on later readings and at the end of the automatic turn, so the owner must
// clear it before the delegate is destroyed.
void LMPourOutAccelerateSprite::setDelegate(LMPourOutAccelerateSpriteDelegate* delegate) {
    delegate_ = delegate;
}

// ---- Switches and listeners ----------------------------------------------------------------

void LMPourOutAccelerateSprite::setPourOutAngleRange(float start, float minimum, float maximum) {
    if (orientation_ != kPourOutOrientationDefault) {
        return;
    }
    setRotation(start);
    minimumAngle_ = minimum;
    maximumAngle_ = maximum;
}

void LMPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    listeners_.setTouchEnabled(enabled);
}

void LMPourOutAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    listeners_.setAccelerometerEnabled(enabled);
}

void LMPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    mode_ = mode;
    if (mode == kPourOutModeTouch) {
        setTouchEnabled(false);
        setAccelerometerEnabled(false);
    } else if (mode == kPourOutModeAccelerometer) {
        listeners_.storeAccelerometerFlag(true);
        listeners_.storeTouchFlag(false);
    }
}

void LMPourOutAccelerateSprite::onEnter() {
    engine::Sprite::onEnter();
    listeners_.attach();
}

void LMPourOutAccelerateSprite::onExit() {
    // Leaves in the reverse order of onEnter: the listeners come off while the sprite is still on
    // the stage.
    listeners_.detach();
    engine::Sprite::onExit();
}

// ---- Tilting -------------------------------------------------------------------------------

bool LMPourOutAccelerateSprite::isTiltActive() const {
    // The flag is tested here too, because it can be cleared without removing the listener, and a
    // reading may then still arrive.
    return listeners_.isAccelerometerEnabled() && mode_ == kPourOutModeAccelerometer &&
           orientation_ == kPourOutOrientationDefault;
}

void LMPourOutAccelerateSprite::didReadAcceleration(engine::Acceleration* acceleration) {
    if (acceleration == nullptr || !isTiltActive()) {
        return;
    }
    const float x = static_cast<float>(acceleration->x);
    // Only a tilt to the left sets a target; with x at 0 or above, the last target stays and the
    // sprite goes on turning towards it.
    if (x < 0.f) {
        float wanted = x * kDegreesPerG;
        // With a range of -120 to 0 and target 0, x = -0.25 asks for -75 and is taken. A change to
        // -0.3 asks for -90, only 15 degrees away, and is ignored; -0.35 asks for -105 and is
        // taken.
        if (std::fabs(targetAngle_ - wanted) > deadBand_) {
            if (wanted > maximumAngle_) {
                wanted = maximumAngle_;
            } else if (wanted < minimumAngle_) {
                wanted = minimumAngle_;
            }
            targetAngle_ = wanted;
        }
    }
    const float rotation = getRotation();
    // Stopping within one step of the target keeps the sprite from rocking about it: for target
    // -75 it goes from 0 to -74 and rests there.
    if (minimumAngle_ <= rotation && rotation <= maximumAngle_ &&
        std::fabs(rotation - targetAngle_) > step_) {
        if (rotation <= targetAngle_) {
            const float turned = rotation + step_;
            setRotation(turned > maximumAngle_ ? maximumAngle_ : turned);
        } else {
            const float turned = rotation - step_;
            setRotation(turned);
            // Pouring starts only on a step that lands exactly one step before the minimum; with
            // the game's ranges every downward run passes through it.
            if (turned == minimumAngle_ + step_) {
                // Switched off before the delegate is told, so further readings cannot start the
                // pouring again, and a delegate that switches them back on in its call is not
                // overruled.
                setTouchEnabled(false);
                setAccelerometerEnabled(false);
                if (delegate_ != nullptr) {
                    delegate_->startPourOut(this);
                }
                return;
            }
            if (turned < minimumAngle_) {
                setRotation(minimumAngle_);
            }
        }
    }
    // Reported even when the reading turned nothing, so the delegate sees the current angle and
    // must accept repeated values.
    if (delegate_ != nullptr) {
        delegate_->didCheckPourOutSpriteAngle(getRotation());
    }
}

// ---- Touch ---------------------------------------------------------------------------------

bool LMPourOutAccelerateSprite::touchBeganOnSprite(engine::Touch* touch, engine::Event*) {
    // The point is in the sprite's own space, as is the box, so the test also holds while the
    // sprite is rotated.
    if (touch == nullptr || !getRect().containsPoint(getPointInParentNode(touch, this))) {
        return true;
    }
    // Constant speed rather than constant time: from -20 to a minimum of -120 the turn takes 1
    // second.
    const float duration = std::fabs(getRotation() - minimumAngle_) / kTouchTurnSpeed;
    runAction(engine::Sequence::create(
        engine::RotateTo::create(duration, minimumAngle_),
        engine::CallFunc::create(this, &LMPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc)));
    // Ends tilting and takes the touch listener off, so a second touch cannot start another turn
    // during this one.
    setSpritePourOutMode(kPourOutModeTouch);
    return true;
}

void LMPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (delegate_ != nullptr) {
        delegate_->startPourOut(this);
    }
}

void LMPourOutAccelerateSprite::tipSpriteRemoveCallFunc(engine::Node* node) {
    if (node != nullptr) {
        node->removeFromParentAndCleanup(true);
    }
}

engine::Vec2 LMPourOutAccelerateSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) {
    return KXUtilities::getPointInParentNode(touch, node);
}

engine::Rect LMPourOutAccelerateSprite::getRect() const {
    return engine::Rect(engine::Vec2::ZERO, getContentSize());
}

// ---- Tilt hint -----------------------------------------------------------------------------

void LMPourOutAccelerateSprite::startAccelerateTipAction() {
    stopAccelerateTipAction();
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    engine::Sprite* arrow = engine::Sprite::create(kTipArrowPicture);
    if (arrow == nullptr) {
        return;
    }
    // Added to the parent, not to the sprite, so the arrow does not turn with the container. It
    // takes the sprite's position once and does not follow later moves.
    parent->addChild(arrow, kTipArrowZ);
    arrow->setPosition(getPosition());
    tipArrow_ = arrow;
    swingLimit_ = kSwingLimit;
    swing_ = 0;
    swingingOut_ = true;
    schedule(&LMPourOutAccelerateSprite::swingTipArrow, kSwingInterval);
}

void LMPourOutAccelerateSprite::swingTipArrow(float) {
    // Runs 0, 1, ... 40, 39, ... 0 and over again, one degree a tick; the negated value swings the
    // arrow anticlockwise, the way the container pours.
    swing_ += swingingOut_ ? 1 : -1;
    if (swing_ >= swingLimit_) {
        swingingOut_ = false;
    } else if (swing_ <= 0) {
        swingingOut_ = true;
    }
    if (tipArrow_) {
        tipArrow_->setRotation(static_cast<float>(-swing_));
    }
}

void LMPourOutAccelerateSprite::stopAccelerateTipAction() {
    // Also runs at the start of every new hint, so at most one arrow and one timer exist; without
    // an arrow it does no harm.
    unschedule(&LMPourOutAccelerateSprite::swingTipArrow);
    if (tipArrow_) {
        tipArrow_->removeFromParentAndCleanup(true);
        tipArrow_ = nullptr;
    }
}
