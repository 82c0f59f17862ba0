/*
 * Keeps one function pointer per dish in a fixed table and calls it on request. Registration
 * writes a slot, and createScene looks it up and runs it. Slot index is dish minus kFirstDish, so
 * dish 3 uses slot 2.
 */
#include "shell/VO_MakeSceneEntry.h"

#include "engine/Log.h"

#include <array>

namespace {

// A function-local static is built at first use, so a static initialiser in another source file
// finds the table ready whatever the initialisation order. The braces start every slot as null,
// meaning unregistered.
std::array<VO_MakeSceneEntry::SceneBuilder, VO_MakeSceneEntry::kLastDish>& builders() {
    static std::array<VO_MakeSceneEntry::SceneBuilder, VO_MakeSceneEntry::kLastDish> table{};
    return table;
}

bool isDish(int dish) {
    return dish >= VO_MakeSceneEntry::kFirstDish && dish <= VO_MakeSceneEntry::kLastDish;
}

} // namespace

void VO_MakeSceneEntry::setSceneBuilder(int dish, SceneBuilder builder) {
    if (!isDish(dish)) {
        engine::logFormat("VO_MakeSceneEntry: no dish %d", dish);
        return;
    }
    builders()[static_cast<std::size_t>(dish - kFirstDish)] = builder;
}

bool VO_MakeSceneEntry::hasSceneBuilder(int dish) {
    return sceneBuilder(dish) != nullptr;
}

VO_MakeSceneEntry::SceneBuilder VO_MakeSceneEntry::sceneBuilder(int dish) {
    return isDish(dish) ? builders()[static_cast<std::size_t>(dish - kFirstDish)] : nullptr;
}

engine::Scene* VO_MakeSceneEntry::createScene(int dish) {
    if (!hasSceneBuilder(dish)) {
        engine::logFormat("VO_MakeSceneEntry: no make scene for dish %d", dish);
        return nullptr;
    }
    return sceneBuilder(dish)();
}
