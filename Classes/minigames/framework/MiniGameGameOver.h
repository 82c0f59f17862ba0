#pragma once
// The overlay over an ended mini-game: a black veil fading in to 150 / 255, a game-over panel
// popping up with an OK button, and the MINIGAME interstitial placement. The placement is read
// when the overlay is built: after "APPCONFIG_S3_CB_FULL_MINIGAME_DELAY_TIME" seconds (0.7) and
// while "APPCONFIG_S3_CB_MINIGAME_SHOULD_SHOW" holds (true), a draw r in [0, 1) below
// "APPCONFIG_S3_CB_MINIGAME_RATE" (0.5) asks ZBSpread::loadChartBoost(false), otherwise
// ZBAD::showOnlyInterstitial(). OK plays the button sound, calls the delegate's ToResult() and
// removes the overlay (which cancels a pending placement). The delegate is borrowed.
#include "minigames/framework/MiniGameDelegates.h"
#include "minigames/framework/MiniGamePopLayer.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class MiniGameGameOver : public engine::Layer {
public:
    // Null when a picture of the panel is missing.
    static MiniGameGameOver* create();
    // An empty scene used as a plain container holding a new overlay at z 1 with the delegate
    // set; the game adds it at z 10. Null when the overlay cannot be built.
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);

    MiniGameGameOver() = default;

    bool init() override;
    // The MINIGAME placement (above).
    void loadADInterstitial(float dt);
    // The OK button.
    void actionEndCallback(engine::Ref* sender);
    // Removes the overlay from its parent with clean-up.
    void close();

    void setDelegate(MiniGameGameOverDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return popLayer_; }
    [[nodiscard]] engine::Sprite* getPanel() const { return panel_; }

private:
    bool initPanel();

    MINIGAMEUI::MiniGamePopLayer* popLayer_ = nullptr; // child
    engine::Sprite* panel_ = nullptr;                  // child of the pop layer
    MiniGameGameOverDelegate* delegate_ = nullptr;
};
