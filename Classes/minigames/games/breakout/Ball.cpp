/*
 * Moves a ball one step a frame, reflecting it at the top and side limits held by the parent scene
 * and reporting it to that scene when it drops too low.
 */
#include "minigames/games/breakout/Ball.h"

#include "minigames/games/breakout/MiniGameBreakOutScene.h"

Ball* Ball::create(const std::string& picture) {
    return engine::createWithInit<Ball>([&](Ball& ball) { return ball.initWithFile(picture); });
}

void Ball::update(float /*dt*/) {
    SetBallPostion();
}

// The angle is only stored; the step uses the two speeds.
void Ball::setDirection(float angle, float horizontalSpeed, float verticalSpeed) {
    angle_ = angle;
    horizontalSpeed_ = horizontalSpeed;
    verticalSpeed_ = verticalSpeed;
}

void Ball::markLost() {
    lost_ = true;
    setVisible(false);
}

void Ball::SetBallPostion() {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (layer == nullptr || layer->playState_ != MiniGameBreakOutScene::kRunning || lost_) {
        return;
    }
    const engine::Vec2 p = getPosition();
    const float halfW = layer->ballSize_.width / 2.f;
    const float halfH = layer->ballSize_.height / 2.f;
    float y = p.y + verticalSpeed_;
    if (y > layer->topLine_ - halfH) {
        // Putting the ball back on the limit before turning it keeps it from crossing again and
        // flipping back on the next frame. With the line at 600 and half a height of 10, a y of
        // 594 becomes 590.
        y = layer->topLine_ - halfH;
        verticalSpeed_ = -verticalSpeed_;
    }
    float x = p.x + horizontalSpeed_;
    if (x < layer->wallLeft_ + halfW) {
        x = layer->wallLeft_ + halfW;
        horizontalSpeed_ = -horizontalSpeed_;
    } else if (x > layer->wallRight_ - halfW) {
        x = layer->wallRight_ - halfW;
        horizontalSpeed_ = -horizontalSpeed_;
    }
    // No reflection at the bottom: below the bottom bar's upper edge the ball is out.
    if (y < layer->barSize_.height) {
        layer->loseBall(this);
    }
    setPosition(x, y);
}
