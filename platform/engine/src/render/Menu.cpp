#include "engine/render/Menu.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    return createWithInit<Menu>([&](Menu& m) { return m.initWithArray(items); });
}

Menu* Menu::createWithItem(MenuItem* item) {
    Vector<MenuItem*> items;
    items.pushBack(item);
    return createWithArray(items);
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    setPosition(win.width * 0.5f, win.height * 0.5f);
    int z = 0;
    for (MenuItem* item : items) {
        Layer::addChild(item, z);
        ++z;
    }
    enabled_ = true;
    tracking_ = false;
    selectedItem_ = nullptr;
    setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Only menu items belong in a menu: anything else is refused.
void Menu::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void Menu::addChild(Node* child, int z) {
    if (!dynamic_cast<MenuItem*>(child)) {
        log("menu: only menu items can be added");
        return;
    }
    Layer::addChild(child, z);
}

void Menu::addChild(Node* child, int z, int tag) {
    if (!dynamic_cast<MenuItem*>(child)) {
        log("menu: only menu items can be added");
        return;
    }
    Layer::addChild(child, z, tag);
}

void Menu::addChild(Node* child, int z, const std::string& name) {
    if (!dynamic_cast<MenuItem*>(child)) {
        log("menu: only menu items can be added");
        return;
    }
    Layer::addChild(child, z, name);
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    float height = -padding;
    for (Node* child : children) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2.f;
    for (Node* child : children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    float width = -padding;
    for (Node* child : children) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2.f;
    for (Node* child : children) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    // A menu collapsed to nothing (scaled to 0 while it grows in) has no inverse transform: every
    // touch would map to its origin and hit the item standing there.
    const AffineTransform toWorld = getNodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.f) {
        return nullptr;
    }
    Vec2 point = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren().raw();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (tracking_ && touch->getId() == trackedTouchId_) {
        // A new press of the finger being tracked: its earlier touch ended while the menu could not
        // hear it (it was off the screen), so that press is over.
        if (selectedItem_) {
            selectedItem_->unselected();
        }
        selectedItem_ = nullptr;
        tracking_ = false;
    }
    if (tracking_ || !enabled_ || !isShownOnScreen()) {
        return false;
    }
    MenuItem* item = getItemForTouch(touch);
    if (!item) {
        return false;
    }
    selectedItem_ = item;
    tracking_ = true;
    trackedTouchId_ = touch->getId();
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!tracking_) {
        return;
    }
    MenuItem* item = getItemForTouch(touch);
    if (item != selectedItem_.get()) {
        if (selectedItem_) {
            selectedItem_->unselected();
        }
        selectedItem_ = item;
        if (selectedItem_) {
            selectedItem_->selected();
        }
    }
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = nullptr;
}

void Menu::onExit() {
    if (tracking_) {
        if (selectedItem_) {
            selectedItem_->unselected();
        }
        selectedItem_ = nullptr;
        tracking_ = false;
    }
    Layer::onExit();
}

} // namespace engine
