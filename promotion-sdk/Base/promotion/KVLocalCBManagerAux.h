#pragma once

#include "KVConfigFileCache.h"
#include "KVLocalCBItem.h"
#include "KVSingleton.h"

#include <map>
#include <string>
#include <vector>

// The local cross-promotion list: the game's own list of apps to promote ("ccbconfig.json", a
// JSON array). At creation it loads the cached copy of the writable folder, else the packaged
// "Configs/JSON/ccbconfig.json" (a file that does not parse counts as missing); a start fetches
// the list of the given version with up to kLocalCBRetryTimes attempts in a row,
// kLocalCBRetryInterval seconds apart (scheduler key "requestLocalCB"). Every new list gets fresh
// random weights and tags and goes whole into the local picture window. The game is offered the
// available item of highest weight; shown items are marked until every item has been shown,
// then the weights are drawn again and the marks forgotten. A reply that is not a JSON array, or
// is empty, is a failed fetch and changes nothing; a 304 keeps list, weights and marks.
//
// Creation installs LocalCBItem's availability check (app not installed, not shown since the
// last reshuffle). Everything runs on the SDK main loop or under the SDK entry lock.

namespace kavuna {

constexpr unsigned int kLocalCBRetryTimes = 3;
constexpr float kLocalCBRetryInterval = 30.0f;
// The local picture window takes the whole list.
constexpr int kLocalCBImageWindow = 0xffff;

class RespondItem;
class ConfigETag;

class LocalCBManagerAux : public Singleton<LocalCBManagerAux> {
public:
    // Returned when there is nothing to show: id -1, weight 0, empty texts.
    static const LocalCBItem LocalCBItemNull;

    // Starts a new run of attempts for the list `version`.
    void startLocalCB(const std::string& version);
    // One fetch of the list `version`; the answer arrives on the SDK main loop.
    void requestLocalCB(const std::string& version);
    // Draws new weights (a permutation of 0..n-1) and tags (now + 1, + 2, ... in list order) and
    // forgets every shown mark. Each draw seeds srand48 with the current whole second of the
    // SDK clock, so draws within one second use the same seed.
    void randomCustomCBWeight();

    // The available item that ranks first (LocalCBItem::operator<); when none is available the
    // weights are drawn again and the marks forgotten first. LocalCBItemNull when still none.
    [[nodiscard]] LocalCBItem getLocalCBItem();
    // Marks an available item as shown; in every case tells the local picture window.
    void setLocalCBIsPresented(const LocalCBItem& item);
    // Whether the item's package has been marked shown since the last reshuffle.
    [[nodiscard]] bool getLocalCBIsShowed(const LocalCBItem& item) const;

    // The list in force, in document order.
    [[nodiscard]] const std::vector<LocalCBItem>& getItems() const { return items_; }

    // Back to the state at creation, loading the files again (used by tests).
    void resetForTesting();

private:
    friend class Singleton<LocalCBManagerAux>;
    LocalCBManagerAux();

    // Puts the cached or packaged list in force; nothing without one.
    void load();
    void onReply(const std::string& version, const RespondItem& reply, const std::string& body,
                 const ConfigETag& tag);
    // Puts a new list in force: fresh weights, and the whole list into the picture window.
    void useItems(const std::vector<LocalCBItem>& items);

    std::vector<LocalCBItem> items_;
    std::map<std::string, bool> presented_;
    unsigned int retryCount_ = 0;
    ConfigFileCache cache_{"ccbconfig.json"};
};

} // namespace kavuna
