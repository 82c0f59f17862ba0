#pragma once
// A skeleton test screen where the player drives the boy's "run" by hand: the slider handle at the
// bottom is swept to the right end, then back to the left end, and so on; every gain along the
// allowed direction advances the animation by half of the progress gained (a full sweep: 0.5 s),
// and a push against the direction is undone. The skeleton's own per-frame update stays off. Each
// slider step logs ">>>: <progress>". Nothing in the game opens it; the desktop host does with
// --scene SpineTestD.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "template/LMTouchableSprite.h"

namespace engine {
class Scene;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

class SpineTestD : public engine::Layer, public LMTouchableSpriteDelegate {
public:
    static engine::Scene* createScene();
    static SpineTestD* create() { return engine::createWithInit<SpineTestD>(); }

    // False when the base layer, the skeleton "armature/spineboy.json" or the handle
    // "pgu_ui_get_1.png" cannot be built.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The slider step, after the drag has moved the handle: back to the handle's height, held
    // between the end margins of the design width, a move against the direction undone; then the
    // progress (0 at the left end, 1 at the right end) is logged, the direction turns at an end,
    // and "run" advances by half the change of progress. A design width no wider than twice the
    // margin leaves no travel: the handle stays, the progress stays 0 and nothing advances.
    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void didEndMovingSprite(LMTouchableSprite* sprite) override;

    // Pushes the mini-game selection page over this scene; popping it comes back here.
    void toMiniMainPage(engine::Ref* sender);

    enum Direction { kRightward = 0, kLeftward = 1 };

    [[nodiscard]] engine::spine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }
    [[nodiscard]] LMTouchableSprite* getHandle() const { return handle_; }
    [[nodiscard]] float getEndMargin() const { return endMargin_; }
    [[nodiscard]] int getDirection() const { return direction_; }
    [[nodiscard]] float getProgress() const { return progress_; }

private:
    engine::spine::SkeletonAnimation* skeletonNode_ = nullptr;
    LMTouchableSprite* handle_ = nullptr;
    float handleHeight_ = 0.f;
    float endMargin_ = 0.f;
    int direction_ = kRightward;
    float progress_ = 0.f;
    float appliedProgress_ = 0.f;
    engine::Vec2 lastHandlePosition_;
};
