#pragma once
// The one table from mini-game id (1 to 9) to the builder of that game's scene, which the
// instruction screen's start and the pause screen's restart open. Each game fills its row once,
// at start-up, with a static registrar in its own source file (the game's library joins the game
// whole, so the registrar always runs):
//     static const MiniGameSceneTable::Registrar registrar(9, &MiniGameWhackBooLayer::scene);
// An id whose game is not built yet, or whose builder fails, gives a log line and no scene; the
// callers then stay where they are. Frame loop only (registrars run before main).
namespace engine {
class Scene;
}

class MiniGameSceneTable {
public:
    // Builds a new scene, autoreleased and not yet run; null when it cannot be built.
    using Builder = engine::Scene* (*)();

    static constexpr int kFirstGameId = 1;
    static constexpr int kLastGameId = 9;

    MiniGameSceneTable() = delete;

    // Fills (or, with a null builder, empties) the row of id; a second registration replaces the
    // first. False, with a log line and nothing changed, for an id outside 1 to 9.
    static bool registerBuilder(int id, Builder builder);
    [[nodiscard]] static bool hasBuilder(int id);
    // A new scene of the game of id; null with a log line for an id outside 1 to 9, an empty row
    // or a builder that answers null.
    [[nodiscard]] static engine::Scene* createScene(int id);

    struct Registrar {
        Registrar(int id, Builder builder) { registerBuilder(id, builder); }
    };
};
