#pragma once
// The base layer of every mini-game and of every mini-game menu screen (selection page,
// instruction screen, pause screen). It is the template's key-pad layer: its creation step
// switches the key pad on, and the back key asks the Java host for the exit dialog while the
// screen keeps running underneath; other keys do nothing. It adds no state of its own.
#include "template/KXKeyPadScence.h"

class MiniGameBaseLayer : public KXKeyPadScence {
public:
    MiniGameBaseLayer() = default;

protected:
    // The menu screens' bar layer: an empty layer fitted to the top edge of the mini-game design
    // area, which the screen holds until its scene takes it.
    [[nodiscard]] static engine::Layer* createBarLayer();
};
