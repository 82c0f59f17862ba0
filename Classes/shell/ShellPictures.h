#pragma once
// Pictures of the shell's overlays that a dish's road cannot do without: a missing file must not
// stop the child from finishing the dish, so these screens fall back to an empty sprite.
namespace engine {
class Sprite;
}

namespace shell {

// The sprite of the picture, or (with a log line naming the file) an empty sprite of size 0 by 0
// that the screen places and animates like the picture. Autoreleased; never null.
engine::Sprite* spriteOrEmpty(const char* picture);

} // namespace shell
