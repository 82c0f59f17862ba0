// The start interstitial as the title scene asks for it: when the SDK shows one, the game's
// continuation runs on the frame loop once the SDK ends the run later (the close timer on the SDK
// loop, or the delegate's decline reported from a Java thread), exactly once.
#include "template/AppConfig.h"
#include "template/ZBAD.h"

#include "KVAppConfigManagerAux.h"
#include "KVSdkLock.h"
#include "PromotionFacadeFixture.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class ZBADStartInterstitialTest : public kavuna::testing::PromotionFacadeTest {
protected:
    void SetUp() override {
        PromotionFacadeTest::SetUp();
        kavuna::AppConfigManagerAux::getInstance()->resetForTesting();
    }

    // The app configuration with the start interstitial switched on, fetched by the game.
    void switchStartInterstitialOn() {
        kavuna::testing::FileHost::File file;
        file.body = R"({"show_start_interstitial":true})";
        const char* path = "/projconfig/com.example.game/1.2.json";
        host.put(path, file);
        AppConfig::getInstance()->cacheAppConfig();
        runUntil([&] { return requestsFor(path) > 0; });
    }

    engine::testing::FrameDriver driver_;
};

TEST_F(ZBADStartInterstitialTest, TheContinuationRunsOnTheFrameLoopOnceTheSdkEndsTheRunLater) {
    enum class End { ClosedByThePlayer, DeclinedOnAJavaThread };
    struct Row {
        const char* name;
        bool delegateAgrees;
        End end;
    };
    const std::vector<Row> rows = {
        {"closed by the player: the close timer on the SDK loop", true, End::ClosedByThePlayer},
        {"declined, reported from a Java thread", false, End::DeclinedOnAJavaThread},
    };
    pastFirstLaunch();
    startFacade();
    switchStartInterstitialOn();
    ASSERT_TRUE(AppConfig::getInstance()->getIsStartInterstitial());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VeskoGameShow::resetForTesting();
        VeskoGameShow::startWithDelegate(&delegate);
        delegate.agreesToStartInterstitial = row.delegateAgrees;
        cacheScreen({{"com.one", "com.two"}});

        int runs = 0;
        ZBAD::showStartInterstritial([&runs] { ++runs; });
        driver_.step(2);
        EXPECT_EQ(runs, 0) << "the SDK is showing its item";
        if (row.end == End::ClosedByThePlayer) {
            ASSERT_TRUE(viewAsks());
            viewDisplays();
            viewCloses();
            advance(0.2);
        } else {
            std::thread([] {
                const kavuna::SdkEntryLock lock;
                EXPECT_FALSE(viewAsks());
            }).join();
        }
        EXPECT_EQ(runs, 0) << "the continuation waits for the frame loop";
        driver_.step(1);
        EXPECT_EQ(runs, 1);
        advance(1.0);
        driver_.step(2);
        EXPECT_EQ(runs, 1) << "the continuation ran twice";
    }
}

} // namespace
