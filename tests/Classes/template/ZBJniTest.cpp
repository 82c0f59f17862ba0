// The template's Java bridge against the ZBJni stand-in in a real JVM: every function reaches
// its Java method with its arguments in order, and answers what Java answers.
#include "template/ZBJni.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "JvmFixture.h"
#include "androidhost/Jvm.h"
#include "engine/android/AndroidLog.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ZBJniTest = JvmTest;

struct VoidCase {
    const char* expectedCall;
    std::function<void()> call;
};

// Runs the table one call at a time and reads the record after each, so a call that reaches the
// wrong method, or reaches Java twice, fails in its own case and does not disturb the next.
TEST_F(ZBJniTest, EveryVoidFunctionReachesItsJavaMethodWithItsArgumentsInOrder) {
    // In the record texts stand in quotes, booleans as words and floats with a decimal point; 1.5,
    // 2.25 and -4.5 are exact in binary, so they print without rounding. Arguments of one type
    // mostly differ within a call, which exposes a swap. A C++ name need not match the Java one:
    // loadRewardVideoJNI reaches loadRewardedVideo.
    const std::vector<VoidCase> cases = {
        {"ZBJni.loadAD()", [] { loadADJNI(); }},
        {"ZBJni.showAD(true)", [] { showADJNI(true); }},
        {"ZBJni.showAD(false)", [] { showADJNI(false); }},
        {"ZBJni.moveAdTop()", [] { moveAdTopJNI(); }},
        {"ZBJni.moveAdDown()", [] { moveAdDownJNI(); }},
        {"ZBJni.loadInmobi()", [] { loadInmobiJNI(); }},
        {"ZBJni.showInmobi(true)", [] { showInmobiJNI(true); }},
        {"ZBJni.showMCAdStickee(true, 2)", [] { showMCAdStickeeJNI(true, 2); }},
        {"ZBJni.showMCAdStickee(false, -1)", [] { showMCAdStickeeJNI(false, -1); }},
        {"ZBJni.loadChartBoost()", [] { loadChartBoostJNI(); }},
        {"ZBJni.showOnlyInterstitial()", [] { showOnlyInterstitialJNI(); }},
        {"ZBJni.showADInterstritial()", [] { showADInterstritialJNI(); }},
        {"ZBJni.showTJ()", [] { showTJJNI(); }},
        {"ZBJni.loadRewardedVideo()", [] { loadRewardVideoJNI(); }},
        {"ZBJni.showCBRewardVideo()", [] { showCBRewardVideoJNI(); }},
        {"ZBJni.showVungleRewardVideo()", [] { showVungleRewardVideoJNI(); }},
        {"ZBJni.showUnityAds()", [] { showUnityAdsJNI(); }},
        {"ZBJni.loadRewardRequest(\"reward-1\")", [] { loadRewardRequestJNI("reward-1"); }},
        {"ZBJni.cancleRewardRequest()", [] { cancleRewardRequestJNI(); }},
        {"ZBJni.setNativeAdRect(1.5, 2.25, 320.0, 50.0)",
         [] { setNativeAdRectJNI(1.5f, 2.25f, 320.0f, 50.0f); }},
        {"ZBJni.setNativeAdRectExit(0.0, -4.5, 100.0, 80.0)",
         [] { setNativeAdRectExitJNI(0.0f, -4.5f, 100.0f, 80.0f); }},
        {"ZBJni.showNativeAd(\"pause\", \"\")", [] { showNativeAdJNI("pause", ""); }},
        {"ZBJni.showNativeAdExit(\"a\", \"b\")", [] { showNativeAdExitJNI("a", "b"); }},
        {"ZBJni.hideNativeAd(true)", [] { hideNativeAdJNI(true); }},
        {"ZBJni.hideNativeAdExit(false)", [] { hideNativeAdExitJNI(false); }},
        {"ZBJni.logFlurryEvent(\"dish_1_done\")", [] { logFlurryEventJNI("dish_1_done"); }},
        {"ZBJni.logFlurryTimedEvent(\"make\")", [] { logFlurryTimedEventJNI("make"); }},
        {"ZBJni.endFlurryTimedEvent(\"make\")", [] { endFlurryTimedEventJNI("make"); }},
        {"ZBJni.showPickPhotoWindow()", [] { showPickPhotoWindowJNI(); }},
        {"ZBJni.saveToAlbumWithFile(\"/data/w/screen.png\")",
         [] { saveToAlbumWithFileJNI("/data/w/screen.png"); }},
        {"ZBJni.shareByEmailWithFile(\"/data/w/screen.png\")",
         [] { shareByEmailWithFileJNI("/data/w/screen.png"); }},
        {"ZBJni.showNativeShareUI(\"Look at my cake!\", \"/data/w/screen.png\")",
         [] { showNativeShareUIJNI("Look at my cake!", "/data/w/screen.png"); }},
        {"ZBJni.showLoadingIndicator()", [] { showLoadingIndicatorJNI(); }},
        {"ZBJni.hideLoadingIndicator()", [] { hideLoadingIndicatorJNI(); }},
        {"ZBJni.setLocalNotification(7, \"Come back\", \"The oven is hot\", 86400)",
         [] { setLocalNotificationJNI(7, "Come back", "The oven is hot", 86400); }},
        {"ZBJni.cancelLocalNotification(7)", [] { cancelLocalNotificationJNI(7); }},
        {"ZBJni.cancelIssuedNotification(3)", [] { cancelIssuedNotificationJNI(3); }},
        {"ZBJni.showMoreApp()", [] { showMoreAppJNI(); }},
        {"ZBJni.open3344qUrl()", [] { open3344qUrlJNI(); }},
        {"ZBJni.addToScreen()", [] { addToScreenJNI(); }},
        {"ZBJni.showChargingBoostAlert()", [] { showChargingBoostAlertJNI(); }},
        {"ZBJni.showPrivacyPolicy()", [] { showPrivacyPolicyJNI(); }},
        {"ZBJni.showExitConfirmDlg()", [] { showExitConfirmDlgJNI(); }},
    };
    for (const VoidCase& c : cases) {
        SCOPED_TRACE(c.expectedCall);
        c.call();
        // ElementsAre with one text demands exactly one recorded call, and takeCalls empties the
        // record as it reads it.
        EXPECT_THAT(androidhost::takeCalls(), ElementsAre(c.expectedCall));
    }
}

