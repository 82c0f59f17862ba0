#include "shell/UI_CheerfulBalloon.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "shell/ShellPictures.h"
#include "template/KXDesignSize.h"

const UI_CheerfulBalloon::Balloon UI_CheerfulBalloon::kBalloons[kBalloonCount] = {
    {"common/ui_qiqiu_1.png", "common/ui_qiqiu_2.png", 0.14f, 0.5f, 1.0f},
    {"common/ui_qiqiu_3.png", "common/ui_qiqiu_4.png", 0.35f, 0.7f, 0.8f},
    {"common/ui_qiqiu_5.png", "common/ui_qiqiu_6.png", 0.6f, 0.4f, 0.9f},
    {"common/ui_qiqiu_7.png", "common/ui_qiqiu_8.png", 0.86f, 0.6f, 1.1f},
};

bool UI_CheerfulBalloon::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    delegate_ = nullptr;
    popLayer_ = KXUI::KXPopLayer::create();
    if (popLayer_ == nullptr) {
        return false;
    }
    popLayer_->setIsSelfDismiss(false);
    addChild(popLayer_.get());
    endedBalloons_ = 0;
    engine::AudioEngine::getInstance()->playEffect("cheer.mp3", false, 1.0f, 0.0f, 1.0f);

    const engine::Size design = kSizeDevice;
    for (const Balloon& b : kBalloons) {
        // A balloon whose picture is missing still rises (empty), so the fourth end still comes.
        engine::Sprite* balloon = shell::spriteOrEmpty(b.firstFrame);
        balloon->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        balloon->setPosition(b.xFraction * design.width, -100.f);
        popLayer_->addChild(balloon);

        engine::Animation* flap = engine::Animation::create();
        flap->addSpriteFrameWithFile(b.firstFrame);
        flap->addSpriteFrameWithFile(b.secondFrame);
        flap->setDelayPerUnit(0.1f);
        if (engine::Animate* animate = engine::Animate::create(flap)) {
            balloon->runAction(engine::RepeatForever::create(animate));
        }
        const engine::Vec2 out(balloon->getPositionX(), design.height + balloon->getContentSize().height);
        balloon->runAction(engine::Sequence::create(
            engine::DelayTime::create(b.wait), engine::MoveTo::create(b.riseTime, out),
            engine::CallFuncN::create(this, &UI_CheerfulBalloon::cheerfulBalloonActionEndCallback)));
    }
    return true;
}

void UI_CheerfulBalloon::cheerfulBalloonActionEndCallback(engine::Node* balloon) {
    // The delegate may replace the scene or take this layer away.
    const engine::RefPtr<UI_CheerfulBalloon> keepAlive(this);
    if (balloon != nullptr) {
        balloon->removeFromParentAndCleanup(true);
    }
    ++endedBalloons_;
    if (endedBalloons_ == kBalloonCount && delegate_ != nullptr) {
        delegate_->CheerfulBalloonActionEnd();
        if (popLayer_ != nullptr) {
            popLayer_->removeFromParent();
            popLayer_ = nullptr;
        }
    }
}
