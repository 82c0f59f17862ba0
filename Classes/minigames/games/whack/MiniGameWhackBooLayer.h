#pragma once
// Mini-game 9, whack: nine holes in a 3 x 3 grid (200 x 185 apart). Every 1.2 s a spawn tick
// asks the wave machine (MiniGameWhackWaves) for up to four kinds and lets them rise out of free
// holes; the player taps an item while it is up: a coin scores 40, a double coin 200, a shielded
// coin 100 on its second tap, a clock gives 5 points and 5 s more, a bomb takes 5 points and
// 5 s. The game lasts 2700 frames (45 s) as moved by clocks and bombs and ends as soon as fewer
// than 60 frames are left; the best is kept under "GAME_FOUR_HIGHSCORE".
//
// The spawn tick and the seconds tick are timers scheduled in init (in that order), so they count
// from the scene's entry and act only while the game runs; in a frame where both fire the spawn
// tick fires first and sees the seconds counted before that frame.
#include "minigames/games/whack/MiniGameWhackItem.h"
#include "minigames/games/whack/MiniGameWhackWaves.h"

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"

class MiniGameCommomBgLayer;

class MiniGameWhackBooLayer : public MiniGameBaseLayer,
                              public MiniGameCountDownFinishedDelegate,
                              public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 9;
    static constexpr const char* kBestScoreKey = "GAME_FOUR_HIGHSCORE";
    static constexpr int kFrameLimit = 2700;
    static constexpr int kTimeBonusFrames = 300;
    static constexpr float kSpawnInterval = 1.2f;
    static constexpr float kRise = 140.f;
    enum PlayState { kWaiting = -1, kRunning = 0, kEnded = 1 };

    // The score of the running game, changed by the items; may go below 0.
    static int score;

    // The game's scene: "gamebg.png" (z 0), the game layer (z 4), the status bar (z 3) showing
    // 45 s, and the count-down (z 10). Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameWhackBooLayer* create();

    MiniGameWhackBooLayer() = default;

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void goStart() override;
    void ToResult() override;

    void initCountDownLayer();
    void initAllCardItem();
    // The spawn tick and the seconds tick (timers; act only while running).
    void createWhack(float dt);
    void updateTime(float dt);
    // Gives the kind to a free item picked at random; a kind that finds no free item is skipped.
    void initWhackType(int kind);
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    // The picture of a kind, a file of the game's folder.
    [[nodiscard]] static const char* pictureOf(int kind);

    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getFrames() const { return frames_; }
    [[nodiscard]] int getFrameLimit() const { return frameLimit_; }
    [[nodiscard]] int getSecondsPlayed() const { return secondsPlayed_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] const MiniGameWhackWaves& getWaves() const { return waves_; }
    [[nodiscard]] const engine::Vector<MiniGameWhackItem*>& getItems() const { return items_; }

private:
    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    MiniGameWhackWaves waves_;
    engine::Vector<MiniGameWhackItem*> items_;
    engine::Size designSize_;
    float layoutScale_ = 1.f;
    int best_ = 0;
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    int playState_ = kRunning;
    int secondsPlayed_ = 0;
};
