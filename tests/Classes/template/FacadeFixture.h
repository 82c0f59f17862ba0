#pragma once
// Fixture of the tests of the facades and the game configuration: the promotion SDK with its Java
// side in the program's one JVM (checked JNI), a loopback configuration store and a folder of its
// own per test (PromotionJvmTest), the SDK's configuration and local-list managers back at their
// launch state, and a fresh engine (services, seed, frame loop). The template's Java stand-ins
// record their calls; javaCallsOf() keeps the ZBJni ones.
#include "KVAppConfigManagerAux.h"
#include "KVLocalCBManagerAux.h"
#include "PromotionJvmFixture.h"
#include "androidhost/Jvm.h"
#include "engine/services/Random.h"
#include "engine/testing/FrameDriver.h"
#include "template/AppConfig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// A configuration with every switch on, every rate changed and one game-function setting of
// each type.
inline const char* const kEverySwitchOnConfiguration = R"({"show_start_interstitial":true,"show_stickee":true,
    "show_local_cb_interstritial":true,"show_charging_boost":true,"show_friend_game":true,
    "show_more_games":true,"show_rating_page":true,"show_game_wall":true,"show_rewarded_video":true,
    "hbanner_duration":3.5,"cb_video_first":true,"cb_video_rate":0.25,"cb_interstitial_rate":0.75,
    "cb_interstitial_location":"Level Tip","game_function_setting":{"APPCONFIG_S3_CB_TIP_SHOULD_SHOW":true,
    "APPCONFIG_S3_HBANNER_RATE":0.25,"APPCONFIG_S3_LEVELS":3,"APPCONFIG_S3_NAME":"Cake"}})";

class FacadeTest : public kavuna::testing::PromotionJvmTest {
protected:
    static constexpr const char* kConfigPath = "/projconfig/com.example.game/1.2.json";

    static void SetUpTestSuite() {
        androidhost::JvmOptions options;
        options.extraOptions = {"-Xcheck:jni"};
        ASSERT_TRUE(androidhost::startJvm(options));
        PromotionJvmTest::SetUpTestSuite();
    }

    void SetUp() override {
        PromotionJvmTest::SetUp();
        relaunchSdk();
    }

    // The SDK's managers as at launch: they load the files as they lie now.
    static void relaunchSdk() {
        kavuna::AppConfigManagerAux::getInstance()->resetForTesting();
        kavuna::LocalCBManagerAux::getInstance()->resetForTesting();
    }

    // Serves `document` as the app configuration and has the game start the SDK's fetch; when this
    // returns the SDK's manager holds the fetched configuration.
    void loadConfiguration(const std::string& document) {
        kavuna::testing::FileHost::File file;
        file.body = document;
        host.put(kConfigPath, file);
        const std::size_t before = requestsFor(kConfigPath);
        AppConfig::getInstance()->cacheAppConfig();
        runUntil([&] { return requestsFor(kConfigPath) > before; });
    }

    // A configuration whose game-function settings are the given members ("\"KEY\":value,...").
    void loadSettings(const std::string& members) {
        loadConfiguration("{\"game_function_setting\":{" + members + "}}");
    }

    // Puts a picture on the loopback host under /img/<name>, where the SDK fetches it from.
    void hostPicture(const std::string& name) {
        kavuna::testing::FileHost::File picture;
        picture.body = "picture " + name;
        picture.contentType = "image/png";
        host.put("/img/" + name, picture);
    }

    // The ZBJni calls a piece of code makes, in order.
    static std::vector<std::string> javaCallsOf(const std::function<void()>& run) {
        (void)androidhost::takeCalls();
        run();
        std::vector<std::string> bridgeCalls;
        for (std::string& call : androidhost::takeCalls()) {
            if (call.rfind("ZBJni.", 0) == 0) {
                bridgeCalls.push_back(std::move(call));
            }
        }
        return bridgeCalls;
    }

    // One operation and the one Java call it must make ("" when it must reach nothing).
    struct JavaCallCase {
        const char* javaCall;
        std::function<void()> call;
    };
    static void expectEachReachesJava(const std::vector<JavaCallCase>& cases) {
        for (const JavaCallCase& c : cases) {
            SCOPED_TRACE(c.javaCall);
            const std::vector<std::string> calls = javaCallsOf(c.call);
            if (*c.javaCall == '\0') {
                EXPECT_THAT(calls, ::testing::IsEmpty());
            } else {
                EXPECT_THAT(calls, ::testing::ElementsAre(c.javaCall));
            }
        }
    }

    engine::testing::FrameDriver driver_;
};

// The first draw in [0, 1) that the engine's random source gives after `seed`.
inline float firstDrawBelowOne(std::uint32_t seed) {
    engine::Random::setSeed(seed);
    return engine::Random::next0ToBelow1();
}

// A rate as a JSON number that reads back as exactly the same float.
inline std::string jsonNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Rates on both sides of a draw r, and the branch each must take: r itself and anything below
// take the second branch (the draw is not below the rate), anything above r the first.
struct RateSide {
    float rate;
    bool firstBranch;
};
inline std::vector<RateSide> ratesAround(float draw) {
    return {
        {std::nextafter(draw, 2.0f), true},
        {draw, false},
        {std::nextafter(draw, -1.0f), false},
        {0.0f, false},
        {-1.0f, false},
        {1.0f, true},
        {2.0f, true},
    };
}
