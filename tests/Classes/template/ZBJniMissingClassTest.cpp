// The template's Java bridge in a JVM that has no ZBJni class (only the host jar on its class
// path): every function does nothing, answers false or "", and leaves no exception pending.
#include "template/ZBJni.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "androidhost/Jvm.h"
#include "engine/android/AndroidLog.h"

namespace {

class ZBJniMissingClassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        androidhost::JvmOptions options;
        options.classPath = {androidhost::hostClassesJar()};
        ASSERT_TRUE(androidhost::startJvm(options));
    }
    void SetUp() override {
        previous_ = engine::setAndroidLogSink([](int, const std::string&, const std::string&) {});
    }
    void TearDown() override { engine::setAndroidLogSink(previous_); }

    engine::AndroidLogSink previous_;
};

TEST_F(ZBJniMissingClassTest, AnsweringFunctionsAnswerFalseOrEmptyWithNothingPending) {
    JNIEnv* env = androidhost::env();
    const std::vector<std::function<bool()>> booleans = {
        [] { return hasNativeAdJNI(); }, [] { return canShareJNI(); },
        [] { return isAppInstalledJNI("com.example.cake"); }, [] { return isChargingBoostOpenJNI(); }};
    for (std::size_t i = 0; i < booleans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(booleans[i]());
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_EQ(getAlbumPathJNI(), "");
    EXPECT_EQ(getAppPackageJNI(), "");
    EXPECT_EQ(getAppVersionJNI(), "");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(ZBJniMissingClassTest, VoidFunctionsDoNothingAndTheVmStaysUsable) {
    JNIEnv* env = androidhost::env();
    showExitConfirmDlgJNI();
    setLocalNotificationJNI(1, "a", "b", 2);
    setNativeAdRectJNI(1, 2, 3, 4);
    showNativeShareUIJNI("text", "path");
    EXPECT_FALSE(env->ExceptionCheck());
    // The stand-ins that are there still answer.
    EXPECT_TRUE(androidhost::setAnswer("KVHelper.getDeviceId", "x"));
    EXPECT_TRUE(androidhost::takeCalls().empty());
}

} // namespace
