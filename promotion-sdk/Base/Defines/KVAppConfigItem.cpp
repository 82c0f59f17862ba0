#include "KVAppConfigItem.h"

#include "KVJsonUtil.h"
#include "KVRecordJson.h"
#include "KVStringUtil.h"

#include <rapidjson/pointer.h>

namespace kavuna {

namespace {

const char* const kClassName = "AppConfigItem";

// The float range of the game-function settings, as the configuration's readers have always
// bounded it.
constexpr double kFloatSettingLimit = 3.4028234e38;

using Document = rapidjson::Document;

} // namespace

bool AppConfigItem::deserialize(const std::string& text) {
    Document document;
    if (!recordjson::parseDocument(text, kClassName, document)) {
        return false;
    }

    // Every fixed field stands on its own: a failed one is reported and keeps its value.
    const auto readField = [&](auto&& read) { recordjson::readGuarded(kClassName, read); };
    readField(
        [&] { setShowStartInterstitial(JsonUtil::booleanValue("/show_start_interstitial", document)); });
    readField([&] { setShowStickee(JsonUtil::booleanValue("/show_stickee", document)); });
    readField([&] {
        setShowLocalCbInterstitial(JsonUtil::booleanValue("/show_local_cb_interstritial", document));
    });
    readField([&] { setShowChargingBoost(JsonUtil::booleanValue("/show_charging_boost", document)); });
    readField([&] { setShowFriendGame(JsonUtil::booleanValue("/show_friend_game", document)); });
    readField([&] { setShowMoreGame(JsonUtil::booleanValue("/show_more_games", document)); });
    readField([&] { setShowRatingPage(JsonUtil::booleanValue("/show_rating_page", document)); });
    readField([&] { setShowGameWall(JsonUtil::booleanValue("/show_game_wall", document)); });
    readField([&] { setShowRewardVideo(JsonUtil::booleanValue("/show_rewarded_video", document)); });
    readField([&] {
        setHBannerDuration(static_cast<float>(JsonUtil::doubleValue("/hbanner_duration", document)));
    });
    readField([&] { setCBVideoFirst(JsonUtil::booleanValue("/cb_video_first", document)); });
    readField([&] { setCBVideoRate(static_cast<float>(JsonUtil::doubleValue("/cb_video_rate", document))); });
    readField([&] {
        setCbInterstitialRate(static_cast<float>(JsonUtil::doubleValue("/cb_interstitial_rate", document)));
    });
    readField(
        [&] { setCbInterstitialLocation(JsonUtil::stringValue("/cb_interstitial_location", document)); });
    readField([&] { setLocalCbVersion(JsonUtil::stringValue("/local_cb_version", document)); });

    // The settings maps never keep members of an earlier configuration.
    BoolSettings bools;
    FloatSettings floats;
    StringSettings strings;
    setGameFunctionSettingBool(bools);
    setGameFunctionSettingFloat(floats);
    setGameFunctionSettingString(strings);

    const rapidjson::Value* settings = rapidjson::Pointer("/game_function_setting").Get(document);
    if (settings == nullptr) {
        recordjson::reportJsonError(kClassName, "Deserialize Error: \"/game_function_setting\" is not found");
        return true;
    }
    if (!settings->IsObject()) {
        recordjson::reportJsonError(kClassName,
                                    "Deserialize Error: \"/game_function_setting\" value is not object");
        return true;
    }

    for (const auto& member : settings->GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        if (value.IsBool()) {
            bools[key] = value.GetBool();
        } else if (value.IsDouble() && value.GetDouble() >= -kFloatSettingLimit &&
                   value.GetDouble() <= kFloatSettingLimit) {
            floats[key] = static_cast<float>(value.GetDouble());
        } else if (value.IsInt()) {
            floats[key] = static_cast<float>(value.GetInt());
        } else if (value.IsString()) {
            strings[key] = std::string(value.GetString(), value.GetStringLength());
        } else {
            recordjson::reportJsonError(
                kClassName,
                StringUtil::format("Deserialize Error: \"/game_function_setting/%s\" value is type is unknow",
                                   key.c_str()));
        }
    }
    setGameFunctionSettingBool(bools);
    setGameFunctionSettingFloat(floats);
    setGameFunctionSettingString(strings);
    return true;
}

} // namespace kavuna
