#pragma once

#include "KVStickeeShower.h"

// The stickee view on Android: hands position and item to the Java banner KVStickeeShower and
// shows or hides it. The Java banner reports back through the exports of KVShowerExports.h.

namespace kavuna {

class StickeeShowerAndroid final : public StickeeShower {
public:
    // Stores, then calls "setPosition".
    void setPosition(Position position) override;
    // "show" when the stored item is valid; "hide" always.
    void show() override;
    void hide() override;
    // Stores, then passes package, image URL, store URL, close button, frame count, speed, local
    // picture path and tag to "setAppStickeeItemByList".
    void setAppStickeeItem(const AppStickeeItem& item) override;

private:
    friend class StickeeShower;
    StickeeShowerAndroid() = default;
    ~StickeeShowerAndroid() = default;
};

} // namespace kavuna
