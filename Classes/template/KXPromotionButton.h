#pragma once
// What the template's promotion buttons (portal, more games, home-screen shortcut) share: one
// image button alone in a menu at the owner's origin, and their attention wobble.
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"
#include "engine/render/MenuItem.h"

class KXPromotionButton {
public:
    KXPromotionButton() = delete;

    // An image item at (0, 0) of a menu placed at the owner's origin (anchor (0, 0)), added to
    // the owner at localZOrder; the owner takes the item's content size. Null (nothing added)
    // when the normal picture cannot be loaded. The menu holds the item.
    static engine::MenuItemImage* addTo(engine::Node* owner, const char* normal, const char* pressed,
                                        engine::Ref* target, engine::SEL_MenuHandler selector,
                                        int localZOrder = 0);
    // Scale to 1.2, 1.0, 0.8 and back to 1.0, 0.1 s each (0.4 s in all).
    static engine::ActionInterval* createWobble();
};
