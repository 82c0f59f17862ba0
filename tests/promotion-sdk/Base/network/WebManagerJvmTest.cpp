// The senders and the tracking front with the SDK's Java side in a real JVM: device facts that
// shape URLs and bodies, the key-value store that keeps entity tags, and the network state that
// decides whether a failed name look-up is reported.

#include "KVError.h"
#include "KVHttpClient.h"
#include "KVTrackManager.h"
#include "KVUserDefaultManager.h"
#include "KVWebManager.h"
#include "SdkJvmFixture.h"

#include "ErrorReports.h"
#include "MainLoop.h"
#include "PromotionServer.h"
#include "TempDirectory.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::FileHost;
using testing::PromotionServer;

using Report = testing::ErrorReport;

// Does not derive from the fixture of the tests without a JVM, so it saves and restores the base
// URLs and collects the reports itself.
class WebManagerJvmTest : public SdkContextTest {
protected:
    void SetUp() override {
        SdkContextTest::SetUp();
        // The key-value store lives in a folder of this test, so a tag stored by one test cannot
        // reach another.
        ASSERT_TRUE(androidhost::setUserDefaultFolder(m_folder.path()));
        androidhost::setAnswer("KVHelper.getPackageName", "com.example.game");
        androidhost::setAnswer("KVHelper.getAppVersion", "1.2");
        // Must run before the assignments below; TearDown puts the values back by their position
        // in this list.
        m_savedBases = {kKavunaBaseURL, kAppConfigBaseURL, kLocalCBConfigBaseURL};
        kAppConfigBaseURL = m_store.baseUrl() + "tambleres/projconfig2/";
        kLocalCBConfigBaseURL = m_store.baseUrl() + "tambleres/ccbconfig/config/";
        kKavunaBaseURL = m_server.baseUrl();
        network::HttpClient::getInstance()->setSSLVerification("");
        collectErrorReports(m_reports);
    }

    void TearDown() override {
        kKavunaBaseURL = m_savedBases[0];
        kAppConfigBaseURL = m_savedBases[1];
        kLocalCBConfigBaseURL = m_savedBases[2];
        androidhost::setUserDefaultFolder("");
        SdkContextTest::TearDown();
    }

    // Copies of what the callback was given, kept so that a test can look at them after the reply
    // itself is gone.
    struct ConfigAnswer {
        bool called = false;
        bool success = false;
        bool useCache = false;
        std::string body;
        ConfigETag tag;
    };

    // The callback writes into a local variable by reference, so the loop has to deliver the
    // answer before this method returns. The drain afterwards lets error reports posted with it
    // arrive.
    ConfigAnswer fetchAppConfig() {
        ConfigAnswer answer;
        WebManager::getInstance()->sendAppConfigRequest(
            m_cachedCopy, [&](const RespondItem& reply, const std::string& body, const ConfigETag& tag) {
                answer.called = true;
                answer.success = reply.getSuccess();
                answer.useCache = static_cast<const RespondItemAppConfig&>(reply).getUseCache();
                answer.body = body;
                answer.tag = tag;
            });
        EXPECT_TRUE(testing::runMainLoopUntil([&] { return answer.called; }));
        EXPECT_TRUE(testing::drainMainThread());
        return answer;
    }

    // What a caller does with an accepted configuration: write its copy, then keep the tag.
    void acceptAndCache(const ConfigAnswer& answer) {
        // The temporary stream closes at the end of this statement, so the copy is written out
        // before the tag is stored. A tag without its copy would vouch for a file the caller does
        // not have.
        std::ofstream(m_cachedCopy) << answer.body;
        answer.tag.store();
    }

    std::string lastIfNoneMatch() const {
        const auto requests = m_store.requests();
        return requests.empty() ? "<none>" : requests.back().header("If-None-Match");
    }

