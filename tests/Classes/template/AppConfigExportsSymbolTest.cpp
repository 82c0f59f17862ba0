// The game library exports every native method of the host's AppConfig class under its JNI
// name, unmangled (C linkage), so the JVM finds it by name.
#include "ExportedSymbols.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

TEST(AppConfigExportsSymbolTest, TheGameLibraryExportsEveryAppConfigNativeWithCLinkage) {
    const std::array<const char*, 23> javaNames{
        "getIsStartInterstitial",
        "getIsStickee",
        "getIsLocalCBInterstititial",
        "getIsChargingBoost",
        "getIsFriendGame",
        "getIsMoreGame",
        "getIsRatingPage",
        "getIsGameWall",
        "getIsRewardVideo",
        "getHBannerShowTime",
        "getIsCBVideoFirst",
        "getCBVideoRate",
        "getCBInterstitialRate",
        "getCBInterstitialLocation",
        "getCustomCBDataTheId",
        "getCustomCBDataName",
        "getCustomCBDataBundleId",
        "getCustomCBDataStoreURL",
        "getCustomCBDataLocalImagePath",
        "setCurrentCustomCBShowed",
        "getGameFunctionSettingBool",
        "getGameFunctionSettingString",
        "getGameFunctionSettingFloat",
    };
    const std::set<std::string> symbols = cooktest::exportedFunctions(COOK_GAME_LIBRARY);
    ASSERT_FALSE(symbols.empty()) << "nm listed nothing for " << COOK_GAME_LIBRARY;
    const std::string prefix = "Java_com_stagekit_vesko_template_AppConfig_";
    std::size_t exports = 0;
    for (const std::string& symbol : symbols) {
        exports += symbol.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    for (const char* name : javaNames) {
        EXPECT_EQ(symbols.count(prefix + name), 1u) << prefix + name << " is not exported unmangled";
    }
    EXPECT_EQ(exports, javaNames.size()) << "exports that no Java method declares";
}

} // namespace
