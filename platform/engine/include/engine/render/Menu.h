#pragma once
// A layer of menu items. It claims a touch only when the touch begins over an enabled, visible item
// while the menu and all its ancestors are visible, the menu is enabled and not collapsed to
// nothing (a scale of 0 on it or an ancestor, as while a button grows in), and then swallows it:
// the item is selected while the finger rests on it (moving onto another item selects that one) and
// activated when the finger is lifted over it. The menu is window-sized, placed at the window's
// centre with its origin there (its anchor is ignored for positioning), so item positions are
// relative to the window's centre until the menu is moved.
#include "engine/core/Layer.h"
#include "engine/core/Vector.h"
#include "engine/render/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr float DEFAULT_PADDING = 5.f;

    static Menu* create();
    // Items up to the first null; Menu::create(a, b, nullptr) or Menu::create(a, b).
    template <class... Items> static Menu* create(MenuItem* first, Items... rest) {
        Vector<MenuItem*> items;
        addItems(items, first, rest...);
        return createWithArray(items);
    }
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);

    virtual bool initWithArray(const Vector<MenuItem*>& items);

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    // Lines the items up about the menu's origin, in child order (top to bottom, left to right).
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    // The touch handling, virtual so a subclass can extend it.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The menu's own exit step: a pressed item is unselected and the touch forgotten, then the
    // node's exit runs. A subclass that wants a pressed item to stay selected when the menu leaves
    // the screen overrides onExit and calls Node::onExit directly.
    void onExit() override;

    [[nodiscard]] MenuItem* getSelectedItem() const { return selectedItem_.get(); }

protected:
    Menu() = default;
    friend struct Construction;
    // The enabled, visible item under the touch (topmost first), or null.
    [[nodiscard]] virtual MenuItem* getItemForTouch(Touch* touch);

private:
    static void addItems(Vector<MenuItem*>&) {}
    template <class... Items> static void addItems(Vector<MenuItem*>& items, MenuItem* item, Items... rest) {
        if (!item) {
            return;
        }
        items.pushBack(item);
        addItems(items, rest...);
    }
    static void addItems(Vector<MenuItem*>&, std::nullptr_t) {}
    [[nodiscard]] bool isShownOnScreen() const;

    bool enabled_ = true;
    bool tracking_ = false;
    int trackedTouchId_ = -1;
    RefPtr<MenuItem> selectedItem_; // held, in case it is removed while pressed
};

} // namespace engine
