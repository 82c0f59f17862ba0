#pragma once
// One item of the sorting queue: a sprite node at its parent's origin holding the picture sprite
// "d<kind>.png" (a child, which carries the position), and its kind, 1 to 16.
#include "engine/render/Sprite.h"

class SortActor : public engine::Sprite {
public:
    // The item of the kind with its picture at the position; a picture that cannot be loaded
    // gives an empty picture sprite (with a log line).
    static SortActor* create(int kind, const engine::Vec2& position);

    SortActor() = default;

    bool init(int kind, const engine::Vec2& position);

    [[nodiscard]] int getKind() const { return kind_; }
    [[nodiscard]] engine::Sprite* getPictureSprite() const { return picture_; }

private:
    engine::Sprite* picture_ = nullptr; // child
    int kind_ = 0;
};
