#pragma once

#include "KVScreenShower.h"

// The screen view on Android: hands the item to the Java view KVScreenShower and asks it to show.
// The Java view reports back through the exports of KVShowerExports.h.

namespace kavuna {

class ScreenShowerAndroid final : public ScreenShower {
public:
    // Stores the item, then passes package, image URL, store URL, frame kind, local picture
    // path, tag and start delay to "setAppScreenItemByList".
    void setAppScreenItem(const AppScreenItem& item) override;
    // Calls "doShow" when the stored item is valid.
    void doShow() override;

private:
    friend class ScreenShower;
    ScreenShowerAndroid() = default;
    ~ScreenShowerAndroid() = default;
};

} // namespace kavuna
