// The template's static helpers: conversions, tables, device classes, coins and the screenshot.
#include "template/KXUtilities.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/services/Application.h"
#include "engine/services/Configuration.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

using engine::TargetPlatform;

// The test framework builds a new fixture for each test, so each one gets its own driver, and with
// it the window and the log that the tests read.
class KXUtilitiesTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver_;
};

// INT_MIN is the longest text an int can give, 11 characters with its sign, and its positive value
// does not fit in an int. A conversion that negates first or cuts the text short fails here.
TEST_F(KXUtilitiesTest, IntegersBecomeTheirDecimalTextWithEveryCharacter) {
    const std::array<std::pair<int, const char*>, 5> cases{{
        {0, "0"},
        {-1, "-1"},
        {42, "42"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    }};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(KXUtilities::convertIntToString(value), text);
    }
}

// The table covers levels 2 to 6. Levels 1 and 7 are the nearest ones outside it, and INT_MIN
// shows that a negative level is turned away rather than used as an index.
TEST_F(KXUtilitiesTest, LevelUpCostsComeFromTheTableAndLevelsOutsideItCostNothing) {
    struct Case {
        int level;
        int coins;
        int gems;
    };
    const std::array<Case, 8> cases{{
        {2, 100, 0},
        {3, 600, 20},
        {4, 1500, 60},
        {5, 3200, 120},
        {6, 6000, 200},
        {1, 0, 0},
        {7, 0, 0},
        {INT_MIN, 0, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(KXUtilities::getLevelUpNeedCoins(c.level), c.coins);
        EXPECT_EQ(KXUtilities::getLevelUpNeedGems(c.level), c.gems);
    }
    // A level outside the table is answered with 0 and also logged, so that a missing cost can be
    // told from a free level.
    EXPECT_TRUE(driver_.logContains("KXUtilities: no level-up cost for level 7"));
}

TEST_F(KXUtilitiesTest, DeviceClassesFollowThePlatformAndTheScreenWidth) {
    struct Case {
        TargetPlatform platform;
        float frameWidth; // pixels of the view, and points of the window
        bool showHighRetina;
        bool shouldShowHighRetina;
        bool ipad;
    };
    // On the phone the limit is strict: 320 is not high retina, 321 is. The tablet is high retina
    // at both widths and Android at neither. Linux is the row where the two retina questions
    // differ, so they can't be merged into one.
    const std::array<Case, 8> cases{{
        {TargetPlatform::Android, 320.f, false, false, false},
        {TargetPlatform::Android, 1536.f, false, false, false},
        {TargetPlatform::IPhone, 320.f, false, false, false},
        {TargetPlatform::IPhone, 321.f, true, true, false},
        {TargetPlatform::IPhone, 640.f, true, true, false},
        {TargetPlatform::IPad, 320.f, true, true, true},
        {TargetPlatform::IPad, 1536.f, true, true, true},
        {TargetPlatform::Linux, 640.f, true, false, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.platform)) + " at " + std::to_string(c.frameWidth));
        engine::Application::setTargetPlatform(c.platform);
        engine::Director* director = driver_.director();
        // Frame and design size are set to the same values, so one point is one pixel and the
        // result does not depend on which of the two widths is read.
        director->getOpenGLView()->setFrameSize(c.frameWidth, 960.f);
        director->getOpenGLView()->setDesignResolutionSize(c.frameWidth, 960.f,
                                                           engine::ResolutionPolicy::SHOW_ALL);
        EXPECT_EQ(KXUtilities::isShowHighRetinaImages(), c.showHighRetina);
        EXPECT_EQ(KXUtilities::shouldShowHighRetinaImages(), c.shouldShowHighRetina);
        EXPECT_EQ(KXUtilities::isIpadShow(), c.ipad);
    }
}

// Three device languages must all give 0, so a caller can't use this answer to learn the device's
// language.
TEST_F(KXUtilitiesTest, TheLanguageAnswerIsEnglishWhateverTheDeviceSays) {
    for (engine::LanguageType language :
         {engine::LanguageType::Japanese, engine::LanguageType::Chinese, engine::LanguageType::English}) {
        engine::Application::setCurrentLanguage(language);
        EXPECT_EQ(KXUtilities::getCurrentLanguage(), 0);
    }
}

TEST_F(KXUtilitiesTest, GlVersionHoldsOnlyWithBothTextureKinds) {
    const std::array<std::array<bool, 3>, 4> cases{{
        {true, true, true},
        {true, false, false},
        {false, true, false},
        {false, false, false},
    }};
    // The two flags are streamed after a failure as digits, so "10" names the case with the first
    // texture kind only.
    for (const auto& [npot, pvrtc, correct] : cases) {
        engine::Configuration::setTextureSupport(npot, pvrtc);
        EXPECT_EQ(KXUtilities::isGlVersionCorrect(), correct) << npot << pvrtc;
    }
}

// The larger of the two ratios makes the picture cover the whole window, with the surplus running
// over the edge on the other axis. For 320 x 320 the ratios are 640 / 320 = 2 and 960 / 320 = 3,
// so the answer is 3. For 1280 x 480 they are 0.5 and 2, so it is 2.
TEST_F(KXUtilitiesTest, FillScaleIsTheLargerWindowToPictureRatio) {
    // The window is 640 x 960 points.
    struct Case {
        engine::Size picture;
        float scale;
    };
    const std::array<Case, 5> cases{{
        {{640.f, 960.f}, 1.f},
        {{320.f, 320.f}, 3.f},
        {{1280.f, 480.f}, 2.f},
        {{1280.f, 1920.f}, 0.5f},
        {{0.f, 100.f}, 1.f},
    }};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(KXUtilities::calculateFillScaleTimes(c.picture), c.scale)
            << c.picture.width << " x " << c.picture.height;
    }
    // Belongs to the case of width 0, which has no ratio: it is answered with scale 1 and a log
    // line instead of a division by zero.
    EXPECT_TRUE(driver_.logContains("KXUtilities: no fill scale"));
}

