#include "template/KXPromotionButton.h"

#include "engine/render/Menu.h"

engine::MenuItemImage* KXPromotionButton::addTo(engine::Node* owner, const char* normal, const char* pressed,
                                                engine::Ref* target, engine::SEL_MenuHandler selector,
                                                int localZOrder) {
    auto* item = engine::MenuItemImage::create(normal, pressed, target, selector);
    if (!item) {
        return nullptr;
    }
    item->setPosition(engine::Vec2::ZERO);
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(engine::Vec2::ZERO);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    owner->addChild(menu, localZOrder);
    owner->setContentSize(item->getContentSize());
    return item;
}

engine::ActionInterval* KXPromotionButton::createWobble() {
    return engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f),
                                    engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.f));
}
