/*
 * Builds a scene with one layer and keeps its label changing. The init method sets up the label,
 * an optional corner picture, the frame updates and the accelerometer listener; update then
 * rewrites the label from timeText and fresh random channels. Updates are scheduled only after the
 * label exists, so update uses label_ without a null test.
 */
#include "samples/LabelTest.h"

#include "engine/Log.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

// A layer that fails to build is left out and the scene comes back empty, not null.
engine::Scene* LabelTest::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LabelTest* layer = LabelTest::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool LabelTest::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // The starting text holds the digits and the "m" that timeText writes; the first update
    // replaces it.
    label_ = engine::Label::createWithBMFont("bmfonts/fnt.fnt", "0123456789m");
    if (label_ == nullptr) {
        engine::log("LabelTest: the bitmap font bmfonts/fnt.fnt cannot be loaded");
        return false;
    }
    label_->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    label_->setScale(2.0f);
    addChild(label_);

    if (engine::Sprite* corner = engine::Sprite::create("ui_yw.png")) {
        const engine::Size size = corner->getContentSize();
        corner->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        addChild(corner);
    }

    scheduleUpdate();

    engine::Device::setAccelerometerEnabled(true);
    // Asks for readings at the director's frame interval, so about one per frame.
    engine::Device::setAccelerometerInterval(
        static_cast<float>(engine::Director::getInstance()->getAnimationInterval()));
    auto* listener = engine::EventListenerAcceleration::create([](engine::Acceleration* acc, engine::Event*) {
        engine::logFormat("acc: x = %lf, y = %lf, z = %lf", acc->x, acc->y, acc->z);
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// Rounds down before the cast: 12.9 gives "12m", and -0.5 gives "-1m" where the cast alone would
// give 0. A 64-bit value needs at most 20 characters, so 32 bytes are enough.
std::string LabelTest::timeText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::floor(seconds)));
    return std::string(text) + "m";
}

void LabelTest::update(float /*dt*/) {
    label_->setString(timeText(engine::Clock::nowSeconds()));
    // The channels are drawn in separate statements because the order in which constructor
    // arguments are evaluated is unspecified; this way a seeded run gives the same colours.
    const auto channel = [] { return static_cast<std::uint8_t>(engine::Random::nextIntInRange(0, 255)); };
    const std::uint8_t red = channel();
    const std::uint8_t green = channel();
    const std::uint8_t blue = channel();
    label_->setColor(engine::Color3B(red, green, blue));
}

void LabelTest::menuCloseCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance()->end();
}
