/*
 * Builds a scene holding one opaque cream layer; if the layer cannot be created, the scene is
 * returned without it.
 */
#include "StartScene.h"

#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"

namespace desktop {

engine::Scene* createStartScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) {
        return nullptr;
    }
    if (auto* background = engine::LayerColor::create(engine::Color4B(255, 236, 200, 255))) {
        scene->addChild(background);
    }
    return scene;
}

} // namespace desktop
