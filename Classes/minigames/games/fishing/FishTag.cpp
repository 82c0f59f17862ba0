/*
 * Moves a fish through its catch states, one step per update: swim looks for the hook, hook takes
 * the fish onto the line, hang follows the reeling hook and then starts the flight, and land
 * scores. The fish works directly on its parent layer's state, such as hookState_, catching_,
 * lineSpeed_, frames_ and score_, so a change there affects both classes.
 */
#include "minigames/games/fishing/FishTag.h"

#include "minigames/games/fishing/MiniGameFishingScene.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/services/AudioEngine.h"
#include "template/KXDesignSize.h"

#include <cstdio>

FishTag* FishTag::create(const std::string& picture) {
    return engine::createWithInit<FishTag>([&](FishTag& fish) { return fish.initWithFile(picture); });
}

int FishTag::pointsOfKind(int kind) {
    return kind <= 5 ? 2 : 5;
}

float FishTag::reelSpeedOfKind(int kind) {
    return kind <= 5 ? 1.f : 0.5f;
}

void FishTag::update(float /*dt*/) {
    // Looked up anew each frame; under any other parent, or none, the fish does nothing.
    auto* layer = dynamic_cast<MiniGameFishingScene*>(getParent());
    if (layer == nullptr) {
        return;
    }
    switch (catchState_) {
    case kSwimming:
        swim(layer);
        break;
    case kOnHook:
        hang(layer);
        break;
    case kFlying:
        // The flight ends exactly on the boat target; its last action covers a flight that
        // another change of the position kept off it.
        if (getPosition() == layer->boatTarget_ || flightEnded_) {
            land(layer);
        }
        break;
    default:
        break;
    }
}

void FishTag::swim(MiniGameFishingScene* layer) {
    const float width = kMiniGameSizeDevice.width;
    setPositionX(getPositionX() + speed_);
    const float x = getPositionX();
    // With a fish 100 wide, it leaves below x = -200 or above the sea's width plus 200.
    if (x < -2.f * size_.width || x > width + 2.f * size_.width) {
        // The replacement is requested before the removal, which may destroy this fish; hence the
        // immediate return.
        layer->addOneFishToScene();
        removeFromParent();
        return;
    }
    const bool hookOut = layer->hookState_ == MiniGameFishingScene::kShooting ||
                         layer->hookState_ == MiniGameFishingScene::kReeling;
    // catching_ admits one fish at a time: the first to overlap sets it in hook, and others
    // touching the hook in the same frame swim on.
    if (hookOut && !layer->catching_ && getBoundingBox().intersectsRect(layer->hook_->getBoundingBox())) {
        hook(layer);
    }
}

void FishTag::hook(MiniGameFishingScene* layer) {
    layer->catching_ = true;
    catchState_ = kOnHook;
    layer->hookState_ = MiniGameFishingScene::kReeling;
    layer->playSoundLagan();
    // Kinds above 5 come up at half speed: for a scale factor of 2, kind 3 gives 2 and kind 9
    // gives 1.
    layer->lineSpeed_ = reelSpeedOfKind(kind_) * static_cast<float>(layer->scaleFactor_);
    setScaleX(1.f);
    setRotation(layer->swingAngle_ + 90.f);
    if (special_) {
        // Lowering the count of elapsed frames lengthens the game.
        layer->frames_ -= MiniGameFishingScene::kSpecialBonusFrames;
        stopAllActions();
        layer->addPopUp(MiniGameUtil::getFishingPath("j5s.png"), getPosition(), 60.f);
    }
}

void FishTag::hang(MiniGameFishingScene* layer) {
    // The layer ends the reeling; the first update that finds another hook state falls through to
    // the flight.
    if (layer->hookState_ == MiniGameFishingScene::kReeling) {
        const engine::Vec2 hook = layer->hook_->getPosition();
        setPosition(hook.x, hook.y - layer->hookSize_.height);
        return;
    }
    setRotation(0.f);
    catchState_ = kFlying;
    // Two legs of one second each, by way of midPoint_ to the boat, while the fish shrinks to 0.6
    // and then 0.1 and turns 840 degrees in total.
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.f, layer->midPoint_),
                              engine::ScaleTo::create(1.f, 0.6f), engine::RotateBy::create(1.f, 360.f)),
        engine::Spawn::create(engine::MoveTo::create(1.f, layer->boatTarget_),
                              engine::ScaleTo::create(1.f, 0.1f), engine::RotateBy::create(1.f, 480.f)),
        engine::CallFunc::create([this] { flightEnded_ = true; })));
}

void FishTag::land(MiniGameFishingScene* layer) {
    if (landed_) {
        return;
    }
    landed_ = true;
    // Worked out before the removal, so that the lines after it need only locals and the layer.
    const int points = pointsOfKind(kind_);
    layer->addOneFishToScene();
    removeFromParent();
    layer->score_ += points;
    char picture[16];
    std::snprintf(picture, sizeof picture, "j%d.png", points);
    layer->addPopUp(MiniGameUtil::getFishingPath(picture), layer->boatTarget_, 50.f);
    engine::AudioEngine::getInstance()->playEffect(MiniGameFishingScene::kLandingSound, false, 1.f, 0.f, 1.f);
}