    // Built from the package name and version that SetUp gives as the Java side's answers; change
    // them together.
    const std::string m_configPath = "/tambleres/projconfig2/com.example.game/1.2.json";
    TemporaryFolder m_folder;
    // Its initializer uses m_folder, which therefore has to be declared before it.
    std::string m_cachedCopy = m_folder.path() + "/appconfig.json";
    FileHost m_store;
    PromotionServer m_server;
    std::vector<std::string> m_savedBases;
    std::vector<Report> m_reports;
};

// Three fetches of the same file: without a tag, with tag and copy, and with the tag but no copy.
// Only the second may offer the tag.
TEST_F(WebManagerJvmTest, StoredTagRevalidatesOnlyWhileTheCachedCopyExists) {
    FileHost::File file;
    file.body = "{}";
    file.etag = "abc";
    m_store.put(m_configPath, file);

    const ConfigAnswer first = fetchAppConfig();
    ASSERT_TRUE(first.success);
    EXPECT_EQ(lastIfNoneMatch(), "");
    EXPECT_EQ(first.tag.getUrl(), kAppConfigBaseURL + "com.example.game/1.2.json");
    acceptAndCache(first);
    // The store's key is the file's URL and the value is the bare tag; the quotes seen in the next
    // request are added when it is sent.
    EXPECT_EQ(UserDefaultManager::getInstance()->getStringForKey(first.tag.getUrl().c_str(), ""), "abc");

    const ConfigAnswer second = fetchAppConfig();
    EXPECT_EQ(lastIfNoneMatch(), "\"abc\"");
    // A match brings no body. The reply still counts as a success and tells the caller to use its
    // own copy.
    EXPECT_TRUE(second.success);
    EXPECT_TRUE(second.useCache);
    EXPECT_TRUE(second.body.empty());

    // Without the copy a 304 would leave the caller with nothing: ask for the whole file.
    std::remove(m_cachedCopy.c_str());
    const ConfigAnswer third = fetchAppConfig();
    EXPECT_EQ(lastIfNoneMatch(), "");
    EXPECT_TRUE(third.success);
    EXPECT_FALSE(third.useCache);
    EXPECT_EQ(third.body, "{}");
}

// An answer without a tag still carries its URL, so storing it overwrites "old". Otherwise the old
// tag would be offered for a copy that now holds the changed body.
TEST_F(WebManagerJvmTest, AnAcceptedBodyWithoutATagForgetsTheTagOfTheOldCopy) {
    FileHost::File file;
    file.body = "{}";
    file.etag = "old";
    m_store.put(m_configPath, file);
    acceptAndCache(fetchAppConfig());

    // The file changes and comes without a tag from now on.
    file.body = "{\"changed\":1}";
    file.etag.clear();
    m_store.put(m_configPath, file);
    const ConfigAnswer changed = fetchAppConfig();
    EXPECT_EQ(lastIfNoneMatch(), "\"old\"");
    ASSERT_TRUE(changed.success);
    EXPECT_EQ(changed.body, file.body);
    EXPECT_TRUE(changed.tag.isEmpty());
    acceptAndCache(changed);
    EXPECT_EQ(UserDefaultManager::getInstance()->getStringForKey(changed.tag.getUrl().c_str(), "<kept>"), "");

    fetchAppConfig();
    EXPECT_EQ(lastIfNoneMatch(), "");
}

TEST_F(WebManagerJvmTest, ATagTheCallerDidNotKeepIsNeverSentBack) {
    FileHost::File file;
    file.body = "{}";
    file.etag = "first";
    m_store.put(m_configPath, file);
    // The copy exists, so a missing header in the second request can only come from the tag not
    // having been stored.
    std::ofstream(m_cachedCopy) << "{}";

    const ConfigAnswer answer = fetchAppConfig();
    ASSERT_TRUE(answer.success);
    // The caller could not keep the body (say its write failed) and so stores no tag.
    fetchAppConfig();
    EXPECT_EQ(lastIfNoneMatch(), "");
}

