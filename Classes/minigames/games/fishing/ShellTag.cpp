/*
 * Steps a shell once per frame, either from lying over the hook and the flight to its landing, or
 * from lying to fading out. The parent layer holds the shared state: a catch sets catching_ and
 * turns the hook to reeling, and the scene's fishHookUpdate() later ends the reel, which the shell
 * takes as its signal to fly. Both ways out remove the shell and lower the layer's count.
 */
#include "minigames/games/fishing/ShellTag.h"

#include "minigames/games/fishing/MiniGameFishingScene.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/services/AudioEngine.h"

ShellTag* ShellTag::create(const std::string& picture) {
    return engine::createWithInit<ShellTag>([&](ShellTag& shell) { return shell.initWithFile(picture); });
}

void ShellTag::update(float /*dt*/) {
    auto* layer = dynamic_cast<MiniGameFishingScene*>(getParent());
    if (layer == nullptr) {
        return;
    }
    switch (state_) {
    case kLying:
        lie(layer);
        break;
    case kOnHook:
        hang(layer);
        break;
    case kFlying:
        // See FishTag: the flight's last action covers a flight kept off the boat target.
        if (getPosition() == layer->boatTarget_ || flightEnded_) {
            land(layer);
        }
        break;
    case kFading:
        ++counter_;
        if (counter_ >= kFadeFrames) {
            stopAllActions();
            // Removal can end the shell's life, so the line after it uses only the layer.
            removeFromParent();
            --layer->shellsOnScreen_;
        }
        break;
    default:
        break;
    }
}

void ShellTag::lie(MiniGameFishingScene* layer) {
    ++counter_;
    if (counter_ >= lifetime_) {
        stopAllActions();
        runAction(engine::FadeOut::create(1.5f));
        state_ = kFading;
        // The same counter now times the fade: 90 frames are the 1.5 s of the action at 60 frames
        // a second.
        counter_ = 0;
        return;
    }
    if (counter_ == kOpenFrame) {
        // It opens and closes every 2.5 s from now on.
        stopAllActions();
        engine::Animation* animation = engine::Animation::create();
        for (const char* picture : {"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"}) {
            animation->addSpriteFrameWithFile(MiniGameUtil::getFishingPath(picture));
        }
        animation->setDelayPerUnit(0.5f);
        if (engine::Animate* animate = engine::Animate::create(animation)) {
            runAction(engine::RepeatForever::create(animate));
        }
        // The fade-in was stopped above and may not have reached full opacity.
        setOpacity(255);
    }
    const bool hookOut = layer->hookState_ == MiniGameFishingScene::kShooting ||
                         layer->hookState_ == MiniGameFishingScene::kReeling;
    // catching_ keeps a second creature off an occupied hook. With a lifetime of 240 the shell can
    // be hooked on frames 90 to 239.
    if (hookOut && !layer->catching_ && getBoundingBox().intersectsRect(layer->hook_->getBoundingBox()) &&
        layer->playState_ == MiniGameFishingScene::kRunning && counter_ > kOpenFrame - 1) {
        layer->catching_ = true;
        state_ = kOnHook;
        layer->hookState_ = MiniGameFishingScene::kReeling;
        layer->lineSpeed_ = static_cast<float>(layer->scaleFactor_);
        layer->playSoundLagan();
    }
}

void ShellTag::hang(MiniGameFishingScene* layer) {
    if (layer->hookState_ == MiniGameFishingScene::kReeling) {
        setPosition(layer->hook_->getPosition());
        return;
    }
    // Changed before the flight starts, so the next update does not start it again.
    state_ = kFlying;
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.f, layer->midPoint_),
                              engine::ScaleTo::create(1.f, 0.6f), engine::RotateBy::create(1.f, 360.f)),
        engine::Spawn::create(engine::MoveTo::create(1.f, layer->boatTarget_),
                              engine::ScaleTo::create(1.f, 0.2f), engine::RotateBy::create(1.f, 480.f)),
        engine::CallFunc::create([this] { flightEnded_ = true; })));
}

void ShellTag::land(MiniGameFishingScene* layer) {
    if (landed_) {
        return;
    }
    // Set before anything is counted, so a repeated call changes neither score nor shell count.
    landed_ = true;
    removeFromParent();
    --layer->shellsOnScreen_;
    layer->score_ += kPoints;
    layer->addPopUp(MiniGameUtil::getFishingPath("j10.png"), layer->boatTarget_, 50.f);
    engine::AudioEngine::getInstance()->playEffect(MiniGameFishingScene::kLandingSound, false, 1.f, 0.f, 1.f);
}
