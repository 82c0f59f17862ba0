#include "KVDeviceInfoManager.h"
#include "SdkJvmFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using kavuna::DeviceInfoManager;

namespace {

DeviceInfoManager& device() {
    return *DeviceInfoManager::getInstance();
}

long countCalls(const std::vector<std::string>& calls, const std::string& prefix) {
    return std::count_if(calls.begin(), calls.end(),
                         [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

void answerEveryFact() {
    androidhost::setAnswer("KVHelper.getDeviceId", "java-id");
    androidhost::setAnswer("KVHelper.getDeviceWidth", "720");
    androidhost::setAnswer("KVHelper.getDeviceHeight", "1280");
    androidhost::setAnswer("KVHelper.getPackageName", "com.cook.game");
    androidhost::setAnswer("KVHelper.getAppVersion", "1.2.3");
    androidhost::setAnswer("KVHelper.getCountry", "GB");
    androidhost::setAnswer("KVHelper.getLanguage", "ja");
    androidhost::setAnswer("KVHelper.getNetworkIsAvailable", "true");
    androidhost::setAnswer("KVHelper.installedApps", "com.a,com.b");
}

using DeviceInfoTest = SdkContextTest;

TEST_F(DeviceInfoTest, FactsComeFromTheJavaHelperOnEveryCall) {
    answerEveryFact();
    EXPECT_EQ(device().getDeviceId(), "java-id");
    EXPECT_EQ(device().getDeviceWidth(), 720);
    EXPECT_EQ(device().getDeviceHeight(), 1280);
    EXPECT_EQ(device().getPackageName(), "com.cook.game");
    EXPECT_EQ(device().getAppVersion(), "1.2.3");
    EXPECT_EQ(device().getCountry(), "gb");
    EXPECT_EQ(device().getLanguage(), kavuna::LanguageJa);
    EXPECT_TRUE(device().getNetworkIsAvailable());
    EXPECT_TRUE(device().getAppIsInstalled("com.b"));
    EXPECT_FALSE(device().getAppIsInstalled("com.c"));
    // Fixed answers of the Android platform.
    EXPECT_EQ(device().getDeviceType(), kavuna::DeviceTypeAndroid);
    EXPECT_EQ(device().getPlatform(), kavuna::PlatformGooglePlay);
    EXPECT_EQ(device().getDeviceDirection(), kavuna::DeviceDirectionVertical);
    EXPECT_EQ(device().getOSName(), "android");

    androidhost::setAnswer("KVHelper.getDeviceId", "changed");
    androidhost::setAnswer("KVHelper.getCountry", "");
    EXPECT_EQ(device().getDeviceId(), "changed");
    EXPECT_EQ(device().getCountry(), "");
}

TEST_F(DeviceInfoTest, PushedDeviceIdWinsWithoutAskingJavaAndAnEmptyOneIsIgnored) {
    androidhost::setAnswer("KVHelper.getDeviceId", "java-id");
    device().setDeviceId("abc");
    device().setDeviceId("");
    (void)androidhost::takeCalls();
    EXPECT_EQ(device().getDeviceId(), "abc");
    EXPECT_EQ(countCalls(androidhost::takeCalls(), "KVHelper.getDeviceId"), 0);
}

TEST_F(DeviceInfoTest, OpeningAStorePagePassesPackageAndUrl) {
    device().openStoreURL("com.a", "https://store.example/app?id=com.a&x=\xe2\x82\xac",
                          kavuna::StoreJumpActionPreload);
    const auto calls = androidhost::takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0],
              "KVHelper.openStoreURL(\"com.a\", \"https://store.example/app?id=com.a&x=\xe2\x82\xac\")");
}

TEST_F(DeviceInfoTest, ThrowingJavaMethodsGiveTheDefaults) {
    answerEveryFact();
    for (const char* method : {"KVHelper.getDeviceWidth", "KVHelper.getCountry",
                               "KVHelper.getNetworkIsAvailable", "KVHelper.getAppIsInstalled"}) {
        androidhost::setThrowing(method, true);
    }
    EXPECT_EQ(device().getDeviceWidth(), 0);
    EXPECT_EQ(device().getCountry(), "");
    EXPECT_FALSE(device().getNetworkIsAvailable());
    EXPECT_FALSE(device().getAppIsInstalled("com.a"));
    EXPECT_EQ(device().getDeviceHeight(), 1280);
}

using DeviceInfoWithoutContextTest = SdkJvmTest;

TEST_F(DeviceInfoWithoutContextTest, EveryJavaBackedAnswerIsItsDefaultBeforeTheContext) {
    answerEveryFact();
    EXPECT_EQ(device().getDeviceId(), "");
    EXPECT_EQ(device().getDeviceWidth(), 0);
    EXPECT_EQ(device().getDeviceHeight(), 0);
    EXPECT_EQ(device().getPackageName(), "");
    EXPECT_EQ(device().getAppVersion(), "");
    EXPECT_EQ(device().getCountry(), "");
    EXPECT_EQ(device().getLanguage(), kavuna::LanguageUndefine);
    EXPECT_FALSE(device().getNetworkIsAvailable());
    EXPECT_FALSE(device().getAppIsInstalled("com.a"));
    device().openStoreURL("com.a", "url", kavuna::StoreJumpActionDefault);
    EXPECT_TRUE(androidhost::takeCalls().empty());
}

} // namespace
