#pragma once
// A brick of the brick breaker's wall. Every frame of a running game it tests the balls in play:
// the first one overlapping it is turned back (vertically when its centre is above or below the
// brick, else horizontally), may make the brick drop a pick-up, and removes the brick (1 point).
// Without a ball hit, a flying rocket overlapping it removes it (1 point, no drop). Its parent is
// the MiniGameBreakOutScene that created it.
#include "engine/render/Sprite.h"

#include <string>

class Brick : public engine::Sprite {
public:
    static Brick* create(const std::string& picture);

    void update(float dt) override;
    // The rocket test (above).
    void HitRockrt();
    // The drop of a pick-up when a ball breaks the brick: below the drop line, while a stock
    // lasts, on a draw of 61 to 99 (61 to 75 a rocket, 76 to 99 an extra ball while both are
    // free and in stock), never a kind whose pick-up is falling or whose rocket is out.
    void CreateProp();

private:
    Brick() = default;
    friend struct engine::Construction;
};
