// The slot views' Android forms and the Java delegate against the Java stand-ins: what each view
// hands its Java class and when it asks it to show, how the view exports rebuild the reported
// item, and the answers of the delegate with and without its Java responder.

#include "AndroidDelegate.h"
#include "KVMoreShower.h"
#include "KVScreenShower.h"
#include "KVShowerExports.h"
#include "KVStickeeShower.h"
#include "SdkJvmFixture.h"

#include "KVSchedule.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kavuna {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShowerAndroidTest : public SdkContextTest {
protected:
    kavuna::testing::ManualClock clock{1700000000.0};

    // The recorded calls of one Java class ("KVScreenShower."), in order, since the last look.
    static std::vector<std::string> javaCalls(const std::string& prefix) {
        std::vector<std::string> matching;
        for (const std::string& call : androidhost::takeCalls()) {
            if (call.rfind(prefix, 0) == 0)
                matching.push_back(call);
        }
        return matching;
    }

    jstring text(const char* value) { return value != nullptr ? env->NewStringUTF(value) : nullptr; }
};

TEST_F(ShowerAndroidTest, AStartInterstitialWithADelayShowsOnceThatLongLaterOnTheMainLoop) {
    struct Row {
        const char* name;
        const char* package;
        FrameType frame;
        float delay;
        std::vector<int> showsAfter; // Java shows after the call, then after 0.4 s, 0.1 s more and 1 s more
    };
    const std::vector<Row> rows = {
        {"start interstitial without a delay", "com.a", FrameTypeStartInterstitial, 0.0f, {1, 1, 1, 1}},
        {"start interstitial with a delay", "com.a", FrameTypeStartInterstitial, 0.5f, {0, 0, 1, 1}},
        {"plain interstitial ignores the delay", "com.a", FrameTypeDefault, 0.5f, {1, 1, 1, 1}},
        {"no item", "", FrameTypeStartInterstitial, 0.5f, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppScreenItem item;
        item.setPackage(row.package);
        item.setImageURL("http://img/a.png");
        item.setStoreURL("market://a");
        item.setFrame(row.frame);
        item.setTag(1700000001u);
        item.setStartFullDelayTime(row.delay);
        ScreenShower* view = ScreenShower::getInstance();
        view->setAppScreenItem(item);
        EXPECT_THAT(javaCalls("KVScreenShower."),
                    ElementsAre("KVScreenShower.setAppScreenItemByList(\"" + std::string(row.package) +
                                "\", \"http://img/a.png\", \"market://a\", " + std::to_string(row.frame) +
                                ", \"\", 1700000001, " + (row.delay == 0.0f ? "0.0" : "0.5") + ")"));
        view->show();
        int shows = static_cast<int>(javaCalls("KVScreenShower.doShow").size());
        EXPECT_EQ(shows, row.showsAfter[0]);
        kavuna::testing::tick(0.0f);
        const float steps[] = {0.4f, 0.1f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            kavuna::testing::tick(steps[i]);
            shows += static_cast<int>(javaCalls("KVScreenShower.doShow").size());
            EXPECT_EQ(shows, row.showsAfter[i + 1]) << "after step " << i;
        }
    }
}

TEST_F(ShowerAndroidTest, TheMoreListReachesJavaAsParallelArraysAndAnEmptyListIsNotShown) {
    AppMoreItem first;
    first.setPackage("com.a");
    first.setStoreURL("market://a");
    first.setName("A");
    first.setTag(7u);
    AppMoreItem second;
    second.setPackage("com.b");
    second.setImageURL("http://img/b.png");
    second.setTag(8u);
    MoreShower* view = MoreShower::getInstance();
    view->setAppMoreItems({first, second});
    view->show();
    EXPECT_THAT(
        javaCalls("KVMoreShower."),
        ElementsAre(
            "KVMoreShower.setAppMoreItemsByList([\"com.a\", \"com.b\"], [\"\", \"http://img/b.png\"], "
            "[\"market://a\", \"\"], [\"A\", \"\"], [7, 8])",
            "KVMoreShower.show()"));
    view->setAppMoreItems({});
    view->show();
    EXPECT_THAT(javaCalls("KVMoreShower."),
                ElementsAre("KVMoreShower.setAppMoreItemsByList([], [], [], [], [])"));

    StickeeShower* banner = StickeeShower::getInstance();
    banner->setAppStickeeItem(AppStickeeItem());
    banner->show();
    banner->hide();
    EXPECT_THAT(
        javaCalls("KVStickeeShower."),
        ElementsAre("KVStickeeShower.setAppStickeeItemByList(\"\", \"\", \"\", false, 0, 0.0, \"\", 0)",
                    "KVStickeeShower.hide()"))
        << "a banner without an item is not shown but is always hidden";
}

TEST_F(ShowerAndroidTest, ViewReportsRebuildTheItemAndAnswerTheDefaultBeforeACallbackIsInstalled) {
    ScreenShower* screen = ScreenShower::getInstance();
    screen->setShouldShowAppCallback(nullptr);
    screen->setDidShowAppCallback(nullptr);
    MoreShower* more = MoreShower::getInstance();
    more->setShouldShowMoreCallback(nullptr);
    more->setDidShowMoreCallback(nullptr);
    jstring package = text("com.a");
    jstring image = text("http://img/a.png");
    jstring local = text("/somewhere/a.png");
    EXPECT_EQ(Java_com_tamble_veskogameshow_KVScreenShower_shouldDisplay(env, nullptr, package, image,
                                                                         nullptr, 4, local, 9, 0.5f),
              JNI_FALSE);
    Java_com_tamble_veskogameshow_KVScreenShower_onDisplay(env, nullptr, package, image, nullptr, 4, local, 9,
                                                           0.5f);
    EXPECT_EQ(Java_com_tamble_veskogameshow_KVMoreShower_shouldDisplay(env, nullptr), JNI_FALSE);
    Java_com_tamble_veskogameshow_KVMoreShower_onDisplay(env, nullptr);

    std::vector<AppScreenItem> reported;
    screen->setShouldShowAppCallback([&reported](const AppScreenItem& item) {
        reported.push_back(item);
        return true;
    });
    EXPECT_EQ(Java_com_tamble_veskogameshow_KVScreenShower_shouldDisplay(env, nullptr, package, image,
                                                                         nullptr, 4, local, 9, 0.5f),
              JNI_TRUE);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].getPackage(), "com.a");
    EXPECT_EQ(reported[0].getImageURL(), "http://img/a.png");
    EXPECT_EQ(reported[0].getStoreURL(), "") << "a null string is taken as empty";
    EXPECT_EQ(reported[0].getFrame(), FrameTypeStartInterstitial);
    EXPECT_EQ(reported[0].getTag(), 9u);
    EXPECT_FLOAT_EQ(reported[0].getStartFullDelayTime(), 0.5f);
    EXPECT_EQ(reported[0].getStoreJumpAction(), StoreJumpActionDefault);

    AppMoreItem shown;
    shown.setPackage("com.m");
    more->setAppMoreItems({shown});
    std::vector<std::string> shownPackages;
    more->setDidShowMoreCallback([&shownPackages](const std::vector<AppMoreItem>& items) {
        for (const AppMoreItem& item : items)
            shownPackages.push_back(item.getPackage());
    });
    Java_com_tamble_veskogameshow_KVMoreShower_onDisplay(env, nullptr);
    EXPECT_THAT(shownPackages, ElementsAre("com.m")) << "the stored list, whatever Java shows";
    for (jstring made : {package, image, local})
        env->DeleteLocalRef(made);
}

