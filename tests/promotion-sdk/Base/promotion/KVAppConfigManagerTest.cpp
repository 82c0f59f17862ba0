// The remote configuration against the loopback configuration store, with the SDK's files and
// key-value store in a real JVM.

#include "KVAppConfigManager.h"
#include "KVAppConfigManagerAux.h"
#include "KVLocalCBManagerAux.h"
#include "KVTimeManager.h"
#include "KVUserDefaultManager.h"
#include "PromotionJvmFixture.h"
#include "RawSocketServer.h"

#include <filesystem>
#include <string>

namespace kavuna {
namespace {

using testing::FileHost;

// The leading slash is part of the path the host serves and counts requests under; SetUp strips it
// where the path is joined to the base URL.
const char kConfigPath[] = "/projconfig/com.example.game/1.2.json";

// The flag is always true here while a default item has it false, so a test can tell a parsed
// document from the built-in defaults by the flag as well as by the version.
std::string configBody(const std::string& listVersion) {
    return "{\"local_cb_version\":\"" + listVersion + "\",\"show_stickee\":true}";
}

class AppConfigManagerTest : public testing::PromotionJvmTest {
protected:
    void SetUp() override {
        PromotionJvmTest::SetUp();
        // The manager stores the configuration's entity tag under its full URL, so this string has
        // to match the URL it fetches for storedTag() to find anything.
        configURL = host.baseUrl() + std::string(kConfigPath).substr(1);
    }

    // The state at launch: the files as they lie now are loaded again.
    static void relaunch() {
        AppConfigManagerAux::getInstance()->resetForTesting();
        LocalCBManagerAux::getInstance()->resetForTesting();
    }

    void serveConfig(const std::string& body, const std::string& etag = "c1", int status = 200) {
        FileHost::File file;
        file.body = body;
        file.etag = etag;
        file.status = status;
        host.put(kConfigPath, file);
    }

    // startAppConfig as the game calls it, then the answer and what it started.
    void startAndSettle() {
        AppConfigManager::getInstance()->startAppConfig();
        runUntil([&] { return host.requestCount() > 0; });
    }

    [[nodiscard]] static std::string versionInForce() {
        return AppConfigManager::getInstance()->getAppConfigItem().getLocalCbVersion();
    }

    // Returns an empty string when no tag has been stored for the URL.
    [[nodiscard]] std::string storedTag() const {
        return UserDefaultManager::getInstance()->getStringForKey(configURL.c_str(), "");
    }

