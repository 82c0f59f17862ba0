#pragma once
// Registers a make-scene builder for one dish (null takes the dish's scene away) for the life of
// a test and gives back whatever was registered before: the dishes register theirs when the game
// library loads, and a later test in the same process expects them there.
#include "shell/VO_MakeSceneEntry.h"

namespace shelltest {

class ScopedSceneBuilder {
public:
    ScopedSceneBuilder(int dish, VO_MakeSceneEntry::SceneBuilder builder)
        : dish_(dish), saved_(VO_MakeSceneEntry::sceneBuilder(dish)) {
        VO_MakeSceneEntry::setSceneBuilder(dish, builder);
    }
    ~ScopedSceneBuilder() { VO_MakeSceneEntry::setSceneBuilder(dish_, saved_); }
    ScopedSceneBuilder(const ScopedSceneBuilder&) = delete;
    ScopedSceneBuilder& operator=(const ScopedSceneBuilder&) = delete;

private:
    int dish_;
    VO_MakeSceneEntry::SceneBuilder saved_;
};

} // namespace shelltest
