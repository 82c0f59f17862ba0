#pragma once
// Bird fly (mini-game 2), its scene layer: the frame clock of 20 s that pick-ups lengthen or
// shorten, the distance score, the drifting scenery, the start from the tap overlay, the end when
// the bird reaches the ground and the result step with the best score "GAME_SIX_HIGHSCORE"
// (written only when beaten). Holds the scenery layer (z 0) and the play layer BirdFlyGameLayer
// (z 2); the status bar, borrowed, lives beside it in the same scene.
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"

class BirdFlyGameLayer;
class MiniGameCommomBgLayer;

class MiniGameBirdFlyScene : public MiniGameBaseLayer,
                             public MiniGameTapLayerFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    // Play states.
    static constexpr int kWaiting = -1; // the tap overlay waits for the first touch
    static constexpr int kRunning = 0;
    static constexpr int kEnded = 1;        // the bird reached the ground
    static constexpr int kOverlayShown = 2; // the game-over overlay is up

    static constexpr int kGameId = 2;
    static constexpr int kStartFrameLimit = 1200;
    static constexpr const char* kBestScoreKey = "GAME_SIX_HIGHSCORE";

    // The scene: background "beijing.png" at z -2, the status bar with a 20 s clock at z 3, this
    // layer, and the tap overlay at z 10. Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameBirdFlyScene* create();

    MiniGameBirdFlyScene();

    bool init() override;
    // The frame step: GameTimeUpdate(), then ChangeStateToResult().
    void update(float dt) override;
    // From the tap overlay: the bird flies; distances are counted from here.
    void goStart() override;
    // From the game-over overlay: stores a better best score and adds the result screen.
    void ToResult() override;

    // Attaches the tap overlay to the scene at z 10 and waits for it (play state -1).
    void initTapLayer();
    // The frame clock: frames, seconds left and score to the status bar; control ends at the
    // frame limit. Only while running with the bird flying.
    void GameTimeUpdate();
    // An ended game brings up the game-over overlay.
    void ChangeStateToResult();
    // The two rows of scenery (clouds, ground scenery) in the scenery layer.
    void LoadMiddleLayer();
    // The camera's placement of the scenery layer.
    void placeScenery(float x, float y);

    void moveFrameLimitBy(int frames) { frameLimit_ += frames; }
    [[nodiscard]] int getFrameLimit() const { return frameLimit_; }
    [[nodiscard]] int getFrames() const { return frames_; }
    [[nodiscard]] int getPlayState() const { return playState_; }
    void setPlayState(int state) { playState_ = state; }
    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] float getStartOffset() const { return startOffset_; }
    [[nodiscard]] const engine::Size& getDesignSize() const { return designSize_; }
    [[nodiscard]] BirdFlyGameLayer* getGameLayer() const { return gameLayer_; }
    [[nodiscard]] engine::Layer* getSceneryLayer() const { return sceneryLayer_; }
    [[nodiscard]] MiniGameCommomBgLayer* getStatusBar() const { return statusBar_; }
    [[nodiscard]] float getCloudFarEnd() const { return cloudFarEnd_; }
    void setCloudFarEnd(float x) { cloudFarEnd_ = x; }
    [[nodiscard]] float getGroundFarEnd() const { return groundFarEnd_; }
    void setGroundFarEnd(float x) { groundFarEnd_ = x; }

private:
    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    engine::Layer* sceneryLayer_ = nullptr;      // child at z 0
    engine::Size designSize_;
    BirdFlyGameLayer* gameLayer_ = nullptr; // child at z 2
    int playState_ = kRunning;
    int score_ = 0;
    int best_ = 0;
    int frames_ = 0;
    int frameLimit_ = kStartFrameLimit;
    float cloudFarEnd_ = 0.f;
    float groundFarEnd_ = 0.f;
    float startOffset_ = 0.f;
};
