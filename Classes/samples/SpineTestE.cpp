/*
 * Turns the cranking of a knob around a circle into animation time for the skeleton. A drag begins
 * in didStartMovingSpriteWithTouch, which records the knob and the finger; each move then compares
 * both with their previous points as angles around circleCentre_, and either accepts the new angle
 * or restores the old one. The recorded points are renewed after each move, so an angle covers a
 * single step.
 */
#include "samples/SpineTestE.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/spine/SkeletonAnimation.h"
#include "samples/SkeletonLogListeners.h"
#include "template/KXUtilities.h"

#include <cmath>
#include <limits>

namespace {

// The unit vector along v; a zero vector stays zero.
engine::Vec2 unit(const engine::Vec2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // The test keeps a point lying on the centre from causing a division by zero.
    return length > 0.f ? engine::Vec2(v.x / length, v.y / length) : engine::Vec2::ZERO;
}

} // namespace

engine::Scene* SpineTestE::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SpineTestE* layer = SpineTestE::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool SpineTestE::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    skeletonNode_ = samples::addRunningSpineboy(this, "SpineTestE");
    if (skeletonNode_ == nullptr) {
        return false;
    }

    const engine::Size window = engine::Director::getInstance()->getWinSize();

    knob_ = LMTouchableSprite::create("ui_pbj_6.png");
    if (knob_ == nullptr) {
        engine::log("SpineTestE: the knob ui_pbj_6.png cannot be loaded");
        return false;
    }
    knob_->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    knob_->setDelegate(this);
    addChild(knob_);

    // The knob starts at the top of the circle: in a 640 x 960 window it stands at (320, 480) and
    // the centre at (320, 330).
    circleCentre_ = engine::Vec2(knob_->getPositionX(), knob_->getPositionY() - kRadius);
    circleRadius_ = kRadius;
    lastKnobPosition_ = knob_->getPosition();
    return true;
}

void SpineTestE::onEnter() {
    engine::Layer::onEnter();
}

void SpineTestE::onExit() {
    engine::Layer::onExit();
}

float SpineTestE::signedAngle(const engine::Vec2& from, const engine::Vec2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    // atan2 keeps the sign of the turn, which the dot product alone would lose. From (0, 1) to
    // (-1, 0) cross is 1 and dot is 0, giving about +1.571.
    const float angle = std::atan2(cross, dot);
    return std::fabs(angle) < std::numeric_limits<float>::epsilon() ? 0.f : angle;
}

void SpineTestE::didStartMovingSpriteWithTouch(LMTouchableSprite* sprite, engine::Touch* touch) {
    if (sprite == nullptr) {
        return;
    }
    lastKnobPosition_ = sprite->getPosition();
    // The finger is measured in the parent's space but compared with circleCentre_, which is in
    // the layer's, so the layer must not be shifted, scaled or rotated against its parent.
    lastTouchPoint_ = KXUtilities::getPointInParentNode(touch, getParent());
}

void SpineTestE::didMoveSpriteWithTouch(LMTouchableSprite* sprite, engine::Touch* touch) {
    if (sprite == nullptr) {
        return;
    }
    // a and b are the knob's directions before and after the drag, c and d the finger's. Being
    // unit vectors, they ignore the distance from the centre.
    const engine::Vec2 a = unit(lastKnobPosition_ - circleCentre_);
    const engine::Vec2 b = unit(sprite->getPosition() - circleCentre_);
    const engine::Vec2 c = unit(lastTouchPoint_ - circleCentre_);
    const engine::Vec2 p = KXUtilities::getPointInParentNode(touch, getParent());
    const engine::Vec2 d = unit(p - circleCentre_);
    const float alpha = signedAngle(a, b);
    const float beta = signedAngle(c, d);
    // Both tests are strict, so a step in which the knob or the finger does not turn is refused as
    // well.
    if (alpha > 0.f && beta > 0.f) {
        sprite->setPosition(circleCentre_ + b * circleRadius_);
        // The knob's angle sets the time, not the finger's: 0.2 radians advance 0.02 s.
        skeletonNode_->update(std::fabs(alpha) * 0.1f);
    } else {
        sprite->setPosition(circleCentre_ + a * circleRadius_);
    }
    lastKnobPosition_ = sprite->getPosition();
    // Renewed after refused steps too; otherwise the next finger angle would include the refused
    // movement.
    lastTouchPoint_ = p;
}

void SpineTestE::didEndMovingSpriteWithTouch(LMTouchableSprite* /*sprite*/, engine::Touch* /*touch*/) {}
// These variants carry no touch, and the crank step needs the finger's point.
void SpineTestE::didStartMovingSprite(LMTouchableSprite* /*sprite*/) {}
void SpineTestE::didMoveSprite(LMTouchableSprite* /*sprite*/) {}
void SpineTestE::didEndMovingSprite(LMTouchableSprite* /*sprite*/) {}
