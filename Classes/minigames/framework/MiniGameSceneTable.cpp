/*
 * Keeps one builder pointer per mini-game id and calls it on request. Registration writes a row,
 * and hasBuilder() and createScene() read it, all through the range check first.
 */
#include "minigames/framework/MiniGameSceneTable.h"

#include "engine/Log.h"
#include "engine/core/Scene.h"

#include <array>

namespace {

using Table = std::array<MiniGameSceneTable::Builder, MiniGameSceneTable::kLastGameId + 1>;

// Function-local, so registrars of other files may fill it during static initialisation.
Table& table() {
    // Empty braces make every row null, which the readers take as not registered. Ids index
    // directly, so there are ten slots for ids 1 to 9 and slot 0 stays unused.
    static Table builders{};
    return builders;
}

// Must pass before an id is cast to an unsigned index; -1 would otherwise become a huge one.
bool isGameId(int id) {
    return id >= MiniGameSceneTable::kFirstGameId && id <= MiniGameSceneTable::kLastGameId;
}

} // namespace

bool MiniGameSceneTable::registerBuilder(int id, Builder builder) {
    if (!isGameId(id)) {
        engine::logFormat("MiniGameSceneTable: no mini-game has the id %d", id);
        return false;
    }
    table()[static_cast<std::size_t>(id)] = builder;
    return true;
}

bool MiniGameSceneTable::hasBuilder(int id) {
    return isGameId(id) && table()[static_cast<std::size_t>(id)] != nullptr;
}

engine::Scene* MiniGameSceneTable::createScene(int id) {
    if (!isGameId(id)) {
        engine::logFormat("MiniGameSceneTable: no mini-game has the id %d", id);
        return nullptr;
    }
    Builder builder = table()[static_cast<std::size_t>(id)];
    if (builder == nullptr) {
        engine::logFormat("MiniGameSceneTable: the mini-game %d is not built into this game", id);
        return nullptr;
    }
    // The builder runs on every call, so each request gets a scene of its own and nothing is
    // cached here.
    engine::Scene* scene = builder();
    if (scene == nullptr) {
        engine::logFormat("MiniGameSceneTable: the scene of mini-game %d could not be built", id);
    }
    return scene;
}
