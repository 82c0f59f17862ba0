#pragma once
// A skeleton test screen: two friends hug in a loop ("hug"); a tap steps the debug cycle (bones
// drawn, then slowed to 0.3, then plain) and puts a dress picked at random ("dress_1" to
// "dress_4", from the engine's seeded random source) into the slot "dress_5". The skeleton's
// reports are logged. Nothing in the game opens it; the desktop host does with --scene SpineTestC.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Scene;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

class SpineTestC : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SpineTestC* create() { return engine::createWithInit<SpineTestC>(); }

    // False when the base layer or the skeleton "ipad/armature/skeleton_2.json" cannot be built.
    bool init() override;
    void menuCloseCallback(engine::Ref* sender);

    // The dress a random integer picks: "dress_" followed by its remainder by 4, plus 1 (1 to 4).
    [[nodiscard]] static std::string dressFor(std::int32_t randomValue);

    [[nodiscard]] engine::spine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }

private:
    engine::spine::SkeletonAnimation* skeletonNode_ = nullptr;
};
