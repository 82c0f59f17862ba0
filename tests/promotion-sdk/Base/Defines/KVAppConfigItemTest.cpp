#include "KVAppConfigItem.h"
#include "RecordTestSupport.h"

#include <array>

namespace kavuna::recordtest {
namespace {

const char* const kFullConfig = R"({
    "show_start_interstitial": true, "show_stickee": true, "show_local_cb_interstritial": true,
    "show_charging_boost": true, "show_friend_game": true, "show_more_games": true,
    "show_rating_page": true, "show_game_wall": true, "show_rewarded_video": true,
    "hbanner_duration": 4.5, "cb_video_first": true, "cb_video_rate": 0.25,
    "cb_interstitial_rate": 0.75, "cb_interstitial_location": "Home", "local_cb_version": "3.1.0",
    "game_function_setting": {"rate_after_dish": true, "dish_count": 3, "greeting": "hi"}
})";

// The reasons an empty configuration object gives: the fifteen fixed fields in reading order,
// then the settings object.
const std::array<const char*, 16> kEmptyObjectReasons = {
    "Deserialize Error: \"/show_start_interstitial\" is not found",
    "Deserialize Error: \"/show_stickee\" is not found",
    "Deserialize Error: \"/show_local_cb_interstritial\" is not found",
    "Deserialize Error: \"/show_charging_boost\" is not found",
    "Deserialize Error: \"/show_friend_game\" is not found",
    "Deserialize Error: \"/show_more_games\" is not found",
    "Deserialize Error: \"/show_rating_page\" is not found",
    "Deserialize Error: \"/show_game_wall\" is not found",
    "Deserialize Error: \"/show_rewarded_video\" is not found",
    "Deserialize Error: \"/hbanner_duration\" is not found",
    "Deserialize Error: \"/cb_video_first\" is not found",
    "Deserialize Error: \"/cb_video_rate\" is not found",
    "Deserialize Error: \"/cb_interstitial_rate\" is not found",
    "Deserialize Error: \"/cb_interstitial_location\" is not found",
    "Deserialize Error: \"/local_cb_version\" is not found",
    "Deserialize Error: \"/game_function_setting\" is not found",
};

class AppConfigItemTest : public RecordTest {};

