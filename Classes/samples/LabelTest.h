#pragma once
// A sample screen for the bitmap-font label and the accelerometer: a large label shows the wall
// clock's seconds since the epoch followed by "m" and takes a random colour every frame (from the
// engine's clock and seeded random source), and every accelerometer reading is logged as
// "acc: x = ..., y = ..., z = ...". Nothing in the game opens it; the desktop host does with
// --scene LabelTest.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Label;
class Scene;
} // namespace engine

class LabelTest : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LabelTest* create() { return engine::createWithInit<LabelTest>(); }

    bool init() override;
    void update(float dt) override;
    void menuCloseCallback(engine::Ref* sender);

    // The label's text for a wall-clock reading: the whole seconds in plain decimal, then "m".
    [[nodiscard]] static std::string timeText(double seconds);
    [[nodiscard]] engine::Label* getLabel() const { return label_; }

private:
    engine::Label* label_ = nullptr;
};
