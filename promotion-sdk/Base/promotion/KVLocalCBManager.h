#pragma once

#include "KVLocalCBItem.h"
#include "KVSingleton.h"

#include <string>

// The game's door to the local cross-promotion list: which app to show in the game's own
// interstitial now, and that it was shown. The work is done by LocalCBManagerAux; every call may
// come from any thread (each holds the SDK entry lock).

namespace kavuna {

class LocalCBManager : public Singleton<LocalCBManager> {
public:
    // Fetches the list of `version` (the remote configuration's "local_cb_version").
    void startLocalCB(const std::string& version);
    // A copy of the item to show now; the null item (id -1) when there is none.
    [[nodiscard]] virtual LocalCBItem getLocalCBItem() const;
    // The game has shown the item.
    void setLocalCBIsPresented(const LocalCBItem& item);
    // Whether the item's app has been shown since the list was last reshuffled.
    [[nodiscard]] bool getLocalCBIsShowed(const LocalCBItem& item);

private:
    friend class Singleton<LocalCBManager>;
    LocalCBManager() = default;
};

} // namespace kavuna
