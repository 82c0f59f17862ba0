#pragma once
// What the render code reads from the director, in one place.

namespace engine::render {

// The director's content scale factor (pixels per point of pictures and render textures); 1 when
// the director reports nothing usable.
[[nodiscard]] float contentScaleFactor();

} // namespace engine::render
