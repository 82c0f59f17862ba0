#include "shell/StartScene.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace shell {

engine::Scene* createStartScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) {
        return nullptr;
    }
    if (auto* background = engine::LayerColor::create(engine::Color4B(255, 236, 200, 255))) {
        scene->addChild(background);
    }
    // Pictures and fonts come from the resource folder; a missing one leaves its part out (the
    // engine logs which).
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (auto* picture = engine::Sprite::create("HelloWorld.png")) {
        picture->setPosition(win.width / 2.f, win.height / 2.f);
        scene->addChild(picture);
    }
    if (auto* title = engine::Label::createWithSystemFont("Cooking", "Helvetica-Bold", 48.f)) {
        title->setTextColor(engine::Color4B(120, 60, 20, 255));
        title->setPosition(win.width / 2.f, win.height * 0.8f);
        scene->addChild(title);
    }
    return scene;
}

} // namespace shell
