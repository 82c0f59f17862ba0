#include "dishes/DishFinishChain.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

namespace {

constexpr int kFinishZ = 160;

} // namespace

void DishFinishChain::markScene() const {
    GameSharedService::getGameInstance()->setSceneId(dishNumber_);
}

VO_EatAndDrinkLayer* DishFinishChain::openEatLayer(VO_EatAndDrinkLayerDelegate* delegate) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    VO_EatAndDrinkLayer* layer = running != nullptr ? VO_EatAndDrinkLayer::create(delegate) : nullptr;
    if (layer == nullptr) {
        engine::logFormat("DishFinishChain: dish %d could not open its eat layer", dishNumber_);
        return nullptr;
    }
    eatLayer_ = layer;
    running->addChild(eatLayer_, kFinishZ);
    return eatLayer_;
}

UI_CheerfulBalloon* DishFinishChain::releaseBalloons(UI_CheerfulBalloonDelegate* delegate,
                                                     engine::Node* parent) {
    if (parent == nullptr) {
        parent = engine::Director::getInstance()->getRunningScene();
    }
    UI_CheerfulBalloon* balloons = parent != nullptr ? UI_CheerfulBalloon::create() : nullptr;
    if (balloons == nullptr) {
        engine::log("DishFinishChain: the balloons could not be shown");
        return nullptr;
    }
    balloons->setCheerfulBalloonDelegate(delegate);
    parent->addChild(balloons, kFinishZ);
    return balloons;
}

void DishFinishChain::storePassAndShowDisplay(engine::Node* cookLayer) const {
    GameSharedService* shared = GameSharedService::getGameInstance();
    (shared->*passFlag_)(true, shared->getPeopleIndex());
    engine::Scene* display = VO_DisplayScene::scene(cookLayer, nullptr, eatLayer_);
    if (display == nullptr) {
        engine::logFormat("DishFinishChain: dish %d could not build the display scene", dishNumber_);
        return;
    }
    engine::Director::getInstance()->replaceScene(display);
}

engine::Sprite* DishFinishChain::addDoneArrow(engine::MenuItemImage* done) {
    engine::Sprite* arrow = engine::Sprite::create("common/jiantou 2.png");
    if (arrow == nullptr) {
        return nullptr;
    }
    arrow->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    arrow->setPosition(done->getContentSize().width / 2, 0.f);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.1f, engine::Vec2(0.f, -15.f)), engine::DelayTime::create(0.1f),
        engine::MoveBy::create(0.1f, engine::Vec2(0.f, 15.f)), engine::DelayTime::create(0.1f))));
    done->addChild(arrow, 5);
    return arrow;
}
