#pragma once
// A stand-in make scene for the shell's tests: a finished dish (its bottom layer with a background
// and a cook picture) that opens the eat layer, starts the balloons from makeFinish and, when they
// end, stores the dish's pass flag and replaces itself with the display scene, as the dishes do.
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "shell/GameSharedService.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

namespace shelltest {

constexpr int kOverlayZ = 160;

// A make scene's finish chain in miniature. The bottom layer holds a background and a cook
// picture; the layer records what its delegates were told.
class StandInDish : public engine::Layer,
                    public VO_EatAndDrinkLayerDelegate,
                    public UI_CheerfulBalloonDelegate {
public:
    static StandInDish* create(int dish) { return engine::createWithInit<StandInDish>(dish); }

    using engine::Layer::init;
    bool init(int dish) {
        if (!engine::Layer::init()) {
            return false;
        }
        dish_ = dish;
        bottom_ = engine::Layer::create();
        engine::Sprite* background = engine::Sprite::create("bj.png");
        background->setAnchorPoint(engine::Vec2::ZERO);
        bottom_->addChild(background);
        cook_ = engine::Sprite::create("xuanguan1.png");
        cook_->setPosition(320.f, 300.f);
        bottom_->addChild(cook_);
        return true;
    }

    // A scene with the bottom layer at z 0 and this layer at z 4, as a make scene stands.
    engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(bottom_, 0);
        scene->addChild(this, 4);
        return scene;
    }

    // The last step: the dish chosen in the hall, then the eat layer at z 160.
    VO_EatAndDrinkLayer* openEatLayer() {
        GameSharedService::getGameInstance()->setCurrentUnlockLevelId(dish_);
        eat_ = VO_EatAndDrinkLayer::create(this);
        getParent()->addChild(eat_, kOverlayZ);
        return eat_;
    }

    void makeFinish() override {
        ++finishCalls;
        balloons_ = UI_CheerfulBalloon::create();
        balloons_->setCheerfulBalloonDelegate(this);
        engine::Director::getInstance()->getRunningScene()->addChild(balloons_, kOverlayZ);
    }

    void CheerfulBalloonActionEnd() override {
        ++balloonEndCalls;
        GameSharedService* shared = GameSharedService::getGameInstance();
        shared->setSceneId(dish_);
        const int person = shared->getPeopleIndex();
        switch (dish_) {
        case 1:
            shared->setIsPassLevelFirst(true, person);
            break;
        case 2:
            shared->setIsPassLevelSecond(true, person);
            break;
        case 3:
            shared->setIsPassLevelThird(true, person);
            break;
        default:
            shared->setIsPassLevelFourth(true, person);
            break;
        }
        engine::Director::getInstance()->replaceScene(VO_DisplayScene::scene(bottom_, nullptr, eat_));
    }

    [[nodiscard]] engine::Layer* bottom() const { return bottom_; }
    [[nodiscard]] engine::Sprite* cook() const { return cook_; }
    [[nodiscard]] VO_EatAndDrinkLayer* eatLayer() const { return eat_; }
    [[nodiscard]] UI_CheerfulBalloon* balloons() const { return balloons_; }

    int finishCalls = 0;
    int balloonEndCalls = 0;

private:
    StandInDish() = default;
    friend struct engine::Construction;

    int dish_ = 1;
    engine::Layer* bottom_ = nullptr;
    engine::Sprite* cook_ = nullptr;
    VO_EatAndDrinkLayer* eat_ = nullptr;
    UI_CheerfulBalloon* balloons_ = nullptr;
};

} // namespace shelltest
