#pragma once
// The more-games button: shown only while the configuration enables more games and the promotion
// SDK holds a more-games list (polled every 0.5 s for as long as the node lives), pulsing, and
// opening that list when pressed. Its content size is the button's. Frame loop only.
#include "engine/core/Node.h"
#include "engine/render/MenuItem.h"

class KXMoreAppsSprite : public engine::Node {
public:
    static KXMoreAppsSprite* create();
    bool init() override;

    [[nodiscard]] engine::MenuItem* getItem() const { return item_; }

    // The poll: the button is visible exactly when ZBAD::hasMoreApps() answers true.
    void setMoreAppsMenu(float dt);
    // The press: the click sound, then the more-games list.
    void toMore(engine::Ref* sender);

private:
    engine::MenuItem* item_ = nullptr; // held by its menu, a child
};
