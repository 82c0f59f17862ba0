#pragma once
// Mini-game 5, fishing: the sea up to the water line with the sky above, a boat on the water
// line and a line with a hook swinging below it like a pendulum. A touch shoots the hook out
// along the line; it is reeled back when it leaves the screen or has caught something. Fish
// (FishTag) swim across from both sides, shells (ShellTag) open and close on the sea floor,
// bubbles (BubbleTag) rise as scenery. A catch flies into the boat and scores there: a fish 2 or
// 5 points by its kind, a shell 10; a special fish puts 5 seconds back on the clock when hooked.
// A game lasts 2700 frames (45 s) of the frame clock; the best score is kept under
// "GAME_FISHING_HIGHSCORE".
//
// The layer owns its creatures as children (fish and shells at z 2, bubbles and pop-ups at z
// 10); they read and change its state directly (they are its friends). Random draws go through
// createRandomInt and the engine's random source.
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

class BubbleTag;
class FishTag;
class MiniGameCommomBgLayer;
class ShellTag;

class MiniGameFishingScene : public MiniGameBaseLayer,
                             public MiniGameCountDownFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 5;
    static constexpr const char* kBestScoreKey = "GAME_FISHING_HIGHSCORE";
    static constexpr int kFrameLimit = 2700;
    static constexpr int kSpecialBonusFrames = 300;
    static constexpr int kFirstFish = 5;
    static constexpr int kMaxShells = 2;
    static constexpr float kStartStretch = 25.f;
    static constexpr float kMaxSwing = 60.f;
    static constexpr const char* kReelSound = "lagan.mp3";
    static constexpr const char* kLandingSound = "WhackBoo_normal.mp3";
    enum PlayState { kWaiting = -1, kRunning = 0, kEnded = 1 };
    enum HookState { kSwingRising = 0, kSwingFalling = 1, kShooting = 2, kReeling = 3 };

    // The game's scene without a background layer (the sea is the layer's own): the status bar
    // with a 45 s clock (z 3), the layer, the count-down overlay (z 10). Null when a piece
    // cannot be built.
    static engine::Scene* scene();
    // Null when the base layer or a picture of sea, boat, line or hook cannot be built.
    static MiniGameFishingScene* create();

    MiniGameFishingScene();

    bool init() override;
    // Adds the count-down overlay to the layer's scene and waits for its start signal.
    void initCountDownLayer();
    virtual void goStart() override;
    void update(float dt) override;
    // The frame clock: one frame more, seconds and score to the status bar, the game-over
    // overlay when the frames reach the limit.
    void GameTimeUpdate();
    // The hook's state machine (swing, shot, reel) and its place at the line's lower end.
    void fishHookUpdate();
    // A new fish just off the side it swims from; special when its delay has passed.
    void addOneFishToScene();
    // The shell timer's step; a new shell when its delay has passed and fewer than 2 lie.
    void addShelleToScene();
    // The bubble timer's step; a burst of 1 to 4 bubbles when its delay has passed.
    void addBubbleToScene();
    // Starts the reel sound again (stopping one held) and repeats it every 2 s.
    void playSoundLagan();
    // Stops the held reel sound and its repetition.
    void stopSoundLagan();
    void _playSoundLagan(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    virtual void ToResult() override;

    // ---- What the player sees ---------------------------------------------------------------
    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getFrames() const { return frames_; }
    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] int getScaleFactor() const { return scaleFactor_; }
    [[nodiscard]] float getWaterLine() const { return waterLine_; }
    [[nodiscard]] engine::Sprite* getLine() const { return line_; }
    [[nodiscard]] engine::Sprite* getHook() const { return hook_; }
    [[nodiscard]] const engine::Size& getHookSize() const { return hookSize_; }
    [[nodiscard]] const engine::Size& getLineSize() const { return lineSize_; }
    [[nodiscard]] const engine::Vec2& getLineOrigin() const { return lineOrigin_; }
    [[nodiscard]] const engine::Vec2& getMidPoint() const { return midPoint_; }
    [[nodiscard]] const engine::Vec2& getBoatTarget() const { return boatTarget_; }
    [[nodiscard]] float getHookRestY() const { return hookRestY_; }
    [[nodiscard]] float getSwingAngle() const { return swingAngle_; }
    [[nodiscard]] float getLineStretch() const { return lineStretch_; }
    [[nodiscard]] float getLineSpeed() const { return lineSpeed_; }
    [[nodiscard]] int getHookState() const { return hookState_; }
    [[nodiscard]] bool isCatching() const { return catching_; }
    [[nodiscard]] int getSavedSwingState() const { return savedSwingState_; }
    [[nodiscard]] int getFramesSinceSpecial() const { return framesSinceSpecial_; }
    [[nodiscard]] int getSpecialDelay() const { return specialDelay_; }
    [[nodiscard]] int getShellTimer() const { return shellTimer_; }
    [[nodiscard]] int getShellDelay() const { return shellDelay_; }
    [[nodiscard]] int getShellsOnScreen() const { return shellsOnScreen_; }
    [[nodiscard]] int getBubbleTimer() const { return bubbleTimer_; }
    [[nodiscard]] int getBubbleDelay() const { return bubbleDelay_; }
    // The effect id of the reel sound playing, -1 for none.
    [[nodiscard]] int getReelSound() const { return reelSound_; }
    [[nodiscard]] MiniGameCommomBgLayer* getStatusBar() const { return statusBar_; }
    // The creatures on the layer now, in child order.
    [[nodiscard]] std::vector<FishTag*> getFish() const;
    [[nodiscard]] std::vector<ShellTag*> getShells() const;
    [[nodiscard]] std::vector<BubbleTag*> getBubbles() const;

private:
    friend class FishTag;
    friend class ShellTag;
    friend class BubbleTag;

    // A picture (a full path) that rises by `rise` points in 0.5 s and then fades out in 0.5 s
    // (z 10).
    void addPopUp(const std::string& picture, const engine::Vec2& at, float rise);
    // The pause-return step of the frame (the reel sound a pause stopped starts again).
    void resumeAfterPause();

    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    int playState_ = kRunning;
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    int score_ = 0;
    int best_ = 0;
    bool highResolution_ = false;
    int scaleFactor_ = 1;
    float waterLine_ = 0.f;
    engine::Sprite* line_ = nullptr; // child
    engine::Sprite* hook_ = nullptr; // child
    engine::Size hookSize_;
    engine::Size lineSize_;
    engine::Vec2 lineOrigin_;
    engine::Vec2 midPoint_;
    engine::Vec2 boatTarget_;
    float hookRestY_ = 0.f;
    float swingAngle_ = 0.f;
    float lineStretch_ = kStartStretch;
    float lineSpeed_ = 1.f;
    int hookState_ = kSwingRising;
    bool catching_ = false;
    int savedSwingState_ = kSwingRising;
    int framesSinceSpecial_ = 0;
    int specialDelay_ = 0;
    int shellTimer_ = 0;
    int shellDelay_ = 0;
    int shellsOnScreen_ = 0;
    int bubbleDelay_ = 0;
    int bubbleTimer_ = 0;
    int reelSound_ = -1;
    bool resumeMark_ = false;
};
