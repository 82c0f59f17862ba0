#pragma once
// The shell's way to the dishes' make scenes, which stand above it: each dish's library registers
// its scene builder here from a static initialiser (the game library links every folder whole, so
// the registration runs when the library loads), and the level tip asks for the scene by dish
// number. The shell builds and links without the dishes. Frame loop only, registration before it.
//
//   dish 1 VO_MakeCheeseBurgerScene::createScene, 2 VO_MakeCakeScene::createScene,
//   3 VO_MakeTianTianQuanScene::createScene, 4 VO_MakeMilkShake::scene
namespace engine {
class Scene;
}

class VO_MakeSceneEntry {
public:
    static constexpr int kFirstDish = 1;
    static constexpr int kLastDish = 4;

    // Builds a new, autoreleased scene that is not yet running.
    using SceneBuilder = engine::Scene* (*)();

    VO_MakeSceneEntry() = delete;

    // A dish outside 1..4 is refused with a log line; a null builder unregisters; a second
    // registration replaces the first.
    static void setSceneBuilder(int dish, SceneBuilder builder);
    [[nodiscard]] static bool hasSceneBuilder(int dish);
    // The registered builder, or null (outside 1..4 too).
    [[nodiscard]] static SceneBuilder sceneBuilder(int dish);
    // The registered builder's scene; null with a log line for a dish without one.
    [[nodiscard]] static engine::Scene* createScene(int dish);
};
