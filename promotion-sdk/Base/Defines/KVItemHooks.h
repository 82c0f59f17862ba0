#pragma once

#include <atomic>
#include <string>

namespace kavuna {

class LocalCBItem;

// Where an item's picture lies on the device. The picture downloader of the item's kind installs
// its path query once, at its creation; the items ask it through getLocalImagePath(). Until one is
// installed no picture is known and the path is "". The function must be callable from any thread
// that reads items.
template <typename Item> class LocalImagePathHook {
public:
    using Function = std::string (*)(const Item& item);

    // Replaces the query; nullptr removes it.
    static void install(Function function) { function_.store(function); }

    // The item's local picture path, or "" when none is known.
    static std::string pathOf(const Item& item) {
        const Function function = function_.load();
        return function != nullptr ? function(item) : std::string();
    }

private:
    inline static std::atomic<Function> function_{nullptr};
};

// The part of a local cross-promotion item's availability that only the local-list manager
// knows: that the app is not installed and not yet shown since the last reshuffle. The manager
// installs it; until then no local item is available.
class LocalCBAvailabilityHook {
public:
    using Function = bool (*)(const LocalCBItem& item);

    // Replaces the check; nullptr removes it.
    static void install(Function function) { function_.store(function); }

    // The installed check's answer, or false when none is installed.
    static bool isPresentable(const LocalCBItem& item) {
        const Function function = function_.load();
        return function != nullptr && function(item);
    }

private:
    inline static std::atomic<Function> function_{nullptr};
};

} // namespace kavuna
