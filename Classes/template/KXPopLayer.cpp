#include "template/KXPopLayer.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "template/KXDesignSize.h"
#include "template/KXUtilities.h"

namespace KXUI {

namespace {

bool hasText(const char* text) {
    return text != nullptr && *text != '\0';
}

} // namespace

// ---- Creation ------------------------------------------------------------------------------

KXPopLayer* KXPopLayer::create() {
    return engine::createWithInit<KXPopLayer>();
}

KXPopLayer* KXPopLayer::create(engine::Node* child) {
    return createWithChildren({child});
}

KXPopLayer* KXPopLayer::createWithChildren(const std::vector<engine::Node*>& children) {
    return engine::createWithInit<KXPopLayer>(children);
}

KXPopLayer* KXPopLayer::create(const char* background, engine::Scene* scene, const char* titleBackground,
                               const char* leftNormal, const char* leftSelected, const char* rightNormal,
                               const char* rightSelected, const char* icon) {
    return engine::createWithInit<KXPopLayer>(background, scene, titleBackground, leftNormal, leftSelected,
                                              rightNormal, rightSelected, icon);
}

bool KXPopLayer::init() {
    if (!initWithChildren({})) {
        return false;
    }
    registerTouchListener();
    return true;
}

bool KXPopLayer::initWithChildren(const std::vector<engine::Node*>& children) {
    if (!engine::LayerColor::init()) {
        return false;
    }
    const float width = kSizeDevice.width;
    const float height = kSizeDevice.height;
    icon_ = nullptr;
    titleBackground_ = nullptr;
    background_ = nullptr;
    touchFrame_ = engine::Rect(0.f, height, width, height);
    unTouchFrame_ = engine::Rect(-width, -height, 0.f, 0.f);
    selfDismiss_ = true;
    target_ = nullptr;
    onExitSelector_ = nullptr;
    onEnterSelector_ = nullptr;
    for (engine::Node* child : children) {
        if (child == nullptr) {
            break;
        }
        addChild(child);
    }
    return true;
}

bool KXPopLayer::init(const char* background, engine::Scene* scene, const char* titleBackground,
                      const char* leftNormal, const char* leftSelected, const char* rightNormal,
                      const char* rightSelected, const char* icon) {
    if (!init()) {
        return false;
    }
    if (hasText(background)) {
        if (engine::Sprite* sprite = engine::Sprite::create(background)) {
            setBackgroundSprite(sprite);
            if (scene != nullptr) {
                const engine::Size window = engine::Director::getInstance()->getWinSize();
                scene->addChild(sprite);
                sprite->setPosition(window.width / 2.f, window.height / 2.f);
                sprite->setScale(KXUtilities::calculateFillScaleTimes(kSizeDevice));
            } else {
                addChild(sprite);
                sprite->setPosition(kSizeDevice.width / 2.f, kSizeDevice.height / 2.f);
            }
        }
    }
    if (hasText(titleBackground) && setTitleBackground(titleBackground) != nullptr) {
        if (hasText(leftNormal)) {
            addTitleButton(leftNormal, leftSelected, false);
        }
        if (hasText(rightNormal)) {
            addTitleButton(rightNormal, rightSelected, true);
        }
        if (hasText(icon)) {
            setIcon(icon);
        }
    }
    return true;
}

void KXPopLayer::registerTouchListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

void KXPopLayer::addTitleButton(const char* normal, const char* selected, bool atRight) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        normal, hasText(selected) ? selected : "", this, engine::menuSelector(&KXPopLayer::goBackCallBack));
    if (item == nullptr) {
        return;
    }
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    const float halfWidth = item->getContentSize().width / 2.f;
    const float x = atRight ? kSizeDevice.width - halfWidth : halfWidth;
    menu->setPosition(x, titleBackground_->getContentSize().height / 2.f);
    titleBackground_->addChild(menu);
    setIsSelfDismiss(false);
}

// ---- Fields --------------------------------------------------------------------------------

