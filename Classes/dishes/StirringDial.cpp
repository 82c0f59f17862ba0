/*
 * Turns a player's circular drag into stirring: a touch caught by the grab test moves the handle,
 * and its counter-clockwise part is credited to the cook's animation, the advanced time and the
 * bar. The dial and the bar are opened and closed separately, in either order, and share the
 * advanced time. The touch arithmetic of a turn is done in the dial's own space. A move that fills
 * the bar switches the dial off, sends the handle home and runs the full hook, which may close the
 * dial while the move is still being handled.
 */
#include "dishes/StirringDial.h"

#include "dishes/DishSceneParts.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/spine/SkeletonAnimation.h"
#include "template/KXUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace dishes {

namespace {

constexpr const char* kArrowPicture = "ui_hdt_n1.png";
constexpr const char* kLitArrowPicture = "ui_hdt_n2.png";
// 180 / pi: the angles come from atan2 in radians, while the credit counts degrees.
constexpr float kDegreesPerRadian = 57.29578f;
// A circle turned in many small moves sums to a hair under 360 degrees in float arithmetic, and the
// circles that fill the bar to a hair under 100 percent; both still count as complete, so the player
// is not asked for an extra sliver of a turn.
constexpr float kFullCircle = 360.f - 1e-3f;
constexpr float kFullBar = 100.f - 1e-3f;

// The chase hands its node over as a plain Ref, hence the cast before the picture can be changed.
void setArrowPicture(engine::Ref* node, const char* picture) {
    if (auto* arrow = dynamic_cast<engine::Sprite*>(node)) {
        arrow->setTexture(engine::TextureCache::getInstance()->addImage(picture));
    }
}

} // namespace

// Replaces both hooks. An empty one is allowed: credit tests each before calling it.
void StirringDial::setHooks(std::function<void(float)> credited, std::function<void()> full) {
    credited_ = std::move(credited);
    full_ = std::move(full);
}

// ---- Bar -----------------------------------------------------------------------------------------

void StirringDial::openBar(engine::Node* layer, engine::Size screen) {
    advancedTime_ = 0.f;
    barFrame_ = pictureOrEmpty("jindutiao1_1.png");
    barFrame_->setPosition(0.5f * screen.width, rules_.barHeight * screen.height);
    layer->addChild(barFrame_, 1);
    bar_ = engine::ProgressTimer::create(pictureOrEmpty("jindutiao2_1.png"));
    bar_->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate along x alone make the bar grow from left to
    // right at full height.
    bar_->setMidpoint(engine::Vec2(0.f, 0.f));
    bar_->setBarChangeRate(engine::Vec2(1.f, 0.f));
    // A child of the frame, placed in the frame's own space, so that moving or removing the frame
    // takes the bar along.
    bar_->setPosition(barFrame_->getContentSize().width / 2, barFrame_->getContentSize().height / 2);
    barFrame_->addChild(bar_, 1);
    bar_->setPercentage(0.f);
}

void StirringDial::closeBar() {
    if (barFrame_ != nullptr) {
        barFrame_->removeFromParent();
    }
    // Cleared with the frame, because the bar goes with it; credit skips a null bar and goes on
    // counting.
    barFrame_ = nullptr;
    bar_ = nullptr;
}

// ---- Dial ----------------------------------------------------------------------------------------

bool StirringDial::openDial(engine::Node* layer, engine::Size screen, engine::spine::SkeletonAnimation* cook,
                            float halfDuration, const char* owner) {
    // Both pictures are loaded before a member changes, so a failure leaves the dial as it was.
    engine::Sprite* dial = engine::Sprite::create("ui_lmdc_0.png");
    engine::Sprite* handle = engine::Sprite::create("ui_ht.png");
    if (dial == nullptr || handle == nullptr) {
        engine::logFormat("%s: no stirring dial pictures", owner);
        return false;
    }
    dial_ = dial;
    handle_ = handle;
    cook_ = cook;
    halfDuration_ = halfDuration;
    dial_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // A dial 200 points wide has its centre 110 points from the right edge, which leaves a margin
    // of 10.
    dial_->setPosition(screen.width - 0.55f * dial_->getContentSize().width, 0.3f * screen.height);
    layer->addChild(dial_, 2);
    handle_->setPosition(kHandleHome);
    handle_->setRotation(0.f);
    dial_->addChild(handle_, 2);
    active_ = true;
    grabbed_ = false;
    turnedDegrees_ = 0.f;
    advancedTime_ = 0.f;
    // In the dial's own space, as are the handle's position and the touch points that turn
    // measures against it.
    centre_ = engine::Vec2(dial_->getContentSize().width / 2, dial_->getContentSize().height / 2);
    return true;
}

