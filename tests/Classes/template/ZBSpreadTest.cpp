// The promotion facade against the ZBJni stand-in: forwarded operations, local notifications with
// their whole-second delays, the daily-bonus reminders and the interstitial choice.
#include "template/ZBSpread.h"

#include "FacadeFixture.h"
#include "engine/services/Random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ZBSpreadTest = FacadeTest;

// The id 7 and the text "coins-5" must arrive unchanged; the other operations take no arguments.
TEST_F(ZBSpreadTest, ForwardedOperationsReachTheirJavaMethodWithTheirArguments) {
    const std::vector<JavaCallCase> cases = {
        {"ZBJni.open3344qUrl()", [] { ZBSpread::open3344qUrl(); }},
        {"ZBJni.addToScreen()", [] { ZBSpread::addToScreen(); }},
        {"ZBJni.cancelLocalNotification(7)", [] { ZBSpread::cancelLocalNotification(7); }},
        {"ZBJni.showChargingBoostAlert()", [] { ZBSpread::showChargingBoostAlert(); }},
        {"ZBJni.showPrivacyPolicy()", [] { ZBSpread::showPrivacyPolicy(); }},
        {"ZBJni.loadRewardRequest(\"coins-5\")", [] { ZBSpread::loadRewardRequest("coins-5"); }},
        {"ZBJni.cancleRewardRequest()", [] { ZBSpread::cancleRewardRequest(); }},
    };
    expectEachReachesJava(cases);
}

// All seven operations run inside one capture, so a Java call from any of them makes the list
// non-empty and fails the test.
TEST_F(ZBSpreadTest, OperationsWithoutWorkReachNothing) {
    EXPECT_THAT(javaCallsOf([] {
                    ZBSpread::saveStartGameFlurryEvent();
                    ZBSpread::saveDrawEvent();
                    ZBSpread::scheduleVelvetNotification();
                    ZBSpread::cancelVelvetNotification();
                    ZBSpread::showRewardDownloadView1();
                    ZBSpread::showRewardDownloadView8();
                    ZBSpread::openUrl("a", "b", "c", "d", "e");
                }),
                IsEmpty());
    // An empty record alone cannot tell an idle operation from one that did not run; these two log
    // texts are the visible trace that is checked.
    EXPECT_TRUE(driver_.logContains(">>>>>>openRewardUrl1"));
    EXPECT_TRUE(driver_.logContains(">>>>>>openRewardUrl2"));
}

