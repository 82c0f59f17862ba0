#pragma once
// An image menu item built from a normal, a selected and a disabled picture, with a lock flag that
// starts cleared. Offered to screens that show a locked button; the flag changes nothing of the
// item's behaviour by itself.
#include "engine/render/MenuItem.h"

class KXMenuLockItemImage : public engine::MenuItemImage {
public:
    // Null when the normal picture cannot be loaded (the engine item's rule); the callback gets
    // the item as sender.
    static KXMenuLockItemImage* createLockItem(const char* normal, const char* selected, const char* disabled,
                                               const engine::ccMenuCallback& callback);

    KXMenuLockItemImage() = default;
    // The creation step: the engine image item's initialisation, then initSprite.
    bool init(const char* normal, const char* selected, const char* disabled,
              const engine::ccMenuCallback& callback);
    using engine::MenuItemImage::init;

    // Puts the item's own state to its start: the lock flag cleared.
    virtual void initSprite();
    [[nodiscard]] bool isLocked() const { return locked_; }

private:
    bool locked_ = false;
};
