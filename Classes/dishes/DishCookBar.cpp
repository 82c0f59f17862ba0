#include "dishes/DishCookBar.h"

#include "dishes/DishSceneParts.h"
#include "dishes/DishToolShelf.h"

#include "engine/core/ActionInterval.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Menu.h"
#include "engine/render/Sprite.h"
#include "template/KXDesignSize.h"
#include "template/KXPopLayer.h"

namespace {

constexpr DishToolShelf::Flash kReplayFlash{
    {255, 255, 255, 100}, 0.2f, 0.4f, 0.4f, DishToolShelf::FlashAnchor::Centre};

} // namespace

void DishCookBar::start(engine::Node* layer, int z, const char* framePicture, engine::Vec2 position,
                        const Windows& windows, engine::FiniteTimeAction* atDone,
                        engine::FiniteTimeAction* atBurnt, engine::FiniteTimeAction* atEnd) {
    remove();
    frame_ = dishes::pictureOrEmpty(framePicture);
    frame_->setPosition(position);
    layer->addChild(frame_, z);
    engine::Sprite* bar = dishes::pictureOrEmpty("jindutiao2.png");
    bar->setPosition(frame_->getContentSize().width / 2, frame_->getContentSize().height / 2);
    frame_->addChild(bar);
    marker_ = dishes::pictureOrEmpty("f01.png");
    marker_->setPosition(windows.markerStartX, bar->getContentSize().height / 2);
    bar->addChild(marker_);
    const engine::Vec2 run(windows.run, 0.f);
    marker_->runAction(engine::Sequence::create(engine::MoveBy::create(windows.raw, run), atDone,
                                                engine::MoveBy::create(windows.done, run), atBurnt,
                                                engine::MoveBy::create(windows.burnt, run), atEnd));
}

void DishCookBar::showDone() {
    if (marker_ != nullptr) {
        marker_->setTexture("f02.png");
    }
}

void DishCookBar::showBurnt() {
    if (marker_ != nullptr) {
        marker_->setTexture("f03.png");
    }
}

void DishCookBar::stop() {
    if (marker_ != nullptr) {
        marker_->stopAllActions();
    }
}

void DishCookBar::remove() {
    stop();
    if (frame_ != nullptr) {
        frame_->removeFromParent();
    }
    frame_ = nullptr;
    marker_ = nullptr;
}

engine::Vec2 DishCookBar::windowOrigin(engine::Size screen) {
    const float ratio = screen.width > 0.f ? screen.height / screen.width : 0.f;
    return engine::Vec2(0.f, kSizeDevice.height - kSizeDevice.width * ratio);
}

engine::MenuItemImage* DishCookBar::showReplayAlert(engine::Node* layer, engine::Size screen,
                                                    engine::Ref* target, engine::SEL_MenuHandler onOk) {
    KXUI::KXPopLayer* alert = KXUI::KXPopLayer::create();
    if (alert == nullptr) {
        return nullptr;
    }
    alert->setIsSelfDismiss(false);
    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), screen.width, screen.height);
    shade->setPosition(windowOrigin(screen));
    shade->runAction(engine::FadeTo::create(0.2f, 150));
    alert->addChild(shade);
    engine::Sprite* frame = dishes::pictureOrEmpty("tanchukuang1.png");
    frame->setPosition(0.5f * screen.width, 0.45f * screen.height);
    alert->addChild(frame);
    if (engine::Sprite* text = engine::Sprite::create("tishizi.png")) {
        text->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(text);
    }
    engine::MenuItemImage* ok = engine::MenuItemImage::create("ok1.png", "ok2.png", target, onOk);
    if (ok != nullptr) {
        engine::Menu* menu = engine::Menu::create(ok, nullptr);
        menu->setPosition(0.5f * screen.width, frame->getPositionY() - frame->getContentSize().height / 2 -
                                                   ok->getContentSize().height / 2);
        ok->setPosition(0.f, 0.f);
        alert->addChild(menu);
    }
    layer->addChild(alert);
    return ok;
}

void DishCookBar::replay(engine::Node* layer, engine::Size screen, engine::FiniteTimeAction* atPeak,
                         engine::FiniteTimeAction* atEnd) {
    dishes::playEffectOnce("sub_button.mp3");
    layer->removeAllChildrenWithCleanup(true);
    DishToolShelf::flash(layer, 0, windowOrigin(screen), screen, kReplayFlash, atPeak, atEnd);
}
