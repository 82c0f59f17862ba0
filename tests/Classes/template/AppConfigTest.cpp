// The game configuration over the SDK's managers: the callers' defaults while nothing is loaded,
// the fetched values once the SDK's configuration manager has a reply from the loopback store,
// and the local cross-promotion record.
#include "template/AppConfig.h"

#include "FacadeFixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using AppConfigTest = FacadeTest;

// Every switch and rate of AppConfig as text, in slot order.
std::vector<std::string> switchesAndRates() {
    const AppConfig& config = *AppConfig::getInstance();
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    auto number = [](float value) { return std::to_string(value); };
    return {
        flag(config.getIsStartInterstitial()),
        flag(config.getIsStickee()),
        flag(config.getIsLocalCBInterstititial()),
        flag(config.getIsChargingBoost()),
        flag(config.getIsFriendGame()),
        flag(config.getIsMoreGame()),
        flag(config.getIsRatingPage()),
        flag(config.getIsGameWall()),
        flag(config.getIsRewardVideo()),
        number(config.getHBannerShowTime()),
        flag(config.getIsCBVideoFirst()),
        number(config.getCBVideoRate()),
        number(config.getCBInterstitialRate()),
        config.getCBInterstitialLocation(),
    };
}

struct SettingCase {
    const char* what;
    std::function<std::string()> read;
    std::string answer;
};

std::string text(bool value) {
    return value ? "true" : "false";
}

std::string text(float value) {
    return std::to_string(value);
}

// The three lookups of fetched settings: each map answers only its own type, keys are exact.
std::vector<SettingCase> settingCases() {
    const AppConfig& c = *AppConfig::getInstance();
    return {
        {"bool setting",
         [&] { return text(c.getGameFunctionSettingBool("APPCONFIG_S3_CB_TIP_SHOULD_SHOW", false)); },
         "true"},
        {"float setting",
         [&] { return text(c.getGameFunctionSettingFloat("APPCONFIG_S3_HBANNER_RATE", 1.0f)); }, text(0.25f)},
        {"integer setting read as float",
         [&] { return text(c.getGameFunctionSettingFloat("APPCONFIG_S3_LEVELS", 0.f)); }, text(3.f)},
        {"string setting", [&] { return c.getGameFunctionSettingString("APPCONFIG_S3_NAME", "none"); },
         "Cake"},
        {"bool asked as float",
         [&] { return text(c.getGameFunctionSettingFloat("APPCONFIG_S3_CB_TIP_SHOULD_SHOW", 0.5f)); },
         text(0.5f)},
        {"number asked as bool",
         [&] { return text(c.getGameFunctionSettingBool("APPCONFIG_S3_HBANNER_RATE", false)); }, "false"},
        {"string asked as bool",
         [&] { return text(c.getGameFunctionSettingBool("APPCONFIG_S3_NAME", true)); }, "true"},
        {"key in another case", [&] { return c.getGameFunctionSettingString("appconfig_s3_name", "none"); },
         "none"},
        {"absent key", [&] { return text(c.getGameFunctionSettingFloat("APPCONFIG_S3_VESKO_CB_RATE", 0.f)); },
         text(0.f)},
    };
}

TEST_F(AppConfigTest, NothingLoadedAnswersTheRecordDefaultsAndTheCallersDefaults) {
    EXPECT_EQ(switchesAndRates(), (std::vector<std::string>{"false", "false", "false", "false", "false",
                                                            "false", "false", "false", "false", text(2.0f),
                                                            "false", text(0.5f), text(0.5f), "None"}));
    const AppConfig& config = *AppConfig::getInstance();
    EXPECT_FLOAT_EQ(config.getGameFunctionSettingFloat("APPCONFIG_S3_HBANNER_RATE", 1.0f), 1.0f);
    EXPECT_TRUE(config.getGameFunctionSettingBool("APPCONFIG_S3_CB_TIP_SHOULD_SHOW", true));
    EXPECT_EQ(config.getGameFunctionSettingString("APPCONFIG_S3_NAME", "fallback"), "fallback");
}

