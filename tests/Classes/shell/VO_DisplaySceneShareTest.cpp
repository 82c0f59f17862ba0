// The display scene's Share against the Java stand-ins: the screenshot is saved into the writable
// folder and the share sheet opens with it only when the file was written; Share stays disabled
// until the app is back in the foreground either way; the picture holds no buttons.
#include "shell/VO_DisplayScene.h"

#include "JvmFixture.h"
#include "ShellSceneTest.h"

#include "androidhost/Jvm.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "shell/VO_HallScene.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DisplayShareTest : public shelltest::ShellSceneTestOn<JvmTest> {
protected:
    // A display scene for dish 2 around a stand-in dish whose eat layer has finished.
    VO_DisplayScene* runDisplay() {
        engine::RefPtr<shelltest::StandInDish> dish = runDish(2);
        VO_EatAndDrinkLayer* eat = dish->openEatLayer();
        driver->stepSeconds(0.3f);
        eat->doneItemCallBack(nullptr);
        GameSharedService::getGameInstance()->setSceneId(2);
        driver->runScene(VO_DisplayScene::scene(dish->bottom(), nullptr, eat));
        (void)androidhost::takeCalls();
        return screen<VO_DisplayScene>();
    }

    static std::vector<std::string> shareSheetCalls() {
        std::vector<std::string> calls;
        for (std::string& call : androidhost::takeCalls()) {
            if (call.rfind("ZBJni.showNativeShareUI", 0) == 0) {
                calls.push_back(std::move(call));
            }
        }
        return calls;
    }

    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
};

TEST_F(DisplayShareTest, TheShareSheetOpensOnlyWhenTheScreenshotWasWritten) {
    struct Case {
        const char* folder;
        bool writable;
    };
    const std::array<Case, 2> cases = {{{"writable folder", true}, {"folder under a plain file", false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path writable(driver->writablePath());
        const fs::path blocker = writable / "blocker";
        std::ofstream(blocker.string()) << "a file, not a folder";
        engine::FileUtils::getInstance()->setWritablePath(c.writable ? writable.string() + "/"
                                                                     : (blocker / "sub").string() + "/");
        VO_DisplayScene* display = runDisplay();
        ASSERT_NE(display, nullptr);
        engine::MenuItemImage* share = display->getShareItem();

        driver->tap(worldCentre(share));
        EXPECT_FALSE(share->isEnabled());
        driver->step(2);
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "screen.png";
        if (c.writable) {
            EXPECT_TRUE(fs::exists(path));
            EXPECT_THAT(shareSheetCalls(), ElementsAre("ZBJni.showNativeShareUI(\"\", \"" + path + "\")"));
        } else {
            EXPECT_THAT(shareSheetCalls(), IsEmpty());
            EXPECT_TRUE(driver->logContains("was not written"));
        }

        // A second tap while the share sheet is up does nothing.
        driver->tap(worldCentre(share));
        driver->step(2);
        EXPECT_THAT(shareSheetCalls(), IsEmpty());
        EXPECT_FALSE(share->isEnabled());

        engine::NotificationCenter::getInstance()->postNotification(
            VO_DisplayScene::kShareButtonEnableNotification);
        EXPECT_TRUE(share->isEnabled());
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

TEST_F(DisplayShareTest, TheScreenshotHoldsTheBackgroundAndTheDishButNoButton) {
    VO_DisplayScene* display = runDisplay();
    ASSERT_NE(display, nullptr);
    display->facebookClickCallBack(nullptr);
    driver->step(2);
    const fs::path saved = fs::path(engine::FileUtils::getInstance()->getWritablePath()) / "screen.png";
    std::ifstream file(saved.string(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    engine::Image shot;
    ASSERT_TRUE(shot.loadPng(bytes.data(), bytes.size()));
    const float f = shot.width() / 640.f;
    auto at = [&](engine::Vec2 p) {
        return shot.pixelAt(static_cast<int>(p.x * f), static_cast<int>((960.f - p.y) * f));
    };
    // Where the Share, portal and Done buttons stand the picture shows what lies around them:
    // the background under the eat layer's dimming.
    const engine::Color4B around = at({200.f, 900.f});
    EXPECT_EQ(around.a, 255);
    for (const engine::Vec2 button : {worldCentre(display->getShareItem()), engine::Vec2(560.f, 880.f),
                                      worldCentre(display->getDoneItem())}) {
        EXPECT_EQ(at(button), around) << "at (" << button.x << ", " << button.y << ")";
    }
    // The dish is in it: the frame on screen and the picture agree inside the close-up.
    EXPECT_EQ(at({320.f, 600.f}), framePixel({320.f, 600.f}));
}

} // namespace
