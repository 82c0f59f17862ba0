#pragma once
// A skeleton test screen: the boy walks, then a queue of jump, run and walk entries plays with
// 0.2 s cross-fades between each pair and ends in a looping run; a picture rides on the bone
// "gunTip". A tap steps the debug cycle (bones drawn, then slowed to 0.3, then plain). The
// skeleton's reports are logged. Nothing in the game opens it; the desktop host does with
// --scene SpineTestA.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class Sprite;
namespace spine {
class Bone;
class SkeletonAnimation;
} // namespace spine
} // namespace engine

class SpineTestA : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SpineTestA* create() { return engine::createWithInit<SpineTestA>(); }

    // False when the base layer or the skeleton "ipad/armature/spineboy.json" cannot be built.
    bool init() override;
    // Puts the gun-tip picture on the bone's position in the skeleton's space (nothing without
    // the bone).
    void update(float dt) override;
    void menuCloseCallback(engine::Ref* sender);

    [[nodiscard]] engine::spine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }
    // Null when the skeleton has no bone "gunTip".
    [[nodiscard]] engine::spine::Bone* getGunTipBone() const { return gunTipBone_; }
    // Null when "HelloWorld.png" is missing.
    [[nodiscard]] engine::Sprite* getGunTipSprite() const { return gunTipSprite_; }

private:
    engine::spine::SkeletonAnimation* skeletonNode_ = nullptr;
    engine::spine::Bone* gunTipBone_ = nullptr; // owned by the skeleton
    engine::Sprite* gunTipSprite_ = nullptr;    // a child of the skeleton node
};