TEST_F(ShowerAndroidTest, TheDelegateAsksTheResponderAndReportsEmptyTagsAsEmptyStrings) {
    AndroidDelegate* delegate = AndroidDelegate::instance();
    ASSERT_TRUE(androidhost::setAnswer("VeskoGameShowResponder.shouldDisplayInterstitial", "false"));
    EXPECT_FALSE(delegate->shouldDisplayInterstitial());
    EXPECT_TRUE(delegate->shouldDisplayStartInterstitial());
    EXPECT_TRUE(delegate->shouldDisplayMore());
    ASSERT_TRUE(androidhost::setThrowing("VeskoGameShowResponder.didDisplayInterstitial", true));
    delegate->didDisplayInterstitial("");
    delegate->didReciveError("KVError_Network", "Init Request", "us|Code: 7");
    EXPECT_FALSE(env->ExceptionCheck()) << "the responder's exception is cleared";
    EXPECT_THAT(javaCalls("VeskoGameShowResponder."),
                ElementsAre("VeskoGameShowResponder.shouldDisplayInterstitial()",
                            "VeskoGameShowResponder.shouldDisplayStartInterstitial()",
                            "VeskoGameShowResponder.didDisplayInterstitial(\"\")",
                            "VeskoGameShowResponder.didReciveError(\"KVError_Network\", \"Init Request\", "
                            "\"us|Code: 7\")"))
        << "shouldDisplayMore asks nobody";
}

class DelegateWithoutResponderTest : public SdkJvmTest {};

TEST_F(DelegateWithoutResponderTest, InterstitialsMayShowStartInterstitialsNeverAndTheMoreListAlways) {
    AndroidDelegate* delegate = AndroidDelegate::instance();
    EXPECT_TRUE(delegate->shouldDisplayInterstitial());
    EXPECT_FALSE(delegate->shouldDisplayStartInterstitial());
    EXPECT_TRUE(delegate->shouldDisplayMore());
    delegate->didCloseMore();
    EXPECT_THAT(androidhost::takeCalls(), IsEmpty());
}

} // namespace
} // namespace kavuna
