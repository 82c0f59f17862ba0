#pragma once
// The player's persistent progress in the engine's key-value store: coins ("My_Coins"), the coins
// of the last mini-game ("CURRENT_MINI_GETCOINS") and a level counter ("CURRENT_LEVEL", default
// 1), all integers; every write is flushed. A change of the coins posts
// "NOTIFICATION_COINS_NUM_CHANGE". One instance for the process, created on first use and never
// destroyed; it holds no state of its own. Frame loop only.
#include "engine/core/Ref.h"

class GameDataService : public engine::Ref {
public:
    static constexpr const char* kCoinsKey = "My_Coins";
    static constexpr const char* kMiniGameCoinsKey = "CURRENT_MINI_GETCOINS";
    static constexpr const char* kLevelKey = "CURRENT_LEVEL";
    static constexpr const char* kCoinsChangedNotification = "NOTIFICATION_COINS_NUM_CHANGE";

    static GameDataService* getGameInstance();

    // 0 when absent.
    [[nodiscard]] int getCurrentCoins() const;
    // Nothing (no write, flush or notification) when coins equals the stored value.
    void setCurrentCoins(int coins);
    // Written and flushed even when unchanged.
    void setCurrentMiniGameGetCoins(int coins);
    [[nodiscard]] int getCurrentMiniGameGetCoins() const;
    // Adds the last mini-game's coins to the coins (the sum saturates at the int range).
    void levelUpInMiniGameUpLoadData();
    // Nothing when level equals the stored value.
    void setCurrentLevel(int level);
    [[nodiscard]] int getCurrentLevel() const;

private:
    GameDataService() = default;
    friend struct engine::Construction;
};
