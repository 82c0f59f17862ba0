#pragma once
// The shortcut button of the title and display screens: grows in, wobbles every 2 s, and asks the
// shortcut controller for its dialog when pressed. Invisible once the player has accepted the
// shortcut; when the player accepts while it is on screen ("NOTIFICATION_HIDE_ADD_SHORTCURT_MENU")
// it shrinks away in 0.3 s. Its content size is the button's. Frame loop only.
#include "engine/core/Node.h"
#include "engine/render/MenuItem.h"

class KXAddShortcutSprite : public engine::Node {
public:
    static KXAddShortcutSprite* create();
    bool init() override;
    ~KXAddShortcutSprite() override;

    [[nodiscard]] engine::MenuItem* getItem() const { return item_; }

    // The press: the click sound, "Display3344qInterstitial", then the dialog at once.
    void onPress(engine::Ref* sender);
    // The accepted-shortcut notification: the button shrinks to nothing.
    void hideMenu(engine::Ref* object);

private:
    engine::MenuItem* item_ = nullptr; // held by its menu, a child
};
