#pragma once
// The camera of bird fly: the engine's follow action run by the game layer, holding the bird a
// quarter of the window width from the left edge inside the world rectangle, never moving
// vertically, and placing the scene's scenery layer at a quarter of the game layer's x (the
// clouds and ground scenery scroll at a quarter of the speed). The followed bird is retained by
// the action; the target's parent, when it is the MiniGameBirdFlyScene, is borrowed each step.
#include "engine/core/Action.h"

class BirdFollow : public engine::Follow {
public:
    // Null when the followed node is null.
    static BirdFollow* create(engine::Node* followedNode, const engine::Rect& worldRect);

    // The base set-up with the world rectangle; then the anchor point becomes
    // (0.25 x window width, 0.5 x window height).
    bool initWithTarget(engine::Node* followedNode, const engine::Rect& worldRect) override;
    // Target at (clamp(0.25 W - bird x, W - world width, 0), 0), then the scenery layer at a
    // quarter of that x. Nothing without a target or when the window covers the whole world.
    void step(float dt) override;
    // The engine's plain follow step (the anchor point minus the bird's position, clamped to the
    // world), which leaves the scenery where it is: the placement before the first frame.
    void placeOnce();

protected:
    BirdFollow() = default;
    friend struct engine::Construction;
};
