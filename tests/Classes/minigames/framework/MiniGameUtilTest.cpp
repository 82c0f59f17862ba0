// The mini-games' layout helpers, paths, texts and platform checks.
#include "minigames/framework/MiniGameUtil.h"

#include "minigames/framework/MiniGameBgLayer.h"

#include "engine/core/Layer.h"
#include "engine/core/Touch.h"
#include "engine/render/Image.h"
#include "engine/services/Application.h"
#include "engine/testing/FrameDriver.h"
#include "template/KXMiniGameEntry.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>

namespace {

using engine::Size;
using engine::Vec2;

class MiniGameUtilTest : public ::testing::Test {
protected:
    // The target platform is a static setting that outlives a test, so it is put back to Android
    // or the next test would inherit the last case's platform.
    void TearDown() override { engine::Application::setTargetPlatform(engine::TargetPlatform::Android); }

    // Every expected number in these tests rests on this driver's window of 640 x 960 points. It
    // also supplies the log and the writable folder that some tests use.
    engine::testing::FrameDriver driver;
};

TEST_F(MiniGameUtilTest, FillCoversAndFitFitsTheWindow) {
    struct Case {
        Size size;
        float fill, fit;
    };
    // Fill is the larger of the two ratios window / size and fit the smaller. For 640 x 480 they
    // are 640 / 640 = 1 and 960 / 480 = 2, so fill is 2 and fit is 1; for 1280 x 960 they are 0.5
    // and 1, so fill is 1 and fit is 0.5.
    constexpr std::array<Case, 4> cases{{
        {{640.f, 960.f}, 1.f, 1.f},
        {{640.f, 480.f}, 2.f, 1.f},
        {{320.f, 960.f}, 2.f, 1.f},
        {{1280.f, 960.f}, 1.f, 0.5f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFillScaleTimes(c.size), c.fill);
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFitScaleTimes(c.size), c.fit);
    }
    // A width of zero has no ratio to the window, so the helper falls back to a scale of 1 and
    // logs it.
    EXPECT_FLOAT_EQ(MiniGameUtil::calculateFitScaleTimes(Size(0.f, 10.f)), 1.f);
    EXPECT_TRUE(driver.logContains("MiniGameUtil: no fit scale"));
}

TEST_F(MiniGameUtilTest, EachFittingPutsTheScaledLayerAgainstItsEdges) {
    using Fit = void (*)(engine::Node*, const Size&);
    struct Case {
        const char* name;
        Fit fit;
        float wideY;   // a 1280 x 960 layer: k = 0.5, scaled 640 x 480, free room along y
        float narrowX; // a 320 x 960 layer: k = 1, free room along x
    };
    // The wide layer ends up 480 high, so the top fittings place it at y = 960 - 480 = 480 and the
    // bottom ones at 0. The narrow layer leaves 640 - 320 = 320 free along x: the right fittings
    // use all of it, the middle ones half, 160, and the left ones none.
    const std::array<Case, 6> cases{{
        {"middle bottom", &MiniGameUtil::scaleLayerToMiddleBottom, 0.f, 160.f},
        {"middle top", &MiniGameUtil::scaleLayerToMiddleTop, 480.f, 160.f},
        {"left top", &MiniGameUtil::scaleLayerToLeftTop, 480.f, 0.f},
        {"right top", &MiniGameUtil::scaleLayerToRightTop, 480.f, 320.f},
        {"left bottom", &MiniGameUtil::scaleLayerToLeftbottom, 0.f, 0.f},
        {"right bottom", &MiniGameUtil::scaleLayerToRightbottom, 0.f, 320.f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Layer> layer(engine::Layer::create());
        // The same layer goes through three fittings in a row, so each call has to set scale and
        // position afresh and not build on what the previous call left.
        c.fit(layer.get(), Size(1280.f, 960.f));
        EXPECT_FLOAT_EQ(layer->getScale(), 0.5f);
        EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.f, 0.f));
        EXPECT_EQ(layer->getPosition(), Vec2(0.f, c.wideY));
        // The usual call with the window's size leaves the layer covering the window.
        c.fit(layer.get(), Size(640.f, 960.f));
        EXPECT_FLOAT_EQ(layer->getScale(), 1.f);
        EXPECT_EQ(layer->getPosition(), Vec2(0.f, 0.f));
        c.fit(layer.get(), Size(320.f, 960.f));
        EXPECT_EQ(layer->getPosition(), Vec2(c.narrowX, 0.f));
    }
    // A null layer is logged under the helper's own name and otherwise ignored.
    MiniGameUtil::scaleLayerToMiddleTop(nullptr, Size(640.f, 960.f));
    EXPECT_TRUE(driver.logContains("MiniGameUtil: scaleLayerToMiddleTop without a layer"));
}

TEST_F(MiniGameUtilTest, PathsTextsAndTheTouchInANode) {
    using Getter = std::string (*)(const std::string&);
    // Every getter has the same signature, so one table covers them all. Each puts its game's
    // folder in front of the file name; a renamed folder has to be changed here too.
    const std::array<std::pair<Getter, const char*>, 11> getters{{
        {&MiniGameUtil::getUICommonPath, "MiniGames/UICommon/ok1.png"},
        {&MiniGameUtil::getFindDiffPath, "MiniGames/FindDifferences/ok1.png"},
        {&MiniGameUtil::getSortingPath, "MiniGames/Sorting/ok1.png"},
        {&MiniGameUtil::getJumpPath, "MiniGames/Jump/ok1.png"},
        {&MiniGameUtil::getBirdFlyPath, "MiniGames/BirdFly/ok1.png"},
        {&MiniGameUtil::getBreakOutPath, "MiniGames/BreakOut/ok1.png"},
        {&MiniGameUtil::getFishingPath, "MiniGames/Fishing/ok1.png"},
        {&MiniGameUtil::getGetThingPath, "MiniGames/GetThing/ok1.png"},
        {&MiniGameUtil::getCardMemoryPath, "MiniGames/CardMemory/ok1.png"},
        {&MiniGameUtil::getWhackBooPath, "MiniGames/WhackBoo/ok1.png"},
        {&MiniGameUtil::getGetJumpLadderPath, "MiniGames/JumpLadder/ok1.png"},
    }};
    for (const auto& [getter, expected] : getters) {
        EXPECT_EQ(getter("ok1.png"), expected);
    }
    // A file name with a format directive is a name, not a format.
    EXPECT_EQ(MiniGameUtil::getUICommonPath("%s%n.png"), "MiniGames/UICommon/%s%n.png");

    EXPECT_EQ(MiniGameUtil::convertIntToString(0), "0");
    EXPECT_EQ(MiniGameUtil::convertIntToString(-7), "-7");
    // INT_MIN has no positive counterpart in an int, so a conversion that first negated the number
    // would fail here.
    EXPECT_EQ(MiniGameUtil::convertIntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(KXMiniGameEntry::convertIntToString(42), "42") << "the template reaches the framework's helper";
    EXPECT_TRUE(KXMiniGameEntry::hasMainPageBuilder()) << "the framework registered its page at start-up";

    engine::RefPtr<engine::Layer> node(engine::Layer::create());
    node->setPosition(100.f, 200.f);
    auto* touch = new engine::Touch(); // a touch as the dispatcher makes them
    // Hands the reference from new to the autorelease pool, so the test must not delete the touch
    // itself.
    touch->autorelease();
    // The view point (150, 730) has y running down, which is (150, 230) with y running up. Taking
    // off the node's position (100, 200) gives the expected (50, 30).
    touch->setTouchInfo(0, Vec2(150.f, 960.f - 230.f)); // view point: y down
    EXPECT_EQ(MiniGameUtil::getLocationByTouchesInNode({touch}, node.get()), Vec2(50.f, 30.f));
    // An empty touch list gives the zero point, so a caller cannot tell it from a real touch at
    // the node's origin.
    EXPECT_EQ(MiniGameUtil::getLocationByTouchesInNode({}, node.get()), Vec2());
}

TEST_F(MiniGameUtilTest, PlatformChecksFollowTheTargetPlatformAndWindow) {
    struct Case {
        engine::TargetPlatform platform;
        bool retina, ipad, phoneRetina;
    };
    // The window is 640 x 960: wider than 320, not taller than 960.
    constexpr std::array<Case, 3> cases{{
        {engine::TargetPlatform::Android, false, false, false},
        {engine::TargetPlatform::IPad, true, true, false},
        {engine::TargetPlatform::IPhone, true, false, false},
    }};
    for (const Case& c : cases) {
        // The checks must read the platform on each call, as it changes between cases while the
        // window stays the same. Android is false throughout in that same window, so the size
        // alone does not decide.
        engine::Application::setTargetPlatform(c.platform);
        EXPECT_EQ(MiniGameUtil::shouldShowHighRetinaImages(), c.retina);
        EXPECT_EQ(MiniGameUtil::isIpad(), c.ipad);
        EXPECT_EQ(MiniGameUtil::isPhoneRetina(), c.phoneRetina);
    }
}

TEST_F(MiniGameUtilTest, TheBackgroundCoversTheWindowCentred) {
    const std::filesystem::path picture = std::filesystem::path(driver.writablePath()) / "wide.png";
    // The background is built from this file, so the test stops here if it cannot be written.
    ASSERT_TRUE(engine::Image(640, 480).savePng(picture.string()));
    MiniGameBgLayer* layer = MiniGameBgLayer::layerWithFile(picture.string());
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    engine::Node* background = layer->getChildren().at(0);
    // The ratios are 640 / 640 = 1 and 960 / 480 = 2, and the larger one is used so that no edge
    // stays bare. The picture becomes 1280 x 960 and, centred at (320, 480), hangs over by 320 on
    // the left and right.
    EXPECT_FLOAT_EQ(background->getScale(), 2.f) << "the height ratio";
    EXPECT_EQ(background->getPosition(), Vec2(320.f, 480.f));
    EXPECT_NE(MiniGameBgLayer::layerWithFile("missing.png"), nullptr)
        << "a missing picture still gives a layer";
}

} // namespace
