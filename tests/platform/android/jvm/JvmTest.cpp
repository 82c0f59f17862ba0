// The JVM bootstrap: loading a native library the way Android does, so that its JNI_OnLoad runs
// and Java finds its exports by name.
#include "androidhost/Jvm.h"

#include <dlfcn.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "JvmFixture.h"
#include "engine/android/AndroidLog.h"
#include "engine/android/JniHelper.h"

namespace {

using engine::JniHelper;

// Checks how a native library enters the running JVM: its start-up entry runs, Java finds its
// exports, and failed loads or calls are reported. The suite loads the library once before its
// first test, so the counter and the environment kept inside the library are shared by these
// tests, which read them through librarySymbol. BootstrapTest, further down, uses the plain JVM
// fixture for the asset folder.
class LoadedLibraryTest : public JvmTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the base one of the same name, so it has to call it; the library
        // load after it needs a JVM.
        JvmTest::SetUpTestSuite();
        ASSERT_TRUE(androidhost::loadLibrary(COOK_TEST_NATIVES_LIBRARY));
    }

    template <typename T> static T* librarySymbol(const char* name) {
        // RTLD_NOLOAD gives a handle only if the library is already loaded, so the test reads the
        // copy the JVM uses and never loads one itself.
        void* library = ::dlopen(COOK_TEST_NATIVES_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        if (library == nullptr) {
            return nullptr;
        }
        void* symbol = ::dlsym(library, name);
        ::dlclose(library);
        // Still valid after dlclose, which gives back only the reference taken above; the JVM
        // keeps the library loaded.
        return static_cast<T*>(symbol);
    }
};

TEST_F(LoadedLibraryTest, JniOnLoadCallsTheGameStartupEntryOnceWithTheLoadingThreadsEnvironment) {
    ASSERT_TRUE(androidhost::loadLibrary(COOK_TEST_NATIVES_LIBRARY)) << "loading again is harmless";
    const int* calls = librarySymbol<int>("cook_test_startup_calls");
    // dlsym gives the address of the variable, hence one pointer level more than the JNIEnv* it
    // holds.
    JNIEnv* const* env = librarySymbol<JNIEnv*>("cook_test_startup_env");
    ASSERT_NE(calls, nullptr);
    ASSERT_NE(env, nullptr);
    // The library has been loaded twice by now, in the suite's set-up and above, yet the entry ran
    // once.
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(*env, androidhost::env());
}

TEST_F(LoadedLibraryTest, AJavaCallOfAnAppConfigNativeReachesTheExportOfTheLoadedLibrary) {
    EXPECT_EQ(JniHelper::callStaticStringMethod(
                  "com/stagekit/vesko/template/AppConfig", "getGameFunctionSettingString",
                  "(Ljava/lang/String;)Ljava/lang/String;", std::string("APPCONFIG_ケーキ_🍰")),
              "setting of APPCONFIG_ケーキ_🍰");
}

TEST_F(LoadedLibraryTest, ANativeWithoutAnExportThrowsInJavaAndIsCleared) {
    engine::AndroidLogSink previous =
        engine::setAndroidLogSink([](int, const std::string&, const std::string&) {});
    // The JVM finds no export for this native and throws; false is the helper's default. EXPECT
    // rather than ASSERT lets the test reach the line that restores the log sink.
    EXPECT_FALSE(
        JniHelper::callStaticBooleanMethod("com/stagekit/vesko/template/AppConfig", "getIsMoreGame", "()Z"));
    engine::setAndroidLogSink(previous);
}

TEST_F(LoadedLibraryTest, AMissingLibraryIsReportedAsAFailedLoad) {
    engine::AndroidLogSink previous =
        engine::setAndroidLogSink([](int, const std::string&, const std::string&) {});
    EXPECT_FALSE(androidhost::loadLibrary("/nonexistent/libnothing.so"));
    engine::setAndroidLogSink(previous);
}

TEST_F(LoadedLibraryTest, StartingAgainKeepsTheRunningJvm) {
    JavaVM* running = androidhost::javaVM();
    EXPECT_TRUE(androidhost::startJvm());
    EXPECT_EQ(androidhost::javaVM(), running);
}

using BootstrapTest = JvmTest;

TEST_F(BootstrapTest, WithoutAnAssetFolderInTheOptionsTheAssetManagerStartsAtTheBuildsAssetPack) {
    const char* fromEnvironment = std::getenv("COOK_ASSETS_ROOT");
    // A variable that is set but empty counts as not set, and the build's resource folder is used.
    const std::string expected = fromEnvironment != nullptr && *fromEnvironment != '\0'
                                     ? std::string(fromEnvironment)
                                     : std::string(COOK_RESOURCE_DIR);
    EXPECT_EQ(androidhost::defaultAssetRoot(), expected);
    // The folder the Java side was started with (the fixture gives no asset folder).
    EXPECT_EQ(JniHelper::callStaticStringMethod("android/content/res/AssetManager", "defaultRootPath",
                                                "()Ljava/lang/String;"),
              expected);

    // Kept so that the root can be put back: it outlives this test in the running JVM.
    const std::string before = androidhost::assetRoot();
    ASSERT_TRUE(androidhost::setAssetRoot("/tmp/other-pack"));
    EXPECT_EQ(androidhost::assetRoot(), "/tmp/other-pack");
    ASSERT_TRUE(androidhost::setAssetRoot(before));
}

} // namespace