void StirringDial::closeDial() {
    if (dial_ != nullptr) {
        dial_->removeFromParent();
    }
    dial_ = nullptr;
    handle_ = nullptr;
    // The arrows went with the dial; null entries make showHints build new ones on the next dial.
    arrows_.fill(nullptr);
    active_ = false;
    grabbed_ = false;
}

void StirringDial::slideAway(engine::Size screen, engine::FiniteTimeAction* then, bool withBar) {
    if (withBar && barFrame_ != nullptr) {
        barFrame_->runAction(
            engine::MoveTo::create(0.3f, engine::Vec2(1.5f * screen.width, barFrame_->getPositionY())));
    }
    // `then` is part of the dial's action, so it does not run when no dial is open.
    if (dial_ != nullptr) {
        dial_->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.3f, engine::Vec2(1.5f * screen.width, dial_->getPositionY())), then));
    }
}

// ---- Hint arrows ---------------------------------------------------------------------------------

void StirringDial::showHints() {
    if (dial_ == nullptr) {
        return;
    }
    // The first arrow stands for all three, which are made together; closeDial clears them
    // together too.
    if (arrows_[0] == nullptr) {
        const std::array<engine::Vec2, 3> positions{{{54.f, 174.f}, {54.f, 84.f}, {129.f, 41.f}}};
        const std::array<float, 3> rotations{{-44.f, 44.f, 0.f}};
        for (std::size_t i = 0; i < arrows_.size(); ++i) {
            engine::Sprite* arrow = pictureOrEmpty(kArrowPicture);
            dial_->addChild(arrow, 0, rules_.arrowTags[i]);
            arrow->setScale(0.8f);
            arrow->setPosition(positions[i]);
            arrow->setRotation(rotations[i]);
            arrows_[i] = arrow;
        }
        arrows_[0]->setScaleX(-1.f);
    }
    runHintChase(arrows_);
}

void StirringDial::hideHints() {
    for (engine::Sprite* arrow : arrows_) {
        if (arrow != nullptr) {
            arrow->setVisible(false);
            arrow->stopAllActions();
        }
    }
}

// Each sequence lasts 1.5 s, lit from 0, 0.5 and 1 s for half a second, so the light passes on
// without a gap or an overlap. The lambdas make new actions for each arrow, since a running action
// belongs to one node.
void StirringDial::runHintChase(const std::array<engine::Sprite*, 3>& order) {
    const auto light = [] { return engine::CallFuncN::create(&StirringDial::lightHint); };
    const auto normal = [] { return engine::CallFuncN::create(&StirringDial::dimHint); };
    const auto wait = [](float seconds) { return engine::DelayTime::create(seconds); };
    order[0]->runAction(
        engine::RepeatForever::create(engine::Sequence::create(light(), wait(0.5f), normal(), wait(1.f))));
    order[1]->runAction(engine::RepeatForever::create(
        engine::Sequence::create(wait(0.5f), light(), wait(0.5f), normal(), wait(0.5f))));
    order[2]->runAction(
        engine::RepeatForever::create(engine::Sequence::create(wait(1.f), light(), wait(0.5f), normal())));
}

void StirringDial::lightHint(engine::Ref* arrow) {
    setArrowPicture(arrow, kLitArrowPicture);
}

void StirringDial::dimHint(engine::Ref* arrow) {
    setArrowPicture(arrow, kArrowPicture);
}

// ---- Turning -------------------------------------------------------------------------------------

engine::Rect StirringDial::handleBox(const engine::Sprite* handle) {
    // A 60 x 40 picture with m = 100 gives the box (-20, -30, 100, 100): 20 points more at either
    // side, 30 above and below.
    const float m = KXUtilities::shouldShowHighRetinaImages() ? 100.f : 50.f;
    const engine::Size size = handle->getContentSize();
    const float width = std::max(size.width, m);
    const float height = std::max(size.height, m);
    return engine::Rect(-(width - size.width) / 2, -(height - size.height) / 2, width, height);
}

