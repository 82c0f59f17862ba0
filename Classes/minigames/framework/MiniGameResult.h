#pragma once
// The screen that closes a played mini-game: a panel with the score just made and the game's
// best (already including that score), centred, and a quit button that works from the 32nd
// frame after the screen started updating (earlier presses are ignored, not remembered). Quit
// pops the game scene and replaces the selection page under it with a fresh one. A game's
// ToResult() adds it to the running scene at z 10; a modal pop layer keeps touches from the game.
#include "minigames/framework/MiniGamePopLayer.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class MiniGameImageLabelSprite;

class MiniGameResult : public engine::Layer {
public:
    static MiniGameResult* create();
    // An empty scene used as a plain container holding at z 0 a new screen with the score and
    // best and its panel built. Null when the screen or its panel cannot be built.
    static engine::Scene* scene(int score, int best);

    MiniGameResult() = default;

    bool init() override;
    // Builds the panel from score and best; false when one of its pictures is missing.
    bool initResultLayer();
    // Counts the frames; at the 30th it arms the quit button and steps the count back to 29.
    void update(float dt) override;
    // The quit button (see above).
    void Quit(engine::Ref* sender);

    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] MiniGameImageLabelSprite* getScoreLabel() const { return scoreLabel_; }
    [[nodiscard]] MiniGameImageLabelSprite* getBestLabel() const { return bestLabel_; }
    [[nodiscard]] MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return popLayer_; }

private:
    int score_ = 0;
    int best_ = 0;
    MINIGAMEUI::MiniGamePopLayer* popLayer_ = nullptr; // child
    MiniGameImageLabelSprite* scoreLabel_ = nullptr;   // on the panel
    MiniGameImageLabelSprite* bestLabel_ = nullptr;    // on the panel
    bool armed_ = false;
    int frameCounter_ = 0;
};
