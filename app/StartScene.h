#pragma once
// The scene the desktop host starts with. Until the game's start-up is wired in, a coloured scene
// of the window's size with the pack's "HelloWorld.png" in the middle and a title above it.
namespace engine {
class Scene;
}

namespace desktop {

// Creates the first scene (autoreleased); null when it cannot be built.
engine::Scene* createStartScene();

} // namespace desktop