TEST_F(KXUtilitiesTest, ATouchLandsInTheNodesOwnSpace) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    node->setPosition(engine::Vec2(100.f, 200.f));
    node->setScale(2.f);
    engine::Touch touch;
    // The view's origin is at the top left: view y 710 is GL y 250 on the 960-point window.
    touch.setTouchInfo(0, engine::Vec2(150.f, 710.f));
    // The touch is at GL (150, 250). Taking off the node's position leaves (50, 50), and undoing
    // its scale of 2 gives (25, 25). A result of 50 would mean that the scale was ignored.
    const engine::Vec2 inNode = KXUtilities::getPointInParentNode(&touch, node.get());
    EXPECT_FLOAT_EQ(inNode.x, 25.f);
    EXPECT_FLOAT_EQ(inNode.y, 25.f);
    // Without a touch the answer is the origin, so a caller can't tell it from a real touch there.
    const engine::Vec2 none = KXUtilities::getPointInParentNode(nullptr, node.get());
    EXPECT_EQ(none.x, 0.f);
    EXPECT_EQ(none.y, 0.f);
}

TEST_F(KXUtilitiesTest, BonusPathsLiveInTheBonusFolderUntilTheEndOfTheFrame) {
    // The result is a bare pointer, kept here across a second call on purpose. One buffer shared
    // by all calls would change the first text when the second path is built.
    const char* path = KXUtilities::getBonusPath("b4.png");
    EXPECT_STREQ(path, "bonus/b4.png");
    // A null name is treated as an empty one and gives the folder alone.
    EXPECT_STREQ(KXUtilities::getBonusPath(nullptr), "bonus/");
    EXPECT_STREQ(path, "bonus/b4.png") << "a later path overwrote the first";
}

TEST_F(KXUtilitiesTest, CoinsAreStoredFlushedAndAnnounced) {
    engine::RefPtr<engine::Node> observer = engine::Node::create();
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(observer.get(), "NOTIFICATION_COINS_NUM_CHANGE",
                                                           [&posts](engine::Ref*) { ++posts; });
    // With nothing stored the count reads as 0.
    EXPECT_EQ(KXUtilities::getMyCoins(), 0);
    KXUtilities::setMyCoins(250);
    EXPECT_EQ(posts, 1);
    // Reopening the store reads it back from what was written out, so a value that had only been
    // kept in memory would be lost here.
    driver_.reopenKeyValueStore();
    EXPECT_EQ(KXUtilities::getMyCoins(), 250) << "the coins were not flushed";
    // The callback holds a reference to the local counter, so it has to be unregistered before the
    // test returns. A later post would otherwise write to a variable that is gone.
    engine::NotificationCenter::getInstance()->removeAllObservers(observer.get());
}

} // namespace

namespace {

// A separate fixture because these tests read back real pixels and so need a driver with a
// renderer installed, which the plain fixture above does not ask for.
class KXUtilitiesScreenshotTest : public ::testing::Test {
protected:
    // Static because it supplies the initial value of the driver member, at a time when the
    // fixture object is still being built.
    static engine::testing::DriverOptions withRenderer() {
        engine::testing::DriverOptions options;
        options.installRenderer = true;
        return options;
    }

