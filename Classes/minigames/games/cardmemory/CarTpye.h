#pragma once
// One record of the card-memory deal: the picture id of one card of a pair (255 for none) and
// whether a card has been given it. Held by the game layer for its lifetime.
#include "engine/core/Ref.h"

class CarTpye : public engine::Ref {
public:
    static constexpr int kNoPicture = 255;

    static CarTpye* create() {
        return engine::createWithInit<CarTpye>([](CarTpye&) { return true; });
    }

    int pictureId = kNoPicture;
    bool dealt = false;

private:
    CarTpye() = default;
    friend struct engine::Construction;
};