bool StirringDial::grab(const engine::Touch* touch) {
    // The hit test uses the handle's own space, but the point remembered for the turn is in the
    // dial's.
    if (handle_ == nullptr || !active_ ||
        !handleBox(handle_).containsPoint(KXUtilities::getPointInParentNode(touch, handle_))) {
        return false;
    }
    grabbed_ = true;
    lastTouch_ = KXUtilities::getPointInParentNode(touch, dial_);
    lastHandlePosition_ = handle_->getPosition();
    return true;
}

bool StirringDial::release() {
    // Read before it is cleared, so the caller learns whether this touch held the handle.
    const bool wasGrabbed = grabbed_;
    grabbed_ = false;
    return wasGrabbed;
}

float StirringDial::signedAngle(engine::Vec2 from, engine::Vec2 to, TinyAngles tiny) {
    // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, giving +pi/2; the
    // reverse gives -pi/2.
    const float angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    if (tiny == TinyAngles::AsZero && std::fabs(angle) < std::numeric_limits<float>::epsilon()) {
        return 0.f;
    }
    return angle;
}

void StirringDial::turn(const engine::Touch* touch) {
    if (handle_ == nullptr || !active_ || !grabbed_) {
        return;
    }
    const engine::Vec2 point = KXUtilities::getPointInParentNode(touch, dial_);
    // The handle first follows the finger freely; its new direction is taken from there, and it is
    // then set back on the circle at kRadius.
    handle_->setPosition(handle_->getPosition() + (point - lastTouch_));
    const engine::Vec2 lastHandle = unitVector(lastHandlePosition_ - centre_);
    const engine::Vec2 newHandle = unitVector(handle_->getPosition() - centre_);
    const float handleAngle = signedAngle(lastHandle, newHandle, rules_.tinyAngles);
    const float touchAngle =
        signedAngle(unitVector(lastTouch_ - centre_), unitVector(point - centre_), rules_.tinyAngles);
    // Handle and finger must both have gone counter-clockwise about the centre. The two can
    // differ, as the finger need not lie on the handle's centre.
    if (handleAngle > 0.f && touchAngle > 0.f) {
        // Set before the credit, which sends the handle home when the bar fills; the other order
        // would undo that.
        handle_->setPosition(centre_ + newHandle * kRadius);
        credit(handleAngle * kDegreesPerRadian);
    } else {
        handle_->setPosition(centre_ + lastHandle * kRadius);
    }
    // Updated after a refused move as well, so the next move is measured from where the finger is
    // now.
    lastTouch_ = point;
    // The full hook may have closed the dial during the credit, which leaves the handle null.
    if (handle_ != nullptr) {
        lastHandlePosition_ = handle_->getPosition();
    }
}

void StirringDial::credit(float degrees) {
    turnedDegrees_ += degrees;
    // A circle is credited as 360 degrees: at 350 a move of 20 makes 370, so 10 is credited, the
    // surplus 10 is dropped and the count restarts at 0.
    if (turnedDegrees_ >= kFullCircle) {
        degrees -= turnedDegrees_ - 360.f;
        turnedDegrees_ = 0.f;
    }
    const float fraction = degrees / 360.f;
    // With a half duration of 2 s, 90 degrees is a fraction of 0.25 and advances 0.5 s; if four
    // turns fill the bar, that is 0.5 of 8 s, or 6.25 percent.
    const float advance = halfDuration_ * fraction;
    if (cook_ != nullptr) {
        cook_->update(advance);
    }
    advancedTime_ += advance;
    if (credited_) {
        credited_(fraction);
    }
    const float full = halfDuration_ * static_cast<float>(rules_.turnsToFill);
    // A half duration of 0 would divide by zero; it counts as full, so the first credited move
    // completes the dial.
    const float percentage = full > 0.f ? advancedTime_ / full * 100.f : 100.f;
    if (bar_ != nullptr) {
        bar_->setPercentage(percentage);
    }
    if (percentage < kFullBar) {
        return;
    }
    if (bar_ != nullptr) {
        bar_->setPercentage(100.f);
    }
    // Switched off before the hook runs, so further moves are refused until openDial. The hook
    // comes last because it may close the dial.
    active_ = false;
    if (handle_ != nullptr) {
        handle_->setPosition(kHandleHome);
        handle_->setRotation(0.f);
    }
    if (full_) {
        full_();
    }
}

} // namespace dishes
