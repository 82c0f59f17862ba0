/*
 * Checks that a derived application takes over the shared instance for as long as it lives, and
 * that platform and language can be switched and then reset. Both facts are written through static
 * calls but read back through the instance.
 */
#include "engine/services/Application.h"

#include "ServicesFixture.h"

using engine::Application;
using engine::LanguageType;
using engine::TargetPlatform;

namespace {

class GameLikeApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        launched = true;
        return true;
    }
    bool launched = false;
};

} // namespace

class ApplicationTest : public ServicesTest {};

TEST_F(ApplicationTest, DerivedApplicationIsTheInstanceWhileItLives) {
    // Kept for the comparison after the inner block: destroying the derived object must hand the
    // role back to this very object.
    Application* plain = Application::getInstance();
    ASSERT_NE(plain, nullptr);
    {
        GameLikeApplication game;
        EXPECT_EQ(Application::getInstance(), &game);
        EXPECT_TRUE(Application::getInstance()->applicationDidFinishLaunching());
        EXPECT_TRUE(game.launched);
    }
    EXPECT_EQ(Application::getInstance(), plain);
}

TEST_F(ApplicationTest, DeviceFactsDefaultToAnEnglishAndroidDeviceAndCanBeSwitched) {
    Application* app = Application::getInstance();
    EXPECT_EQ(app->getTargetPlatform(), TargetPlatform::Android);
    EXPECT_EQ(app->getCurrentLanguage(), LanguageType::English);

    Application::setTargetPlatform(TargetPlatform::IPad);
    Application::setCurrentLanguage(LanguageType::Japanese);
    EXPECT_EQ(app->getTargetPlatform(), TargetPlatform::IPad);
    // Comparing the number as well pins the enumerator's value, so reordering the languages fails
    // here.
    EXPECT_EQ(static_cast<int>(app->getCurrentLanguage()), 9);

    // The reset works on the object that app already points to, so the pointer stays usable across
    // it.
    engine::testhooks::resetServices({resourceRoot(), writablePath(), 1});
    EXPECT_EQ(app->getTargetPlatform(), TargetPlatform::Android);
    EXPECT_EQ(app->getCurrentLanguage(), LanguageType::English);
    EXPECT_EQ(app->getResourceRootPath(), resourceRoot());
}
