/*
 * Lets each brick test itself every frame against the balls and then the flying rocket. A ball hit
 * turns the ball, may drop a pick-up through CreateProp() and removes the brick; a rocket hit only
 * removes it. Stocks, pick-ups and limits are shared through the parent scene.
 */
#include "minigames/games/breakout/Brick.h"

#include "minigames/games/breakout/Ball.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "minigames/games/breakout/PropElement.h"

#include "minigames/framework/MiniGameGlobals.h"

namespace {

constexpr int kNoDrop = 0;
constexpr int kRocketDrawFrom = 61; // draws 61 to 75 drop a rocket, 76 to 99 an extra ball
constexpr int kExtraBallDrawFrom = 76;

} // namespace

Brick* Brick::create(const std::string& picture) {
    return engine::createWithInit<Brick>([&](Brick& brick) { return brick.initWithFile(picture); });
}

void Brick::update(float /*dt*/) {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (layer == nullptr) {
        return;
    }
    if (layer->playState_ == MiniGameBreakOutScene::kRunning) {
        const float halfH = layer->brickSize_.height / 2.f;
        for (int n = 0; n < layer->ballsMade_; ++n) {
            Ball* ball = layer->getBall(n);
            if (ball == nullptr || ball->isLost() ||
                !getBoundingBox().intersectsRect(ball->getBoundingBox())) {
                continue;
            }
            const float y = ball->getPositionY();
            // The ball's centre decides the side. For a brick at y 400 with half a height of 15, a
            // centre at 420 counts as a hit from above and one at 410 as a hit from the side.
            if (y > getPositionY() + halfH || y < getPositionY() - halfH) {
                ball->reverseVertical();
            } else {
                ball->reverseHorizontal();
            }
            // Runs before the removal because it needs the brick's parent and position.
            CreateProp();
            // At most one ball per brick and frame; the rocket test is skipped.
            layer->removeBrick(this);
            return;
        }
    }
    HitRockrt();
}

void Brick::HitRockrt() {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (layer == nullptr || layer->playState_ != MiniGameBreakOutScene::kRunning || !layer->rocketActive_) {
        return;
    }
    PropElement* rocket = layer->getRocket();
    if (rocket != nullptr && rocket->getRocketState() == PropElement::kFlying &&
        rocket->getBoundingBox().intersectsRect(getBoundingBox())) {
        layer->removeBrick(this);
    }
}

void Brick::CreateProp() {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (layer == nullptr) {
        return;
    }
    PropElement* extra = layer->extraBallPickUp_;
    PropElement* rocket = layer->rocketPickUp_;
    const engine::Vec2 p = getPosition();
    if (!(p.y < layer->dropLine_) || (layer->extraBallStock_ <= 0 && layer->rocketStock_ <= 0)) {
        return;
    }
    const int r = createRandomInt(0, 99);
    // Draws of 0 to 60 drop nothing. Higher draws go on only if the extra-ball pick-up is free, or
    // the rocket pick-up is free with no rocket active.
    if (r < kRocketDrawFrom || !(!extra->isFalling() || (!rocket->isFalling() && !layer->rocketActive_))) {
        return;
    }
    int kind = PropElement::kRocketPickUp;
    // With both in stock, 70 means a rocket and 80 an extra ball. With one kind in stock, any draw
    // from 61 picks that kind.
    if (layer->extraBallStock_ >= 1 && layer->rocketStock_ >= 1) {
        kind = r >= kExtraBallDrawFrom ? PropElement::kExtraBallPickUp : PropElement::kRocketPickUp;
    } else if (layer->extraBallStock_ >= 1) {
        kind = PropElement::kExtraBallPickUp;
    }
    // A kind whose pick-up is busy gives way to the other one, when that one is free and in stock.
    if (kind == PropElement::kExtraBallPickUp && extra->isFalling()) {
        // No test of rocketActive_ is needed: with the extra ball falling, the check above passed
        // only because no rocket was active.
        kind = (rocket->isFalling() || layer->rocketStock_ < 1) ? kNoDrop : PropElement::kRocketPickUp;
    } else if (kind == PropElement::kRocketPickUp && (rocket->isFalling() || layer->rocketActive_)) {
        kind = (extra->isFalling() || layer->extraBallStock_ < 1) ? kNoDrop : PropElement::kExtraBallPickUp;
    }
    if (kind == PropElement::kExtraBallPickUp) {
        // The stock goes down when the pick-up starts to fall, not when it is caught.
        extra->startFalling(p);
        --layer->extraBallStock_;
    } else if (kind == PropElement::kRocketPickUp) {
        rocket->startFalling(p);
        --layer->rocketStock_;
    }
}