engine::Sprite* KXPopLayer::getBackgroundSprite() {
    return background_.get();
}
void KXPopLayer::setBackgroundSprite(engine::Sprite* sprite) {
    background_ = sprite;
}
engine::Rect KXPopLayer::getTouchFrame() {
    return touchFrame_;
}
void KXPopLayer::setTouchFrame(engine::Rect frame) {
    touchFrame_ = frame;
}
engine::Rect KXPopLayer::getUnTouchFrame() {
    return unTouchFrame_;
}
void KXPopLayer::setUnTouchFrame(engine::Rect frame) {
    unTouchFrame_ = frame;
}
bool KXPopLayer::getIsSelfDismiss() {
    return selfDismiss_;
}
void KXPopLayer::setIsSelfDismiss(bool selfDismiss) {
    selfDismiss_ = selfDismiss;
}
engine::Ref* KXPopLayer::getTarget() {
    return target_;
}
void KXPopLayer::setTarget(engine::Ref* target) {
    target_ = target;
}
engine::SEL_CallFuncN KXPopLayer::getOnExitSelector() {
    return onExitSelector_;
}
void KXPopLayer::setOnExitSelector(engine::SEL_CallFuncN selector) {
    onExitSelector_ = selector;
}
engine::SEL_CallFuncN KXPopLayer::getOnEnterSelector() {
    return onEnterSelector_;
}
void KXPopLayer::setOnEnterSelector(engine::SEL_CallFuncN selector) {
    onEnterSelector_ = selector;
}

// ---- Title bar -----------------------------------------------------------------------------

engine::Sprite* KXPopLayer::setTitleBackground(const char* picture) {
    if (titleBackground_ != nullptr) {
        titleBackground_->removeFromParentAndCleanup(true);
        titleBackground_ = nullptr;
        icon_ = nullptr; // it was the old bar's child
    }
    engine::Sprite* bar = hasText(picture) ? engine::Sprite::create(picture) : nullptr;
    if (bar == nullptr) {
        engine::log("KXPopLayer: title background cannot be loaded");
        return nullptr;
    }
    bar->setAnchorPoint(engine::Vec2(0.f, 1.f));
    bar->setPosition(0.f, kSizeDevice.height);
    addChild(bar);
    titleBackground_ = bar;
    return bar;
}

void KXPopLayer::setIcon(const char* picture) {
    if (titleBackground_ == nullptr) {
        return;
    }
    if (icon_ != nullptr) {
        icon_->removeFromParentAndCleanup(true);
        icon_ = nullptr;
    }
    engine::Sprite* icon = hasText(picture) ? engine::Sprite::create(picture) : nullptr;
    if (icon == nullptr) {
        return;
    }
    const engine::Size bar = titleBackground_->getContentSize();
    icon->setPosition(bar.width / 2.f, bar.height / 2.f);
    titleBackground_->addChild(icon);
    icon_ = icon;
}

// ---- Closing -------------------------------------------------------------------------------

void KXPopLayer::goBackCallBack(engine::Ref*) {
    removeFromParent();
}

void KXPopLayer::closeView(engine::Node*) {
    removeFromParent();
}

void KXPopLayer::removeFromParent() {
    if (getParent() != nullptr) {
        removeFromParentAndCleanup(true);
    }
    if (background_ && background_->getParent() != nullptr) {
        background_->removeFromParentAndCleanup(true);
    }
}

// ---- Screen and touches --------------------------------------------------------------------

void KXPopLayer::onEnter() {
    engine::LayerColor::onEnter();
    if (target_ != nullptr && onEnterSelector_ != nullptr) {
        (target_->*onEnterSelector_)(this);
    }
}

void KXPopLayer::onExit() {
    engine::LayerColor::onExit();
    if (target_ != nullptr && onExitSelector_ != nullptr) {
        (target_->*onExitSelector_)(this);
    }
}

bool KXPopLayer::isShownWithAncestors() const {
    for (const engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool KXPopLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    engine::log("testScene:: onTouchBegan event");
    if (!isShownWithAncestors()) {
        return false;
    }
    if (selfDismiss_) {
        // Removing itself may drop the last reference to the pop-up; it stays alive until this
        // handler has returned.
        engine::RefPtr<KXPopLayer> keepAlive(this);
        removeFromParent();
    }
    return true;
}

void KXPopLayer::onTouchMoved(engine::Touch*, engine::Event*) {
    engine::log("testScene:: onTouchMoved event");
}

void KXPopLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    engine::log("testScene:: onTouchEnded event");
}

void KXPopLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

} // namespace KXUI
