#pragma once
// A skeleton test screen: a swimmer in the skin "rw1" floats ("yongyi_0_normal") until one of four
// buttons (自由泳 freestyle, 蛙泳 breaststroke, 仰泳 backstroke, 蝶泳 butterfly, tags 0 to 3) starts
// that stroke from the setup pose. The skeleton's reports are logged. Nothing in the game opens it;
// the desktop host does with --scene SpineTestB.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

class SpineTestB : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SpineTestB* create() { return engine::createWithInit<SpineTestB>(); }

    // False when the base layer or the skeleton "Skeletal_animation/swim/skeleton.json" cannot be
    // built.
    bool init() override;
    // Back to the setup pose, then the stroke of the sender's tag on track 0, looping: 0
    // "swim_ziyouyong", 1 "swim_wayong", 2 "swim_yangyong", 3 "swim_dieyong"; another tag (or a
    // sender that is no node) only resets the pose.
    void menuChangeClothesCallback(engine::Ref* sender);

    [[nodiscard]] engine::spine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }

private:
    engine::spine::SkeletonAnimation* skeletonNode_ = nullptr;
};