// The same questions are asked before and after the answers are set. The second list shows Java
// being called again, so a facade that kept its first answer would fail.
TEST_F(ZBSpreadTest, AnswersComeFromJavaAndDefaultToFalseAndEmpty) {
    // The inner checks run while javaCallsOf executes the lambda, and the list it returns is then
    // matched in call order.
    EXPECT_THAT(javaCallsOf([] {
                    EXPECT_FALSE(ZBSpread::isAppInstalled("com.example.cake"));
                    EXPECT_FALSE(ZBSpread::isChargingBoostOpen());
                    EXPECT_EQ(ZBSpread::getAppPackage(), "");
                }),
                ElementsAre("ZBJni.isAppInstalled(\"com.example.cake\")", "ZBJni.isChargingBoostOpen()",
                            "ZBJni.getAppPackage()"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.isAppInstalled", "true"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.isChargingBoostOpen", "true"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.getAppPackage", "com.example.cooking"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.getAppVersion", "1.2.0"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.getAlbumPath", "/sdcard/Pictures"));
    EXPECT_THAT(javaCallsOf([] {
                    EXPECT_TRUE(ZBSpread::isAppInstalled("com.example.cake"));
                    EXPECT_TRUE(ZBSpread::isChargingBoostOpen());
                    EXPECT_EQ(ZBSpread::getAppPackage(), "com.example.cooking");
                    EXPECT_EQ(ZBSpread::getAppVersion(), "1.2.0");
                    EXPECT_EQ(ZBSpread::getAlbumPath(), "/sdcard/Pictures");
                }),
                ElementsAre("ZBJni.isAppInstalled(\"com.example.cake\")", "ZBJni.isChargingBoostOpen()",
                            "ZBJni.getAppPackage()", "ZBJni.getAppVersion()", "ZBJni.getAlbumPath()"));
}

// The facade takes the text first, then the id and the delay, while Java receives the id, an empty
// text, the message and the delay. The facade's last argument, 9, does not appear in the Java
// call.
TEST_F(ZBSpreadTest, NotificationDelaysReachJavaAsWholeSecondsWithinTheIntRange) {
    struct Case {
        double seconds;
        const char* javaCall;
    };
    // Fractions are cut toward zero: 59.9 gives 59 and -1.5 gives -1, where rounding down would
    // give -2. Values beyond the int range, infinity included, stop at its nearest end, and NaN
    // becomes 0. Converting such values to int directly is undefined in C++, so the limits have to
    // be applied before the conversion.
    const std::vector<Case> cases = {
        {59.9, "ZBJni.setLocalNotification(4, \"\", \"Come back\", 59)"},
        {0.0, "ZBJni.setLocalNotification(4, \"\", \"Come back\", 0)"},
        {-1.5, "ZBJni.setLocalNotification(4, \"\", \"Come back\", -1)"},
        {1e12, "ZBJni.setLocalNotification(4, \"\", \"Come back\", 2147483647)"},
        {-1e12, "ZBJni.setLocalNotification(4, \"\", \"Come back\", -2147483648)"},
        {std::nan(""), "ZBJni.setLocalNotification(4, \"\", \"Come back\", 0)"},
        {std::numeric_limits<double>::infinity(),
         "ZBJni.setLocalNotification(4, \"\", \"Come back\", 2147483647)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_THAT(javaCallsOf([&c] { ZBSpread::setLocalNotification("Come back", 4, c.seconds, 9); }),
                    ElementsAre(c.javaCall));
    }
}

// The three cancels come before the first set, so reminders left from an earlier schedule are
// withdrawn before the same ids 1 to 3 are used again.
TEST_F(ZBSpreadTest, BonusRemindersAreCancelledThenScheduledOneDayApart) {
    const char* text = "\"Your Daily Bonus is ready! Get it Now!\"";
    const std::string set = "ZBJni.setLocalNotification(";
    // The argument is the delay of the first reminder in seconds, and each later one adds a day of
    // 86400: 3600, then 90000, then 176400.
    EXPECT_THAT(javaCallsOf([] { ZBSpread::scheduleBonusNotification(3600); }),
                ElementsAre("ZBJni.cancelLocalNotification(1)", "ZBJni.cancelLocalNotification(2)",
                            "ZBJni.cancelLocalNotification(3)", set + "1, \"\", " + text + ", 3600)",
                            set + "2, \"\", " + text + ", 90000)", set + "3, \"\", " + text + ", 176400)"));
    // Cancelling alone covers the same three ids, so no reminder that scheduling creates is left
    // out.
    EXPECT_THAT(javaCallsOf([] { ZBSpread::cancelBonusNotification(); }),
                ElementsAre("ZBJni.cancelLocalNotification(1)", "ZBJni.cancelLocalNotification(2)",
                            "ZBJni.cancelLocalNotification(3)"));
}

TEST_F(ZBSpreadTest, WithoutAnSdkItemEveryRateEndsInJavasInterstitial) {
    // Below the rate the SDK is asked first; it holds no full-screen item, so Java shows its own.
    const std::uint32_t seed = 11;
    // The rates are chosen around the first number this seed draws, so the comparison is tried
    // close to its turning point and not just at far-off values.
    for (const RateSide& side : ratesAround(firstDrawBelowOne(seed))) {
        SCOPED_TRACE(jsonNumber(side.rate));
        loadSettings("\"APPCONFIG_S3_VESKO_CB_RATE\":" + jsonNumber(side.rate));
        // Seeding comes after the settings are loaded and again in each pass, right before the
        // call, so that loadChartBoost draws the very number the rates were built around.
        engine::Random::setSeed(seed);
        EXPECT_THAT(javaCallsOf([] { ZBSpread::loadChartBoost(); }), ElementsAre("ZBJni.loadChartBoost()"));
    }
}

TEST_F(ZBSpreadTest, WithTheCallSiteDefaultTheInterstitialIsAlwaysJavas) {
    // Several seeds give different draws, yet the result must stay the same; no rate is loaded in
    // this test, so the call runs on its default.
    for (std::uint32_t seed : {1u, 7u, 1234u}) {
        engine::Random::setSeed(seed);
        EXPECT_THAT(javaCallsOf([] { ZBSpread::loadChartBoost(true); }),
                    ElementsAre("ZBJni.loadChartBoost()"));
    }
    EXPECT_THAT(javaCallsOf([] { ZBSpread::showMoreApp(); }), IsEmpty())
        << "the more-games list is the SDK's";
}

} // namespace
