/*
 * Moves or removes one platform or cloud each frame, measured against the jumper. Both branches of
 * update() go through activeLayer() first, so elements stand still before the launch and after the
 * game has ended. A platform writes to the jumper by raising its vertical speed, while a cloud
 * only reads the jumper's position and speed. The layer sets kind and picture before it schedules
 * the element.
 */
#include "minigames/games/jump/GameElement.h"

#include "minigames/games/jump/JumpGameLayer.h"
#include "minigames/games/jump/Jumper.h"
#include "minigames/games/jump/MiniGameJumpScene.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/render/Animation.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Random.h"

#include <cmath>

GameElement* GameElement::create() {
    return engine::createWithInit<GameElement>();
}

bool GameElement::init() {
    return Sprite::init();
}

engine::Size GameElement::pictureSize() const {
    return picture_ != nullptr ? picture_->getContentSize() : engine::Size();
}

// A kind other than kCloud runs as a platform, which is also the default, so a cloud must have its
// kind set before its first frame.
void GameElement::update(float /*dt*/) {
    if (kind_ == kCloud) {
        cloudUpdate();
    } else {
        propUpdate();
    }
}

JumpGameLayer* GameElement::activeLayer() const {
    auto* layer = dynamic_cast<JumpGameLayer*>(getParent());
    auto* scene = layer != nullptr ? dynamic_cast<MiniGameJumpScene*>(layer->getParent()) : nullptr;
    if (scene == nullptr || scene->getPlayState() != MiniGameJumpScene::kRunning ||
        layer->getJumper() == nullptr || layer->getJumper()->getState() != Jumper::kJumping) {
        return nullptr;
    }
    return layer;
}

void GameElement::propUpdate() {
    JumpGameLayer* layer = activeLayer();
    if (layer == nullptr) {
        return;
    }
    Jumper* jumper = layer->getJumper();
    const engine::Size design = layer->getDesignSize();
    // Measured from the jumper's present height, not its apex: with a design height of 1000 and
    // the jumper at 2000, platforms below 1200 go.
    if (getPositionY() < jumper->getPositionY() - 0.8f * design.height) {
        removeFromParentAndCleanup(true);
        return;
    }
    const engine::Size size = pictureSize();
    const engine::Size jumperSize = jumper->pictureSize();
    const float dx = std::fabs(jumper->getPositionX() - getPositionX());
    const float dy = std::fabs(jumper->getPositionY() - getPositionY());
    // Two boxes around the node positions overlap when both distances are under half the summed
    // sizes. Pictures 40 and 60 wide touch only while dx is below 50; exactly 50 is no touch.
    if (!(dx < (size.width + jumperSize.width) / 2.f && dy < (size.height + jumperSize.height) / 2.f)) {
        return;
    }
    // Consumed by any touch; the speed only ever rises to the bounce speed.
    if (jumper->getVerticalSpeed() < jumper->getBounceSpeed()) {
        // Just after the launch the speed is twice the bounce speed, so a platform passed then is
        // consumed without slowing the jumper.
        jumper->setVerticalSpeed(jumper->getBounceSpeed());
    }
    if (engine::Sprite* picture = jumper->getPicture()) {
        engine::Animation* animation = engine::Animation::create();
        for (const char* frame : {"dh5.png", "dh4.png", "dh5.png"}) {
            animation->addSpriteFrameWithFile(MiniGameUtil::getJumpPath(frame));
        }
        animation->setDelayPerUnit(0.05f);
        if (engine::Animate* animate = engine::Animate::create(animation)) {
            picture->runAction(animate);
        }
    }
    engine::AudioEngine::getInstance()->playEffect("WhackBoo_normal.mp3", false, 1.0f, 0.0f, 1.0f);
    removeFromParentAndCleanup(true);
}

void GameElement::cloudUpdate() {
    JumpGameLayer* layer = activeLayer();
    if (layer == nullptr) {
        return;
    }
    const Jumper* jumper = layer->getJumper();
    const engine::Size design = layer->getDesignSize();
    if (getPositionY() < jumper->getPositionY() - 0.6f * design.height) {
        // Out of view below: ahead again, by a random part that scales with the width.
        const float x = engine::Random::next0ToBelow1() * design.width * 0.4f + 0.3f * design.width;
        // Adding 1.2 heights to a cloud about 0.6 below puts it at least about 0.6 above the
        // jumper, near the top edge of a view that holds the jumper at 0.4.
        const float y =
            getPositionY() + engine::Random::next0ToBelow1() * design.width * 0.5f + 1.2f * design.height;
        setPosition(x, y);
    } else if (jumper->getPositionY() >= 0.5f * design.height) {
        // The speed is negative in a fall, so the cloud then sinks at half the jumper's rate too.
        setPositionY(getPositionY() + jumper->getVerticalSpeed() / 2.f);
    }
}
