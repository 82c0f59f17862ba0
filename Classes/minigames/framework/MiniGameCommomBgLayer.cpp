#include "minigames/framework/MiniGameCommomBgLayer.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

namespace {

using engine::Vec2;

// A shared-folder picture on the bar layer; null when it is missing.
engine::Sprite* addPicture(engine::Node* parent, const char* file, const Vec2& position) {
    engine::Sprite* sprite = MiniGameUtil::createCommonSprite(file);
    if (sprite != nullptr) {
        sprite->setPosition(position);
        parent->addChild(sprite);
    }
    return sprite;
}

} // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool hasTimer, int seconds) {
    return engine::createWithInit<MiniGameCommomBgLayer>([&](MiniGameCommomBgLayer& bar) {
        bar.hasTimer_ = hasTimer;
        bar.seconds_ = seconds;
        return bar.init();
    });
}

bool MiniGameCommomBgLayer::init() {
    ZBAD::showAD(true);
    if (!Layer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    barLayer_ = engine::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(barLayer_, designSize_);
    addChild(barLayer_, 5);
    if (!initGameBar() || !initTimer()) {
        return false;
    }
    const float W = designSize_.width;
    const float H = designSize_.height;
    engine::Sprite* caption = addPicture(barLayer_, "sc.png", Vec2(W * 0.45f, H - dynamicValue(73.5f)));
    scoreLabel_ = MiniGameImageLabelSprite::createTimeDigits();
    if (caption == nullptr || scoreLabel_ == nullptr) {
        return false;
    }
    scoreLabel_->setPosition(W * 0.55f, caption->getPositionY() - dynamicValue(10.f));
    scoreLabel_->setNumber(score_, kImageLabelAlignLeft);
    barLayer_->addChild(scoreLabel_);
    scheduleUpdate();
    return true;
}

bool MiniGameCommomBgLayer::initGameBar() {
    const float W = designSize_.width;
    const float H = designSize_.height;
    engine::Sprite* strip = MiniGameUtil::createTopBar("ui_ad.png", designSize_);
    engine::Sprite* gameBar = MiniGameUtil::createCommonSprite("gamebar1.png");
    engine::MenuItemImage* pause = MiniGameUtil::createCommonButton(
        "pause1.png", "pause2.png", this, engine::menuSelector(&MiniGameCommomBgLayer::Pause));
    if (strip == nullptr || gameBar == nullptr || pause == nullptr) {
        return false;
    }
    barLayer_->addChild(strip);

    const engine::Size bar = gameBar->getContentSize();
    gameBar->setPosition(W / 2.f, H - bar.height / 2.f - dynamicValue(50.f));
    gameBar->setScaleX(W / bar.width);
    pause->setPosition(bar.width - pause->getContentSize().width / 2.f, bar.height * 0.6f);
    MiniGameUtil::addInMenu(gameBar, pause);
    barLayer_->addChild(gameBar);
    return true;
}

bool MiniGameCommomBgLayer::initTimer() {
    if (!hasTimer_) {
        return true;
    }
    engine::Sprite* clock = MiniGameUtil::createCommonSprite("clock.png");
    timerLabel_ = MiniGameImageLabelSprite::createTimeDigits();
    if (clock == nullptr || timerLabel_ == nullptr) {
        return false;
    }
    const float clockWidth = clock->getContentSize().width;
    clock->setPosition(clockWidth * 0.5f, designSize_.height - dynamicValue(73.5f));
    barLayer_->addChild(clock);
    timerLabel_->setPosition(clockWidth * 1.05f, clock->getPositionY() - dynamicValue(10.f));
    timerLabel_->setNumber(seconds_, kImageLabelAlignLeft);
    barLayer_->addChild(timerLabel_);
    return true;
}

void MiniGameCommomBgLayer::update(float /*dt*/) {
    if (hasTimer_ && seconds_ >= 0) {
        if (seconds_ < lastTickedSecond_) {
            engine::AudioEngine::getInstance()->playEffect("counter.mp3");
            lastTickedSecond_ = seconds_;
        }
        timerLabel_->setNumber(seconds_, kImageLabelAlignLeft);
    }
    if (score_ >= 0) {
        scoreLabel_->setNumber(score_, kImageLabelAlignLeft);
    }
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    seconds_ = seconds;
    score_ = score;
}

void MiniGameCommomBgLayer::Pause(engine::Ref* /*sender*/) {
    engine::AudioEngine::getInstance()->stopAllEffects();
    MiniGameUtil::playButtonSound();
    if (engine::Scene* pause = MiniGamePause::scene()) {
        engine::Director::getInstance()->pushScene(pause);
    }
    pausePressed_ = true;
}
