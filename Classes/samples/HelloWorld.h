#pragma once
// A sample screen with a row of nine age buttons ("01" to "30", each tagged with its number) that do
// nothing when tapped. It asks the ad facade to hide the banner and accepts every touch. Nothing in
// the game opens it; the desktop host does with --scene HelloWorld.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
} // namespace engine

class HelloWorld : public engine::Layer {
public:
    // A new scene holding one new HelloWorld.
    static engine::Scene* createScene();
    static HelloWorld* create() { return engine::createWithInit<HelloWorld>(); }

    bool init() override;
    void update(float dt) override;

    void menuSelectAgeCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);
};
