// The ad facade against the ZBJni stand-in: forwarded operations reach their Java method with
// their arguments unchanged; the deciding operations follow the configuration's switches and rates.
#include "template/ZBAD.h"

#include "FacadeFixture.h"
#include "engine/services/Random.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ZBADTest = FacadeTest;

// The strings hold the Java names, which are not always the C++ ones: moveAdToTop() arrives as
// moveAdTop and showInterstritial() as showADInterstritial. Renaming on one side only breaks the
// match.
TEST_F(ZBADTest, ForwardedOperationsReachTheirJavaMethodWithTheirArguments) {
    const std::vector<JavaCallCase> cases = {
        {"ZBJni.loadAD()", [] { ZBAD::loadAD(); }},
        {"ZBJni.showAD(true)", [] { ZBAD::showAD(true); }},
        {"ZBJni.showAD(false)", [] { ZBAD::showAD(false); }},
        {"ZBJni.moveAdTop()", [] { ZBAD::moveAdToTop(); }},
        {"ZBJni.moveAdDown()", [] { ZBAD::moveAdToBottom(); }},
        {"ZBJni.showOnlyInterstitial()", [] { ZBAD::showOnlyInterstitial(); }},
        {"ZBJni.showADInterstritial()", [] { ZBAD::showInterstritial(); }},
        {"ZBJni.showCBRewardVideo()", [] { ZBAD::showCBRewardVideo(); }},
        {"ZBJni.showVungleRewardVideo()", [] { ZBAD::showVungleRewardVideo(); }},
        {"ZBJni.showUnityAds()", [] { ZBAD::showUnityAds(); }},
        {"ZBJni.setNativeAdRect(10.0, 20.5, 300.0, 250.0)",
         [] { ZBAD::setNativeAdRect(10.f, 20.5f, 300.f, 250.f); }},
        {"ZBJni.showNativeAd(\"pause\", \"loading\")", [] { ZBAD::showNativeAd("pause", "loading"); }},
        {"ZBJni.hideNativeAd(false)", [] { ZBAD::hideNativeAd(false); }},
        {"ZBJni.logFlurryEvent(\"VO_HallScene\")", [] { ZBAD::logFlurryEvent("VO_HallScene"); }},
        {"ZBJni.logFlurryTimedEvent(\"MiniGames\")", [] { ZBAD::logFlurryTimedEvent("MiniGames"); }},
        {"ZBJni.endFlurryTimedEvent(\"MiniGames\")", [] { ZBAD::endFlurryTimedEvent("MiniGames"); }},
    };
    expectEachReachesJava(cases);
    // Caching an interstitial is the exception: it makes no Java call.
    EXPECT_THAT(javaCallsOf([] { ZBAD::cacheInterstritial(); }), IsEmpty());
    EXPECT_TRUE(ZBAD::shouldShowTheTools());
}

// The call is recorded both times and the result changes with the prepared answer, so availability
// is asked afresh and not remembered from the first call.
TEST_F(ZBADTest, NativeAdAvailabilityIsJavasAnswer) {
    EXPECT_THAT(javaCallsOf([] { EXPECT_FALSE(ZBAD::hasNativeAd()); }), ElementsAre("ZBJni.hasNativeAd()"));
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.hasNativeAd", "true"));
    EXPECT_THAT(javaCallsOf([] { EXPECT_TRUE(ZBAD::hasNativeAd()); }), ElementsAre("ZBJni.hasNativeAd()"));
}

