#pragma once
// A small mini-game standing in for the real ones in the framework's tests, built the way every
// game builds its scene: the shared background at z -2, the status bar at z 3 (with a clock of
// kSeconds), the game layer at z 0 and the count-down at z 10. goStart() starts a frame clock;
// the game reports seconds and score to the bar every frame, adds a point for every second and
// ends when the clock runs out (game-over overlay). ToResult() stores a better best score under
// kBestKey and adds the result screen to the running scene. Tests read what happened through the
// static record of the game built last.
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameDelegates.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/UserDefault.h"

#include <algorithm>

namespace frameworktest {

class StandInGame : public MiniGameBaseLayer,
                    public MiniGameCountDownFinishedDelegate,
                    public MiniGameGameOverDelegate {
public:
    static constexpr int kId = 3;
    static constexpr int kSeconds = 12;
    static constexpr const char* kBestKey = "GAME_STAND_IN_HIGHSCORE";

    // The game built last (a borrowed pointer: it lives in its scene) and how many were built.
    static inline StandInGame* last = nullptr;
    static inline int scenesBuilt = 0;

    static engine::Scene* scene() {
        StandInGame* layer = create();
        const MiniGameSceneLayout layout{
            MiniGameUtil::getUICommonPath("gamebg.png"), -2, 0, true, kSeconds, false};
        MiniGameCommomBgLayer* bar = nullptr;
        engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
        if (scene == nullptr) {
            return nullptr;
        }
        layer->bar = bar;
        if (!MiniGameSceneAssembly::attachOverlay(layer, MiniGameCountDownLayer::scene(layer))) {
            return nullptr;
        }
        layer->playState = -1;
        ++scenesBuilt;
        last = layer;
        return scene;
    }
    static StandInGame* create() { return engine::createWithInit<StandInGame>(); }

    void goStart() override {
        playState = 1;
        ++starts;
        startFrame = engine::Director::getInstance()->getTotalFrames();
        scheduleUpdate();
    }

    void update(float /*dt*/) override {
        if (playState != 1) {
            return;
        }
        ++frames;
        const int seconds = (kSeconds * 60 - frames) / 60;
        score = frames / 60;
        bar->getScoreAndTimer(seconds, score);
        if (frames >= kSeconds * 60) {
            playState = 2;
            MiniGameSceneAssembly::attachOverlay(this, MiniGameGameOver::scene(this));
        }
    }

    void ToResult() override {
        ++results;
        engine::UserDefault* store = engine::UserDefault::getInstance();
        const int best = std::max(score, store->getIntegerForKey(kBestKey, 0));
        if (score > store->getIntegerForKey(kBestKey, 0)) {
            store->setIntegerForKey(kBestKey, score);
            store->flush();
        }
        engine::Director::getInstance()->getRunningScene()->addChild(MiniGameResult::scene(score, best), 10);
    }

    MiniGameCommomBgLayer* bar = nullptr; // in the same scene
    int playState = 0;
    int frames = 0;
    int score = 0;
    int starts = 0;
    int results = 0;
    unsigned long long startFrame = 0;
};

} // namespace frameworktest
