#pragma once
// Mini-game 8, sorting: a queue of items stands in the middle of the screen and the player swipes
// the front one left or right into the box that shows its kind. Two boxes are open at the start,
// a third after 6 items sorted and a fourth after 12; the score is the number sorted right, a
// wrong swipe makes the item blink. A game lasts 2700 frames (45 s); the best score is kept under
// "GAME_THREE_HIGHSCORE". A swipe counts only when its touch starts left of 0.4 x the design
// height. The queue's items live in the sort layer, which the layer holds; draws go through
// createRandomInt.
#include "minigames/games/sorting/SortActor.h"

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"

#include <array>

class MiniGameCommomBgLayer;

class MiniGameSortingScene : public MiniGameBaseLayer,
                             public MiniGameCountDownFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 8;
    static constexpr const char* kBestScoreKey = "GAME_THREE_HIGHSCORE";
    static constexpr int kFrameLimit = 2700;
    static constexpr int kSortFrames = 15;
    static constexpr int kFirstBoxTag = 100;
    enum PlayState { kWaiting = -1, kRunning = 0, kEnded = 1 };

    // The game's scene: the shared "gamebg.png" (z -2), the status bar with a 45 s clock (z 3),
    // the game layer and the count-down (z 10). Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameSortingScene* create();

    MiniGameSortingScene() = default;

    bool init() override;
    void update(float dt) override;
    void GameTimeUpdate();
    void ChangeSortArray();
    void initCountDownLayer();
    void setStatusBar(MiniGameCommomBgLayer* bar) { statusBar_ = bar; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Draws the four kinds of the game, all different.
    void ConfirmActorId();
    // The kind of the next item by the kinds in play.
    int confirmNameId();
    void SortInitOneActor(int i);
    void InitSortArray();

    virtual void goStart() override;
    virtual void ToResult() override;

    // ---- What the player sees ---------------------------------------------------------------
    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getFrames() const { return frames_; }
    [[nodiscard]] int getKindsInPlay() const { return kindsInPlay_; }
    [[nodiscard]] bool isBusy() const { return busy_; }
    [[nodiscard]] const engine::Vector<SortActor*>& getQueue() const { return queue_; }
    [[nodiscard]] engine::Layer* getSortLayer() const { return sortLayer_.get(); }
    // The kind shown by box 0 to 3 (A, B, C, D).
    [[nodiscard]] int getBoxKind(int box) const { return kinds_.at(static_cast<std::size_t>(box)); }

private:
    void judgeSwipe(float dx);
    void sortRight();
    void finishSort();

    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    engine::RefPtr<engine::Layer> sortLayer_;
    int playState_ = kRunning;
    engine::Vector<SortActor*> queue_;
    engine::Size designSize_;
    int kindsInPlay_ = 2;
    std::array<int, 4> kinds_{}; // kinds A to D
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    int score_ = 0;
    int best_ = 0;
    int sortFrames_ = 0;
    bool busy_ = false;
    int sortStage_ = 0;
    bool rightSwipe_ = false;
    int sortedCount_ = 0;
    engine::Vec2 touchStart_;
    engine::Vec2 target_;
    std::array<engine::Vec2, 4> boxPositions_{};
    int lastKind_ = 0;
    int sameKindRun_ = 0;
    bool swipeUsed_ = false;
};
