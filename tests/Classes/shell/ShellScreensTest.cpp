// Screens of the game shell for review (label screens): the title, the hall in each pass state,
// the native-ad pause layer and each dish's level tip, rendered through the whole-game driver
// into build/screens/ with a contact sheet of all screens there (tests/game/ScreenShots.h).
#include "GameDriver.h"
#include "ScreenShots.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "shell/GameSharedService.h"
#include "shell/UI_NativeAdLayer.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

cooktest::GameDriverOptions rendering() {
    cooktest::GameDriverOptions options;
    options.render = true;
    return options;
}

// The frame differs from a plain fill: something was drawn over the background.
bool showsMoreThanOneColour() {
    const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
    const engine::Color4B first = frame.pixelAt(0, 0);
    for (int y = 0; y < frame.height(); y += 7) {
        for (int x = 0; x < frame.width(); x += 7) {
            if (!(frame.pixelAt(x, y) == first)) {
                return true;
            }
        }
    }
    return false;
}

void save(const std::string& name) {
    EXPECT_TRUE(showsMoreThanOneColour()) << name;
    EXPECT_TRUE(cooktest::saveScreen(name)) << name;
    EXPECT_TRUE(std::filesystem::exists(cooktest::screensFolder() + "/" + name + ".png"));
}

TEST(ShellScreens, Title) {
    cooktest::GameDriver game(rendering());
    ASSERT_TRUE(game.waitForScreen<VO_StartScene>());
    // The title text has grown, the start button slid in, the portal button grown in and its
    // nine letters popped (the last at 2.2 s to 2.4 s, the first again at 3.9 s).
    game.stepSeconds(3.f);
    save("shell-title");
    EXPECT_TRUE(std::filesystem::exists(cooktest::screensFolder() + "/contact-sheet.png"));
}

TEST(ShellScreens, HallInEachPassState) {
    for (int passed = 0; passed <= 4; ++passed) {
        SCOPED_TRACE(passed);
        cooktest::GameDriverOptions options = rendering();
        for (int dish = 1; dish <= passed; ++dish) {
            options.storedValues.emplace_back(GameSharedService::passLevelKey(dish, 1), engine::Value(true));
        }
        cooktest::GameDriver game(options);
        engine::Director::getInstance()->replaceScene(VO_HallScene::scene());
        ASSERT_TRUE(game.waitForScreen<VO_HallScene>(3));
        game.step();
        save("shell-hall-passed-" + std::to_string(passed));
    }
}

TEST(ShellScreens, NativeAdPauseLayer) {
    cooktest::GameDriverOptions options = rendering();
    options.appConfig = R"({"game_function_setting":{"APPCONFIG_S3_LOADING_NATIVE_SHOULD_SHOW":true}})";
    options.javaAnswers = {{"ZBJni.hasNativeAd", "true"}};
    cooktest::GameDriver game(options);
    engine::Director::getInstance()->replaceScene(VO_HallScene::scene());
    ASSERT_TRUE(game.waitForScreen<VO_HallScene>(3));
    ASSERT_TRUE(game.tapTag(VO_HallScene::kDishTagBase));
    game.stepSeconds(0.4f); // the dimming has faded in
    save("shell-native-ad");
}

TEST(ShellScreens, LevelTipOfEachDish) {
    for (int dish = 1; dish <= 4; ++dish) {
        SCOPED_TRACE(dish);
        cooktest::GameDriver game(rendering());
        engine::Director::getInstance()->replaceScene(VO_SelectLevelTipLayer::scene(dish));
        ASSERT_TRUE(game.waitForScreen<VO_SelectLevelTipLayer>(3));
        game.step();
        save("shell-level-tip-" + std::to_string(dish));
    }
}

} // namespace
