#pragma once
// The fixed way every mini-game builds its scene, so each game's static scene() only gives its
// values: a new scene, the background (when the game has one) at its z, the status bar at z 3
// and the game layer at its z (the bar first unless the layout says the game layer comes
// first); then the game keeps the bar and attaches its start overlay to the scene at z 10.
//     MiniGameCommomBgLayer* bar = nullptr;
//     engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
//     if (scene == nullptr) return nullptr;
//     layer->bar = bar;
//     if (!MiniGameSceneAssembly::attachOverlay(layer, MiniGameCountDownLayer::scene(layer))) ...
// Every create is checked: a missing piece gives null, nothing half built is returned.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Scene;
} // namespace engine

class MiniGameCommomBgLayer;

struct MiniGameSceneLayout {
    std::string background; // picture path; empty when the game draws its own
    int backgroundZ = -2;
    int gameLayerZ = 0;
    bool hasTimer = true;
    int seconds = 45;
    bool gameLayerBeforeBar = false; // the game layer is added before the status bar
};

class MiniGameSceneAssembly {
public:
    MiniGameSceneAssembly() = delete;

    // The scene with background, status bar and game layer (above); `bar` receives the status
    // bar. Null (bar null, a log line) when the game layer is null or the bar cannot be built.
    [[nodiscard]] static engine::Scene* createGameScene(const MiniGameSceneLayout& layout,
                                                        engine::Node* gameLayer, MiniGameCommomBgLayer*& bar);
    // Adds an overlay's container to the game layer's parent (its scene) at z 10; false (a log
    // line, nothing added) when either is null or the game layer has no parent.
    static bool attachOverlay(engine::Node* gameLayer, engine::Node* container);

    // An empty scene used as a plain container holding the overlay at z; null for a null
    // overlay. The overlays' scene() builders hand these to the games.
    [[nodiscard]] static engine::Scene* containOverlay(engine::Node* overlay, int z);
    // A menu screen's scene (selection page, instruction and pause screens): the background
    // picture at z 0 (left out with a log line when it cannot be loaded), the screen at z 1 and
    // its bar layer at z 4, whose hold by the screen is then given up. Null for a null screen.
    [[nodiscard]] static engine::Scene* createMenuScene(const std::string& background, engine::Node* screen,
                                                        engine::RefPtr<engine::Layer>& barLayer);
};