TEST_F(AppConfigItemTest, ReadsEveryFieldOfAFullConfiguration) {
    AppConfigItem config;
    ASSERT_TRUE(config.deserialize(kFullConfig));
    EXPECT_TRUE(config.getShowStartInterstitial());
    EXPECT_TRUE(config.getShowStickee());
    EXPECT_TRUE(config.getShowLocalCbInterstitial());
    EXPECT_TRUE(config.getShowChargingBoost());
    EXPECT_TRUE(config.getShowFriendGame());
    EXPECT_TRUE(config.getShowMoreGame());
    EXPECT_TRUE(config.getShowRatingPage());
    EXPECT_TRUE(config.getShowGameWall());
    EXPECT_TRUE(config.getShowRewardVideo());
    EXPECT_FLOAT_EQ(config.getHBannerDuration(), 4.5f);
    EXPECT_TRUE(config.getCBVideoFirst());
    EXPECT_FLOAT_EQ(config.getCBVideoRate(), 0.25f);
    EXPECT_FLOAT_EQ(config.getCbInterstitialRate(), 0.75f);
    EXPECT_EQ(config.getCbInterstitialLocation(), "Home");
    EXPECT_EQ(config.getLocalCbVersion(), "3.1.0");
    EXPECT_EQ(config.getGameFunctionSettingBool(), (AppConfigItem::BoolSettings{{"rate_after_dish", true}}));
    EXPECT_EQ(config.getGameFunctionSettingFloat(), (AppConfigItem::FloatSettings{{"dish_count", 3.0f}}));
    EXPECT_EQ(config.getGameFunctionSettingString(), (AppConfigItem::StringSettings{{"greeting", "hi"}}));
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(AppConfigItemTest, AnEmptyObjectReportsEveryFieldAndKeepsTheDefaults) {
    AppConfigItem config;
    EXPECT_TRUE(config.deserialize("{}"));

    std::vector<Report> expected;
    for (const char* reason : kEmptyObjectReasons) {
        expected.push_back(jsonError("AppConfigItem", reason));
    }
    EXPECT_EQ(takeReports(), expected);

    EXPECT_FALSE(config.getShowStartInterstitial());
    EXPECT_FALSE(config.getShowRewardVideo());
    EXPECT_FLOAT_EQ(config.getHBannerDuration(), 2.0f);
    EXPECT_FLOAT_EQ(config.getCBVideoRate(), 0.5f);
    EXPECT_FLOAT_EQ(config.getCbInterstitialRate(), 0.5f);
    EXPECT_EQ(config.getCbInterstitialLocation(), "None");
    EXPECT_EQ(config.getLocalCbVersion(), "1.0.0");
    EXPECT_TRUE(config.getGameFunctionSettingBool().empty());
    EXPECT_TRUE(config.getGameFunctionSettingFloat().empty());
    EXPECT_TRUE(config.getGameFunctionSettingString().empty());
}

TEST_F(AppConfigItemTest, EachFixedFieldFailsOnItsOwn) {
    AppConfigItem config;
    ASSERT_TRUE(config.deserialize(kFullConfig));
    takeReports();

    // A second configuration with mistyped fields: each is reported and keeps its earlier value,
    // the well-typed ones are read.
    EXPECT_TRUE(config.deserialize(R"({"show_start_interstitial": false, "show_stickee": 1,
        "hbanner_duration": "3", "cb_video_rate": 3, "local_cb_version": 2,
        "game_function_setting": {}})"));
    const std::vector<Report> reports = takeReports();
    EXPECT_EQ(reports.at(0),
              jsonError("AppConfigItem", "Deserialize Error: \"/show_stickee\" value is not boolean"));
    EXPECT_EQ(reports.at(1),
              jsonError("AppConfigItem", "Deserialize Error: \"/show_local_cb_interstritial\" is not found"));
    EXPECT_EQ(reports.at(8),
              jsonError("AppConfigItem", "Deserialize Error: \"/hbanner_duration\" value is not double"));
    EXPECT_EQ(reports.back(),
              jsonError("AppConfigItem", "Deserialize Error: \"/local_cb_version\" value is not string"));
    EXPECT_EQ(reports.size(), 13u);

    EXPECT_FALSE(config.getShowStartInterstitial());
    EXPECT_TRUE(config.getShowStickee());
    EXPECT_FLOAT_EQ(config.getHBannerDuration(), 4.5f);
    EXPECT_FLOAT_EQ(config.getCBVideoRate(), 3.0f);
    EXPECT_EQ(config.getLocalCbVersion(), "3.1.0");
    // The settings of the first configuration never survive a second read.
    EXPECT_TRUE(config.getGameFunctionSettingBool().empty());
    EXPECT_TRUE(config.getGameFunctionSettingFloat().empty());
    EXPECT_TRUE(config.getGameFunctionSettingString().empty());
}

TEST_F(AppConfigItemTest, GameFunctionMembersAreSortedIntoTheMapsByType) {
    AppConfigItem config;
    EXPECT_TRUE(config.deserialize(R"({"game_function_setting": {
        "fraction": 1.5, "whole": 1, "whole_written_as_fraction": 1.0, "exponent": 2e3, "flag": true,
        "text": "abc", "nothing": null, "list": [1], "object": {}, "beyond_int": 3000000000,
        "beyond_float": 1e39, "beyond_64_bits": 100000000000000000000, "both": false, "both": 7, "again": 1, "again": 2}})"));

    EXPECT_EQ(config.getGameFunctionSettingBool(),
              (AppConfigItem::BoolSettings{{"flag", true}, {"both", false}}));
    EXPECT_EQ(config.getGameFunctionSettingFloat(),
              (AppConfigItem::FloatSettings{{"fraction", 1.5f},
                                            {"whole", 1.0f},
                                            {"whole_written_as_fraction", 1.0f},
                                            {"exponent", 2000.0f},
                                            {"beyond_64_bits", 1.0e20f},
                                            {"both", 7.0f},
                                            {"again", 2.0f}}));
    EXPECT_EQ(config.getGameFunctionSettingString(), (AppConfigItem::StringSettings{{"text", "abc"}}));

    const std::vector<Report> expected = {
        jsonError("AppConfigItem",
                  "Deserialize Error: \"/game_function_setting/nothing\" value is type is unknow"),
        jsonError("AppConfigItem",
                  "Deserialize Error: \"/game_function_setting/list\" value is type is unknow"),
        jsonError("AppConfigItem",
                  "Deserialize Error: \"/game_function_setting/object\" value is type is unknow"),
        jsonError("AppConfigItem",
                  "Deserialize Error: \"/game_function_setting/beyond_int\" value is type is unknow"),
        jsonError("AppConfigItem",
                  "Deserialize Error: \"/game_function_setting/beyond_float\" value is type is unknow"),
    };
    std::vector<Report> reports = takeReports();
    ASSERT_EQ(reports.size(), 15u + expected.size());
    reports.erase(reports.begin(), reports.begin() + 15);
    EXPECT_EQ(reports, expected);
}

TEST_F(AppConfigItemTest, GameFunctionSettingThatIsNotAnObjectLeavesTheMapsEmpty) {
    for (const char* value : {"[]", "\"x\"", "3", "null"}) {
        SCOPED_TRACE(value);
        AppConfigItem config;
        ASSERT_TRUE(config.deserialize(kFullConfig));
        takeReports();
        EXPECT_TRUE(config.deserialize(std::string(R"({"game_function_setting":)") + value + "}"));
        EXPECT_TRUE(config.getGameFunctionSettingBool().empty());
        EXPECT_TRUE(config.getGameFunctionSettingFloat().empty());
        EXPECT_TRUE(config.getGameFunctionSettingString().empty());
        EXPECT_EQ(
            takeReports().back(),
            jsonError("AppConfigItem", "Deserialize Error: \"/game_function_setting\" value is not object"));
    }
}

TEST_F(AppConfigItemTest, AnIntegerBannerDurationReadsAsAFloat) {
    AppConfigItem config;
    EXPECT_TRUE(config.deserialize(R"({"hbanner_duration": 3})"));
    EXPECT_FLOAT_EQ(config.getHBannerDuration(), 3.0f);
}

} // namespace
} // namespace kavuna::recordtest
