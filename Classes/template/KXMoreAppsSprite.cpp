#include "template/KXMoreAppsSprite.h"

#include "template/KXButtonWobble.h"
#include "template/ZBAD.h"
#include "template/ZBSpread.h"

#include "engine/core/ActionInterval.h"
#include "engine/render/Menu.h"
#include "engine/services/AudioEngine.h"

namespace {

constexpr float kPollSeconds = 0.5f;

} // namespace

KXMoreAppsSprite* KXMoreAppsSprite::create() {
    return engine::createWithInit<KXMoreAppsSprite>();
}

bool KXMoreAppsSprite::init() {
    if (!engine::Node::init()) {
        return false;
    }
    auto* item = engine::MenuItemImage::create("common/ui_btnn_1.png", "common/ui_btnn_2.png", this,
                                               engine::menuSelector(&KXMoreAppsSprite::toMore));
    if (!item) {
        return false;
    }
    item->setPosition(engine::Vec2::ZERO);
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(engine::Vec2::ZERO);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    addChild(menu);
    item_ = item;
    setContentSize(item->getContentSize());

    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create(createButtonWobble(), engine::DelayTime::create(2.f))));
    item->setVisible(false);
    schedule(&KXMoreAppsSprite::setMoreAppsMenu, kPollSeconds);
    return true;
}

void KXMoreAppsSprite::setMoreAppsMenu(float) {
    item_->setVisible(ZBAD::hasMoreApps());
}

void KXMoreAppsSprite::toMore(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect("sub_button.mp3", false, 1.f, 0.f, 1.f);
    ZBSpread::showMoreApp();
}
