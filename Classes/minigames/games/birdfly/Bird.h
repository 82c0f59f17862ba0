#pragma once
// The player's bird of bird fly: an empty sprite node in the game layer whose picture is a child
// sprite. Each frame it moves by its speeds (gravity while flying), cancels a held finger above
// its ceiling and ends the game when its next step would sink it into the ground. Its parent is
// the BirdFlyGameLayer, whose parent is the MiniGameBirdFlyScene; both outlive it.
#include "engine/render/Sprite.h"

class Bird : public engine::Sprite {
public:
    // Bird states.
    static constexpr int kGliding = 0; // before the start: moves right, keeps its height
    static constexpr int kFlying = 1;
    static constexpr int kDown = 2; // on the ground, no motion

    static Bird* create();

    bool init() override;
    // YSpeedUpdate(), then comfirmGameOver(); every frame from creation on.
    void update(float dt) override;
    // The motion of the frame by the state (gravity of 1 point a frame per frame while flying).
    void YSpeedUpdate();
    // Ceiling (cancels the finger hold) and ground (ends a running game) checks.
    void comfirmGameOver();

    void setPicture(engine::Sprite* picture) { picture_ = picture; }
    [[nodiscard]] engine::Sprite* getPicture() const { return picture_; }
    void setVerticalSpeed(float speed) { verticalSpeed_ = speed; }
    [[nodiscard]] float getVerticalSpeed() const { return verticalSpeed_; }
    void setHorizontalSpeed(float speed) { horizontalSpeed_ = speed; }
    [[nodiscard]] float getHorizontalSpeed() const { return horizontalSpeed_; }
    void setState(int state) { state_ = state; }
    [[nodiscard]] int getState() const { return state_; }

protected:
    Bird() = default;
    friend struct engine::Construction;

private:
    engine::Sprite* picture_ = nullptr; // child
    float verticalSpeed_ = 0.f;
    float horizontalSpeed_ = 0.f;
    int state_ = kGliding;
};
