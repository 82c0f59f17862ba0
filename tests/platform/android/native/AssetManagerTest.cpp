// The NDK asset-manager shim over a folder: open, read, length, close, and names that must not
// leave the folder.
#include <android/asset_manager.h>

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/android/AndroidLog.h"
#include "engine/android/FolderAssets.h"

namespace {

// Reads files through the NDK asset calls from a manager whose root is the folder "pack" inside a
// temporary folder. A second file lies one level above that root, so a name that climbs out would
// find something to open. Log output is silenced for each test and the earlier sink restored
// afterwards.
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "pack/Configs/JSON");
        write(root_ / "pack/Configs/JSON/appconfig.json", "{\"a\":1}");
        write(root_ / "secret.txt", "outside");
        manager_ = engine::createFolderAssetManager((root_ / "pack").string());
        mute_ = engine::setAndroidLogSink([](int, const std::string&, const std::string&) {});
    }
    void TearDown() override { engine::setAndroidLogSink(mute_); }
    static void write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    cooktest::TemporaryFolder temporary_{"assets"};
    std::filesystem::path root_{temporary_.path()};
    AAssetManager* manager_ = nullptr;
    engine::AndroidLogSink mute_;
};

TEST_F(AssetManagerTest, APackagedFileIsReadInPiecesToItsEnd) {
    AAsset* asset = AAssetManager_open(manager_, "Configs/JSON/appconfig.json", AASSET_MODE_BUFFER);
    ASSERT_NE(asset, nullptr);
    // The JSON text has 7 bytes, so a buffer of 4 gives reads of 4, then 3, then 0 at the end.
    EXPECT_EQ(AAsset_getLength(asset), 7);
    std::array<char, 4> buffer{};
    ASSERT_EQ(AAsset_read(asset, buffer.data(), buffer.size()), 4);
    std::string text(buffer.data(), 4);
    ASSERT_EQ(AAsset_read(asset, buffer.data(), buffer.size()), 3);
    text.append(buffer.data(), 3);
    EXPECT_EQ(AAsset_read(asset, buffer.data(), buffer.size()), 0);
    EXPECT_EQ(text, "{\"a\":1}");
    EXPECT_EQ(AAsset_getLength(asset), 7) << "the length is the whole asset's, not what is left";
    AAsset_close(asset);
}

TEST_F(AssetManagerTest, MissingFilesFoldersAndNamesOutsideThePackAreNotOpened) {
    // secret.txt exists, so a null for the names leading to it comes from the refused path and not
    // from a missing file: "Configs/../../secret.txt" goes down one level and up two. The empty
    // name, "Configs/JSON" and "Configs/JSON/.." lead to folders, which cannot be opened as
    // assets.
    const std::array<const char*, 7> names = {"Configs/JSON/missing.json",
                                              "Configs/JSON",
                                              "",
                                              "../secret.txt",
                                              "Configs/../../secret.txt",
                                              "/etc/hostname",
                                              "Configs/JSON/.."};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AAssetManager_open(manager_, name, AASSET_MODE_UNKNOWN), nullptr);
    }
    EXPECT_EQ(AAssetManager_open(nullptr, "Configs/JSON/appconfig.json", 0), nullptr);
    EXPECT_EQ(AAssetManager_open(manager_, nullptr, 0), nullptr);
}

TEST_F(AssetManagerTest, NamesThatOnlyLookLikeParentFoldersAreOrdinaryFiles) {
    // The name starts with two dots but is not the path part "..", so a check on the first
    // characters alone would wrongly refuse it.
    write(root_ / "pack/..hidden", "dots");
    AAsset* asset = AAssetManager_open(manager_, "..hidden", AASSET_MODE_STREAMING);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(AAsset_getLength(asset), 4);
    AAsset_close(asset);
}

TEST_F(AssetManagerTest, NullAssetsAreHarmless) {
    // An error has to be negative, because 0 already means the end of the asset.
    EXPECT_LT(AAsset_read(nullptr, nullptr, 1), 0);
    EXPECT_EQ(AAsset_getLength(nullptr), 0);
    AAsset_close(nullptr);
}

} // namespace