// The key is the bare method name under which an answer is set, while the expected call also
// carries the arguments. Returning every answer as text lets boolean and string functions share
// one table.
struct AnsweringCase {
    const char* answerKey;
    const char* expectedCall;
    std::function<std::string()> call; // the answer, as text
};

// Gives the same words that setAnswer takes for a boolean, so an answer can be compared directly
// with the text that was set.
std::string yesNo(bool answer) {
    return answer ? "true" : "false";
}

// Each case calls its function with no answer set by the test, then sets one and calls again,
// which shows that the result follows Java and is not fixed in C++.
TEST_F(ZBJniTest, AnsweringFunctionsReturnWhatJavaAnswersAndTheDefaultUntilItIsSet) {
    const std::vector<AnsweringCase> cases = {
        {"ZBJni.hasNativeAd", "ZBJni.hasNativeAd()", [] { return yesNo(hasNativeAdJNI()); }},
        {"ZBJni.canShare", "ZBJni.canShare()", [] { return yesNo(canShareJNI()); }},
        {"ZBJni.isAppInstalled", "ZBJni.isAppInstalled(\"com.example.cake\")",
         [] { return yesNo(isAppInstalledJNI("com.example.cake")); }},
        {"ZBJni.isChargingBoostOpen", "ZBJni.isChargingBoostOpen()",
         [] { return yesNo(isChargingBoostOpenJNI()); }},
        {"ZBJni.getAlbumPath", "ZBJni.getAlbumPath()", [] { return getAlbumPathJNI(); }},
        {"ZBJni.getAppPackage", "ZBJni.getAppPackage()", [] { return getAppPackageJNI(); }},
        {"ZBJni.getAppVersion", "ZBJni.getAppVersion()", [] { return getAppVersionJNI(); }},
    };
    for (const AnsweringCase& c : cases) {
        SCOPED_TRACE(c.expectedCall);
        // The unset answer tells the two kinds apart: only a boolean function gives "false" here.
        // One that defaulted to true would be handled as text and then fail the check for an empty
        // string, since yesNo never returns one.
        const bool isBoolean = c.call() == "false";
        EXPECT_THAT(androidhost::takeCalls(), ElementsAre(c.expectedCall));
        if (!isBoolean) {
            androidhost::resetAnswers();
            // This call is recorded too, as is the one after setAnswer. The takeCalls that ends
            // the pass drops both; without it the next case would find three calls where it
            // expects one.
            EXPECT_EQ(c.call(), "") << "texts are empty until set";
        }
        // The emoji lies outside the 16-bit range, so Java holds it as two char units and JNI's
        // modified UTF-8 spells it in six bytes instead of the usual four. A bridge that passed
        // those bytes on unconverted would fail the comparison.
        const std::string answer = isBoolean ? "true" : "/sdcard/Pictures/Cooking 🍳";
        ASSERT_TRUE(androidhost::setAnswer(c.answerKey, answer));
        EXPECT_EQ(c.call(), answer);
        (void)androidhost::takeCalls();
    }
}

