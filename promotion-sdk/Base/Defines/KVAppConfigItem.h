#pragma once

#include "KVSerialize.h"

#include <map>
#include <string>

namespace kavuna {

// The remote app configuration: the switches and rates the game consults before it shows
// promotions, the version name of the local cross-promotion list, and the game-function settings.
// Served by the configuration store and cached as "appconfig.json"; only ever read.
//
// Wire layout, one JSON object (members in any order):
//   "show_start_interstitial", "show_stickee", "show_local_cb_interstritial",
//   "show_charging_boost", "show_friend_game", "show_more_games", "show_rating_page",
//   "show_game_wall", "show_rewarded_video"          true/false
//   "hbanner_duration"                               number (narrowed to float)
//   "cb_video_first"                                 true/false
//   "cb_video_rate", "cb_interstitial_rate"          number (narrowed to float)
//   "cb_interstitial_location", "local_cb_version"   string
//   "game_function_setting"                          object: true/false members go to the bool
//                                                    map, numbers to the float map, strings to
//                                                    the string map
class AppConfigItem final : public Serializable {
public:
    using BoolSettings = std::map<std::string, bool>;
    using FloatSettings = std::map<std::string, float>;
    using StringSettings = std::map<std::string, std::string>;

    AppConfigItem() = default;

    // Reads the configuration field by field: a missing or mistyped field is reported and keeps
    // its value, and the record still counts as read. False only for text that is not JSON (or is
    // null); the record is then unchanged. The three maps are replaced by the members of
    // "game_function_setting" (left empty when it is missing or not an object).
    bool deserialize(const std::string& text) override;

    virtual bool getShowStartInterstitial() const { return showStartInterstitial_; }
    virtual void setShowStartInterstitial(bool value) { showStartInterstitial_ = value; }
    virtual bool getShowStickee() const { return showStickee_; }
    virtual void setShowStickee(bool value) { showStickee_ = value; }
    virtual bool getShowLocalCbInterstitial() const { return showLocalCbInterstitial_; }
    virtual void setShowLocalCbInterstitial(bool value) { showLocalCbInterstitial_ = value; }
    virtual bool getShowChargingBoost() const { return showChargingBoost_; }
    virtual void setShowChargingBoost(bool value) { showChargingBoost_ = value; }
    virtual bool getShowFriendGame() const { return showFriendGame_; }
    virtual void setShowFriendGame(bool value) { showFriendGame_ = value; }
    virtual bool getShowMoreGame() const { return showMoreGame_; }
    virtual void setShowMoreGame(bool value) { showMoreGame_ = value; }
    virtual bool getShowRatingPage() const { return showRatingPage_; }
    virtual void setShowRatingPage(bool value) { showRatingPage_ = value; }
    virtual bool getShowGameWall() const { return showGameWall_; }
    virtual void setShowGameWall(bool value) { showGameWall_ = value; }
    virtual bool getShowRewardVideo() const { return showRewardVideo_; }
    virtual void setShowRewardVideo(bool value) { showRewardVideo_ = value; }
    virtual float getHBannerDuration() const { return hBannerDuration_; }
    virtual void setHBannerDuration(float value) { hBannerDuration_ = value; }
    virtual bool getCBVideoFirst() const { return cbVideoFirst_; }
    virtual void setCBVideoFirst(bool value) { cbVideoFirst_ = value; }
    virtual float getCBVideoRate() const { return cbVideoRate_; }
    virtual void setCBVideoRate(float value) { cbVideoRate_ = value; }
    virtual float getCbInterstitialRate() const { return cbInterstitialRate_; }
    virtual void setCbInterstitialRate(float value) { cbInterstitialRate_ = value; }
    virtual const std::string& getCbInterstitialLocation() const { return cbInterstitialLocation_; }
    virtual void setCbInterstitialLocation(const std::string& value) { cbInterstitialLocation_ = value; }
    virtual const std::string& getLocalCbVersion() const { return localCbVersion_; }
    virtual void setLocalCbVersion(const std::string& value) { localCbVersion_ = value; }
    virtual const BoolSettings& getGameFunctionSettingBool() const { return gameFunctionSettingBool_; }
    virtual void setGameFunctionSettingBool(const BoolSettings& value) { gameFunctionSettingBool_ = value; }
    virtual const FloatSettings& getGameFunctionSettingFloat() const { return gameFunctionSettingFloat_; }
    virtual void setGameFunctionSettingFloat(const FloatSettings& value) {
        gameFunctionSettingFloat_ = value;
    }
    virtual const StringSettings& getGameFunctionSettingString() const { return gameFunctionSettingString_; }
    virtual void setGameFunctionSettingString(const StringSettings& value) {
        gameFunctionSettingString_ = value;
    }

private:
    bool showStartInterstitial_ = false;
    bool showStickee_ = false;
    bool showLocalCbInterstitial_ = false;
    bool showChargingBoost_ = false;
    bool showFriendGame_ = false;
    bool showMoreGame_ = false;
    bool showRatingPage_ = false;
    bool showGameWall_ = false;
    bool showRewardVideo_ = false;
    float hBannerDuration_ = 2.0f;
    bool cbVideoFirst_ = false;
    float cbVideoRate_ = 0.5f;
    float cbInterstitialRate_ = 0.5f;
    std::string cbInterstitialLocation_ = "None";
    std::string localCbVersion_ = "1.0.0";
    BoolSettings gameFunctionSettingBool_;
    FloatSettings gameFunctionSettingFloat_;
    StringSettings gameFunctionSettingString_;
};

} // namespace kavuna
