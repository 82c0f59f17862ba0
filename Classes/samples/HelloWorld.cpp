/*
 * Builds a scene around a layer whose init lays out a row of number buttons near the top of the
 * visible area, then turns on a frame update with an empty body and a listener that claims each
 * touch.
 */
#include "samples/HelloWorld.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "template/ZBAD.h"

#include <array>
#include <string>

engine::Scene* HelloWorld::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, just an empty one.
    if (HelloWorld* layer = HelloWorld::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool HelloWorld::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    ZBAD::showAD(false);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    static const std::array<const char*, 9> kAges = {"01", "03", "06", "12", "18", "22", "26", "29", "30"};
    engine::Vector<engine::MenuItem*> items;
    for (const char* age : kAges) {
        engine::Label* label = engine::Label::createWithSystemFont(age, "", 32);
        engine::MenuItemLabel* item = engine::MenuItemLabel::create(
            label, [this](engine::Ref* sender) { menuSelectAgeCallback(sender); });
        // std::stoi reads base 10 by default, so the leading zero is dropped and "06" becomes tag
        // 6.
        item->setTag(std::stoi(age));
        items.pushBack(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(20);
    // In a visible area of 960 by 640 this is (480, 600); the visible origin is not added.
    menu->setPosition(engine::Vec2(visible.width / 2, visible.height - 40));
    addChild(menu);

    scheduleUpdate();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void HelloWorld::update(float /*dt*/) {}

void HelloWorld::menuSelectAgeCallback(engine::Ref* /*sender*/) {}

void HelloWorld::menuCloseCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance()->end();
}
