#include "KVUserDefaultManager.h"
#include "SdkJvmFixture.h"

#include <string>

using kavuna::UserDefaultManager;

namespace {

UserDefaultManager& store() {
    return *UserDefaultManager::getInstance();
}

class UserDefaultTest : public SdkContextTest {
protected:
    TemporaryFolder folder;

    void SetUp() override {
        SdkContextTest::SetUp();
        ASSERT_TRUE(androidhost::setUserDefaultFolder(folder.path()));
    }

    void TearDown() override {
        androidhost::setUserDefaultFolder("");
        SdkContextTest::TearDown();
    }
};

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveARestartOfTheJavaStore) {
    const std::string text = "caf\xc3\xa9 \xf0\x9f\x8d\xb0";
    store().setBoolForKey("KavunaInitFirstLoad", true);
    store().setIntegerForKey("AppMethodTimes_com.a", 3);
    store().setFloatForKey("AppMethodWait_com.a", 1.5f);
    store().setDoubleForKey("time", 1700000000.25);
    store().setStringForKey("https://cdn.example/a.png", text);
    store().flush();
    ASSERT_TRUE(androidhost::restartUserDefault());

    EXPECT_TRUE(store().getBoolForKey("KavunaInitFirstLoad", false));
    EXPECT_EQ(store().getIntegerForKey("AppMethodTimes_com.a", 0), 3);
    EXPECT_FLOAT_EQ(store().getFloatForKey("AppMethodWait_com.a", 0.0f), 1.5f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("time", 0.0), 1700000000.25);
    EXPECT_EQ(store().getStringForKey("https://cdn.example/a.png", ""), text);
}

TEST_F(UserDefaultTest, KeysNeverSetAnswerTheDefaultGiven) {
    EXPECT_TRUE(store().getBoolForKey("unset", true));
    EXPECT_EQ(store().getIntegerForKey("unset", -7), -7);
    EXPECT_FLOAT_EQ(store().getFloatForKey("unset", 2.5f), 2.5f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("unset", 0.125), 0.125);
    EXPECT_EQ(store().getStringForKey("unset", "fallback \xe2\x82\xac"), "fallback \xe2\x82\xac");
}

TEST_F(UserDefaultTest, ThrowingJavaStoreAnswersTheDefault) {
    store().setIntegerForKey("count", 5);
    androidhost::setThrowing("KVUserDefault.getIntegerForKey", true);
    androidhost::setThrowing("KVUserDefault.getStringForKey", true);
    EXPECT_EQ(store().getIntegerForKey("count", 1), 1);
    EXPECT_EQ(store().getStringForKey("count", "d"), "d");
}

using UserDefaultWithoutContextTest = SdkJvmTest;

TEST_F(UserDefaultWithoutContextTest, BeforeTheContextGettersAnswerTheDefaultAndSettersAreLost) {
    EXPECT_TRUE(store().getBoolForKey("any", true));
    store().setIntegerForKey("lost", 4);
    EXPECT_TRUE(androidhost::takeCalls().empty());
    handOverContext();
    EXPECT_EQ(store().getIntegerForKey("lost", 9), 9);
}

} // namespace
