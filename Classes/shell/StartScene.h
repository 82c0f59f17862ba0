#pragma once
// The scene the game starts with until its title scene is built: a coloured scene of the window's
// size with the pack's "HelloWorld.png" in the middle and a title above it.
namespace engine {
class Scene;
}

namespace shell {

// Creates the first scene (autoreleased); null when it cannot be built.
engine::Scene* createStartScene();

} // namespace shell
