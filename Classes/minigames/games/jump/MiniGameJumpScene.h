#pragma once
// Tilt jump (mini-game 3), its scene layer: the sky (a strip repeated upward and a picture over
// it, scrolled by the camera at a quarter of its speed), the score of the greatest height the
// jumper reached, the start from the tap overlay, the game-over overlay once the jumper has
// fallen, and the result step with the best score "GAME_FIVE_HIGHSCORE" (written when beaten or
// equalled). Holds the play layer JumpGameLayer (z 1); the status bar, borrowed, lives beside it
// in the same scene.
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class JumpGameLayer;
class MiniGameCommomBgLayer;

class MiniGameJumpScene : public MiniGameBaseLayer,
                          public MiniGameTapLayerFinishedDelegate,
                          public MiniGameGameOverDelegate {
public:
    // Play states.
    static constexpr int kRunning = 0;      // also while the tap overlay waits
    static constexpr int kEnded = 1;        // the jumper fell
    static constexpr int kOverlayShown = 2; // the game-over overlay is up

    static constexpr int kGameId = 3;
    static constexpr const char* kBestScoreKey = "GAME_FIVE_HIGHSCORE";
    // The sky strip repeats over this many window heights, the height of the camera's world.
    static constexpr float kWorldHeights = 100.f;

    // The scene: the status bar without a clock at z 3, this layer, and the tap overlay at
    // z 10. Null when any of them cannot be built.
    static engine::Scene* scene();
    static MiniGameJumpScene* create();

    MiniGameJumpScene();

    bool init() override;
    // The score to the status bar while the jumper jumps; an ended game brings up the game-over
    // overlay.
    void update(float dt) override;
    // From the tap overlay: the jumper is launched at its next landing.
    void goStart() override;
    // From the game-over overlay: stores a best score that is beaten or equalled, and adds the
    // result screen to the running scene.
    void ToResult() override;

    // Attaches the tap overlay to the scene at z 10; false (a log line) when it cannot.
    bool initTapLayer();
    // The camera's placement of the sky strip and the sky picture.
    void placeSky(float x, float y);

    [[nodiscard]] int getPlayState() const { return playState_; }
    void setPlayState(int state) { playState_ = state; }
    [[nodiscard]] int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] const engine::Size& getDesignSize() const { return designSize_; }
    [[nodiscard]] JumpGameLayer* getGameLayer() const { return gameLayer_; }
    [[nodiscard]] engine::Sprite* getSkyStrip() const { return skyStrip_; }
    [[nodiscard]] engine::Sprite* getSkyPicture() const { return skyPicture_; }
    [[nodiscard]] MiniGameCommomBgLayer* getStatusBar() const { return statusBar_; }

private:
    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    int playState_ = kRunning;
    engine::Size designSize_;
    engine::Sprite* skyStrip_ = nullptr;   // child at z -1
    engine::Sprite* skyPicture_ = nullptr; // child at z -1, over the strip
    JumpGameLayer* gameLayer_ = nullptr;   // child at z 1
    int score_ = 0;
    int best_ = 0;
};
