/*
 * Reads and writes the player's coins, last mini-game coins and level directly in the key-value
 * store, with no cached copy. Writes pass through storeInteger, and changes to the coin total go
 * through setCurrentCoins, which alone posts the notification.
 */
#include "shell/GameDataService.h"

#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"

#include <climits>

namespace {

// Writes an integer and flushes the store.
void storeInteger(const char* key, int value) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    store->flush();
}

} // namespace

GameDataService* GameDataService::getGameInstance() {
    // Created on first use and kept for the life of the process (never autoreleased).
    static GameDataService* instance = engine::Construction::make<GameDataService>();
    return instance;
}

int GameDataService::getCurrentCoins() const {
    return engine::UserDefault::getInstance()->getIntegerForKey(kCoinsKey, 0);
}

void GameDataService::setCurrentCoins(int coins) {
    // An absent key counts as 0, so setting 0 in an empty store writes nothing.
    if (coins == getCurrentCoins()) {
        return;
    }
    storeInteger(kCoinsKey, coins);
    // Posted after the write, so an observer that reads the coins gets the new total.
    engine::NotificationCenter::getInstance()->postNotification(kCoinsChangedNotification);
}

void GameDataService::setCurrentMiniGameGetCoins(int coins) {
    storeInteger(kMiniGameCoinsKey, coins);
}

int GameDataService::getCurrentMiniGameGetCoins() const {
    return engine::UserDefault::getInstance()->getIntegerForKey(kMiniGameCoinsKey, 0);
}

void GameDataService::levelUpInMiniGameUpLoadData() {
    // Added in 64 bits because two ints can overflow: 2147483600 + 100 becomes 2147483647. The
    // mini-game amount stays stored, so a second call adds it again.
    const long long sum = static_cast<long long>(getCurrentMiniGameGetCoins()) + getCurrentCoins();
    setCurrentCoins(static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum)));
}

void GameDataService::setCurrentLevel(int level) {
    if (level == getCurrentLevel()) {
        return;
    }
    storeInteger(kLevelKey, level);
}

int GameDataService::getCurrentLevel() const {
    return engine::UserDefault::getInstance()->getIntegerForKey(kLevelKey, 1);
}
