#pragma once
// A skeleton test screen where the player drives the boy's "run" by hand: a knob is cranked
// counter-clockwise around a circle of radius 150 below its start point; each step that turns both
// the knob and the finger counter-clockwise puts the knob back on the circle and advances the
// animation by 0.1 s per radian turned (a full turn: about 0.63 s); any other step puts the knob
// back where the last accepted step left it. The skeleton's own per-frame update stays off.
// Nothing in the game opens it; the desktop host does with --scene SpineTestE.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "template/LMTouchableSprite.h"

namespace engine {
class Scene;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

class SpineTestE : public engine::Layer, public LMTouchableSpriteDelegate {
public:
    static engine::Scene* createScene();
    static SpineTestE* create() { return engine::createWithInit<SpineTestE>(); }

    // False when the base layer, the skeleton "armature/spineboy.json" or the knob "ui_pbj_6.png"
    // cannot be built.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The start of a turn: remembers the knob's position and the finger (in the space of the
    // layer's parent).
    void didStartMovingSpriteWithTouch(LMTouchableSprite* sprite, engine::Touch* touch) override;
    // The crank step, after the drag has moved the knob.
    void didMoveSpriteWithTouch(LMTouchableSprite* sprite, engine::Touch* touch) override;
    void didEndMovingSpriteWithTouch(LMTouchableSprite* sprite, engine::Touch* touch) override;
    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void didEndMovingSprite(LMTouchableSprite* sprite) override;

    // The signed angle from `from` to `to` in radians, counter-clockwise positive; 0 when its
    // magnitude is below the float epsilon (a zero vector gives 0).
    [[nodiscard]] static float signedAngle(const engine::Vec2& from, const engine::Vec2& to);

    static constexpr float kRadius = 150.f;

    [[nodiscard]] engine::spine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }
    [[nodiscard]] LMTouchableSprite* getKnob() const { return knob_; }
    [[nodiscard]] const engine::Vec2& getCircleCentre() const { return circleCentre_; }

private:
    engine::spine::SkeletonAnimation* skeletonNode_ = nullptr;
    LMTouchableSprite* knob_ = nullptr;
    engine::Vec2 circleCentre_;
    float circleRadius_ = kRadius;
    engine::Vec2 lastKnobPosition_;
    engine::Vec2 lastTouchPoint_;
};
