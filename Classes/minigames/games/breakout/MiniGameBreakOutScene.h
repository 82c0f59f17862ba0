#pragma once
// Mini-game 4, the brick breaker: a wall of coloured bricks framed by a top bar and two side bars,
// balls bouncing between the bars, the bricks and a paddle the player drags sideways along the
// bottom. Every brick removed by a ball or a rocket scores 1. Bricks below the drop line may drop
// an extra-ball or a rocket pick-up (BreakOutPieces.h). No clock: the game ends when no ball is
// in play or no brick is left; the game-over overlay comes up one frame later. The best score is
// kept under "GAME_HITBRICK_HIGHSCORE". The ball flies from the first frame (no start overlay).
//
// The layer owns its pieces as children: the paddle (z 2), balls (z 2, tags 10, 11, ... in order
// of creation, never removed: a lost ball stays hidden), bricks (z 1), the two pick-ups (z 3),
// the rocket (z 3, tag 100) and the bars (z 4). The pieces read and change the layer's state
// directly (they are its friends). Random draws go through createRandomInt.
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"

#include <array>

class Ball;
class Brick;
class MiniGameCommomBgLayer;
class Plate;
class PropElement;

class MiniGameBreakOutScene : public MiniGameBaseLayer, public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 4;
    static constexpr const char* kBestScoreKey = "GAME_HITBRICK_HIGHSCORE";
    static constexpr int kColumns = 12;
    static constexpr int kLayouts = 3;
    static constexpr int kFirstBallTag = 10;
    static constexpr int kRocketTag = 100;
    static constexpr int kPickUpStock = 3;
    enum PlayState { kRunning = 0, kEndDetected = 1, kOverlayShown = 2 };

    // The game's scene: background "bj.png" (z -2), the status bar without a clock (z 3), the
    // layer. Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameBreakOutScene* create();

    MiniGameBreakOutScene();

    bool init() override;
    // The next entry of the colour table: a colour 1 to 5 not handed out before in this game.
    int confirmColorId();
    // Whether the layout (0 to 2) has a brick in the cell; false for any other layout or a cell
    // outside the layout.
    [[nodiscard]] static bool isExistBrick(int layout, int row, int column);
    // The picture number (colour table entry) of the cell's colour slot; 0 without a slot.
    [[nodiscard]] int getColorMatrixId(int layout, int row, int column) const;
    // Rows of the layout: 13, 15 or 16; 0 for any other number.
    [[nodiscard]] static int layoutRows(int layout);
    void InitBrickMatrix();
    void AddBallToScene();
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual void ToResult() override;

    // ---- What the player sees ---------------------------------------------------------------
    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] int getLayout() const { return layout_; }
    [[nodiscard]] int getBricksLeft() const { return bricksLeft_; }
    [[nodiscard]] int getBallsMade() const { return ballsMade_; }
    [[nodiscard]] int getBallsInPlay() const { return ballsInPlay_; }
    [[nodiscard]] int getExtraBallStock() const { return extraBallStock_; }
    [[nodiscard]] int getRocketStock() const { return rocketStock_; }
    [[nodiscard]] bool isRocketActive() const { return rocketActive_; }
    [[nodiscard]] const std::array<int, 5>& getColorTable() const { return colorTable_; }
    [[nodiscard]] float getWallLeft() const { return wallLeft_; }
    [[nodiscard]] float getWallRight() const { return wallRight_; }
    [[nodiscard]] float getTopLine() const { return topLine_; }
    [[nodiscard]] float getDropLine() const { return dropLine_; }
    [[nodiscard]] Plate* getPaddle() const { return paddle_; }
    // Ball n (from 0), or null.
    [[nodiscard]] Ball* getBall(int n) const;
    [[nodiscard]] PropElement* getExtraBallPickUp() const { return extraBallPickUp_; }
    [[nodiscard]] PropElement* getRocketPickUp() const { return rocketPickUp_; }
    // The rocket on the layer, or null.
    [[nodiscard]] PropElement* getRocket() const;
    [[nodiscard]] MiniGameCommomBgLayer* getStatusBar() const { return statusBar_; }

private:
    friend class Ball;
    friend class Plate;
    friend class Brick;
    friend class PropElement;

    struct ColorSlot {
        int picture = 0;
        bool taken = false;
    };

    void addBars();
    PropElement* addPickUp(const char* picture, int kind);
    // Marks the ball lost: hidden, no longer counted in play.
    void loseBall(Ball* ball);
    // Removes a brick hit by a ball or the rocket and scores it.
    void removeBrick(Brick* brick);
    void createRocket();

    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    int playState_ = kRunning;
    int score_ = 0;
    int best_ = 0;
    engine::Size brickSize_;
    engine::Size paddleSize_;
    engine::Size barSize_;
    engine::Size ballSize_;
    Plate* paddle_ = nullptr; // child
    std::array<ColorSlot, 5> colorSlots_{};
    std::array<int, 5> colorTable_{};
    int bricksLeft_ = 0;
    float wallLeft_ = 0.f;
    float wallRight_ = 0.f;
    float topLine_ = 0.f;
    float paddleLine_ = 0.f;
    float dropLine_ = 0.f;
    PropElement* extraBallPickUp_ = nullptr; // child
    PropElement* rocketPickUp_ = nullptr;    // child
    int ballsMade_ = 0;
    int ballsInPlay_ = 0;
    int extraBallStock_ = kPickUpStock;
    int rocketStock_ = kPickUpStock;
    bool rocketActive_ = false;
    engine::Vec2 dragAnchor_;
    engine::Vec2 dragPoint_;
    int layout_ = 0;
};
