#pragma once
// One picture of the find-the-odd grid: a sprite node that stays at its parent's origin and holds
// the picture sprite, which carries the position, anchor and opacity. The picture sprite is a
// child, owned through the scene graph.
#include "engine/render/Sprite.h"

#include <string>

class Picture : public engine::Sprite {
public:
    // The holder with a picture sprite of the file; a file that cannot be loaded gives an empty
    // picture sprite (with a log line), so the grid keeps its shape and its indices.
    static Picture* create(const std::string& file);

    Picture() = default;

    bool init(const std::string& file);

    [[nodiscard]] engine::Sprite* getPictureSprite() const { return picture_; }

private:
    engine::Sprite* picture_ = nullptr; // child
};
