#pragma once
// Set-up of the shell's screen tests: a frame driver over the generated asset pack (640 x 960
// design points, pictures at content scale 0.5 as on a phone) that draws every frame, the game's
// shared state back at its start values, a running scene, a listener below everything that counts
// the touches nobody above took, and a stand-in make scene: a finished dish (its bottom layer with
// a background and a cook picture) that opens the eat layer, starts the balloons from makeFinish and, when
// they end, stores the pass flag and replaces itself with the display scene, as the dishes do.
// ShellSceneTestOn<JvmTest> adds the program's JVM.
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/FrameDriver.h"
#include "shell/GameSharedService.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
        using PassSetter = void (GameSharedService::*)(bool, int);
        static constexpr PassSetter kSetters[] = {
            &GameSharedService::setIsPassLevelFirst, &GameSharedService::setIsPassLevelSecond,
            &GameSharedService::setIsPassLevelThird, &GameSharedService::setIsPassLevelFourth};
        GameSharedService* shared = GameSharedService::getGameInstance();
        shared->setSceneId(dish_);
        (shared->*kSetters[dish_ - 1])(true, shared->getPeopleIndex());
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

template <class Base> class ShellSceneTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = true;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        GameSharedService::getGameInstance()->resetForRelaunch();
        scene = engine::Scene::create();
        driver->runScene(scene);
        auto* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    }

    void TearDown() override {
        driver.reset();
        GameSharedService::getGameInstance()->resetForRelaunch();
        Base::TearDown();
    }

    // A stand-in make scene for the dish, running.
    StandInDish* runDish(int dish) {
        StandInDish* standIn = StandInDish::create(dish);
        driver->runScene(standIn->scene());
        return standIn;
    }

    // The running scene's first direct child of class T, or null.
    template <class T> [[nodiscard]] T* screen() const {
        for (engine::Node* child : driver->runningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Steps frames until `done` holds, at most maxFrames; whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            driver->step();
        }
        return done();
    }

    // How many times the effect was played (once, pitch 1, pan 0, gain 1) since the last clear.
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        int count = 0;
        for (const engine::AudioCall& call : driver->audioCalls()) {
            if (call.operation == "playEffect" && call.file == file) {
                EXPECT_FALSE(call.loop);
                EXPECT_EQ(call.pitch, 1.0f);
                EXPECT_EQ(call.pan, 0.0f);
                EXPECT_EQ(call.gain, 1.0f);
                ++count;
            }
        }
        return count;
    }

    // A pixel of the last drawn frame at a design point (origin bottom left; 2 points a pixel).
    [[nodiscard]] static engine::Color4B framePixel(engine::Vec2 point) {
        const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
        const float f = frame.width() / 640.f;
        return frame.pixelAt(static_cast<int>(point.x * f),
                             frame.height() - 1 - static_cast<int>(point.y * f));
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::Scene* scene = nullptr;
    int touchesBelow = 0;
};

using ShellSceneTest = ShellSceneTestOn<::testing::Test>;

} // namespace shelltest