// Checks both directions, because text going to Java and text coming back are converted
// separately. The samples hold characters of two, three and four UTF-8 bytes, such as "ü", "ケ" and
// "🎂".
TEST_F(ZBJniTest, NonAsciiTextReachesJavaIntactAndComesBackIntact) {
    showNativeShareUIJNI("Mon gâteau 🎂 ケーキ", "/data/ü/screen.png");
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.showNativeShareUI(\"Mon gâteau 🎂 ケーキ\", "
                                                      "\"/data/ü/screen.png\")"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.getAppVersion", "2.0 β 𝛑"));
    EXPECT_EQ(getAppVersionJNI(), "2.0 β 𝛑");
}

TEST_F(ZBJniTest, EmptyAndNullTextsReachJavaAsEmptyStrings) {
    logFlurryEventJNI("");
    // The null comes first and "x" second, so the record shows that a null becomes "" in its own
    // place and does not shift or drop the argument after it.
    showNativeAdJNI(nullptr, "x");
    EXPECT_THAT(androidhost::takeCalls(),
                ElementsAre("ZBJni.logFlurryEvent(\"\")", "ZBJni.showNativeAd(\"\", \"x\")"));
}

TEST_F(ZBJniTest, AThrowingJavaMethodIsClearedAndAnswersTheDefault) {
    // Both answers are set to something other than the default. A result of false or "" can then
    // come only from the exception path, not from an answer that was never set.
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.hasNativeAd", "true"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.getAppPackage", "com.example.cooking"));
    // The three methods cover a boolean, a text and a void return; the void one has no result to
    // check, so only its record and the cleared exception speak for it.
    for (const char* method : {"ZBJni.hasNativeAd", "ZBJni.getAppPackage", "ZBJni.loadAD"}) {
        ASSERT_TRUE(androidhost::setThrowing(method, true));
    }
    // The empty sink swallows whatever is logged during the three throwing calls. The checks
    // before the old sink is put back are EXPECTs, which do not leave the test on failure, so the
    // restore is reached.
    engine::AndroidLogSink previous =
        engine::setAndroidLogSink([](int, const std::string&, const std::string&) {});
    EXPECT_FALSE(hasNativeAdJNI());
    EXPECT_EQ(getAppPackageJNI(), "");
    loadADJNI();
    engine::setAndroidLogSink(previous);
    // JNI allows very few calls while an exception is pending, so one left behind would spoil
    // whatever the thread did next.
    EXPECT_FALSE(androidhost::env()->ExceptionCheck());
    // The game goes on: the next call works.
    moveAdTopJNI();
    // A throwing method still appears in the record, so all four calls are listed in the order
    // they were made.
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.hasNativeAd()", "ZBJni.getAppPackage()",
                                                      "ZBJni.loadAD()", "ZBJni.moveAdTop()"));
}

