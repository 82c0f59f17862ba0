#pragma once
// The player's jumper of tilt jump: an empty sprite node in the play layer whose picture is a
// child sprite. Before the start it bounces in place; once the start is pressed it is launched at
// its next landing and from then on jumps under gravity, renewed by the platforms it touches. It
// wraps around the sides, raises the scene's score to the greatest height reached and ends the
// game when it falls more than a window height below the top of its jump. Its parent is the
// JumpGameLayer, whose parent is the MiniGameJumpScene; both outlive it.
#include "engine/render/Sprite.h"

class MiniGameJumpScene;

class Jumper : public engine::Sprite {
public:
    // Jumper states.
    static constexpr int kBouncing = 0;     // bouncing in place (before the start)
    static constexpr int kStartPressed = 1; // launched at the next landing
    static constexpr int kJumping = 2;

    static Jumper* create();

    bool init() override;
    // YSpeedUpdate(), then comfirmGameOver(), while the scene's play state is running.
    void update(float dt) override;
    // The motion of the frame: gravity of 0.5 point a frame per frame, the landings in place and
    // the launch, the apex, the wrap around the sides and the score.
    void YSpeedUpdate();
    // A jumper with a recorded apex that is more than a window height below it ends the game.
    void comfirmGameOver();

    void setPicture(engine::Sprite* picture) { picture_ = picture; }
    [[nodiscard]] engine::Sprite* getPicture() const { return picture_; }
    // The picture's current size (the touch box of the platforms); zero without a picture.
    [[nodiscard]] engine::Size pictureSize() const;
    void setVerticalSpeed(float speed) { verticalSpeed_ = speed; }
    [[nodiscard]] float getVerticalSpeed() const { return verticalSpeed_; }
    void setHorizontalSpeed(float speed) { horizontalSpeed_ = speed; }
    [[nodiscard]] float getHorizontalSpeed() const { return horizontalSpeed_; }
    void setState(int state) { state_ = state; }
    [[nodiscard]] int getState() const { return state_; }
    void setBounceSpeed(float speed) { bounceSpeed_ = speed; }
    [[nodiscard]] float getBounceSpeed() const { return bounceSpeed_; }
    [[nodiscard]] float getApex() const { return apex_; }

protected:
    Jumper() = default;
    friend struct engine::Construction;

private:
    [[nodiscard]] MiniGameJumpScene* scene() const;

    engine::Sprite* picture_ = nullptr; // child
    float verticalSpeed_ = 0.f;
    float horizontalSpeed_ = 0.f;
    int state_ = kBouncing;
    float bounceSpeed_ = 0.f;
    float apex_ = 0.f;
};
