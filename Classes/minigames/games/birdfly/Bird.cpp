/*
 * Advances the bird once a frame and then tests its new height, so the ground and ceiling checks
 * see the speed and position of the same frame. The checks act through the parents: the layer's
 * touch flag and the scene's play state.
 */
#include "minigames/games/birdfly/Bird.h"

#include "minigames/games/birdfly/BirdFlyGameLayer.h"
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include "minigames/framework/MiniGameGlobals.h"

#include "engine/core/Director.h"

Bird* Bird::create() {
    return engine::createWithInit<Bird>();
}

bool Bird::init() {
    return Sprite::init();
}

void Bird::update(float /*dt*/) {
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    if (state_ == kGliding) {
        setPositionX(getPositionX() + horizontalSpeed_);
    } else if (state_ == kFlying) {
        // Gravity is applied before the move, so the reduced speed already counts in this frame.
        verticalSpeed_ -= dynamicValue(0.5f);
        setPosition(getPositionX() + horizontalSpeed_, getPositionY() + verticalSpeed_);
    }
}

void Bird::comfirmGameOver() {
    auto* layer = dynamic_cast<BirdFlyGameLayer*>(getParent());
    if (layer == nullptr) {
        return;
    }
    const float pictureHeight = layer->getBirdPictureSize().height;
    const float ceiling =
        engine::Director::getInstance()->getWinSize().height - dynamicValue(100.f) - 0.5f * pictureHeight;
    if (getPositionY() > ceiling) {
        layer->setTouching(false);
        return;
    }
    // Looks one step ahead: with a picture 40 high, a bird at y 25 with speed -6 would reach 19,
    // below 20, and the game ends before it sinks in.
    if (getPositionY() + verticalSpeed_ < 0.5f * pictureHeight) {
        auto* scene = dynamic_cast<MiniGameBirdFlyScene*>(layer->getParent());
        if (scene != nullptr && scene->getPlayState() == MiniGameBirdFlyScene::kRunning) {
            scene->setPlayState(MiniGameBirdFlyScene::kEnded);
            state_ = kDown;
            if (picture_ != nullptr) {
                picture_->stopAllActions();
            }
        }
    }
}
