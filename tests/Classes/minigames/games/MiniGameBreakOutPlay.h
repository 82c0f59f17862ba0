#pragma once
// The scripted player of the brick breaker: keeps the paddle under the lowest falling ball by
// dragging from the bottom of the screen, and fires a riding rocket with a touch high up.
#include "GameDriver.h"

#include "minigames/games/breakout/Ball.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "minigames/games/breakout/Plate.h"
#include "minigames/games/breakout/PropElement.h"

namespace gamestest {

class BreakOutPlayer {
public:
    BreakOutPlayer(cooktest::GameDriver& game, MiniGameBreakOutScene* layer) : game_(game), layer_(layer) {}

    // One frame of play: a drag step toward the ball to catch (when `catching`), a rocket fired.
    void playFrame(bool catching) {
        PropElement* rocket = layer_->getRocket();
        if (rocket != nullptr && rocket->getRocketState() == PropElement::kRiding) {
            release();
            game_.frames().touchBegan({320.f, 700.f});
            game_.step();
            game_.frames().touchEnded({320.f, 700.f});
            game_.step();
            return;
        }
        if (!touching_) {
            finger_ = {320.f, 100.f};
            game_.frames().touchBegan(finger_);
            touching_ = true;
        }
        if (Ball* ball = target(); ball != nullptr && catching) {
            finger_.x += ball->getPositionX() - layer_->getPaddle()->getPositionX();
            game_.frames().touchMoved(finger_);
        }
        game_.step();
    }
    // Plays until the end is seen (play state above 0) or maxFrames; answers the frames played.
    int playToEnd(bool catching, int maxFrames) {
        int frames = 0;
        while (layer_->getPlayState() == MiniGameBreakOutScene::kRunning && frames < maxFrames) {
            playFrame(catching);
            ++frames;
        }
        release();
        return frames;
    }
    void release() {
        if (touching_) {
            game_.frames().touchEnded(finger_);
            touching_ = false;
        }
    }

private:
    // The lowest ball in play (the one the paddle must meet next).
    [[nodiscard]] Ball* target() const {
        Ball* lowest = nullptr;
        for (int n = 0; n < layer_->getBallsMade(); ++n) {
            Ball* ball = layer_->getBall(n);
            if (ball != nullptr && !ball->isLost() &&
                (lowest == nullptr || ball->getPositionY() < lowest->getPositionY())) {
                lowest = ball;
            }
        }
        return lowest;
    }

    cooktest::GameDriver& game_;
    MiniGameBreakOutScene* layer_;
    engine::Vec2 finger_;
    bool touching_ = false;
};

} // namespace gamestest
