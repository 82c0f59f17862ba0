#pragma once
// Mini-game 1, the ladder climb: a climber on a staircase of clouds rising to the upper right.
// The one-step and two-step buttons jump one or two steps up; landing on a safe step scores 1 or
// 2 points, landing on a bomb cloud blows it up and ends the game 18 frames later; otherwise the
// game ends after 2700 frames (45 s). The best score is kept under "GAME_JUMPLADDER_HIGHSCORE".
//
// The layer holds the prop layer (scenery z 0, steps z 1, climber z 2, explosion z 3) and, until
// scene() hands them to the scene, the button layer and the mid-ground layer. Lengths are
// multiples of the step unit (2): a step stands 124 points right of and 88 points above the one
// before. Every random draw is random(), a 31-bit draw of the engine's random source.
#include "minigames/games/jumpladder/LadderProp.h"

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"
#include "engine/render/MenuItem.h"

#include <cstdint>

class MiniGameCommomBgLayer;

class MiniGameJumpLadderScene : public MiniGameBaseLayer,
                                public MiniGameCountDownFinishedDelegate,
                                public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 1;
    static constexpr const char* kBestScoreKey = "GAME_JUMPLADDER_HIGHSCORE";
    static constexpr int kFrameLimit = 2700;
    static constexpr int kBombDelayFrames = 18;
    enum PlayState { kWaiting = -1, kRunning = 0, kEnded = 1 };

    // The game's scene: background "beijing.png" (z -2), the status bar with a 45 s clock (z 3),
    // the button layer (z 3), the game layer, the mid-ground layer (z -1) and the count-down
    // (z 10). Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameJumpLadderScene* create();
    // A uniform integer from 0 to 2147483647 from the engine's random source.
    static std::int32_t random();
    // The scenery's jitter: (factor x draw) % divisor, the product taken modulo 2^32 and read as
    // a signed 32-bit value, so the result lies strictly between -divisor and divisor.
    [[nodiscard]] static int wrappedRemainder(std::int32_t draw, std::uint32_t factor, int divisor);

    MiniGameJumpLadderScene() = default;

    bool init() override;
    void update(float dt) override;
    void GameTimeUpdate();
    void hitBombProcess();
    void initCountDownLayer();

    virtual void goStart() override;
    virtual void ToResult() override;

    // The buttons and the ends of their jumps.
    void oneGridItemClick(engine::Ref* sender);
    void twoGridItemClick(engine::Ref* sender);
    void jumpOneGridEndCallBack(engine::Node* sender);
    void jumpTwoGridEndCallBack(engine::Node* sender);

    // The staircase and the scenery.
    void InitPropArray();
    void SortInitOneActor(int i);
    void addPropActor();
    void ChangePropArray(int n);
    void initDaojuBeijing();
    void updateBeiJingDaoju(int n);
    void moveBg(int n);
    void propBombRunAction();

    // ---- What the player sees ---------------------------------------------------------------
    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] int getFrames() const { return frames_; }
    [[nodiscard]] bool isBombHit() const { return bombHit_; }
    [[nodiscard]] int getStepIndex() const { return stepIndex_; }
    [[nodiscard]] const engine::Vector<LadderProp*>& getSteps() const { return steps_; }
    [[nodiscard]] const engine::Vector<engine::Sprite*>& getScenery() const { return scenery_; }
    [[nodiscard]] engine::Sprite* getClimber() const { return climber_; }
    [[nodiscard]] engine::Sprite* getMidGround() const { return midGround_; }
    [[nodiscard]] engine::MenuItemImage* getOneStepButton() const { return oneStepButton_; }
    [[nodiscard]] engine::MenuItemImage* getTwoStepButton() const { return twoStepButton_; }
    [[nodiscard]] engine::Layer* getPropLayer() const { return propLayer_.get(); }
    [[nodiscard]] MiniGameCommomBgLayer* getStatusBar() const { return statusBar_; }

private:
    void jump(int n);
    void landOnStep(int n);
    void setButtonsEnabled(bool enabled);
    void showGameOver();
    [[nodiscard]] engine::Vec2 stepMove(int n) const;
    bool createButtons();

    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    engine::RefPtr<engine::Layer> propLayer_;
    engine::RefPtr<engine::Layer> buttonLayerHold_; // given up once scene() has added it
    engine::RefPtr<engine::Layer> midLayerHold_;    // given up once scene() has added it
    engine::Layer* buttonLayer_ = nullptr;
    engine::Layer* midLayer_ = nullptr;
    int playState_ = kRunning;
    engine::Vector<LadderProp*> steps_;
    engine::Vector<engine::Sprite*> scenery_;
    engine::Size designSize_;
    float stepUnit_ = 2.f;
    engine::Sprite* climber_ = nullptr; // in the prop layer
    bool firstJump_ = true;
    engine::MenuItemImage* oneStepButton_ = nullptr;
    engine::MenuItemImage* twoStepButton_ = nullptr;
    int stepIndex_ = 0;
    int safeRun_ = 0;
    engine::Sprite* midGround_ = nullptr; // in the mid-ground layer, until it leaves the screen
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    int score_ = 0;
    int best_ = 0;
    int bombFrames_ = 0;
    bool bombHit_ = false;
};
