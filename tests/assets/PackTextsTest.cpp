/*
 * Checks the pack's text data as the engine reads it: the two language files, two JSON
 * configurations and the state table. Each test loads its file through FileUtils, asserts the
 * overall shape first and only then looks at single fields, since the later accesses rely on the
 * earlier assertions. The language files go through a small parser kept here, whose record count
 * is compared with the size of the table it returns.
 */
#include "PackFixture.h"

#include "engine/services/FileUtils.h"
#include "engine/services/Value.h"

#include <rapidjson/document.h>

#include <array>
#include <filesystem>
#include <map>

using namespace assettest;

namespace {

// The language file format: a record runs from the first double quote after the previous record to
// the next semicolon; its first quoted piece is the key, the third the value (runs of quotes are
// one separator, empty pieces do not count).
std::map<std::string, std::string> readLanguageFile(const std::string& data, int& records) {
    // For the text "a" = "b"; the record is a" = "b" without its opening quote. It splits into a,
    // the equals sign with its blanks, and b, so pieces[0] is the key and pieces[2] the value.
    std::map<std::string, std::string> table;
    records = 0;
    size_t at = 0;
    while ((at = data.find('"', at)) != std::string::npos) {
        size_t end = data.find(';', at);
        std::string record = data.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        // Moves past the semicolon, or to the end of the data when the last record has none.
        // Either way the position grows on each pass, so the loop ends.
        at = end == std::string::npos ? data.size() : end + 1;
        std::vector<std::string> pieces;
        std::string piece;
        for (char ch : record) {
            // Empty pieces are dropped, so a record with an empty value, such as "a" = "";, yields
            // two pieces instead of three.
            if (ch == '"') {
                if (!piece.empty()) {
                    pieces.push_back(piece);
                }
                piece.clear();
            } else {
                piece += ch;
            }
        }
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        // Counted before the value is looked at: a record with fewer than three pieces raises the
        // count but adds nothing to the table. A repeated key also leaves the table smaller than
        // the count, which is how the caller notices both.
        ++records;
        if (pieces.size() >= 3) {
            table[pieces[0]] = pieces[2];
        }
    }
    return table;
}

TEST_F(PackTest, LanguageFilesGiveAValueForEveryRecordAndTheSameKeysInBothLanguages) {
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const char* name : {"en.txt", "jp.txt"}) {
        SCOPED_TRACE(name);
        std::string data = engine::FileUtils::getInstance()->getStringFromFile(name);
        int records = 0;
        tables[name] = readLanguageFile(data, records);
        EXPECT_GE(records, 5);
        EXPECT_EQ(int(tables[name].size()), records) << "a record without a value or a repeated key";
        for (const auto& [key, value] : tables[name]) {
            EXPECT_EQ(value.find_first_of("\";"), std::string::npos) << key;
        }
    }
    std::vector<std::string> en, jp;
    for (const auto& [key, value] : tables["en.txt"]) {
        en.push_back(key);
    }
    for (const auto& [key, value] : tables["jp.txt"]) {
        jp.push_back(key);
    }
    // Both lists come out of sorted maps, so the order of records in the files does not matter,
    // only the sets of keys.
    EXPECT_EQ(en, jp);
}

rapidjson::Document readJson(const std::string& name) {
    rapidjson::Document document;
    // Parse copies the strings into the document, so the temporary text may go away afterwards. A
    // syntax error is not reported here; callers check HasParseError before they touch the
    // content.
    document.Parse(engine::FileUtils::getInstance()->getStringFromFile(name).c_str());
    return document;
}

TEST_F(PackTest, PackagedAppConfigurationHasEveryFieldWithSwitchesOffAndNoGameSettings) {
    rapidjson::Document config = readJson("Configs/JSON/appconfig.json");
    ASSERT_FALSE(config.HasParseError());
    ASSERT_TRUE(config.IsObject());
    for (const char* key : {"show_start_interstitial", "show_stickee", "show_local_cb_interstritial",
                            "show_charging_boost", "show_friend_game", "show_more_games", "show_rating_page",
                            "show_game_wall", "show_rewarded_video", "cb_video_first"}) {
        SCOPED_TRACE(key);
        // Must be an assertion that leaves the test, because indexing a rapidjson object by a name
        // it lacks is itself an error.
        ASSERT_TRUE(config.HasMember(key));
        EXPECT_TRUE(config[key].IsFalse());
    }
    for (const char* key : {"hbanner_duration", "cb_video_rate", "cb_interstitial_rate"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(config.HasMember(key));
        // IsDouble looks at how the number is written: 30.0 passes, while 30 is parsed as an
        // integer and fails.
        EXPECT_TRUE(config[key].IsDouble());
    }
    ASSERT_TRUE(config.HasMember("cb_interstitial_location"));
    EXPECT_STREQ(config["cb_interstitial_location"].GetString(), "None");
    ASSERT_TRUE(config.HasMember("local_cb_version"));
    EXPECT_TRUE(config["local_cb_version"].IsString());
    ASSERT_TRUE(config.HasMember("game_function_setting"));
    ASSERT_TRUE(config["game_function_setting"].IsObject());
    // The object has to be present but empty; leaving the member out fails as well.
    EXPECT_EQ(config["game_function_setting"].MemberCount(), 0u);
}

TEST_F(PackTest, PackagedLocalPromotionListIsAnArrayOfCompleteItems) {
    rapidjson::Document list = readJson("Configs/JSON/ccbconfig.json");
    ASSERT_FALSE(list.HasParseError());
    ASSERT_TRUE(list.IsArray());
    for (const auto& item : list.GetArray()) {
        ASSERT_TRUE(item.IsObject());
        // The type is only read once HasMember has succeeded. An empty array passes, as the loop
        // then has no items to check.
        EXPECT_TRUE(item.HasMember("id") && item["id"].IsInt());
        EXPECT_TRUE(item.HasMember("weight") && item["weight"].IsInt());
        for (const char* key : {"name", "description", "bundleId", "imageURL", "storeURL"}) {
            EXPECT_TRUE(item.HasMember(key) && item[key].IsString()) << key;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(packRoot() + "/Configs/Images"));
}

TEST_F(PackTest, StateTableStartsAtNoneAndEveryConditionLeadsToAPlayableState) {
    engine::ValueMap table = engine::FileUtils::getInstance()->getValueMapFromFile("StateChange.plist");
    ASSERT_EQ(table.count("none"), 1u);
    int conditions = 0;
    for (const auto& [state, value] : table) {
        SCOPED_TRACE(state);
        ASSERT_EQ(value.getType(), engine::Value::Type::Map);
        for (const auto& [key, target] : value.asValueMap()) {
            // These two keys describe the state itself. The remaining keys are conditions, each
            // holding the name of the state it leads to.
            if (key == "loop" || key == "animation_name") {
                continue;
            }
            SCOPED_TRACE(key);
            ASSERT_EQ(target.getType(), engine::Value::Type::String);
            // Ends the test on an unknown target, so the table.at below cannot throw.
            ASSERT_EQ(table.count(target.asString()), 1u) << "condition leads to no state";
            const engine::ValueMap& next = table.at(target.asString()).asValueMap();
            ASSERT_EQ(next.count("loop"), 1u);
            EXPECT_EQ(next.at("loop").getType(), engine::Value::Type::Boolean);
            ASSERT_EQ(next.count("animation_name"), 1u);
            EXPECT_FALSE(next.at("animation_name").asString().empty());
            ++conditions;
        }
    }
    // Without this, a table whose states hold no conditions would pass without a single transition
    // checked.
    EXPECT_GT(conditions, 0);
}

} // namespace
