#pragma once
// The game's read-only view of the promotion SDK's remote app configuration (switches, rates and
// game-function settings read by key with the caller's default) and of its local cross-promotion
// list. It keeps nothing itself: every answer is read afresh from the SDK's current record, under
// the SDK entry lock, and copied out while the lock is held, so a read never sees a record the
// SDK is replacing. Safe to call from any thread (the frame loop and the Java exports in
// AppConfigExports.cpp). One process-wide instance, never destroyed.
#include "template/CustomCBData.h"

#include <string>

class AppConfig {
public:
    static AppConfig* getInstance();

    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    // Switches and rates; until the SDK has loaded a configuration: false, 2.0 for the banner
    // time, 0.5 for the two rates and "None" for the location.
    [[nodiscard]] virtual bool getIsStartInterstitial() const;
    [[nodiscard]] virtual bool getIsStickee() const;
    [[nodiscard]] virtual bool getIsLocalCBInterstititial() const;
    [[nodiscard]] virtual bool getIsChargingBoost() const;
    [[nodiscard]] virtual bool getIsFriendGame() const;
    [[nodiscard]] virtual bool getIsMoreGame() const;
    [[nodiscard]] virtual bool getIsRatingPage() const;
    [[nodiscard]] virtual bool getIsGameWall() const;
    [[nodiscard]] virtual bool getIsRewardVideo() const;
    [[nodiscard]] virtual float getHBannerShowTime() const;
    [[nodiscard]] virtual bool getIsCBVideoFirst() const;
    [[nodiscard]] virtual float getCBVideoRate() const;
    [[nodiscard]] virtual float getCBInterstitialRate() const;
    [[nodiscard]] virtual std::string getCBInterstitialLocation() const;

    // The game-function setting of that exact (case-sensitive) key in the map of the asked type,
    // else the default: a key the configuration holds as a number is not answered by the bool
    // lookup, and so on.
    [[nodiscard]] bool getGameFunctionSettingBool(const std::string& key, bool defaultValue) const;
    [[nodiscard]] float getGameFunctionSettingFloat(const std::string& key, float defaultValue) const;
    [[nodiscard]] std::string getGameFunctionSettingString(const std::string& key,
                                                           const std::string& defaultValue) const;

    // Starts the SDK's configuration fetch and returns at once; the fetch, its retries and the
    // follow-on fetch of the local list are the SDK's.
    void cacheAppConfig();

    // A copy of the local cross-promotion app the SDK would show next, or the default record
    // (theId -1) when it has none that is available. Asking may make the SDK start its list over
    // with fresh weights when every app has been shown.
    [[nodiscard]] CustomCBData getCustomCBData() const;
    // Tells the SDK that the app it would show next has been shown.
    void setCurrentCustomCBShowed();

private:
    AppConfig() = default;
};
