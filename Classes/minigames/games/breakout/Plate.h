#pragma once
// The brick breaker's paddle: the layer moves it sideways with the player's drag; every frame of
// a running game it bounces each ball in play that overlaps it from above (vertical speed
// reversed, ball lifted by a tenth of its height) and loses one that meets it from the side or
// below. Its parent is the MiniGameBreakOutScene that created it.
#include "engine/render/Sprite.h"

#include <string>

class Plate : public engine::Sprite {
public:
    static Plate* create(const std::string& picture);

    void update(float dt) override;

private:
    Plate() = default;
    friend struct engine::Construction;
};
