#pragma once
// The sub-layers a dish's make layer builds in its init, before there is a scene to put them on.
// Each layer made here is held (the make layer owns this object) until `placeOnNewScene` puts the
// make layer and every held layer, each at its own z, on a new scene and lets go of them; the
// scene owns them from then on. Frame loop only.
#include "engine/Types.h"
#include "engine/core/Layer.h"

#include <vector>

namespace engine {
class Scene;
}

class DishSubLayers {
public:
    // Holds `layer` (a new empty layer when null) until placeOnNewScene, which puts it at `z`;
    // returns the held layer, never null.
    engine::Layer* hold(int z, engine::Layer* layer = nullptr);

    // A new scene holding `makeLayer` at `makeLayerZ` and then every held layer at its z, in the
    // order they were held; the holds are dropped. Null (nothing is created, the holds stay) when
    // `makeLayer` is null.
    engine::Scene* placeOnNewScene(engine::Layer* makeLayer, int makeLayerZ);

    [[nodiscard]] int heldCount() const { return static_cast<int>(held_.size()); }

private:
    struct Held {
        engine::RefPtr<engine::Layer> layer;
        int z;
    };
    std::vector<Held> held_;
};
