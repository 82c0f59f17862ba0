/*
 * Moves pick-ups and the rocket with one shared update, in which kind_, falling_ and rocketState_
 * decide which step acts. A caught pick-up calls back into the layer, which adds a ball or a
 * rocket.
 */
#include "minigames/games/breakout/PropElement.h"

#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "minigames/games/breakout/Plate.h"

#include "minigames/framework/MiniGameGlobals.h"

#include "template/KXDesignSize.h"

PropElement* PropElement::create(const std::string& picture) {
    return engine::createWithInit<PropElement>(
        [&](PropElement& element) { return element.initWithFile(picture); });
}

void PropElement::update(float /*dt*/) {
    RocketProcess();
    fall();
}

void PropElement::startFalling(const engine::Vec2& from) {
    setPosition(from);
    setVisible(true);
    falling_ = true;
    speed_ = dynamicValue(1.5f);
}

void PropElement::fall() {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (layer == nullptr || !falling_ || layer->ballsInPlay_ <= 0) {
        return;
    }
    // With a paddle 30 high the limit below is 24, so a pick-up going from 26 to 23 can still be
    // caught, while one starting at 24 cannot.
    const engine::Vec2 p = getPosition();
    setPosition(p.x, p.y - speed_);
    // The catch compares the y before the move with the paddle's height.
    if (!getBoundingBox().intersectsRect(layer->paddle_->getBoundingBox()) ||
        !(p.y > 0.8f * layer->paddleSize_.height)) {
        return;
    }
    // Cleared so that one catch gives one reward; the hidden pick-up stays on the layer.
    falling_ = false;
    setVisible(false);
    if (kind_ == kExtraBallPickUp) {
        layer->AddBallToScene();
    } else if (kind_ == kRocketPickUp) {
        layer->createRocket();
    }
}

void PropElement::RocketProcess() {
    auto* layer = dynamic_cast<MiniGameBreakOutScene*>(getParent());
    if (kind_ != kRocket || rocketState_ <= kNoRocket || layer == nullptr ||
        layer->playState_ != MiniGameBreakOutScene::kRunning) {
        return;
    }
    if (rocketState_ == kRiding) {
        // The rocket follows the paddle sideways only; its height stays as createRocket() set it.
        setPositionX(layer->paddle_->getPositionX());
        return;
    }
    if (getPositionY() > layer->topLine_ + 0.1f * kMiniGameSizeDevice.height) {
        falling_ = false;
        layer->rocketActive_ = false;
        removeFromParent();
        return;
    }
    setPositionY(getPositionY() + speed_);
}
