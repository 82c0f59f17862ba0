#include "engine/render/MenuItem.h"

#include "engine/Log.h"

namespace engine {

// ---- MenuItem ----

MenuItem* MenuItem::create() {
    return create(ccMenuCallback());
}

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<MenuItem>([&](MenuItem& i) { return i.initWithCallback(callback); });
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return create(bind(target, selector));
}

ccMenuCallback MenuItem::bind(Ref* target, SEL_MenuHandler selector) {
    if (!target || !selector) {
        return nullptr;
    }
    return [target, selector](Ref* sender) {
        RefPtr<Ref> keep(target);
        (target->*selector)(sender);
    };
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    callback_ = bind(target, selector);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    RefPtr<MenuItem> keep(this);
    ccMenuCallback callback = callback_; // the call-back may replace itself
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

Rect MenuItem::rect() const {
    return getBoundingBox();
}

// ---- MenuItemSprite ----

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback) {
    return createWithInit<MenuItemSprite>(
        [&](MenuItemSprite& i) { return i.initWithNormalSprite(normal, selected, disabled, callback); });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    if (!normal) {
        log("menu item: no normal image");
        return false;
    }
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) {
        return;
    }
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    if (image) {
        if (image->getParent()) {
            log("menu item: image already has a parent; it is moved into the item");
            const RefPtr<Node> keep(image);
            image->removeFromParentAndCleanup(false);
            addChild(image);
        } else {
            addChild(image);
        }
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    if (normal_) {
        setContentSize(normal_->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::updateImagesVisibility() {
    // Exactly one picture shows: disabled (when there is one), else selected (when pressed and
    // there is one), else normal.
    Node* shown = normal_;
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const ccMenuCallback& callback) {
    return create(normal, selected, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback) {
    return createWithInit<MenuItemImage>(
        [&](MenuItemImage& i) { return i.initWithNormalImage(normal, selected, disabled, callback); });
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, std::string(), bind(target, selector));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, disabled, bind(target, selector));
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const ccMenuCallback& callback) {
    Sprite* normalSprite = Sprite::create(normal);
    if (!normalSprite) {
        log("menu item: normal image " + normal + " cannot be loaded");
        return false;
    }
    Sprite* selectedSprite = selected.empty() ? nullptr : Sprite::create(selected);
    Sprite* disabledSprite = disabled.empty() ? nullptr : Sprite::create(disabled);
    return initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

// ---- MenuItemLabel ----

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
    return createWithInit<MenuItemLabel>([&](MenuItemLabel& i) { return i.initWithLabel(label, callback); });
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SEL_MenuHandler selector) {
    return create(label, bind(target, selector));
}

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
    if (!label) {
        log("menu item: no label");
        return false;
    }
    if (!initWithCallback(callback)) {
        return false;
    }
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) {
        removeChild(label_, true);
    }
    label_ = label;
    if (label_) {
        addChild(label_);
        label_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label_->setPosition(Vec2::ZERO);
        setContentSize(label_->getContentSize());
    }
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* l = dynamic_cast<Label*>(label_)) {
        l->setString(text);
        setContentSize(l->getContentSize());
    }
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled != isEnabled() && label_) {
        if (!enabled) {
            colourBeforeDisabled_ = label_->getColor();
            label_->setColor(disabledColour_);
        } else {
            label_->setColor(colourBeforeDisabled_);
        }
    }
    MenuItem::setEnabled(enabled);
}

} // namespace engine
