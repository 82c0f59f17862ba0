// The promotion SDK driven from Java as the app drives it: Java's native methods are bound to
// the library's exports, a Java thread ticks the SDK main loop, and every step below is a call
// of a Java method (the app's or the Java view's), never a call into C++. The loopback promotion
// server and configuration store answer; the Java stand-ins record what the SDK asks of them.

#include "KVRuntimeExports.h"
#include "KVShowerExports.h"
#include "VeskoGameShowExports.h"
#include "VeskoUserTrackExports.h"

#include "KVSdkLock.h"
#include "SlotCycleFixture.h"
#include "VeskoGameShow.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace kavuna {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::SlotReply;
using testing::UploadedRow;

#define COOK_NATIVE(javaClass, name, signature)                                                              \
    JNINativeMethod {                                                                                        \
        const_cast<char*>(#name), const_cast<char*>(signature),                                              \
            reinterpret_cast<void*>(&Java_com_tamble_veskogameshow_##javaClass##_##name)                     \
    }

constexpr const char* kScreenItemVoid =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V";
constexpr const char* kStickeeItemVoid =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZIFLjava/lang/String;I)V";

// Binds the native methods of one Java class to this program's exports.
void bindNatives(JNIEnv* env, const char* className, const std::vector<JNINativeMethod>& natives) {
    jclass found = env->FindClass(className);
    ASSERT_NE(found, nullptr) << className;
    ASSERT_EQ(env->RegisterNatives(found, natives.data(), static_cast<jint>(natives.size())), JNI_OK)
        << "a native method of " << className << " has another name or signature";
    env->DeleteLocalRef(found);
}

class VeskoGameShowEndToEndTest : public testing::SlotCycleTest {
protected:
    static void SetUpTestSuite() {
        SlotCycleTest::SetUpTestSuite();
        JNIEnv* env = androidhost::env();
        ASSERT_NE(env, nullptr);
        bindNatives(env, "com/tamble/veskogameshow/VeskoGameShow",
                    {
                        COOK_NATIVE(VeskoGameShow, nativeSetContext,
                                    "(Landroid/content/Context;Landroid/content/res/AssetManager;)V"),
                        COOK_NATIVE(VeskoGameShow, nativeMainLoop, "()V"),
                        COOK_NATIVE(VeskoGameShow, nativeOnPause, "()V"),
                        COOK_NATIVE(VeskoGameShow, nativeOnResume, "()V"),
                        COOK_NATIVE(VeskoGameShow, start, "()V"),
                        COOK_NATIVE(VeskoGameShow, willShowInterstitlal, "()V"),
                        COOK_NATIVE(VeskoGameShow, cacheInterstitial, "()V"),
                        COOK_NATIVE(VeskoGameShow, hasInterstitial, "()Z"),
                        COOK_NATIVE(VeskoGameShow, showInterstitial, "(Ljava/lang/String;)V"),
                        COOK_NATIVE(VeskoGameShow, isStartInterstitialShowed, "()Z"),
                        COOK_NATIVE(VeskoGameShow, showStartInterstitial, "(Ljava/lang/String;)V"),
                        COOK_NATIVE(VeskoGameShow, cacheStickee, "()V"),
                        COOK_NATIVE(VeskoGameShow, showStickee, "(ILjava/lang/String;)V"),
                        COOK_NATIVE(VeskoGameShow, hideStickee, "()V"),
                        COOK_NATIVE(VeskoGameShow, cacheAlert, "()V"),
                        COOK_NATIVE(VeskoGameShow, hasAlert, "()Z"),
                        COOK_NATIVE(VeskoGameShow, getVeskoAlertDataTag, "()I"),
                        COOK_NATIVE(VeskoGameShow, getVeskoAlertDataPackage, "()Ljava/lang/String;"),
                        COOK_NATIVE(VeskoGameShow, getVeskoAlertDataImageURL, "()Ljava/lang/String;"),
                        COOK_NATIVE(VeskoGameShow, getVeskoAlertDataStoreURL, "()Ljava/lang/String;"),
                        COOK_NATIVE(VeskoGameShow, getVeskoAlertDataName, "()Ljava/lang/String;"),
                        COOK_NATIVE(VeskoGameShow, getVeskoAlertDataDescription, "()Ljava/lang/String;"),
                        COOK_NATIVE(VeskoGameShow, setAlertIsPresented, "(Ljava/lang/String;Z)V"),
                        COOK_NATIVE(VeskoGameShow, setAlertIsClicked, "()V"),
                        COOK_NATIVE(VeskoGameShow, setBannerIsPresented, "(Ljava/lang/String;Z)V"),
                        COOK_NATIVE(VeskoGameShow, setBannerIsClicked, "()V"),
                        COOK_NATIVE(VeskoGameShow, cacheMore, "()V"),
                        COOK_NATIVE(VeskoGameShow, hasMore, "()Z"),
                        COOK_NATIVE(VeskoGameShow, showMore, "(Ljava/lang/String;)V"),
                    });
        const std::string screenBool =
            std::string(kScreenItemVoid).replace(std::string(kScreenItemVoid).size() - 1, 1, "Z");
        bindNatives(env, "com/tamble/veskogameshow/KVScreenShower",
                    {
                        COOK_NATIVE(KVScreenShower, shouldDisplay, screenBool.c_str()),
                        COOK_NATIVE(KVScreenShower, onDisplay, kScreenItemVoid),
                        COOK_NATIVE(KVScreenShower, onClick, kScreenItemVoid),
                        COOK_NATIVE(KVScreenShower, onClose, kScreenItemVoid),
                    });
        bindNatives(env, "com/tamble/veskogameshow/KVStickeeShower",
                    {
                        COOK_NATIVE(KVStickeeShower, onDisplay, kStickeeItemVoid),
                        COOK_NATIVE(KVStickeeShower, onClick, kStickeeItemVoid),
                        COOK_NATIVE(KVStickeeShower, onClose, kStickeeItemVoid),
                    });
        bindNatives(
            env, "com/tamble/veskogameshow/KVMoreShower",
            {
                COOK_NATIVE(KVMoreShower, shouldDisplay, "()Z"),
                COOK_NATIVE(KVMoreShower, onDisplay, "()V"),
                COOK_NATIVE(KVMoreShower, onClick,
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"),
                COOK_NATIVE(KVMoreShower, onClose, "()V"),
            });
        bindNatives(env, "com/tamble/veskogameshow/VeskoUserTrack",
                    {
                        COOK_NATIVE(VeskoUserTrack, start, "()V"),
                        COOK_NATIVE(VeskoUserTrack, traceAd,
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                    });
    }

    void SetUp() override {
        SlotCycleTest::SetUp();
        VeskoGameShow::resetForTesting();
        m_show = findClass("com/tamble/veskogameshow/VeskoGameShow");
        m_screen = findClass("com/tamble/veskogameshow/KVScreenShower");
        m_track = findClass("com/tamble/veskogameshow/VeskoUserTrack");
        m_loop = findClass("cook/host/SdkLoop");
    }

    void TearDown() override {
        callStatic(m_loop, "stop", "()V");
        for (jclass* held : {&m_show, &m_screen, &m_track, &m_loop}) {
            env->DeleteGlobalRef(*held);
        }
        VeskoGameShow::resetForTesting();
        SlotCycleTest::TearDown();
    }

    jclass findClass(const char* name) {
        jclass local = env->FindClass(name);
        EXPECT_NE(local, nullptr) << name;
        auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return global;
    }

    // Calls a static Java method with a void or boolean answer; false when Java threw.
    template <typename... Args>
    bool callStatic(jclass javaClass, const char* name, const char* signature, Args... args) {
        const jmethodID method = env->GetStaticMethodID(javaClass, name, signature);
        EXPECT_NE(method, nullptr) << name;
        const std::string sig = signature;
        bool answer = true;
        if (sig.back() == 'Z') {
            answer = env->CallStaticBooleanMethod(javaClass, method, args...) != JNI_FALSE;
        } else {
            env->CallStaticVoidMethod(javaClass, method, args...);
        }
        EXPECT_FALSE(env->ExceptionCheck()) << name << " threw";
        env->ExceptionClear();
        return answer;
    }

    // Waits, without ticking anything itself, until `done` holds; the Java thread ticks the loop.
    // The bound only ends a real hang.
    template <typename Done> bool waitFor(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // The view stand-in's report of the item it was handed, through the Java view's native method.
    void viewReports(const char* method, const std::string& package, const std::string& imageUrl,
                     const std::string& storeUrl, int frame, int tag) {
        jstring p = env->NewStringUTF(package.c_str());
        jstring i = env->NewStringUTF(imageUrl.c_str());
        jstring s = env->NewStringUTF(storeUrl.c_str());
        jstring local = env->NewStringUTF("/ignored/path.png");
        const std::string signature =
            std::string(kScreenItemVoid).substr(0, std::string(kScreenItemVoid).size() - 1) +
            (std::string(method) == "shouldDisplay" ? "Z" : "V");
        callStatic(m_screen, method, signature.c_str(), p, i, s, static_cast<jint>(frame), local,
                   static_cast<jint>(tag), static_cast<jfloat>(0.0f));
        for (jstring made : {p, i, s, local})
            env->DeleteLocalRef(made);
    }

    // The recorded Java calls of one class ("VeskoGameShowResponder."), in order, taken from `calls`.
    // Those with `leftOut` in front are dropped (the response-time reports come whenever an
    // exchange ends).
    static std::vector<std::string> callsOf(const std::vector<std::string>& calls, const std::string& prefix,
                                            const std::string& leftOut = "\n") {
        std::vector<std::string> matching;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(matching), [&](const std::string& call) {
            return call.rfind(prefix, 0) == 0 && call.rfind(leftOut, 0) != 0;
        });
        return matching;
    }

    // What the manager holds now, read under the SDK lock while the Java thread ticks the loop.
    static AppScreenItem currentScreenItem() {
        const SdkEntryLock lock;
        return AppManager::getInstance()->getCurrentAppScreenItem();
    }

    jclass m_show = nullptr;
    jclass m_screen = nullptr;
    jclass m_track = nullptr;
    jclass m_loop = nullptr;
};

TEST_F(VeskoGameShowEndToEndTest, AnInterstitialGoesFromTheServerToTheJavaViewAndItsReportsBackToTheServer) {
    SlotReply reply{{"com.one", "com.two"}};
    reply.time = clock.now() + 5000.0; // the server's clock runs ahead of the device's
    reply.method = 25.0;
    reply.mergeInterval = 60;
    for (Route route : {Route::ScreenStart, Route::StickeeStart, Route::AlertStart, Route::More})
        script(route, reply);

    jobject context = androidhost::context();
    jobject assets = androidhost::assetManager();
    callStatic(m_show, "nativeSetContext", "(Landroid/content/Context;Landroid/content/res/AssetManager;)V",
               context, assets);
    callStatic(m_loop, "start", "(J)V", static_cast<jlong>(2));
    callStatic(m_show, "start", "()V");
    for (const char* cache : {"cacheInterstitial", "cacheStickee", "cacheAlert", "cacheMore"})
        callStatic(m_show, cache, "()V");

    ASSERT_TRUE(waitFor([&] { return callStatic(m_show, "hasInterstitial", "()Z"); }));
    ASSERT_TRUE(waitFor(
        [&] { return callStatic(m_show, "hasAlert", "()Z") && callStatic(m_show, "hasMore", "()Z"); }));
    for (Route route : {Route::ScreenStart, Route::StickeeStart, Route::AlertStart, Route::More})
        EXPECT_EQ(count(route), 1u) << "each cache call starts its slot's request cycle";
    EXPECT_EQ(count(Route::Init), 1u);
    EXPECT_THAT(
        androidhost::takeCalls(),
        Contains(HasSubstr("VeskoGameShowResponder.didReciveWebRespondTimeTrack(\"KVRequest_ScreenStart\"")));

    // The app shows an interstitial; the view stand-in receives the item's fields.
    callStatic(m_show, "showInterstitial", "(Ljava/lang/String;)V", env->NewStringUTF("level_end"));
    std::vector<std::string> calls = androidhost::takeCalls();
    const std::vector<std::string> viewCalls = callsOf(calls, "KVScreenShower.");
    ASSERT_EQ(viewCalls.size(), 2u);
    const AppScreenItem item = currentScreenItem();
    EXPECT_EQ(viewCalls[0], "KVScreenShower.setAppScreenItemByList(\"com.one\", \"" + pictureUrl("com.one") +
                                "\", \"market://com.one\", 0, \"" + item.getLocalImagePath() + "\", " +
                                std::to_string(item.getTag()) + ", 0.0)");
    EXPECT_FALSE(item.getLocalImagePath().empty()) << "the picture is on the device";
    EXPECT_EQ(viewCalls[1], "KVScreenShower.doShow()");

    // The view asks, displays, is clicked and closes, each through its Java native method.
    const int tag = static_cast<int>(item.getTag());
    for (const char* report : {"shouldDisplay", "onDisplay", "onClick", "onClose"})
        viewReports(report, "com.one", pictureUrl("com.one"), "market://com.one", 0, tag);
    calls = androidhost::takeCalls();
    EXPECT_THAT(
        callsOf(calls, "VeskoGameShowResponder.", "VeskoGameShowResponder.didReciveWebRespondTimeTrack"),
        ElementsAre("VeskoGameShowResponder.shouldDisplayInterstitial()",
                    "VeskoGameShowResponder.didDisplayInterstitial(\"level_end\")",
                    "VeskoGameShowResponder.didClickInterstitial(\"level_end\")",
                    "VeskoGameShowResponder.didCloseInterstitial()"));
    EXPECT_THAT(callsOf(calls, "KVHelper.openStoreURL"),
                Contains("KVHelper.openStoreURL(\"com.one\", \"market://com.one\")"));

    // The app's ad networks report an event.
    callStatic(m_track, "start", "()V");
    callStatic(m_track, "traceAd", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               env->NewStringUTF("show"), env->NewStringUTF("banner"), env->NewStringUTF("admob"));
    const int deviceSeconds = static_cast<int>(clock.now());

    // A minute later, once the tracking store has written them, the stored rows go up.
    ASSERT_TRUE(testing::waitForWorkers());
    clock.advanceBy(61.0);
    ASSERT_TRUE(waitFor([&] { return !uploadedRows().empty() && count(Route::UserTrack) > 0; }));
    EXPECT_EQ(uploadedRows(), (std::vector<UploadedRow>{{"show", "screen", "com.one", 25.0, 0},
                                                        {"click", "screen", "com.one", 25.0, 0}}));
    rapidjson::Document event;
    event.Parse(server.requestsFor(Route::UserTrack).back().body.c_str());
    ASSERT_TRUE(event.IsObject() && event.HasMember("ads") && event["ads"].Size() == 1u);
    const auto& ad = event["ads"][0];
    EXPECT_STREQ(ad["count_type"].GetString(), "show");
    EXPECT_STREQ(ad["ad_type"].GetString(), "banner");
    EXPECT_STREQ(ad["platform"].GetString(), "admob");
    // The upload counts events by the hour of their stamp.
    EXPECT_EQ(ad["time"].GetInt(), deviceSeconds - deviceSeconds % 3600)
        << "the device's own clock, not the server's";
}

} // namespace
} // namespace kavuna
