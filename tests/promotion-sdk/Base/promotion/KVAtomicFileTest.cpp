// Whole-file replacement: refusals that leave nothing behind, and a writer killed with SIGKILL in
// the middle of its writes, which must leave either the old or the new file.

#include "KVAtomicFile.h"

#include "ChildProcess.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <signal.h>
#include <sys/wait.h>

namespace kavuna {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AtomicFileTest, ReplacesTheWholeFileOrNothing) {
    testing::TempDirectory folder;
    const std::string target = folder.file("appconfig.json");
    std::ofstream(target) << "old";
    ASSERT_TRUE(AtomicFile::replace(target, std::string("new\0text", 8)));
    EXPECT_EQ(readFile(target), std::string("new\0text", 8));
    EXPECT_TRUE(AtomicFile::replace(target, ""));
    EXPECT_EQ(readFile(target), "");

    std::filesystem::create_directory(folder.file("taken"));
    struct Case {
        const char* name;
        std::string path;
    };
    const Case refused[] = {
        {"empty path", ""},
        {"relative path (no writable folder)", "appconfig.json"},
        {"folder that does not exist", folder.file("missing/appconfig.json")},
        {"a folder is in the way", folder.file("taken")},
        {"path naming a folder", folder.path() + "/"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AtomicFile::replace(c.path, "text"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("taken.tmp")));
    EXPECT_FALSE(std::filesystem::exists("appconfig.json"));
}

// The version of a whole document the child wrote, or -1 for anything else.
long versionOfWholeDocument(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("version") ||
        !document["version"].IsInt64() || !document.HasMember("pad") || !document["pad"].IsString())
        return -1;
    const long version = static_cast<long>(document["version"].GetInt64());
    const std::size_t expected = static_cast<std::size_t>(version % 7 + 1) * 512 * 1024;
    return document["pad"].GetStringLength() == expected ? version : -1;
}

TEST(AtomicFileTest, WriterKilledMidWriteLeavesTheOldOrTheNewFileNeverABrokenOne) {
    testing::TempDirectory folder;
    const std::string target = folder.file("appconfig.json");
    std::mt19937 random(20261229u);
    std::uniform_int_distribution<int> laterDocuments(0, 2);
    std::uniform_int_distribution<int> killWindowMs(1, 30);
    constexpr int kKills = 16;
    for (int run = 0; run < kKills; ++run) {
        SCOPED_TRACE(run);
        std::filesystem::remove(target);
        testing::ChildProcess writer({CONFIG_CACHE_CRASH_CHILD_PATH, target});
        // From its first whole document on, the writer is always in the middle of the next one,
        // so every kill after it must leave a whole document. The kill comes after a seeded
        // number of further documents, at the latest a few milliseconds into the next one.
        std::string line;
        ASSERT_TRUE(writer.readLine(line, std::chrono::minutes(2))) << "no first document";
        for (int later = laterDocuments(random); later > 0; --later)
            ASSERT_TRUE(writer.readLine(line, std::chrono::minutes(2)));
        (void)writer.readLine(line, std::chrono::milliseconds(killWindowMs(random)));
        ::kill(writer.pid(), SIGKILL);
        const int status = writer.waitForExit();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        ASSERT_TRUE(std::filesystem::exists(target));
        EXPECT_GT(versionOfWholeDocument(readFile(target)), 0) << "a torn file";
    }
}

} // namespace
} // namespace kavuna