TEST_F(AppConfigTest, AFetchedConfigurationAnswersEverySwitchRateAndSettingOfItsType) {
    loadConfiguration(kEverySwitchOnConfiguration);
    EXPECT_EQ(switchesAndRates(),
              (std::vector<std::string>{"true", "true", "true", "true", "true", "true", "true", "true",
                                        "true", text(3.5f), "true", text(0.25f), text(0.75f), "Level Tip"}));
    for (const SettingCase& c : settingCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(), c.answer);
    }
}

TEST_F(AppConfigTest, EachLaterFetchReplacesTheAnswers) {
    loadSettings(R"("APPCONFIG_S3_VESKO_CB_RATE":0.5)");
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_VESKO_CB_RATE", 0.f),
                    0.5f);
    loadSettings(R"("APPCONFIG_S3_BOX_RATE":0.1)");
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_VESKO_CB_RATE", 0.f),
                    0.f);
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_BOX_RATE", 0.f),
                    0.1f);
}

class AppConfigLocalListTest : public FacadeTest {
protected:
    struct Entry {
        int id;
        std::string package;
        bool pictureOnDevice;
    };

    // Launches with `entries` as the cached local list; the pictures of entries on the device are
    // on the host and fetched before this returns.
    void launchWithList(const std::vector<Entry>& entries) {
        std::string list = "[";
        for (const Entry& e : entries) {
            const std::string picture = "icon" + std::to_string(e.id) + ".png";
            if (e.pictureOnDevice) {
                hostPicture(picture);
            }
            list += std::string(list.size() > 1 ? "," : "") + "{\"id\":" + std::to_string(e.id) +
                    ",\"name\":\"App " + std::to_string(e.id) + "\",\"description\":\"About " +
                    std::to_string(e.id) + "\",\"weight\":1,\"bundleId\":\"" + e.package +
                    "\",\"imageURL\":\"" + host.baseUrl() + "img/" + picture +
                    "\",\"storeURL\":\"market://details?id=" + e.package + "\"}";
        }
        writeFile(writableFile("ccbconfig.json"), list + "]");
        relaunchSdk();
        settle();
    }
};

TEST_F(AppConfigLocalListTest, AnAvailableItemIsCopiedWholeAndOthersGiveTheDefaultRecord) {
    struct Case {
        const char* what;
        std::vector<Entry> list;
        std::string installed;
        int id;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, "", -1},
        {"picture on the device", {{7, "com.example.seven", true}}, "", 7},
        {"picture not on the device", {{8, "com.example.eight", false}}, "", -1},
        {"app installed", {{9, "com.example.nine", true}}, "com.example.nine", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        androidhost::setAnswer("KVHelper.installedApps", c.installed);
        launchWithList(c.list);
        const CustomCBData record = AppConfig::getInstance()->getCustomCBData();
        EXPECT_EQ(record.theId, c.id);
        EXPECT_EQ(record.isAvailable(), c.id != -1);
        if (c.id == -1) {
            EXPECT_EQ(record.name + record.package + record.storeURL + record.getLocalImagePath(), "");
            continue;
        }
        EXPECT_EQ(record.name, "App 7");
        EXPECT_EQ(record.description, "About 7");
        EXPECT_EQ(record.package, "com.example.seven");
        EXPECT_EQ(record.imageURL, host.baseUrl() + "img/icon7.png");
        EXPECT_EQ(record.storeURL, "market://details?id=com.example.seven");
        EXPECT_NE(record.getLocalImagePath().find("icon7.png"), std::string::npos)
            << record.getLocalImagePath();
    }
}

TEST_F(AppConfigLocalListTest, AShownAppMakesWayForTheNextUntilTheListStartsOver) {
    launchWithList({{1, "com.example.one", true}, {2, "com.example.two", true}});
    AppConfig& config = *AppConfig::getInstance();
    const int first = config.getCustomCBData().theId;
    config.setCurrentCustomCBShowed();
    const int second = config.getCustomCBData().theId;
    EXPECT_EQ((std::set<int>{first, second}), (std::set<int>{1, 2}));
    config.setCurrentCustomCBShowed();
    EXPECT_NE(config.getCustomCBData().theId, -1) << "the list did not start over once every app was shown";
}

} // namespace
