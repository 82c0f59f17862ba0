#pragma once
// The steps every mini-game of this folder takes the same way at the edges of a round: the
// seconds its frame clock shows, the game-over overlay, the best-score rule and the result
// screen. No state; frame loop only.
#include "minigames/framework/MiniGameSceneAssembly.h"

#include "engine/core/Scene.h"

#include <string>

class MiniGameGameOverDelegate;

class MiniGameRound {
public:
    MiniGameRound() = delete;

    // Seconds shown by a frame clock of `limit` frames after `frames`: (limit - frames) / 60,
    // truncated toward zero.
    [[nodiscard]] static int secondsLeft(int limit, int frames);
    // Adds the game-over overlay, bound to the delegate, to the game layer's scene at z 10; false
    // (a log line) when it cannot be built or the layer is in no scene.
    static bool showGameOver(engine::Node* gameLayer, MiniGameGameOverDelegate* delegate);
    // The best after a game that scored `score`: when the score is greater than `best` it is
    // written as an integer under the key and the store is flushed; equal or lower writes nothing.
    [[nodiscard]] static int recordBestScore(const std::string& key, int score, int best);
    // The result screen with score and best, added to the running scene at z 10.
    static void showResult(int score, int best);

    // The scene of a game started by the count-down: Game::create(), the scene assembled around
    // it by the layout, the status bar handed to the game (setStatusBar), then the game's
    // initCountDownLayer(). Null when the layer or the scene cannot be built.
    template <class Game>
    [[nodiscard]] static engine::Scene* createCountDownScene(const MiniGameSceneLayout& layout) {
        Game* layer = Game::create();
        MiniGameCommomBgLayer* bar = nullptr;
        engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
        if (scene == nullptr) {
            return nullptr;
        }
        layer->setStatusBar(bar);
        layer->initCountDownLayer();
        return scene;
    }
};
