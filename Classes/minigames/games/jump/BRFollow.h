#pragma once
// The camera of tilt jump: the engine's follow action run by the play layer, holding the jumper
// at 0.4 of the window height (and half its width) inside the world rectangle, so the layer only
// ever moves down, never sideways and never below its start, and placing the scene layer's sky at
// a quarter of the layer's height (the sky scrolls at a quarter of the speed). The followed
// jumper is retained by the action; the target's parent, when it is the MiniGameJumpScene, is
// borrowed each step.
#include "engine/core/Action.h"

class BRFollow : public engine::Follow {
public:
    // Null when the followed node is null.
    static BRFollow* create(engine::Node* followedNode, const engine::Rect& worldRect);

    // The base set-up with the world rectangle; then the anchor point becomes
    // (0.5 x window width, 0.4 x window height). True unless the base set-up fails.
    bool initWithTarget(engine::Node* followedNode, const engine::Rect& worldRect) override;
    // Target at the anchor point minus the jumper's position, clamped to the world's limits
    // (x stays 0 for a world of one window width; y runs from 0 down to window height - world
    // height); then the sky at (layer x, layer y x 0.25). Nothing without a target or when the
    // window covers the whole world.
    void step(float dt) override;
    // The engine's plain follow step, which leaves the sky where it is: the placement before the
    // first frame.
    void placeOnce();

protected:
    BRFollow() = default;
    friend struct engine::Construction;
};
