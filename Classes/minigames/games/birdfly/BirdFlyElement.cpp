/*
 * Runs the pick-ups and the scenery from one class, split by kind in update(). A pick-up reads the
 * bird from the game layer and the play state from the scene, then rises, is dropped once far
 * behind, or is caught and changes the frame limit or the bird. Scenery is recycled instead of
 * removed: it jumps ahead by using far-end marks kept in the scene and shared by all pieces of its
 * kind. Both paths stand still unless the game is running and the bird is flying.
 */
#include "minigames/games/birdfly/BirdFlyElement.h"

#include "minigames/games/birdfly/Bird.h"
#include "minigames/games/birdfly/BirdFlyGameLayer.h"
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"

#include <cmath>

namespace {

void playSound(const char* file) {
    engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

} // namespace

BirdFlyElement* BirdFlyElement::create() {
    return engine::createWithInit<BirdFlyElement>();
}

bool BirdFlyElement::init() {
    return Sprite::init();
}

// An element without a picture counts as zero-sized, so only the bird's half of the catch box
// remains.
engine::Size BirdFlyElement::pictureSize() const {
    return picture_ != nullptr ? picture_->getContentSize() : engine::Size();
}

void BirdFlyElement::update(float /*dt*/) {
    if (kind_ == kCloud || kind_ == kGroundScenery) {
        CloudAndGrassProcess();
        return;
    }
    auto* layer = dynamic_cast<BirdFlyGameLayer*>(getParent());
    auto* scene = layer != nullptr ? dynamic_cast<MiniGameBirdFlyScene*>(layer->getParent()) : nullptr;
    if (scene != nullptr) {
        pickUpStep(*layer, *scene);
    }
}

void BirdFlyElement::pickUpStep(BirdFlyGameLayer& layer, MiniGameBirdFlyScene& scene) {
    Bird* bird = layer.getBird();
    // The bird must also be moving right: a storm cloud strike sets its speed to 0, which freezes
    // the pick-ups and stops further catches. The negated comparison also rejects a NaN speed.
    if (scene.getPlayState() != MiniGameBirdFlyScene::kRunning || bird == nullptr ||
        bird->getState() != Bird::kFlying || !(bird->getHorizontalSpeed() > 0.f)) {
        return;
    }
    if (kind_ != kHeart) {
        MoveProcess();
    }
    const float windowWidth = scene.getDesignSize().width;
    const engine::Size size = pictureSize();
    // Compares centres: with a window 640 wide and a picture 40 wide, the pick-up goes once it is
    // more than 340 points behind the bird.
    if (getPositionX() < bird->getPositionX() - (windowWidth + size.width) / 2.f) {
        removeFromParentAndCleanup(true);
        // The removal may have destroyed this element, so the catch test must not run after it.
        return;
    }
    const engine::Size birdSize = layer.getBirdPictureSize();
    const float dx = std::fabs(bird->getPositionX() - getPositionX());
    const float dy = std::fabs(bird->getPositionY() - getPositionY());
    const float hw = (size.width + birdSize.width) / 2.f;
    const float hh = (size.height + birdSize.height) / 2.f;
    // Hearts are caught on the full boxes, the other kinds only on 70 % of them.
    const float share = kind_ == kHeart ? 1.f : 0.7f;
    // Two boxes overlap when the centre distance is below the sum of the half sizes on both axes.
    // With a picture 40 wide and a bird 60 wide, hw is 50: a heart is caught within 50 points
    // sideways, a balloon within 35.
    if (dx < share * hw && dy < share * hh) {
        catchBy(layer, scene);
    }
}

void BirdFlyElement::MoveProcess() {
    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    // The test uses world coordinates because the element's own x is measured in its parent's
    // space, not from the window's edge. Waiting for this distance keeps balloons from climbing
    // away long before they come into view.
    if (getParent() != nullptr && getParent()->convertToWorldSpace(getPosition()).x < 1.4f * windowWidth) {
        setPositionY(getPositionY() + risingSpeed_);
    }
}

// Applies the effect of one catch by kind. The heart and balloon cases break out of the switch to
// the removal at the end, while the storm cloud case returns before it. Both balloons also set the
// bird's vertical speed, replacing whatever it was, so a falling bird is thrown upwards.
void BirdFlyElement::catchBy(BirdFlyGameLayer& layer, MiniGameBirdFlyScene& scene) {
    Bird* bird = layer.getBird();
    switch (kind_) {
    case kHeart:
        scene.moveFrameLimitBy(kHeartFrames);
        showCatchPicture(scene, "add3.png");
        playSound("WhackBoo_time.mp3");
        break;
    case kWhiteBalloon:
        scene.moveFrameLimitBy(kWhiteBalloonFrames);
        bird->setVerticalSpeed(dynamicValue(9.f));
        showCatchPicture(scene, "add1.png");
        playSound("WhackBoo_normal.mp3");
        break;
    case kBlackBalloon:
        scene.moveFrameLimitBy(kBlackBalloonFrames);
        bird->setVerticalSpeed(dynamicValue(9.f));
        showCatchPicture(scene, "reduce3.png");
        playSound("WhackBoo_baohu.mp3");
        break;
    default: {
        // A storm cloud strikes: control is gone, the bird stops and falls; the cloud stays.
        layer.setControl(false);
        layer.setTouching(false);
        if (engine::Sprite* picture = bird->getPicture()) {
            // Stopped first, since a frame animation still running on the picture would replace
            // the new texture.
            picture->stopAllActions();
            picture->setTexture(
                engine::TextureCache::getInstance()->addImage(MiniGameUtil::getBirdFlyPath("n4.png")));
        }
        if (engine::Sprite* spark = engine::Sprite::create(MiniGameUtil::getBirdFlyPath("dian1.png"))) {
            spark->setPosition(bird->getPosition());
            layer.addChild(spark, 2);
            engine::Animation* animation = engine::Animation::create();
            for (const char* frame : {"dian1.png", "dian2.png", "dian1.png", "dian2.png"}) {
                animation->addSpriteFrameWithFile(MiniGameUtil::getBirdFlyPath(frame));
            }
            animation->setDelayPerUnit(0.1f);
            if (engine::Animate* animate = engine::Animate::create(animation)) {
                spark->runAction(engine::Sequence::create(animate, engine::FadeOut::create(0.2f)));
            }
        }
        // The state stays kFlying, so gravity goes on pulling the bird down to the ground check.
        // The zero speed also makes pickUpStep return early, so this cloud, which stays in place,
        // does not strike again on the next frame.
        bird->setHorizontalSpeed(0.f);
        playSound("WhackBoo_boom.mp3");
        return;
    }
    }
    removeFromParentAndCleanup(true);
}

// The picture is added to the scene and not to this element, because the element is removed right
// after the catch and would take a child with it. Its position is therefore converted from the
// parent's space to the world and then into the scene's.
void BirdFlyElement::showCatchPicture(MiniGameBirdFlyScene& scene, const char* picture) {
    engine::Sprite* shown = engine::Sprite::create(MiniGameUtil::getBirdFlyPath(picture));
    if (shown == nullptr || getParent() == nullptr) {
        return;
    }
    shown->setPosition(scene.convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())));
    scene.addChild(shown, 2);
    // Rises for 0.3 s, then fades for 0.3 s.
    shown->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.3f, engine::Vec2(0.f, dynamicValue(60.f))), engine::FadeOut::create(0.3f)));
}

