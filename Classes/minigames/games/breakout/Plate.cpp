/*
 * Each frame, checks the paddle against the balls made so far and either bounces or loses those it
 * overlaps.
 */
#include "minigames/games/breakout/Plate.h"

#include "minigames/games/breakout/Ball.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"

Plate* Plate::create(const std::string& picture) {
    return engine::createWithInit<Plate>([&](Plate& plate) { return plate.initWithFile(picture); });
}

void Plate::update(float /*dt*/) {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (layer == nullptr || layer->playState_ != MiniGameBreakOutScene::kRunning) {
        return;
    }
    const float top = getPositionY() + layer->paddleSize_.height / 2.f;
    for (int n = 0; n < layer->ballsMade_; ++n) {
        Ball* ball = layer->getBall(n);
        if (ball == nullptr || ball->isLost() || !getBoundingBox().intersectsRect(ball->getBoundingBox())) {
            continue;
        }
        // The ball's centre decides: with the paddle's top at 50, a centre at 51 bounces and one
        // at 50 is lost. The lift helps the ball clear the paddle before the next test.
        if (ball->getPositionY() > top) {
            ball->reverseVertical();
            ball->setPositionY(ball->getPositionY() + 0.1f * layer->ballSize_.height);
        } else {
            layer->loseBall(ball);
        }
    }
}
