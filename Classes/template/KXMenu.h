#pragma once
// A menu whose exit from the screen keeps a pressed item selected: the scroll view's buttons and
// cells stay highlighted while their screen is covered. Entering the screen is the engine menu's.
#include "engine/render/Menu.h"

class KXMenu : public engine::Menu {
public:
    // Null when the engine menu cannot be initialised.
    static KXMenu* createWithArray(const engine::Vector<engine::MenuItem*>& items);

    KXMenu() = default;
    bool init(const engine::Vector<engine::MenuItem*>& items) { return initWithArray(items); }
    using engine::Menu::init;

    void onEnter() override;
    // Only the node's exit: the menu's own exit, which unselects the pressed item, is skipped.
    void onExit() override;
};