void BirdFlyElement::CloudAndGrassProcess() {
    engine::Node* sceneryLayer = getParent();
    auto* scene =
        sceneryLayer != nullptr ? dynamic_cast<MiniGameBirdFlyScene*>(sceneryLayer->getParent()) : nullptr;
    if (scene == nullptr || scene->getPlayState() != MiniGameBirdFlyScene::kRunning) {
        return;
    }
    Bird* bird = scene->getGameLayer() != nullptr ? scene->getGameLayer()->getBird() : nullptr;
    if (bird == nullptr || bird->getState() != Bird::kFlying) {
        return;
    }
    // The piece is moved only when its centre is more than half a picture left of the window's
    // edge, so a centred picture is fully out of view when it jumps.
    if (!(sceneryLayer->convertToWorldSpace(getPosition()).x < -pictureSize().width / 2.f)) {
        return;
    }
    const engine::Size design = scene->getDesignSize();
    // Between half and a whole design width: 320 to 640 for a width of 640.
    const int gap = createRandomInt(int(0.5f * design.width), int(design.width));
    if (kind_ == kCloud) {
        // The mark is advanced before it is used, so the next cloud to leave the window starts
        // from this one's new place and the two never share an x.
        scene->setCloudFarEnd(scene->getCloudFarEnd() + float(gap));
        // The height is drawn anew from the middle band, 384 to 576 for a design height of 960.
        setPosition(scene->getCloudFarEnd(),
                    float(createRandomInt(int(0.4f * design.height), int(0.6f * design.height))));
    } else {
        scene->setGroundFarEnd(scene->getGroundFarEnd() + float(gap));
        // Ground scenery keeps its own mark and always stands at y 0.
        setPosition(scene->getGroundFarEnd(), 0.f);
    }
}
