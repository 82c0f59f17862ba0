#pragma once
// A ball of the brick breaker: moves by its speeds every frame while the game runs, turns back
// at the top line and the wall edges, and is lost below the bottom bar's upper edge. A lost ball
// stays on the layer, hidden and still. Its parent is the MiniGameBreakOutScene that created it.
#include "engine/render/Sprite.h"

#include <string>

class Ball : public engine::Sprite {
public:
    static Ball* create(const std::string& picture);

    void update(float dt) override;
    // The ball's step (see above); nothing outside a running game layer.
    void SetBallPostion();

    [[nodiscard]] float getAngle() const { return angle_; }
    [[nodiscard]] float getHorizontalSpeed() const { return horizontalSpeed_; }
    [[nodiscard]] float getVerticalSpeed() const { return verticalSpeed_; }
    [[nodiscard]] bool isLost() const { return lost_; }
    // Start direction in radians and the speeds along it, points a frame.
    void setDirection(float angle, float horizontalSpeed, float verticalSpeed);
    void reverseHorizontal() { horizontalSpeed_ = -horizontalSpeed_; }
    void reverseVertical() { verticalSpeed_ = -verticalSpeed_; }
    void markLost();

private:
    Ball() = default;
    friend struct engine::Construction;

    float angle_ = 0.f;
    float verticalSpeed_ = 0.f;
    float horizontalSpeed_ = 0.f;
    bool lost_ = false;
};
