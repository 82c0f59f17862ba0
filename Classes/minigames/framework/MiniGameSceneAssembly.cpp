/*
 * Puts finished layers together into scenes, for games, overlays and menu screens alike. A game
 * first gets its scene from createGameScene(), which also gives its layer a parent;
 * attachOverlay() depends on that parent to find the scene. Overlays arrive there wrapped by
 * containOverlay(). Required pieces are checked before a scene is created, while a background that
 * fails to load is simply left out.
 */
#include "minigames/framework/MiniGameSceneAssembly.h"

#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"

#include "engine/Log.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kStatusBarZ = 3;
constexpr int kOverlayZ = 10;

} // namespace

engine::Scene* MiniGameSceneAssembly::createGameScene(const MiniGameSceneLayout& layout,
                                                      engine::Node* gameLayer, MiniGameCommomBgLayer*& bar) {
    // Cleared first, so a caller never keeps an old pointer after a failure.
    bar = nullptr;
    if (gameLayer == nullptr) {
        engine::log("MiniGameSceneAssembly: no game layer to build the scene around");
        return nullptr;
    }
    MiniGameCommomBgLayer* statusBar = MiniGameCommomBgLayer::creatUILayer(layout.hasTimer, layout.seconds);
    if (statusBar == nullptr) {
        engine::log("MiniGameSceneAssembly: the status bar could not be built");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (!layout.background.empty()) {
        if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(layout.background)) {
            scene->addChild(background, layout.backgroundZ);
        }
    }
    // The order of adding matters when the game layer's z is also 3, since z then no longer
    // separates it from the bar. With the default z of 0 the bar lies above either way.
    if (layout.gameLayerBeforeBar) {
        scene->addChild(gameLayer, layout.gameLayerZ);
        scene->addChild(statusBar, kStatusBarZ);
    } else {
        scene->addChild(statusBar, kStatusBarZ);
        scene->addChild(gameLayer, layout.gameLayerZ);
    }
    bar = statusBar;
    return scene;
}

bool MiniGameSceneAssembly::attachOverlay(engine::Node* gameLayer, engine::Node* container) {
    if (gameLayer == nullptr || container == nullptr || gameLayer->getParent() == nullptr) {
        engine::log("MiniGameSceneAssembly: no overlay or no scene to attach it to");
        return false;
    }
    // At z 10 the container lies above the status bar at 3.
    gameLayer->getParent()->addChild(container, kOverlayZ);
    return true;
}

engine::Scene* MiniGameSceneAssembly::containOverlay(engine::Node* overlay, int z) {
    if (overlay == nullptr) {
        return nullptr;
    }
    engine::Scene* container = engine::Scene::create();
    // This z orders the overlay inside its container only; its place over the game comes from
    // attachOverlay().
    container->addChild(overlay, z);
    return container;
}

engine::Scene* MiniGameSceneAssembly::createMenuScene(const std::string& background, engine::Node* screen,
                                                      engine::RefPtr<engine::Layer>& barLayer) {
    if (screen == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* layer = MiniGameBgLayer::layerWithFile(background)) {
        scene->addChild(layer, 0);
    }
    scene->addChild(screen, 1);
    if (barLayer) {
        // The scene must take the layer before the caller's reference is cleared, or the layer
        // could be destroyed in between. The reference is the screen's own member, so its getter
        // answers null from here on.
        scene->addChild(barLayer.get(), 4);
        barLayer = nullptr;
    }
    return scene;
}
