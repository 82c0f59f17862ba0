/*
 * Collects layers in a list and later moves them, in that order, onto a fresh scene behind one
 * make layer call.
 */
#include "dishes/DishSubLayers.h"

#include "engine/core/Scene.h"

engine::Layer* DishSubLayers::hold(int z, engine::Layer* layer) {
    if (layer == nullptr) {
        layer = engine::Layer::create();
    }
    held_.push_back(Held{layer, z});
    return layer;
}

engine::Scene* DishSubLayers::placeOnNewScene(engine::Layer* makeLayer, int makeLayerZ) {
    if (makeLayer == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeLayer, makeLayerZ);
    for (const Held& held : held_) {
        scene->addChild(held.layer.get(), held.z);
    }
    // The scene now keeps the layers alive, so a later call places only layers held since.
    held_.clear();
    return scene;
}
