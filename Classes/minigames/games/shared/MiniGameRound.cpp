/*
 * Turns frame counts into clock seconds and scores into a stored best. The games keep score, best
 * and frames themselves, so recordBestScore hands the best back for the caller to keep and pass to
 * showResult.
 */
#include "minigames/games/shared/MiniGameRound.h"

#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneAssembly.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/UserDefault.h"

int MiniGameRound::secondsLeft(int limit, int frames) {
    // With a limit of 2700, frame 1 leaves 2699 / 60 = 44.98 and gives 44; frames 2641 to 2759
    // give 0.
    return static_cast<int>(static_cast<float>(limit - frames) / 60.f);
}

bool MiniGameRound::showGameOver(engine::Node* gameLayer, MiniGameGameOverDelegate* delegate) {
    return MiniGameSceneAssembly::attachOverlay(gameLayer, MiniGameGameOver::scene(delegate));
}

int MiniGameRound::recordBestScore(const std::string& key, int score, int best) {
    if (score <= best) {
        return best;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key, score);
    store->flush();
    return score;
}

void MiniGameRound::showResult(int score, int best) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Scene* result = MiniGameResult::scene(score, best);
    if (running == nullptr || result == nullptr) {
        engine::log("MiniGameRound: the result screen cannot be shown");
        return;
    }
    running->addChild(result, 10);
}