// No rate is loaded here, so the call sites' own defaults decide: the banner goes to Inmobi and
// the video to Vungle. Several seeds are tried to show that the draw makes no difference.
TEST_F(ZBADTest, WithTheCallSiteDefaultsTheBannerAndTheVideoAlwaysTakeOneSide) {
    for (std::uint32_t seed : {1u, 7u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        engine::Random::setSeed(seed);
        EXPECT_THAT(javaCallsOf([] { ZBAD::showInmobi(); }), ElementsAre("ZBJni.showInmobi(true)"));
        EXPECT_THAT(javaCallsOf([] { ZBAD::showRewardedVideo(); }),
                    ElementsAre("ZBJni.showVungleRewardVideo()"));
    }
}

TEST_F(ZBADTest, TheBannerAndTheVideoFollowTheirRatesOnBothSidesOfTheDraw) {
    // One operation decided by a rate: the configuration key, the call, and the Java call expected
    // on each side of the draw.
    struct Split {
        const char* key;
        std::function<void()> call;
        const char* firstBranch;
        const char* secondBranch;
    };
    const std::vector<Split> splits = {
        {"APPCONFIG_S3_HBANNER_RATE", [] { ZBAD::showInmobi(); }, "ZBJni.showInmobi(true)",
         "ZBJni.showAD(true)"},
        {"APPCONFIG_S3_REWARD_CB_VIDEO_RATE", [] { ZBAD::showRewardedVideo(); }, "ZBJni.showCBRewardVideo()",
         "ZBJni.showVungleRewardVideo()"},
    };
    for (std::uint32_t seed : {3u, 77u}) {
        // The draw the operation will make is worked out beforehand from the seed, so rates can be
        // placed on both sides of it.
        const float draw = firstDrawBelowOne(seed);
        for (const Split& split : splits) {
            for (const RateSide& side : ratesAround(draw)) {
                SCOPED_TRACE(std::string(split.key) + " = " + jsonNumber(side.rate) + ", draw " +
                             jsonNumber(draw));
                // Builds a single JSON member, the quoted key followed by the rate, so just this
                // rate is set by the test.
                loadSettings("\"" + std::string(split.key) + "\":" + jsonNumber(side.rate));
                // Seeded last, right before the call, so that the operation's first draw is the
                // predicted one; a draw made after seeding would shift the sequence.
                engine::Random::setSeed(seed);
                // ElementsAre allows exactly one Java call, so taking both branches fails as well
                // as taking the wrong one.
                EXPECT_THAT(javaCallsOf(split.call),
                            ElementsAre(side.firstBranch ? split.firstBranch : split.secondBranch));
            }
        }
    }
}

// A switch only opens the way: the sticker call goes on to Java with both arguments, while more
// games still answers false as long as the SDK has nothing to offer.
TEST_F(ZBADTest, SwitchedOnPromotionsReachJavaOrTheSdk) {
    loadConfiguration(R"({"show_stickee":true,"show_more_games":true,"show_start_interstitial":true})");
    EXPECT_THAT(javaCallsOf([] { ZBAD::showStickee(true, 5); }),
                ElementsAre("ZBJni.showMCAdStickee(true, 5)"));
    EXPECT_THAT(javaCallsOf([] { ZBAD::showStickee(false, 2); }),
                ElementsAre("ZBJni.showMCAdStickee(false, 2)"));
    EXPECT_FALSE(ZBAD::hasMoreApps()) << "the SDK holds no more-games item";
    // The SDK has no start interstitial to show, so the game goes on at once.
    int runs = 0;
    ZBAD::showStartInterstritial([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    // Two more frames would bring out a second run queued for the frame loop.
    driver_.step(2);
    EXPECT_EQ(runs, 1) << "the callback ran twice";
}

// No configuration is loaded, so the promotions are off by default. The caller's continuation must
// still run, and before the call returns, or a game waiting for it would never go on.
TEST_F(ZBADTest, SwitchedOffPromotionsAskNobody) {
    EXPECT_THAT(javaCallsOf([] { ZBAD::showStickee(true, 2); }), IsEmpty());
    EXPECT_THAT(javaCallsOf([] { EXPECT_FALSE(ZBAD::hasMoreApps()); }), IsEmpty());
    int runs = 0;
    ZBAD::showStartInterstritial([&runs] { ++runs; });
    EXPECT_EQ(runs, 1) << "the callback did not run before the call returned";
    driver_.step(2);
    EXPECT_EQ(runs, 1);
}

} // namespace
