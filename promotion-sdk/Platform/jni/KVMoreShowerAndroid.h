#pragma once

#include "KVMoreShower.h"

// The more view on Android: hands the list to the Java view KVMoreShower as parallel arrays and
// asks it to show. The Java view reports back through the exports of KVShowerExports.h.

namespace kavuna {

class MoreShowerAndroid final : public MoreShower {
public:
    // "show" when the stored list is not empty.
    void show() override;
    // Stores the list, then passes packages, image URLs, store URLs, names (String[] of the
    // list's length, "" for an empty field) and tags (int[]) to "setAppMoreItemsByList".
    void setAppMoreItems(const std::vector<AppMoreItem>& items) override;

private:
    friend class MoreShower;
    MoreShowerAndroid() = default;
    ~MoreShowerAndroid() = default;
};

} // namespace kavuna
