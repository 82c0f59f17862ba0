#include "KVFileManagerAndroid.h"
#include "KVError.h"
#include "SdkJvmFixture.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

using kavuna::FileManager;

namespace {

FileManager& files() {
    return *FileManager::getInstance();
}

void writeFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileManagerTest : public SdkContextTest {
protected:
    TemporaryFolder writable;
    TemporaryFolder assets;
    std::vector<std::string> errors;

    void SetUp() override {
        SdkContextTest::SetUp();
        ASSERT_FALSE(writable.path().empty());
        androidhost::setAnswer("KVHelper.getWritablePath", writable.path());
        ASSERT_TRUE(androidhost::setAssetRoot(assets.path()));
        writeFile(assets.path() + "/Configs/JSON/appconfig.json", "{\"packaged\":true}");
        kavuna::Error::setCallback(
            [this](const std::string& event, const std::string&, const std::string& reason) {
                errors.push_back(event + ": " + reason);
            });
    }
};

TEST(FileManagerPathsTest, FileNamesAndPackagePathsFollowTheSlashes) {
    const std::array<std::pair<const char*, const char*>, 4> names{{
        {"Configs/JSON/appconfig.json", "appconfig.json"},
        {"appconfig.json", "appconfig.json"},
        {"Configs/Images/", ""},
        {"", ""},
    }};
    for (const auto& [path, name] : names) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files().getFileNameOfPath(path), name);
    }
    EXPECT_EQ(files().getPackagePathForFile("Configs/JSON/appconfig.json"),
              "assets/Configs/JSON/appconfig.json");
    EXPECT_EQ(files().getPackagePathForFile(""), "");
    EXPECT_TRUE(files().isAbsolutePath("/data/x"));
    EXPECT_FALSE(files().isAbsolutePath("data/x"));
    EXPECT_EQ(files().getNewFilename("trackers.db"), "trackers.db");
}

TEST_F(FileManagerTest, WritablePathComesFromJavaWithATrailingSlash) {
    EXPECT_EQ(files().getWritablePath(), writable.path() + "/");
    androidhost::setAnswer("KVHelper.getWritablePath", "");
    EXPECT_EQ(files().getWritablePath(), "");
}

TEST_F(FileManagerTest, WholeFilesAreWrittenAndReadBackUnderTheWritablePath) {
    const std::string path = files().getWritablePath() + "appconfig.json";
    EXPECT_TRUE(files().writeStringToFile("{\"a\":1}", path));
    EXPECT_EQ(files().getStringFromFile(path), "{\"a\":1}");
    EXPECT_TRUE(files().isFileExist(path));

    const FileManager::Data bytes{0x00, 0xff, 0x10};
    EXPECT_TRUE(files().writeDataToFile(&bytes, path));
    const auto read = files().getDataFromFile(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, bytes);
}

TEST_F(FileManagerTest, EmptyDataOrPathWritesNothingAndLeavesTheFile) {
    const std::string path = files().getWritablePath() + "keep.txt";
    writeFile(path, "old");
    const FileManager::Data empty;
    EXPECT_FALSE(files().writeDataToFile(&empty, path));
    EXPECT_FALSE(files().writeStringToFile("", path));
    EXPECT_FALSE(files().writeStringToFile("x", ""));
    EXPECT_EQ(readFile(path), "old");
}

TEST_F(FileManagerTest, WithoutAWritableFolderWritesFailWithAFileSystemReport) {
    androidhost::setAnswer("KVHelper.getWritablePath", "");
    const std::string path = files().getWritablePath() + "appconfig.json";
    EXPECT_EQ(path, "appconfig.json");
    EXPECT_FALSE(files().writeStringToFile("{}", path));
    EXPECT_FALSE(std::filesystem::exists("appconfig.json"));
    kavuna::testing::tick(0.0f);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"KVError_FileSystemError: no writable folder for appconfig.json"}));
}

TEST_F(FileManagerTest, MissingFilesReadAsEmpty) {
    const std::string missing = writable.path() + "/missing.json";
    EXPECT_EQ(files().getStringFromFile(missing), "");
    // A folder where a file is expected reads as nothing instead of a size of LONG_MAX.
    std::filesystem::create_directory(writable.path() + "/folder.json");
    EXPECT_EQ(files().getStringFromFile(writable.path() + "/folder.json"), "");
    ASSERT_NE(files().getDataFromFile(writable.path() + "/folder.json"), nullptr);
    EXPECT_TRUE(files().getDataFromFile(writable.path() + "/folder.json")->empty());
    const auto data = files().getDataFromFile(missing);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->empty());
    EXPECT_FALSE(files().isFileExist(missing));
    EXPECT_EQ(files().getStringFromFile(""), "");
    EXPECT_EQ(files().getDataFromFile(""), nullptr);
    EXPECT_EQ(files().getDataFromFile("assets/Configs/JSON/none.json"), nullptr);
}

TEST_F(FileManagerTest, PackagedFilesAreReadThroughTheAssetManager) {
    const std::string packaged = files().getPackagePathForFile("Configs/JSON/appconfig.json");
    EXPECT_TRUE(files().isFileExist(packaged));
    EXPECT_TRUE(files().isFileExist("Configs/JSON/appconfig.json"));
    EXPECT_FALSE(files().isFileExist("assets/Configs/JSON/none.json"));
    EXPECT_EQ(files().getStringFromFile(packaged), "{\"packaged\":true}");
    const auto data = files().getDataFromFile(packaged);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size(), std::string("{\"packaged\":true}").size());
}

using FileManagerWithoutContextTest = SdkJvmTest;

TEST_F(FileManagerWithoutContextTest, PackagedFilesAreMissingAndTheWritablePathEmptyBeforeTheContext) {
    EXPECT_EQ(files().getWritablePath(), "");
    EXPECT_FALSE(files().isFileExist("assets/Configs/JSON/appconfig.json"));
    EXPECT_EQ(files().getDataFromFile("assets/Configs/JSON/appconfig.json"), nullptr);
    EXPECT_EQ(files().getStringFromFile("assets/Configs/JSON/appconfig.json"), "");
}

} // namespace
