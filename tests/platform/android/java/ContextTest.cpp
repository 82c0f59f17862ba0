// The Android context stand-in: its class loader and the asset manager behind it.
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "JvmFixture.h"
#include "engine/android/JniHelper.h"

namespace {

using engine::JniHelper;
using engine::LocalRef;
using engine::LocalRefDeleter;

// Two folders hold the same relative asset path with different text, so what a read returns tells
// which root was in use.
class ContextTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        std::filesystem::create_directories(root_ / "one/Configs/JSON");
        std::filesystem::create_directories(root_ / "two/Configs/JSON");
        std::ofstream(root_ / "one/Configs/JSON/appconfig.json") << "one";
        std::ofstream(root_ / "two/Configs/JSON/appconfig.json") << "second";
    }
    void TearDown() override {
        // The root is set through a free function and not held by the fixture, so it has to be put
        // back here, while the base class has yet to make its final exception check.
        androidhost::setAssetRoot("");
        JvmTest::TearDown();
    }

    // Failures come back as marker texts, so a comparison in a test prints what went wrong instead
    // of stopping inside the helper.
    static std::string readAsset(AAssetManager* manager, const char* name) {
        AAsset* asset = AAssetManager_open(manager, name, AASSET_MODE_UNKNOWN);
        if (asset == nullptr) {
            return "<missing>";
        }
        std::string text(static_cast<std::size_t>(AAsset_getLength(asset)), '\0');
        const int read = AAsset_read(asset, text.data(), text.size());
        AAsset_close(asset);
        // AAsset_read gives a negative number on error; comparing as int keeps that distinct from
        // any length.
        return read == static_cast<int>(text.size()) ? text : "<short read>";
    }

    // Must stay above root_, which is initialised from it: members are built in the order they are
    // declared.
    cooktest::TemporaryFolder temporary_{"context-assets"};
    std::filesystem::path root_{temporary_.path()};
};

TEST_F(ContextTest, TheClassLoaderFindsTheSdkClassesByJniNameAndByJavaName) {
    JNIEnv* env = androidhost::env();
    jobject context = androidhost::context();
    ASSERT_NE(context, nullptr);
    jclass contextClass = env->FindClass("android/content/Context");
    jmethodID getClassLoader = env->GetMethodID(contextClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    ASSERT_NE(getClassLoader, nullptr);
    LocalRef<jobject> loader(env->CallObjectMethod(context, getClassLoader), LocalRefDeleter(env));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(loader, nullptr);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // The slashed form is what JNI uses and the dotted form is what Java uses; the loader has to
    // take both.
    for (const char* name : {"com/tamble/veskogameshow/KVHelper", "com.tamble.veskogameshow.KVUserDefault",
                             "com/tamble/veskogameshow/VeskoGameShowResponder"}) {
        SCOPED_TRACE(name);
        LocalRef<jstring> javaName(JniHelper::newString(env, name), LocalRefDeleter(env));
        LocalRef<jobject> found(env->CallObjectMethod(loader.get(), loadClass, javaName.get()),
                                LocalRefDeleter(env));
        // An exception has to be cleared before the next pass, since most JNI calls are not
        // allowed while one is pending.
        EXPECT_FALSE(JniHelper::clearException(env, "loading a class"));
        EXPECT_NE(found, nullptr);
    }
    LocalRef<jstring> missing(JniHelper::newString(env, "com/tamble/veskogameshow/Nothing"),
                              LocalRefDeleter(env));
    LocalRef<jobject> none(env->CallObjectMethod(loader.get(), loadClass, missing.get()),
                           LocalRefDeleter(env));
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(env->ExceptionCheck()) << "a missing class throws, as on the device";
    // The exception is expected here, but left pending it would fail the check in TearDown.
    env->ExceptionClear();
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(contextClass);
}

// One native manager is kept through all the root changes. It reads "one" and then "second" from
// the same name, which shows that the root is looked up at each open and not fixed when the
// manager is obtained.
TEST_F(ContextTest, TheNativeAssetManagerReadsTheFolderTheJavaManagerNamesAtEachOpen) {
    JNIEnv* env = androidhost::env();
    AAssetManager* manager = AAssetManager_fromJava(env, androidhost::assetManager());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(AAssetManager_fromJava(env, androidhost::assetManager()), manager)
        << "the same Java manager gives the same native one";

    ASSERT_TRUE(androidhost::setAssetRoot(""));
    EXPECT_EQ(readAsset(manager, "Configs/JSON/appconfig.json"), "<missing>");
    ASSERT_TRUE(androidhost::setAssetRoot((root_ / "one").string()));
    EXPECT_EQ(readAsset(manager, "Configs/JSON/appconfig.json"), "one");
    ASSERT_TRUE(androidhost::setAssetRoot((root_ / "two").string()));
    EXPECT_EQ(readAsset(manager, "Configs/JSON/appconfig.json"), "second");
    EXPECT_EQ(AAssetManager_fromJava(env, nullptr), nullptr);
}

} // namespace
