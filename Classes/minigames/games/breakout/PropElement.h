#pragma once
// The brick breaker's pick-ups and its rocket. A pick-up (kind 1 extra ball, kind 2 rocket) is
// hidden until a breaking brick drops it; it then falls 3 points a frame while a ball is in play
// and is caught when it overlaps the paddle while its y before the move is above 0.8 x the
// paddle's height: kind 1 puts a new ball on the paddle, kind 2 a rocket. A missed pick-up falls
// for ever, which keeps its kind from dropping again in that game. The rocket (kind 3, tag 100)
// rides on the paddle until a touch fires it, then climbs 4 points a frame through the wall and
// is removed above the top line. Its parent is the MiniGameBreakOutScene that created it.
#include "engine/render/Sprite.h"

#include <string>

class PropElement : public engine::Sprite {
public:
    enum Kind { kExtraBallPickUp = 1, kRocketPickUp = 2, kRocket = 3 };
    enum RocketState { kNoRocket = 0, kRiding = 1, kFlying = 2 };

    static PropElement* create(const std::string& picture);

    void update(float dt) override;
    // The rocket's step (riding or flying); nothing for a pick-up.
    void RocketProcess();

    [[nodiscard]] int getKind() const { return kind_; }
    void setKind(int kind) { kind_ = kind; }
    [[nodiscard]] float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] bool isFalling() const { return falling_; }
    [[nodiscard]] int getRocketState() const { return rocketState_; }
    void setRocketState(int state) { rocketState_ = state; }
    // Shows the pick-up at the point and lets it fall.
    void startFalling(const engine::Vec2& from);

private:
    PropElement() = default;
    friend struct engine::Construction;

    // The fall of a pick-up and its catch on the paddle.
    void fall();

    int kind_ = 0;
    float speed_ = 0.f;
    bool falling_ = false;
    int rocketState_ = kNoRocket;
};