TEST_F(WebManagerJvmTest, AStoredTagThatCouldBreakTheHeaderIsNotSent) {
    FileHost::File file;
    file.body = "{}";
    m_store.put(m_configPath, file);
    // Without a copy no tag is offered at all, and the first two cases would pass without testing
    // anything.
    std::ofstream(m_cachedCopy) << "{}";
    const std::string url = kAppConfigBaseURL + "com.example.game/1.2.json";
    // A line break would end the header and begin a new one, and an inner quote would end the tag
    // early. The plain third value shows that a usable tag still goes out.
    for (const char* stored : {"a\r\nX-Injected: 1", "quote\"inside", "ok-tag"}) {
        SCOPED_TRACE(stored);
        // Writes to the store directly, because a tag taken from a server's answer would not have
        // such content.
        UserDefaultManager::getInstance()->setStringForKey(url.c_str(), stored);
        fetchAppConfig();
        const auto request = m_store.requests().back();
        EXPECT_FALSE(request.hasHeader("X-Injected"));
        EXPECT_EQ(request.header("If-None-Match"), std::string(stored) == "ok-tag" ? "\"ok-tag\"" : "");
    }
}

TEST_F(WebManagerJvmTest, FailedNameLookUpIsReportedWhileTheNetworkIsUpWithTheCountryInFront) {
    // A DNS label holds at most 63 characters, so this one of 64 fails to resolve without
    // depending on any name server.
    kKavunaBaseURL = "http://" + std::string(64, 'a') + ".invalid:7777/";
    androidhost::setAnswer("KVHelper.getNetworkIsAvailable", "true");
    androidhost::setAnswer("KVHelper.getCountry", "DE");
    bool called = false;
    WebManager::getInstance()->sendInitRequest(TracedItemInit(), [&](const RespondItem& reply) {
        called = true;
        EXPECT_FALSE(reply.getSuccess());
    });
    ASSERT_TRUE(testing::runMainLoopUntil([&] { return called; }));
    ASSERT_TRUE(testing::drainMainThread());
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].event, "KVError_NetworkError");
    EXPECT_EQ(m_reports[0].detail, "Init Request");
    // Code 6 is libcurl's "could not resolve host". The country is given as "DE" and appears in
    // lower case before the bar.
    EXPECT_EQ(m_reports[0].reason, "de|Code: 6");
}

TEST_F(WebManagerJvmTest, AdUploadCarriesTheDeviceHeaderFromTheJavaSide) {
    androidhost::setAnswer("KVHelper.getCountry", "GB");
    androidhost::setAnswer("KVHelper.getDeviceId", "device-7");
    TemporaryFolder databaseFolder;
    const std::string file = databaseFolder.path() + "/trackers.db";
    TrackDatabase database([file] { return file; });
    {
        // The inner block destroys the tracker while the database it refers to still exists.
        TrackManager tracker(database);
        UserTracedItemAd ad;
        ad.setAdCountType("request");
        ad.setAdAdType("interstitial");
        ad.setAdPlatform("vungle");
        ad.setTime(7260);
        tracker.trackUserAd(ad);
        tracker.start();
        // Both conditions are needed: the chain may also be idle before it has sent anything, and
        // a recorded request does not mean that its answer has been handled.
        ASSERT_TRUE(testing::runMainLoopUntil([&] {
            return !m_server.requestsFor(PromotionServer::Route::UserTrack).empty() &&
                   !tracker.isUserAdUploading();
        }));
        ASSERT_TRUE(testing::drainMainThread());
    }
    const auto uploads = m_server.requestsFor(PromotionServer::Route::UserTrack);
    ASSERT_EQ(uploads.size(), 1u);
    // The time 7260 is cut to the full hour, 7200, and the country "GB" is sent in lower case.
    EXPECT_EQ(uploads[0].body,
              "{\"headers\":{\"country\":\"gb\",\"package\":\"com.example.game\",\"device_id\":\"device-7\","
              "\"device_type\":\"android\",\"version\":\"1.2\"},\"ads\":[{\"count_type\":\"request\","
              "\"platform\":\"vungle\",\"ad_type\":\"interstitial\",\"time\":7200,\"count\":1}]}");
}

} // namespace
} // namespace kavuna