    struct Saved {
        std::string path;
        bool saved = false;
    };

    // Saves the nodes and steps frames until the callback came (at most a few).
    std::optional<Saved> save(const engine::Vector<engine::Node*>& nodes) {
        // Empty means that no callback has come yet, which is different from a callback that
        // reports a failed save. Tests therefore check that there is a result before they read its
        // flag.
        std::optional<Saved> result;
        KXUtilities::saveScreenToFile("screen.png", nodes, [&result](const std::string& path, bool saved) {
            result = Saved{path, saved};
        });
        for (int frame = 0; frame < 5 && !result; ++frame) {
            driver_.step();
        }
        return result;
    }

    // A picture that can't be read is reported with an expectation, since the framework's
    // assertions can't be used in a function that returns a value. The caller's size checks then
    // stop the test.
    static engine::Image readPicture(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::Image picture;
        EXPECT_TRUE(picture.loadPng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << path;
        return picture;
    }

    static std::string rgba(const engine::Color4B& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    }

    engine::testing::FrameDriver driver_{withRenderer()};
};

TEST_F(KXUtilitiesScreenshotTest, TheNodesAreDrawnInOrderIntoAWindowSizedPictureTheRightWayUp) {
    // Red over the whole window, then blue over its top right quarter (GL points, y up).
    engine::RefPtr<engine::LayerColor> red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255));
    engine::RefPtr<engine::LayerColor> blue =
        engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 320.f, 480.f);
    blue->setPosition(engine::Vec2(320.f, 480.f));
    const std::optional<Saved> result = save({red.get(), blue.get()});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->saved);
    EXPECT_EQ(result->path, driver_.writablePath() + "screen.png");
    const engine::Image picture = readPicture(result->path);
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 960);
    // Picture rows count from the top.
    EXPECT_EQ(rgba(picture.pixelAt(100, 200)), "255,0,0,255");
    // Blue covers GL x 320 to 640 and y 480 to 960, which is rows 0 to 479 counted from the top.
    // Row 200 must be blue there and row 700 red; a flipped picture swaps the two.
    EXPECT_EQ(rgba(picture.pixelAt(500, 200)), "0,0,255,255")
        << "the second node is not drawn over the first";
    EXPECT_EQ(rgba(picture.pixelAt(500, 700)), "255,0,0,255") << "the picture is upside down";
}

TEST_F(KXUtilitiesScreenshotTest, NoNodesGiveAFullyTransparentPictureAndStillCallBack) {
    const std::optional<Saved> result = save({});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->saved);
    const engine::Image picture = readPicture(result->path);
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 960);
    // Looks at a coarse grid of pixels instead of all 614400. The assertion stops at the first one
    // that is not transparent, which avoids hundreds of repeated messages.
    for (int y = 0; y < picture.height(); y += 37) {
        for (int x = 0; x < picture.width(); x += 29) {
            ASSERT_EQ(picture.pixelAt(x, y).a, 0) << x << ", " << y;
        }
    }
}

TEST_F(KXUtilitiesScreenshotTest,
       TheFileLandsInTheWritableFolderWithOrWithoutItsSeparatorAndFailuresAreReported) {
    const std::string base = driver_.writablePath();
    // A plain file stands where the third case needs a folder. No folder can be made beneath a
    // file, so that save has to fail.
    std::ofstream(base + "not-a-folder") << "x";
    struct Case {
        std::string writable;
        std::string expectedPath;
        bool saved;
    };
    // The first two cases differ only in the closing separator, which must be neither missing nor
    // doubled in the path. They use different folders so that the file of one can't satisfy the
    // check of the other.
    const std::array<Case, 3> cases{{
        {base + "shots", base + "shots/screen.png", true},
        {base + "shots2/", base + "shots2/screen.png", true},
        {base + "not-a-folder/inside", base + "not-a-folder/inside/screen.png", false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writable);
        engine::FileUtils::getInstance()->setWritablePath(c.writable);
        const std::optional<Saved> result = save({});
        ASSERT_TRUE(result) << "no callback";
        EXPECT_EQ(result->saved, c.saved);
        // The callback names the intended path even when the save failed, so a caller must go by
        // the flag and not by the path.
        EXPECT_EQ(result->path, c.expectedPath);
        EXPECT_EQ(std::filesystem::exists(c.expectedPath), c.saved);
    }
}

} // namespace