// A JNIEnv belongs to one thread, so the bridge cannot reuse that of the test's thread here; the
// worker needs its own before it can call Java.
TEST_F(ZBJniTest, AFunctionCalledOnANativeThreadReachesJava) {
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.canShare", "true"));
    bool canShare = false;
    std::thread worker([&] {
        showExitConfirmDlgJNI();
        canShare = canShareJNI();
    });
    // The join must precede the read of canShare, which the worker writes through a reference.
    worker.join();
    EXPECT_TRUE(canShare);
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.showExitConfirmDlg()", "ZBJni.canShare()"));
}

// What the JVM printed on standard output while `run` ran (checked JNI writes its warnings there).
std::string jvmOutputDuring(const std::function<void()>& run) {
    // A writable array, because mkstemp replaces the six X characters in place; the same array
    // then names the file to read and remove.
    char path[] = "/tmp/zbjni-jvm-output-XXXXXX";
    const int file = ::mkstemp(path);
    // On failure `run` is not called, and the text returned is not empty, so a caller that expects
    // silence fails instead of passing unchecked.
    if (file < 0) {
        return "<no capture>";
    }
    // Text already waiting in the stdio buffer must go to the real output first, or it would land
    // in the capture.
    std::fflush(stdout);
    // Keeps the real output open under another descriptor. Redirecting descriptor 1 itself catches
    // everything in the process that writes to it, not just this program's streams.
    const int savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(file, STDOUT_FILENO);
    run();
    // Flushed while the redirection still holds, so that buffered text from `run` ends up in the
    // file.
    std::fflush(stdout);
    ::dup2(savedStdout, STDOUT_FILENO);
    ::close(savedStdout);
    ::close(file);
    std::ifstream captured(path);
    std::stringstream text;
    // An empty file inserts no characters and sets the fail bit of `text`, but str() still gives
    // the empty string that stands for no output.
    text << captured.rdbuf();
    std::remove(path);
    return text.str();
}

TEST_F(ZBJniTest, ManyCallsInARowLeaveNoLocalReferencesBehind) {
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.getAlbumPath", "/sdcard/Pictures"));
    // A native thread has one local frame for its whole life: anything left behind piles up
    // there until checked JNI reports it (more than 32 references).
    const std::string output = jvmOutputDuring([] {
        // The worker starts and is joined inside the captured function, so its whole life,
        // including its end, falls within the capture.
        std::thread worker([] {
            // Forty rounds pass the limit of 32 even if just one of the four calls leaves a single
            // reference per round.
            for (int i = 0; i < 40; ++i) {
                (void)getAlbumPathJNI();
                (void)isAppInstalledJNI("com.example.cake");
                setLocalNotificationJNI(i, "a", "b", 60);
                showNativeShareUIJNI("text", "path");
            }
        });
        worker.join();
    });
    EXPECT_EQ(output, "");
    // Forty rounds of four calls make 160, which proves that the silence does not come from calls
    // that never reached Java.
    EXPECT_EQ(androidhost::takeCalls().size(), 160u);
}

// The four texts are accepted and go nowhere: the record must stay empty.
TEST_F(ZBJniTest, OpenRewardUrlCallsNoJava) {
    openRewardUrlJNI("a", "b", "c", "d");
    EXPECT_THAT(androidhost::takeCalls(), IsEmpty());
}

} // namespace