    std::string configURL;
};

TEST_F(AppConfigManagerTest, LaunchTakesTheCachedCopyThenThePackagedCopyThenTheDefaults) {
    struct Case {
        const char* name;
        const char* cached;
        const char* packaged;
        std::string version;
    };
    // The cases hold raw pointers into these strings, so they must outlive the table.
    const std::string cached = configBody("cached");
    const std::string packaged = configBody("packaged");
    const std::string defaults = AppConfigItem().getLocalCbVersion();
    const Case cases[] = {
        {"neither file", nullptr, nullptr, defaults},
        {"packaged only", nullptr, packaged.c_str(), "packaged"},
        {"cached wins, even when older", cached.c_str(), packaged.c_str(), "cached"},
        {"cached does not parse", "{\"local_cb_version\":", packaged.c_str(), "packaged"},
        {"cached empty, no packaged copy", "", nullptr, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first so that no case inherits a copy from the one before;
        // removing a file that does not exist is not an error.
        std::filesystem::remove(writableFile("appconfig.json"));
        std::filesystem::remove(assetFolder() + "/Configs/JSON/appconfig.json");
        // The pointer is tested, not the text: null leaves the file out, while "" writes an empty
        // file, which must be passed over like one that does not parse.
        if (c.cached)
            writeFile(writableFile("appconfig.json"), c.cached);
        if (c.packaged)
            writeFile(assetFolder() + "/Configs/JSON/appconfig.json", c.packaged);
        relaunch();
        EXPECT_EQ(versionInForce(), c.version);
        // True is expected exactly when one of the two files was loaded, for example for
        // "packaged" but not for the default version.
        EXPECT_EQ(AppConfigManager::getInstance()->getAppConfigItem().getShowStickee(),
                  c.version != defaults);
    }
}

TEST_F(AppConfigManagerTest, FetchedConfigurationIsCachedAndStartsTheLocalList) {
    writeFile(assetFolder() + "/Configs/JSON/appconfig.json", configBody("packaged"));
    relaunch();
    // This must stay a reference: a copy would keep "packaged" whatever the fetch did to the item,
    // and the check below would prove nothing.
    const AppConfigItem& before = AppConfigManager::getInstance()->getAppConfigItem();
    serveConfig(configBody("v7"));

    startAndSettle();

    EXPECT_EQ(versionInForce(), "v7");
    EXPECT_EQ(before.getLocalCbVersion(), "packaged") << "a reference handed out earlier stays as it was";
    EXPECT_EQ(readFile(writableFile("appconfig.json")), configBody("v7"));
    EXPECT_FALSE(std::filesystem::exists(writableFile("appconfig.json.tmp")));
    EXPECT_EQ(storedTag(), "c1");
    // The fetched version names the list file, so "v7" leads to one request for v7.json.
    EXPECT_EQ(requestsFor("/ccbconfig/android/v7.json"), 1u);
}

TEST_F(AppConfigManagerTest, NotModifiedKeepsTheCachedCopyAndOnlyAParsedCopyIsRevalidated) {
    struct Case {
        const char* name;
        // Text of the cached copy before launch; null for none.
        const char* cached;
        bool revalidated;
        std::string version;
    };
    const std::string cachedOld = configBody("old");
    const Case cases[] = {
        {"parsed cached copy", cachedOld.c_str(), true, "old"},
        {"no cached copy", nullptr, false, "new"},
        {"cached copy does not parse", "not json", false, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(writableFile("appconfig.json"));
        if (c.cached)
            writeFile(writableFile("appconfig.json"), c.cached);
        // The tag is stored in every case, so the cases that expect no If-None-Match show that a
        // tag without a parsed cached copy is not sent.
        UserDefaultManager::getInstance()->setStringForKey(configURL.c_str(), "c1");
        relaunch();
        // Request counts add up over the loop, and the last two cases ask for the same list "new",
        // so each case compares with its own starting counts.
        const std::size_t before = requestsFor(kConfigPath);
        const std::size_t listBefore = requestsFor("/ccbconfig/android/" + c.version + ".json");
        // The host offers a different body under the same tag. A revalidating request therefore
        // keeps "old", and a plain one brings "new".
        serveConfig(configBody("new"), "c1");

        startAndSettle();

        ASSERT_EQ(requestsFor(kConfigPath), before + 1);
        // The tag is stored bare as c1 but travels in double quotes, as HTTP requires; an empty
        // string here means the header was not sent.
        EXPECT_EQ(lastIfNoneMatch(kConfigPath), c.revalidated ? "\"c1\"" : "");
        EXPECT_EQ(versionInForce(), c.version);
        EXPECT_EQ(readFile(writableFile("appconfig.json")), c.revalidated ? cachedOld : configBody("new"));
        // The local list is requested after a not-modified answer too, not only after a new
        // document.
        EXPECT_EQ(requestsFor("/ccbconfig/android/" + c.version + ".json"), listBefore + 1);
    }
}

TEST_F(AppConfigManagerTest, ThreeFailedFetchesThirtySecondsApartThenSilence) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        // No store to reach: the fetches are counted by their network error reports.
        bool offline;
    };
    const Case cases[] = {
        {"server error", 500, configBody("x"), false},
        {"not JSON", 200, "<html>busy</html>", false},
        {"empty body", 200, "", false},
        {"store unreachable", 200, configBody("x"), true},
    };
    testing::ClosedLoopbackPort closed;
    const std::string storeBase = kAppConfigBaseURL;
    writeFile(writableFile("appconfig.json"), configBody("cached"));
    relaunch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The base URL is a global that later tests also use, and it is put back after the loop.
        // The loop has only EXPECT checks; a failing ASSERT would return before that.
        kAppConfigBaseURL = c.offline ? closed.baseUrl() + "projconfig/" : storeBase;
        const auto fetches = [&] {
            return c.offline ? reportsWith("AppConfig Request").size() : requestsFor(kConfigPath);
        };
        const std::size_t before = fetches();
        serveConfig(c.body, "", c.status);
        AppConfigManager::getInstance()->startAppConfig();
        settle();
        // The first fetch has already failed here. At 29 s there is still one, at 30.5 s the
        // second has gone out, and at 61 s the third; the 300 s after that must add none.
        advance(29.0);
        EXPECT_EQ(fetches(), before + 1);
        advance(1.5);
        advance(30.5);
        EXPECT_EQ(fetches(), before + 3);
        advance(300.0);
        EXPECT_EQ(fetches(), before + 3);
        EXPECT_EQ(versionInForce(), "cached");
        EXPECT_EQ(readFile(writableFile("appconfig.json")), configBody("cached"));
    }
    kAppConfigBaseURL = storeBase;
    // Covers all four cases at once: neither a failed fetch nor giving up starts the list of the
    // cached version.
    EXPECT_EQ(requestsFor("/ccbconfig/android/cached.json"), 0u);
}

TEST_F(AppConfigManagerTest, CacheThatCannotBeWrittenKeepsItsOldTagButTheFetchedConfigurationHolds) {
    // A directory in the file's place makes the cache write fail, and it also leaves no cached
    // copy to load at launch.
    std::filesystem::create_directory(writableFile("appconfig.json"));
    relaunch();
    serveConfig(configBody("v2"), "c2");

    startAndSettle();

    EXPECT_EQ(versionInForce(), "v2");
    // The tag vouches for the cached file, so it must not be stored when that file was not
    // written.
    EXPECT_EQ(storedTag(), "");
    // ASSERT, because the next line indexes the first report.
    ASSERT_EQ(reportsWith("AppConfig Cache").size(), 1u);
    EXPECT_EQ(reportsWith("AppConfig Cache")[0].reason, "Write failed");
    EXPECT_EQ(requestsFor("/ccbconfig/android/v2.json"), 1u);
}

TEST_F(AppConfigManagerTest, WakingAfterMoreThanNinetySecondsAwayFetchesAgain) {
    serveConfig(configBody("v1"));
    relaunch();
    startAndSettle();
    TimeManager* time = TimeManager::getInstance();

    time->onSleep();
    // Exactly 90 seconds is still within the limit, so the count stays at the one fetch from
    // launch; the 91 seconds further down exceed it and bring the second.
    clock.advanceBy(90.0);
    time->onWakeUp();
    settle();
    EXPECT_EQ(requestsFor(kConfigPath), 1u);

    time->onSleep();
    clock.advanceBy(91.0);
    time->onWakeUp();
    settle();
    EXPECT_EQ(requestsFor(kConfigPath), 2u);
}

} // namespace
} // namespace kavuna
