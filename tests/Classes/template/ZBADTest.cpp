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
    EXPECT_THAT(javaCallsOf([] { ZBAD::cacheInterstritial(); }), IsEmpty());
    EXPECT_TRUE(ZBAD::shouldShowTheTools());
}

TEST_F(ZBADTest, NativeAdAvailabilityIsJavasAnswer) {
    EXPECT_FALSE(ZBAD::hasNativeAd());
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.hasNativeAd", "true"));
    EXPECT_TRUE(ZBAD::hasNativeAd());
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.hasNativeAd()", "ZBJni.hasNativeAd()"));
}

TEST_F(ZBADTest, WithTheCallSiteDefaultsTheBannerAndTheVideoAlwaysTakeOneSide) {
    for (std::uint32_t seed : {1u, 7u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        engine::Random::setSeed(seed);
        EXPECT_THAT(javaCallsOf([] { ZBAD::showInmobi(); }), ElementsAre("ZBJni.showInmobi(true)"));
        EXPECT_THAT(javaCallsOf([] { ZBAD::showRewardedVideo(); }),
                    ElementsAre("ZBJni.showVungleRewardVideo()"));
    }
}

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
