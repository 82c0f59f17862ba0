#include "template/KXAddShortcutLayer.h"

#include "template/KXAddShortcut.h"
#include "template/KXPopLayer.h"
#include "template/ZBAD.h"
#include "template/ZBSpread.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr uint8_t kDimOpacity = 150;

// A menu of one image button placed at `position` in the frame's space.
engine::Menu* addButton(engine::Sprite* frame, const char* normal, const char* pressed,
                        const engine::Vec2& position, engine::Ref* target, engine::SEL_MenuHandler selector) {
    auto* item = engine::MenuItemImage::create(normal, pressed, target, selector);
    if (!item) {
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(position);
    frame->addChild(menu);
    return menu;
}

} // namespace

KXAddShortcutLayer* KXAddShortcutLayer::create() {
    return engine::createWithInit<KXAddShortcutLayer>();
}

engine::Scene* KXAddShortcutLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (KXAddShortcutLayer* layer = create()) {
        scene->addChild(layer, 0);
    }
    return scene;
}

bool KXAddShortcutLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    delegate_ = nullptr;
    windowSize_ = engine::Director::getInstance()->getWinSize();

    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), windowSize_.width, windowSize_.height);
    dim->setPosition(engine::Vec2::ZERO);
    dim->runAction(engine::FadeTo::create(kGrowSeconds, kDimOpacity));
    addChild(dim);

    KXUI::KXPopLayer* pop = KXUI::KXPopLayer::create();
    if (!pop) {
        return false;
    }
    pop->setIsSelfDismiss(false);
    addChild(pop);
    popLayer_ = pop;

    frame_ = engine::Sprite::create("shortcut/ui_tkt.png");
    if (!frame_) {
        return false;
    }
    frame_->setPosition(windowSize_.width / 2.f, windowSize_.height / 2.f);
    frame_->setScale(0.f);
    frame_->runAction(engine::ScaleTo::create(kGrowSeconds, 1.f));
    addChild(frame_);

    const engine::Vec2 centre = frame_->getAnchorPointInPoints();
    closeMenu_ =
        addButton(frame_, "shortcut/ui_gb.png", "shortcut/ui_gb.png", centre + engine::Vec2(236.f, 268.f),
                  this, engine::menuSelector(&KXAddShortcutLayer::onClose));
    okMenu_ =
        addButton(frame_, "shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png",
                  centre + engine::Vec2(0.f, -165.f), this, engine::menuSelector(&KXAddShortcutLayer::onOk));
    return true;
}

void KXAddShortcutLayer::onEnter() {
    engine::Node::onEnter();
}

void KXAddShortcutLayer::onClose(engine::Ref*) {
    if (delegate_) {
        delegate_->onRemoveDialog();
    }
}

void KXAddShortcutLayer::onOk(engine::Ref* sender) {
    ZBAD::logFlurryEvent("Click3344qOK");
    ZBSpread::addToScreen();
    engine::NotificationCenter::getInstance()->postNotification(KXAddShortcut::kHideMenuNotification);
    engine::UserDefault::getInstance()->setBoolForKey(KXAddShortcut::kHasShortcutKey, true);
    engine::UserDefault::getInstance()->flush();
    onClose(sender);
}
