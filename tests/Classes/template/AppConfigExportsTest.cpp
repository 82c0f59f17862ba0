// The AppConfig exports called through the host's Java class AppConfig in the real JVM: the
// natives are bound to this program's exports, so each call goes Java -> native as on the device.
#include "template/AppConfigExports.h"

#include "FacadeFixture.h"
#include "engine/android/JniHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kAppConfigClass = "com/stagekit/vesko/template/AppConfig";

#define COOK_APPCONFIG_NATIVE(name, signature)                                                               \
    JNINativeMethod {                                                                                        \
        const_cast<char*>(#name), const_cast<char*>(signature),                                              \
            reinterpret_cast<void*>(&Java_com_stagekit_vesko_template_AppConfig_##name)                      \
    }

class AppConfigExportsTest : public FacadeTest {
protected:
    static void SetUpTestSuite() {
        FacadeTest::SetUpTestSuite();
        JNIEnv* env = androidhost::env();
        ASSERT_NE(env, nullptr);
        jclass found = env->FindClass(kAppConfigClass);
        ASSERT_NE(found, nullptr);
        appConfigClass = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
        const std::array<JNINativeMethod, 23> natives{
            COOK_APPCONFIG_NATIVE(getIsStartInterstitial, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsStickee, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsLocalCBInterstititial, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsChargingBoost, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsFriendGame, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsMoreGame, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsRatingPage, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsGameWall, "()Z"),
            COOK_APPCONFIG_NATIVE(getIsRewardVideo, "()Z"),
            COOK_APPCONFIG_NATIVE(getHBannerShowTime, "()F"),
            COOK_APPCONFIG_NATIVE(getIsCBVideoFirst, "()Z"),
            COOK_APPCONFIG_NATIVE(getCBVideoRate, "()F"),
            COOK_APPCONFIG_NATIVE(getCBInterstitialRate, "()F"),
            COOK_APPCONFIG_NATIVE(getCBInterstitialLocation, "()Ljava/lang/String;"),
            COOK_APPCONFIG_NATIVE(getCustomCBDataTheId, "()I"),
            COOK_APPCONFIG_NATIVE(getCustomCBDataName, "()Ljava/lang/String;"),
            COOK_APPCONFIG_NATIVE(getCustomCBDataBundleId, "()Ljava/lang/String;"),
            COOK_APPCONFIG_NATIVE(getCustomCBDataStoreURL, "()Ljava/lang/String;"),
            COOK_APPCONFIG_NATIVE(getCustomCBDataLocalImagePath, "()Ljava/lang/String;"),
            COOK_APPCONFIG_NATIVE(setCurrentCustomCBShowed, "()V"),
            COOK_APPCONFIG_NATIVE(getGameFunctionSettingBool, "(Ljava/lang/String;)Z"),
            COOK_APPCONFIG_NATIVE(getGameFunctionSettingString, "(Ljava/lang/String;)Ljava/lang/String;"),
            COOK_APPCONFIG_NATIVE(getGameFunctionSettingFloat, "(Ljava/lang/String;)F"),
        };
        ASSERT_EQ(env->RegisterNatives(appConfigClass, natives.data(), static_cast<jint>(natives.size())),
                  JNI_OK)
            << "a native of AppConfig.java has another name or signature";
    }

public:
    // One call of a static method of AppConfig from Java and its answer as text: booleans as
    // true/false, floats with %g, ints in decimal, strings as they are ("<null>" for null).
    struct Call {
        const char* method;
        const char* signature;
        const char* key = nullptr; // the one String argument of the setting methods
    };

    static std::string callFromJava(JNIEnv* env, const Call& call) {
        const jmethodID method = env->GetStaticMethodID(appConfigClass, call.method, call.signature);
        if (method == nullptr) {
            env->ExceptionClear();
            return "<no method>";
        }
        engine::LocalRef<jstring> key(call.key != nullptr ? engine::JniHelper::newString(env, call.key)
                                                          : nullptr,
                                      engine::LocalRefDeleter(env));
        jvalue args[1];
        args[0].l = key.get();
        const std::string signature = call.signature;
        const char result = signature[signature.find(')') + 1];
        std::string answer;
        char number[32];
        switch (result) {
        case 'Z':
            answer = env->CallStaticBooleanMethodA(appConfigClass, method, args) ? "true" : "false";
            break;
        case 'F':
            std::snprintf(number, sizeof number, "%g",
                          env->CallStaticFloatMethodA(appConfigClass, method, args));
            answer = number;
            break;
        case 'I':
            answer = std::to_string(env->CallStaticIntMethodA(appConfigClass, method, args));
            break;
        case 'V':
            env->CallStaticVoidMethodA(appConfigClass, method, args);
            break;
        default: {
            engine::LocalRef<jstring> text(
                static_cast<jstring>(env->CallStaticObjectMethodA(appConfigClass, method, args)),
                engine::LocalRefDeleter(env));
            if (!env->ExceptionCheck()) {
                answer = text ? engine::JniHelper::jstring2string(env, text.get()) : "<null>";
            }
        }
        }
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            return "<exception>";
        }
        return answer;
    }

    static jclass appConfigClass;
};

jclass AppConfigExportsTest::appConfigClass = nullptr;

struct AnswerCase {
    AppConfigExportsTest::Call call;
    const char* answer;
};

// What each export answers while the SDK has loaded no configuration and holds no local list.
const std::vector<AnswerCase>& defaultAnswers() {
    static const std::vector<AnswerCase> cases = {
        {{"getIsStartInterstitial", "()Z"}, "false"},
        {{"getIsStickee", "()Z"}, "false"},
        {{"getIsLocalCBInterstititial", "()Z"}, "false"},
        {{"getIsChargingBoost", "()Z"}, "false"},
        {{"getIsFriendGame", "()Z"}, "false"},
        {{"getIsMoreGame", "()Z"}, "false"},
        {{"getIsRatingPage", "()Z"}, "false"},
        {{"getIsGameWall", "()Z"}, "false"},
        {{"getIsRewardVideo", "()Z"}, "false"},
        {{"getHBannerShowTime", "()F"}, "2"},
        {{"getIsCBVideoFirst", "()Z"}, "false"},
        {{"getCBVideoRate", "()F"}, "0.5"},
        {{"getCBInterstitialRate", "()F"}, "0.5"},
        {{"getCBInterstitialLocation", "()Ljava/lang/String;"}, "None"},
        {{"getCustomCBDataTheId", "()I"}, "-1"},
        {{"getCustomCBDataName", "()Ljava/lang/String;"}, ""},
        {{"getCustomCBDataBundleId", "()Ljava/lang/String;"}, ""},
        {{"getCustomCBDataStoreURL", "()Ljava/lang/String;"}, ""},
        {{"getCustomCBDataLocalImagePath", "()Ljava/lang/String;"}, ""},
        {{"setCurrentCustomCBShowed", "()V"}, ""},
        {{"getGameFunctionSettingBool", "(Ljava/lang/String;)Z", "APPCONFIG_S3_CB_TIP_SHOULD_SHOW"}, "false"},
        {{"getGameFunctionSettingString", "(Ljava/lang/String;)Ljava/lang/String;", "APPCONFIG_S3_NAME"}, ""},
        {{"getGameFunctionSettingFloat", "(Ljava/lang/String;)F", "APPCONFIG_S3_HBANNER_RATE"}, "0"},
    };
    return cases;
}

TEST_F(AppConfigExportsTest, WithNothingLoadedEveryExportAnswersTheDefaults) {
    JNIEnv* env = androidhost::env();
    for (const AnswerCase& c : defaultAnswers()) {
        SCOPED_TRACE(c.call.method);
        EXPECT_EQ(callFromJava(env, c.call), c.answer);
    }
}

TEST_F(AppConfigExportsTest, KeysThatCannotBeConvertedOrAreNullAnswerTheDefaultWithNothingPending) {
    JNIEnv* env = androidhost::env();
    const std::vector<const char*> keys = {nullptr, "", "\xF0\x9F\x8D\xB0 cake", "\xE4\xB8\xAD\xE6\x96\x87"};
    for (const char* key : keys) {
        SCOPED_TRACE(key != nullptr ? key : "<null>");
        EXPECT_EQ(callFromJava(env, {"getGameFunctionSettingBool", "(Ljava/lang/String;)Z", key}), "false");
        EXPECT_EQ(callFromJava(
                      env, {"getGameFunctionSettingString", "(Ljava/lang/String;)Ljava/lang/String;", key}),
                  "");
        EXPECT_EQ(callFromJava(env, {"getGameFunctionSettingFloat", "(Ljava/lang/String;)F", key}), "0");
        EXPECT_FALSE(env->ExceptionCheck());
    }
}

// What each export answers with every switch on (kEverySwitchOnConfiguration) and the local app
// 7 available.
const std::vector<AnswerCase>& loadedAnswers() {
    static const std::vector<AnswerCase> cases = {
        {{"getIsStartInterstitial", "()Z"}, "true"},
        {{"getIsStickee", "()Z"}, "true"},
        {{"getIsLocalCBInterstititial", "()Z"}, "true"},
        {{"getIsChargingBoost", "()Z"}, "true"},
        {{"getIsFriendGame", "()Z"}, "true"},
        {{"getIsMoreGame", "()Z"}, "true"},
        {{"getIsRatingPage", "()Z"}, "true"},
        {{"getIsGameWall", "()Z"}, "true"},
        {{"getIsRewardVideo", "()Z"}, "true"},
        {{"getHBannerShowTime", "()F"}, "3.5"},
        {{"getIsCBVideoFirst", "()Z"}, "true"},
        {{"getCBVideoRate", "()F"}, "0.25"},
        {{"getCBInterstitialRate", "()F"}, "0.75"},
        {{"getCBInterstitialLocation", "()Ljava/lang/String;"}, "Level Tip"},
        {{"getCustomCBDataTheId", "()I"}, "7"},
        {{"getCustomCBDataName", "()Ljava/lang/String;"}, "Cake Shop"},
        {{"getCustomCBDataBundleId", "()Ljava/lang/String;"}, "com.example.seven"},
        {{"getCustomCBDataStoreURL", "()Ljava/lang/String;"}, "market://details?id=com.example.seven"},
        {{"getGameFunctionSettingBool", "(Ljava/lang/String;)Z", "APPCONFIG_S3_CB_TIP_SHOULD_SHOW"}, "true"},
        {{"getGameFunctionSettingString", "(Ljava/lang/String;)Ljava/lang/String;", "APPCONFIG_S3_NAME"},
         "Cake"},
        {{"getGameFunctionSettingFloat", "(Ljava/lang/String;)F", "APPCONFIG_S3_HBANNER_RATE"}, "0.25"},
        {{"getGameFunctionSettingFloat", "(Ljava/lang/String;)F", "APPCONFIG_S3_CB_TIP_SHOULD_SHOW"}, "0"},
    };
    return cases;
}

class AppConfigExportsLoadedTest : public AppConfigExportsTest {
protected:
    // The local list holds app 7, whose picture is fetched from the host.
    void launchWithLocalApp() {
        hostPicture("icon7.png");
        writeFile(writableFile("ccbconfig.json"),
                  "[{\"id\":7,\"name\":\"Cake Shop\",\"description\":\"D\",\"weight\":1,"
                  "\"bundleId\":\"com.example.seven\",\"imageURL\":\"" +
                      host.baseUrl() +
                      "img/icon7.png\",\"storeURL\":\"market://details?id=com.example.seven\"}]");
        relaunchSdk();
        settle();
    }
};

TEST_F(AppConfigExportsLoadedTest, ExportsAnswerTheFetchedConfigurationAndTheAvailableLocalApp) {
    launchWithLocalApp();
    loadConfiguration(kEverySwitchOnConfiguration);
    JNIEnv* env = androidhost::env();
    for (const AnswerCase& c : loadedAnswers()) {
        SCOPED_TRACE(std::string(c.call.method) + (c.call.key != nullptr ? c.call.key : ""));
        EXPECT_EQ(callFromJava(env, c.call), c.answer);
    }
    const std::string picture = callFromJava(env, {"getCustomCBDataLocalImagePath", "()Ljava/lang/String;"});
    EXPECT_NE(picture.find("icon7.png"), std::string::npos) << picture;
}

TEST_F(AppConfigExportsLoadedTest, JavaThreadsReadWholeValuesWhileTheSdkReplacesItsConfiguration) {
    launchWithLocalApp();
    // Two configurations the SDK's loop swaps in turn while Java threads call every export; each
    // answer must be the whole value of one of them.
    loadConfiguration(kEverySwitchOnConfiguration);
    const std::string first = kEverySwitchOnConfiguration;
    const std::string second = R"({"show_stickee":false,"hbanner_duration":9.0,
        "cb_interstitial_location":"A much longer location text than the first one, so a torn copy shows",
        "game_function_setting":{"APPCONFIG_S3_NAME":"Doughnut with sprinkles, a long name as well"}})";
    // Each export with its answer under the first configuration and under the second. The local
    // list stays as it is, so the record exports always answer app 7.
    struct EitherCase {
        AppConfigExportsTest::Call call;
        std::set<std::string> answers;
    };
    std::vector<EitherCase> cases;
    const std::map<std::string, std::string> secondAnswers = {
        {"getIsStartInterstitial", "false"},
        {"getIsStickee", "false"},
        {"getIsLocalCBInterstititial", "false"},
        {"getIsChargingBoost", "false"},
        {"getIsFriendGame", "false"},
        {"getIsMoreGame", "false"},
        {"getIsRatingPage", "false"},
        {"getIsGameWall", "false"},
        {"getIsRewardVideo", "false"},
        {"getHBannerShowTime", "9"},
        {"getIsCBVideoFirst", "false"},
        {"getCBVideoRate", "0.5"},
        {"getCBInterstitialRate", "0.5"},
        {"getCBInterstitialLocation", "A much longer location text than the first one, so a torn copy shows"},
        {"getGameFunctionSettingBool", "false"},
        {"getGameFunctionSettingString", "Doughnut with sprinkles, a long name as well"},
        {"getGameFunctionSettingFloat", "0"},
    };
    for (const AnswerCase& c : loadedAnswers()) {
        const auto second = secondAnswers.find(c.call.method);
        cases.push_back({c.call, {c.answer, second != secondAnswers.end() ? second->second : c.answer}});
    }
    const AppConfigExportsTest::Call picture{"getCustomCBDataLocalImagePath", "()Ljava/lang/String;"};
    cases.push_back({picture, {callFromJava(androidhost::env(), picture)}});

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::vector<std::string> unexpected;
    std::mutex unexpectedMutex;
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            JNIEnv* env = androidhost::env();
            while (!stop.load()) {
                for (const EitherCase& c : cases) {
                    const std::string answer = callFromJava(env, c.call);
                    if (c.answers.count(answer) == 0) {
                        std::lock_guard<std::mutex> lock(unexpectedMutex);
                        unexpected.push_back(std::string(c.call.method) + " -> " + answer);
                    }
                    ++reads;
                }
                callFromJava(env, {"setCurrentCustomCBShowed", "()V"});
            }
        });
    }
    for (int round = 0; round < 20; ++round) {
        loadConfiguration(round % 2 == 0 ? second : first);
    }
    stop.store(true);
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_GT(reads.load(), 0);
    EXPECT_TRUE(unexpected.empty()) << unexpected.size()
                                    << " unexpected answers, the first: " << unexpected.front();
}

} // namespace
