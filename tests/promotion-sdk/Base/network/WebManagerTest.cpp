/*
 * Sends requests through the web manager to local test servers and checks the bytes on the wire,
 * the reply given to the caller and the error reports. A table describes the POST senders, so one
 * loop can put them all through the same checks. Callbacks fill a record that a test reads after
 * the main loop has delivered the answer. The later tests download configuration files over TLS
 * and plain HTTP, where entity tags, redirects and certificates matter. The fixtures point the
 * global base URLs at the local servers, and the shared base class puts them back.
 */
#include "KVTrackManager.h"
#include "KVWebManager.h"

#include "Gzip.h"
#include "PromotionServer.h"
#include "RawSocketServer.h"
#include "SdkNetFixture.h"
#include "TempDirectory.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

namespace kavuna {
namespace {

using testing::ErrorReport;
using testing::PromotionServer;
using testing::ScriptedReply;
using Route = PromotionServer::Route;

// One character over the 63 that DNS allows in a label, so the look-up fails on any machine, with
// or without a network.
const std::string kUnresolvableHost = std::string(64, 'a') + ".invalid";

// What a sender's callback saw.
struct Received {
    // A counter and not a flag, so that a callback run twice is noticed.
    int calls = 0;
    bool success = false;
    // Compared with the test's own thread, which is the one that runs the main loop.
    std::thread::id thread;
    std::vector<std::string> packages;
};

// A sender under test: sends its record and records the reply's success and apps.
struct SenderCase {
    const char* name;
    Route route;
    const char* path;
    // The detail of its failure reports and the name its response time is tracked under.
    const char* detail;
    // Not always the same text as the detail: "Screen Start Request" is reported as an error
    // detail, while the time is tracked as "ScreenStart".
    const char* trackingName;
    bool gzip;
    // The body the server must see (decoded), as the record's wire format writes it.
    std::string json;
    // Takes shared ownership of the record, so the callback it creates can keep the record alive.
    std::function<void(std::shared_ptr<Received>)> send;
};

// The record is captured by value as a shared pointer: should a wait give up early, a late
// callback still writes into living memory. Reply must be the type the sender really delivers,
// because the cast below is not checked at run time.
template <typename Reply> WebManager::RespondCallback recordInto(std::shared_ptr<Received> received) {
    return [received](const RespondItem& reply) {
        ++received->calls;
        received->success = reply.getSuccess();
        received->thread = std::this_thread::get_id();
        // Senders that answer with the plain base type have no app list, so this branch must not
        // even be compiled for them.
        if constexpr (!std::is_same_v<Reply, RespondItem>) {
            for (const auto& app : static_cast<const Reply&>(reply).getApps())
                received->packages.push_back(app.getPackage());
        }
    };
}

TracedItemShowSingle showOf(const std::string& target) {
    TracedItemShowSingle show;
    show.setMode(ModeScreen);
    show.setDeviceId("device-1");
    show.setDeviceType(DeviceTypeAndroid);
    show.setPackage("com.game");
    show.setTargetPackage(target);
    // A quarter is exact in binary, so the number appears in the JSON as 1700000000.25 with no
    // rounding digits.
    show.setTime(1700000000.25);
    show.setPlatform(PlatformGooglePlay);
    return show;
}

// The records are static because the lambdas in the table use them after this function has
// returned. Each call sets the same values again, so building the table repeatedly gives the same
// cases.
std::vector<SenderCase> senderCases() {
    WebManager* web = WebManager::getInstance();
    static TracedItemInit init;
    init.setDeviceId("device-1");
    static TracedItemScreenStart screenStart;
    screenStart.setDeviceId("device-1");
    screenStart.setDeviceType(DeviceTypeAndroid);
    screenStart.setDirection(DeviceDirectionVertical);
    screenStart.setPlatform(PlatformGooglePlay);
    static TracedItemStickeeStart stickeeStart;
    stickeeStart.setDeviceType(DeviceTypeAndroid);
    stickeeStart.setPlatform(PlatformGooglePlay);
    static TracedItemAlertStart alertStart;
    alertStart.setDeviceType(DeviceTypeAndroid);
    alertStart.setPlatform(PlatformGooglePlay);
    static TracedItemScreenCatch screenCatch;
    screenCatch.setDirection(DeviceDirectionVertical);
    static TracedItemStickeeCatch stickeeCatch;
    static TracedItemAlertCatch alertCatch;
    static TracedItemMore more;
    more.setCountry("de");
    static TracedItemShowGroup showGroup;
    showGroup.setItems({showOf("com.a"), showOf("com.b")});
    // Left without items on purpose: the expected body is then an empty array, which must still be
    // posted.
    static TracedItemClickGroup clickGroup;
    static TracedItemActionGroup action;
    // Only shows are set; the body must still contain an empty "click" list.
    action.setShowItems({showOf("com.a")});
    static UserTracedItem userTrack;
    UserTracedItemAd ad;
    ad.setAdCountType("show");
    ad.setAdAdType("banner");
    ad.setAdPlatform("admob");
    // Already a full hour, so the time appears unchanged in the expected body.
    ad.setTime(3600);
    userTrack.setAds({ad});
    userTrack.setDeviceType(DeviceTypeAndroid);

    // Keep "init" first, since one test takes it with front(). The three start senders share one
    // path, as do the three catch senders; what sets their bodies apart is the mode: "screen",
    // "stickee" or "popup". Only "action" and "user track" are compressed. The JSON is compared as
    // text, so the order of members and forms such as 0.0 count too.
    return {
        {"init", Route::Init, "/app/init", "Init Request", "Init", false, R"({"device_id":"device-1"})",
         [web](auto r) { web->sendInitRequest(init, recordInto<RespondItem>(r)); }},
        {"screen start", Route::ScreenStart, "/app/start", "Screen Start Request", "ScreenStart", false,
         R"({"device_id":"device-1","device_type":"android","package":"","country":"","first_start":false,"platform":"googleplay","mode":"screen","device_width":0,"device_height":0,"dir":"v","s3_conf":false})",
         [web](auto r) { web->sendScreenStartRequest(screenStart, recordInto<RespondItemScreenStart>(r)); }},
        {"stickee start", Route::StickeeStart, "/app/start", "Stickee Start Request", "StickeeStart", false,
         R"({"device_id":"","device_type":"android","package":"","country":"","first_start":false,"platform":"googleplay","mode":"stickee"})",
         [web](auto r) {
             web->sendStickeeStartRequest(stickeeStart, recordInto<RespondItemStickeeStart>(r));
         }},
        {"alert start", Route::AlertStart, "/app/start", "Alert Start Request", "AlertStart", false,
         R"({"device_id":"","device_type":"android","package":"","country":"","first_start":false,"platform":"googleplay","mode":"popup","lang":"en"})",
         [web](auto r) { web->sendAlertStartRequest(alertStart, recordInto<RespondItemAlertStart>(r)); }},
        {"screen catch", Route::ScreenCatch, "/app/catch", "Screen Catch Request", "ScreenCatch", false,
         R"({"device_id":"","package":"","country":"","mode":"screen","device_width":0,"device_height":0,"dir":"v","s3_conf":false})",
         [web](auto r) { web->sendScreenCatchRequest(screenCatch, recordInto<RespondItemScreenCatch>(r)); }},
        {"stickee catch", Route::StickeeCatch, "/app/catch", "Stickee Catch Request", "StickeeCatch", false,
         R"({"device_id":"","package":"","country":"","mode":"stickee"})",
         [web](auto r) {
             web->sendStickeeCatchRequest(stickeeCatch, recordInto<RespondItemStickeeCatch>(r));
         }},
        {"alert catch", Route::AlertCatch, "/app/catch", "Alert Catch Request", "AlertCatch", false,
         R"({"device_id":"","package":"","country":"","mode":"popup","lang":"en"})",
         [web](auto r) { web->sendAlertCatchRequest(alertCatch, recordInto<RespondItemAlertCatch>(r)); }},
        {"more", Route::More, "/app/more", "More Request", "More", false,
         R"({"device_id":"","package":"","country":"de","lang":"en"})",
         [web](auto r) { web->sendMoreRequest(more, recordInto<RespondItemMore>(r)); }},
        {"show", Route::Show, "/app/show", "Show Request", "Show", false,
         R"([{"device_id":"device-1","device_type":"android","package":"com.game","target_package":"com.a","country":"","time":1700000000.25,"method":0.0,"frame":0,"platform":"googleplay","mode":"screen"},{"device_id":"device-1","device_type":"android","package":"com.game","target_package":"com.b","country":"","time":1700000000.25,"method":0.0,"frame":0,"platform":"googleplay","mode":"screen"}])",
         [web](auto r) { web->sendShowRequest(showGroup, recordInto<RespondItem>(r)); }},
        {"click", Route::Click, "/app/click", "Click Request", "Click", false, R"([])",
         [web](auto r) { web->sendClickRequest(clickGroup, recordInto<RespondItem>(r)); }},
        {"action", Route::Action, "/app/action", "Action Request", "Action", true,
         R"({"show":[{"device_id":"device-1","device_type":"android","package":"com.game","target_package":"com.a","country":"","time":1700000000.25,"method":0.0,"frame":0,"platform":"googleplay","mode":"screen"}],"click":[]})",
         [web](auto r) { web->sendActionRequest(action, recordInto<RespondItem>(r)); }},
        {"user track", Route::UserTrack, "/track/event", "User Track Request", "User Track", true,
         R"({"headers":{"country":"","package":"","device_id":"","device_type":"android","version":""},"ads":[{"count_type":"show","platform":"admob","ad_type":"banner","time":3600,"count":1}]})",
         [web](auto r) { web->sendUserTrackRequest(userTrack, recordInto<RespondItem>(r)); }},
    };
}

// Points the POST senders at a scripted server. A reply set for a route applies to the requests
// that follow, so tests can change it between two sends.
class WebManagerTest : public testing::SdkNetTest {
protected:
    void SetUp() override {
        SdkNetTest::SetUp();
        kKavunaBaseURL = m_server.baseUrl();
    }

    // Sends through the case's sender and runs the main loop until the callback ran.
    std::shared_ptr<Received> send(const SenderCase& sender) {
        // A failed wait ends only runUntil, so the record is returned in that case too, with zero
        // calls and success still false.
        auto received = std::make_shared<Received>();
        sender.send(received);
        runUntil([&] { return received->calls > 0; });
        return received;
    }

    // Looks the sender up by its route and not by its position, so adding rows to the table does
    // not disturb the tests built on it.
    std::shared_ptr<Received> sendScreenStart() {
        for (const SenderCase& sender : senderCases()) {
            if (sender.route == Route::ScreenStart)
                return send(sender);
        }
        return nullptr;
    }

    PromotionServer m_server;
};

TEST_F(WebManagerTest, EverySenderPostsItsRecordToItsPathAndAnswersOnceOnTheMainThread) {
    std::vector<std::string> tracked;
    // The senders track their times on the shared instance, so the callback is set there. It
    // refers to a local list; the fixture removes it after the test.
    TrackManager::getInstance()->setTrackResultCallback(
        [&](const std::string& event, const std::string&, const std::string&) { tracked.push_back(event); });
    for (const SenderCase& sender : senderCases()) {
        SCOPED_TRACE(sender.name);
        // Cleared for each sender, so the comparison below also proves that exactly one time was
        // tracked.
        tracked.clear();
        const std::size_t before = m_server.requestsFor(sender.route).size();
        const auto received = send(sender);
        EXPECT_EQ(tracked, std::vector<std::string>{std::string("KVRequest_") + sender.trackingName});

        EXPECT_EQ(received->calls, 1);
        EXPECT_TRUE(received->success);
        // The reply has to arrive on the thread that runs the main loop, not on the worker that
        // made the transfer.
        EXPECT_EQ(received->thread, std::this_thread::get_id());
        const auto seen = m_server.requestsFor(sender.route);
        ASSERT_EQ(seen.size(), before + 1);
        const testing::RecordedRequest& request = seen.back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, sender.path);
        EXPECT_EQ(request.body, sender.json);
        EXPECT_EQ(request.bodyWasGzip, sender.gzip);
        // The senders label their JSON as form data, and this test fixes that header as part of
        // the wire format.
        EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
        if (sender.gzip) {
            EXPECT_EQ(request.header("Content-Encoding"), "gzip");
            // With a compressed body a second length, that of the plain text, would contradict the
            // first, so exactly one is allowed.
            EXPECT_EQ(request.headerCount("Content-Length"), 1u);
            EXPECT_EQ(request.header("Content-Length"), std::to_string(testing::gzip(sender.json).size()))
                << "the compressed byte count (compression level may differ by a few bytes)";
        } else {
            EXPECT_FALSE(request.hasHeader("Content-Encoding"));
            // Without compression the length is simply the size of the JSON text.
            EXPECT_EQ(request.header("Content-Length"), std::to_string(sender.json.size()));
        }
    }
    EXPECT_TRUE(m_reports.empty());
}

// Each sender gets a 500 answer for its own route. The report must carry that sender's detail, and
// the time callback must stay silent.
TEST_F(WebManagerTest, EverySenderReportsAServerErrorUnderItsOwnDetailAndTracksNoTime) {
    int trackedCount = 0;
    TrackManager::getInstance()->setTrackResultCallback(
        [&](const std::string&, const std::string&, const std::string&) { ++trackedCount; });
    for (const SenderCase& sender : senderCases()) {
        SCOPED_TRACE(sender.name);
        m_reports.clear();
        m_server.setReply(sender.route, ScriptedReply::json("", 500));
        const auto received = send(sender);
        EXPECT_EQ(received->calls, 1);
        EXPECT_FALSE(received->success);
        EXPECT_EQ(received->thread, std::this_thread::get_id());
        ASSERT_EQ(m_reports.size(), 1u);
        EXPECT_EQ(m_reports[0].event, "KVError_NetworkError");
        EXPECT_EQ(m_reports[0].detail, sender.detail);
        EXPECT_EQ(m_reports[0].reason, "Code: 500");
    }
    // Checked after the loop, so a single time tracked by any of the senders would show.
    EXPECT_EQ(trackedCount, 0);
}

TEST_F(WebManagerTest, SlotRepliesAreParsedFromFullMinimalAndGzipEncodedAnswers) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        std::vector<std::string> packages;
    };
    // The same body as in the "full" case, but compressed in transit, so both must give the same
    // two packages.
    ScriptedReply packed = ScriptedReply::json(PromotionServer::fullBody(Route::ScreenStart));
    packed.gzip = true;
    const std::vector<Case> cases{
        {"full",
         ScriptedReply::json(PromotionServer::fullBody(Route::ScreenStart)),
         {"com.example.one", "com.example.two"}},
        {"minimal", ScriptedReply::json(PromotionServer::minimalBody(Route::ScreenStart)), {"p"}},
        {"gzip-encoded", packed, {"com.example.one", "com.example.two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.setReply(Route::ScreenStart, c.reply);
        const auto received = sendScreenStart();
        EXPECT_TRUE(received->success);
        EXPECT_EQ(received->packages, c.packages);
    }
    EXPECT_TRUE(m_reports.empty());
}

// Every unusable answer must produce one failed reply and one report. The domain tells where it
// failed: in the transfer, in reading the JSON, or by the server's own "err" text.
TEST_F(WebManagerTest, UnusableAnswersFailWithTheRightReport) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        Error::Domain domain;
        std::string reason;
    };
    const std::string full = PromotionServer::fullBody(Route::ScreenStart);
    std::string missingCache = full;
    // The ten characters include the comma after the value, so the text stays valid JSON and only
    // the member is missing.
    missingCache.replace(missingCache.find("\"cache\":2,"), 10, "");
    std::string cacheAsText = full;
    // Nine characters without the comma: the number 2 becomes the string "2", which must not be
    // converted silently.
    cacheAsText.replace(cacheAsText.find("\"cache\":2"), 9, "\"cache\":\"2\"");
    // An empty body with status 200 counts as a JSON failure, not a network one. Neither 304 nor
    // 302 is acceptable for a POST; the redirect is not followed, and its own status is what gets
    // reported.
    const std::vector<Case> cases{
        {"server error 500", ScriptedReply::json("", 500), Error::NetworkError, "Code: 500"},
        {"not modified on a POST", ScriptedReply::json("", 304), Error::NetworkError, "Code: 304"},
        {"redirect on a POST", ScriptedReply::redirect(m_server.baseUrl() + "app/more", 302),
         Error::NetworkError, "Code: 302"},
        {"body that is not JSON", ScriptedReply::json("<html>busy</html>"), Error::JsonError,
         "Deserialize Error: json result is null."},
        {"empty body", ScriptedReply::json(""), Error::JsonError, "Deserialize Error: json result is null."},
        {"err member", ScriptedReply::json("{\"err\":\"no apps today\"}"), Error::ServerReturnError,
         "no apps today"},
        {"missing member", ScriptedReply::json(missingCache), Error::JsonError,
         "Deserialize Error: \"/cache\" is not found"},
        {"member of the wrong type", ScriptedReply::json(cacheAsText), Error::JsonError,
         "Deserialize Error: \"/cache\" value is not int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports.clear();
        m_server.setReply(Route::ScreenStart, c.reply);
        const auto received = sendScreenStart();
        EXPECT_FALSE(received->success);
        EXPECT_EQ(received->calls, 1);
        ASSERT_EQ(m_reports.size(), 1u);
        EXPECT_EQ(m_reports[0].event, std::string("KVError_") + Error::domainName(c.domain));
        EXPECT_EQ(m_reports[0].reason, c.reason);
        // Network failures are reported under the request's name, the others under the name of the
        // reply type that could not be filled.
        if (c.domain == Error::NetworkError)
            EXPECT_EQ(m_reports[0].detail, "Screen Start Request");
        else
            EXPECT_EQ(m_reports[0].detail, "RespondItemScreenStart");
    }
}

TEST_F(WebManagerTest, InitSucceedsOnAnyTwoHundredAnswerWithoutReadingTheBody) {
    // The third body would be a server error for a sender that parses its reply; here it must make
    // no difference.
    for (const char* body : {"", "not json at all", "{\"err\":\"ignored\"}"}) {
        SCOPED_TRACE(body);
        m_server.setReply(Route::Init, ScriptedReply::json(body));
        // Relies on "init" being the first row of the table.
        const auto received = send(senderCases().front());
        EXPECT_TRUE(received->success);
    }
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(WebManagerTest, TransferFailuresAreReportedWithLibcurlsCode) {
    ScriptedReply slow = ScriptedReply::json(PromotionServer::fullBody(Route::ScreenStart));
    // Far longer than the one-second read time-out used for this case, so the time-out comes first
    // even on a slow machine.
    slow.delay = std::chrono::seconds(20);
    m_server.setReply(Route::ScreenStart, slow);
    // Announces 500 bytes but sends only 8 before the connection breaks, so the client knows that
    // the answer is incomplete.
    testing::ResettingServer resetting("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"time\":");
    testing::ClosedLoopbackPort closed;

    // Only the slow answer gets a short read time-out: the others must not depend on how fast a
    // loaded machine runs the test servers.
    struct Case {
        const char* name;
        std::string base;
        int readTimeout;
        std::vector<std::string> reasons;
    };
    // In libcurl 7 means no connection and 28 a time-out. A broken transfer may show up as 18, a
    // partial file, or as 56, a receive error, depending on when the reset is noticed, so both are
    // accepted.
    const std::vector<Case> cases{
        {"closed port", closed.baseUrl(), 60, {"Code: 7"}},
        {"answer past the read time-out", m_server.baseUrl(), 1, {"Code: 28"}},
        {"reset mid-answer", resetting.baseUrl(), 60, {"Code: 18", "Code: 56"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports.clear();
        // Set for every case, so the one second of the slow case does not carry over to the next.
        network::HttpClient::getInstance()->setTimeoutForRead(c.readTimeout);
        kKavunaBaseURL = c.base;
        const auto received = sendScreenStart();
        EXPECT_FALSE(received->success);
        const auto network = reportsOf(Error::NetworkError);
        ASSERT_EQ(network.size(), 1u);
        EXPECT_EQ(network[0].detail, "Screen Start Request");
        EXPECT_NE(std::find(c.reasons.begin(), c.reasons.end(), network[0].reason), c.reasons.end())
            << network[0].reason;
    }
}

// A failed look-up is expected while the device is offline, so it is kept out of the reports; the
// caller must still get its one failed answer.
TEST_F(WebManagerTest, FailedNameLookUpWhileOfflineGivesTheReplyButNoReport) {
    // Without a Java side the device reports no network.
    kKavunaBaseURL = "http://" + kUnresolvableHost + ":7777/";
    const auto received = sendScreenStart();
    EXPECT_FALSE(received->success);
    EXPECT_EQ(received->calls, 1);

    // The configuration GET follows the same rule.
    kAppConfigBaseURL = "https://" + kUnresolvableHost + "/tambleres/projconfig2/";
    int configCalls = 0;
    // Starts as true so that the check below proves the callback set it to false.
    bool configSuccess = true;
    WebManager::getInstance()->sendAppConfigRequest(
        "", [&](const RespondItem& reply, const std::string& body, const ConfigETag& tag) {
            ++configCalls;
            configSuccess = reply.getSuccess();
            EXPECT_TRUE(body.empty());
            EXPECT_TRUE(tag.isEmpty());
        });
    runUntil([&] { return configCalls > 0; });
    EXPECT_EQ(configCalls, 1);
    EXPECT_FALSE(configSuccess);
    // Covers both requests, the POST and the configuration GET.
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(WebManagerTest, GzipSenderWithNothingToCompressAnswersAtOnceAndSendsNothing) {
    TracedItemShowSingle broken = showOf("com.a");
    // JSON has no form for NaN, so this record cannot be written and the sender has no body to
    // compress.
    broken.setTime(std::numeric_limits<double>::quiet_NaN());
    TracedItemActionGroup action;
    action.setShowItems({broken});
    int calls = 0;
    bool success = true;
    WebManager::getInstance()->sendActionRequest(action, [&](const RespondItem& reply) {
        ++calls;
        success = reply.getSuccess();
    });
    // Checked before the main loop runs again, so the callback must have run inside the send call.
    // A caller therefore has to be ready for an answer before that call returns.
    EXPECT_EQ(calls, 1) << "answered inside the call";
    EXPECT_FALSE(success);
    EXPECT_TRUE(testing::drainMainThread());
    EXPECT_EQ(m_server.requestCount(), 0u);
    // Nothing was transferred, so no network failure may be reported; reports of other kinds are
    // not checked here.
    EXPECT_TRUE(reportsOf(Error::NetworkError).empty());
}

// Half a second gives "0" because fractions are cut off, 3 seconds give "3", and 75 are capped at
// "60".
TEST_F(WebManagerTest, ResponseTimeIsTrackedInWholeSecondsCappedAtSixty) {
    struct Report {
        std::string event;
        std::string value;
    };
    std::vector<Report> tracked;
    TrackManager::getInstance()->setTrackResultCallback(
        [&](const std::string& event, const std::string&, const std::string& value) {
            tracked.push_back({event, value});
        });
    testing::ManualClock clock(1000.0);

    struct Case {
        double handledAfter;
        const char* value;
    };
    for (const Case& c : {Case{0.5, "0"}, Case{3.0, "3"}, Case{75.0, "60"}}) {
        SCOPED_TRACE(c.handledAfter);
        tracked.clear();
        // Moves the clock back to the same start, so the cases do not add up.
        clock.setTime(1000.0);
        auto received = std::make_shared<Received>();
        WebManager::getInstance()->sendMoreRequest(TracedItemMore(), recordInto<RespondItemMore>(received));
        // The transfer is finished but its answer still waits for the main loop. Moving the clock
        // in this gap shows that the time runs until the answer is handled, not until it arrives.
        ASSERT_TRUE(testing::waitForWorkers());
        clock.advanceBy(c.handledAfter);
        runUntil([&] { return received->calls > 0; });
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].event, "KVRequest_More");
        EXPECT_EQ(tracked[0].value, c.value);
    }
    // The callback refers to the local list, so it is removed before that list goes away.
    TrackManager::getInstance()->setTrackResultCallback(nullptr);
}

// ---- configuration store -------------------------------------------------------------------

class ConfigStoreTest : public testing::SdkNetTest {
protected:
    // The certificates come first because the TLS host is built from them. The base class clears
    // the certificate setting, so the test CA file has to be set after its SetUp. The app
    // configuration is served over TLS and the local list over plain HTTP.
    void SetUp() override {
        SdkNetTest::SetUp();
        m_certificates = testing::makeTestCertificates(m_directory.path());
        m_store = std::make_unique<testing::FileHost>(m_certificates.server);
        m_plainStore = std::make_unique<testing::FileHost>();
        network::HttpClient::getInstance()->setSSLVerification(m_certificates.caFile);
        kAppConfigBaseURL = m_store->baseUrl() + "tambleres/projconfig2/";
        kLocalCBConfigBaseURL = m_plainStore->baseUrl() + "tambleres/ccbconfig/config/";
    }

    struct ConfigAnswer {
        int calls = 0;
        bool success = false;
        bool useCache = false;
        std::string body;
        ConfigETag tag;
    };

    // With the default empty path there is no cached copy to check, so no stored tag is offered.
    // The callback writes into a local by reference, and the loop has to deliver it before the
    // return.
    ConfigAnswer fetchAppConfig(const std::string& cachedCopy = "") {
        ConfigAnswer answer;
        WebManager::getInstance()->sendAppConfigRequest(
            cachedCopy, [&](const RespondItem& reply, const std::string& body, const ConfigETag& tag) {
                ++answer.calls;
                answer.success = reply.getSuccess();
                answer.useCache = static_cast<const RespondItemAppConfig&>(reply).getUseCache();
                answer.body = body;
                answer.tag = tag;
            });
        runUntil([&] { return answer.calls > 0; });
        return answer;
    }

    // Without a Java side package and version are empty.
    const std::string m_appConfigPath = "/tambleres/projconfig2//.json";
    // Holds the certificate files, so it is declared before the hosts and outlives them.
    testing::TempDirectory m_directory;
    testing::TestCertificates m_certificates;
    std::unique_ptr<testing::FileHost> m_store;
    std::unique_ptr<testing::FileHost> m_plainStore;
};

TEST_F(ConfigStoreTest, AppConfigComesOverVerifiedTlsWithItsTagHandedToTheCaller) {
    testing::FileHost::File file;
    file.body = "{}";
    file.etag = "v1-abc";
    m_store->put(m_appConfigPath, file);

    const ConfigAnswer answer = fetchAppConfig();

    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.success);
    EXPECT_FALSE(answer.useCache);
    EXPECT_EQ(answer.body, "{}");
    EXPECT_EQ(answer.tag.getValue(), "v1-abc");
    // Package and version are both empty, so only the slash and the extension follow the base URL,
    // which itself ends in a slash. That is why the path on the host has two slashes.
    EXPECT_EQ(answer.tag.getUrl(), kAppConfigBaseURL + "/.json");
    ASSERT_EQ(m_store->requestCount(), 1u);
    EXPECT_FALSE(m_store->requests()[0].hasHeader("If-None-Match"));
}

// A tag that is not in the exact strong form is dropped, and the caller gets an empty value
// instead of a partly read one.
TEST_F(ConfigStoreTest, OnlyAStrongTagWithTheExactHeaderNameIsHandedOver) {
    struct Case {
        const char* name;
        testing::FileHost::TagStyle style;
        std::string etag;
        std::string expected;
    };
    using Style = testing::FileHost::TagStyle;
    // The unclosed quote must not make the search run on into the next header line to find its
    // end. The name is matched with its exact case, so a lower-case header counts as no tag.
    const std::vector<Case> cases{
        {"strong", Style::Strong, "abc", "abc"},
        {"weak", Style::Weak, "abc", ""},
        {"lower-case header name", Style::LowerCaseName, "abc", ""},
        {"unclosed quote reaching into the next header line", Style::Raw, "\"abc", ""},
        {"space inside the quotes", Style::Raw, "\"a b\"", ""},
        {"empty tag", Style::Raw, "\"\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FileHost::File file;
        file.body = "{}";
        file.etag = c.etag;
        file.tagStyle = c.style;
        m_store->put(m_appConfigPath, file);
        const ConfigAnswer answer = fetchAppConfig();
        // Holds for every style: a tag that cannot be used costs only the later revalidation, not
        // the download itself.
        EXPECT_TRUE(answer.success);
        EXPECT_EQ(answer.tag.getValue(), c.expected);
    }
}

// If the tag were handed over, a caller could store it and later be told "not modified" about a
// body it was never able to use.
TEST_F(ConfigStoreTest, NoTagIsHandedOverWithABodyThatDoesNotParse) {
    testing::FileHost::File file;
    file.body = "{\"truncated\":";
    file.etag = "abc";
    m_store->put(m_appConfigPath, file);

    const ConfigAnswer answer = fetchAppConfig();

    EXPECT_FALSE(answer.success);
    EXPECT_TRUE(answer.tag.isEmpty());
    EXPECT_EQ(reportsOf(Error::JsonError).size(), 1u);
}

// The GET follows redirects, unlike the POST senders, but only to permitted protocols and only up
// to a limit. A failure must give an empty body and exactly one network report.
TEST_F(ConfigStoreTest, FailuresAndRedirectsOfTheConfigurationGet) {
    testing::FileHost::File moved;
    moved.redirectTo = m_store->baseUrl() + "elsewhere.json";
    testing::FileHost::File target;
    target.body = "{}";
    target.etag = "moved-tag";
    testing::FileHost::File broken;
    broken.status = 500;
    // No tag was offered, so "not modified" refers to nothing the caller has and must count as a
    // failure.
    testing::FileHost::File notModified;
    notModified.status = 304;
    testing::FileHost::File toLocalFile;
    toLocalFile.redirectTo = "file:///etc/hostname";
    testing::FileHost::File loop;
    loop.redirectTo = m_store->baseUrl() + "loop.json";

    struct Case {
        const char* name;
        testing::FileHost::File file;
        bool success;
        std::string reason;
    };
    // In libcurl 1 means an unsupported protocol, here the "file" scheme, and 47 too many
    // redirects. Other numbers are the HTTP status of the answer.
    const std::vector<Case> cases{
        {"redirect followed", moved, true, ""},
        {"missing file", testing::FileHost::File{"", "", testing::FileHost::TagStyle::Strong, 404, "", ""},
         false, "Code: 404"},
        {"server error", broken, false, "Code: 500"},
        {"304 to a request that offered no tag", notModified, false, "Code: 304"},
        {"redirect to a local file", toLocalFile, false, "Code: 1"},
        {"redirect loop", loop, false, "Code: 47"},
    };
    // The redirect targets stay in place for all cases; only the file at the configuration path
    // changes in the loop.
    m_store->put("/elsewhere.json", target);
    m_store->put("/loop.json", loop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports.clear();
        m_store->put(m_appConfigPath, c.file);
        const ConfigAnswer answer = fetchAppConfig();
        EXPECT_EQ(answer.success, c.success);
        EXPECT_FALSE(answer.useCache);
        if (c.success) {
            EXPECT_EQ(answer.body, "{}");
            // The tag belongs to the file at the end of the redirect, not to the answer that
            // pointed there.
            EXPECT_EQ(answer.tag.getValue(), "moved-tag");
            EXPECT_TRUE(reportsOf(Error::NetworkError).empty());
        } else {
            EXPECT_TRUE(answer.body.empty());
            const auto network = reportsOf(Error::NetworkError);
            ASSERT_EQ(network.size(), 1u);
            EXPECT_EQ(network[0].detail, "AppConfig Request");
            EXPECT_EQ(network[0].reason, c.reason);
        }
    }
}

// One host has a certificate that the test CA does not vouch for, the other a certificate for a
// different host name. Both must fail in the same way.
TEST_F(ConfigStoreTest, CertificatesThatDoNotVerifyFailTheFetch) {
    testing::FileHost untrusted(m_certificates.untrusted);
    testing::FileHost wrongHost(m_certificates.wrongHost);
    testing::FileHost::File file;
    file.body = "{}";
    for (testing::FileHost* host : {&untrusted, &wrongHost}) {
        m_reports.clear();
        host->put(m_appConfigPath, file);
        kAppConfigBaseURL = host->baseUrl() + "tambleres/projconfig2/";
        const ConfigAnswer answer = fetchAppConfig();
        EXPECT_FALSE(answer.success);
        // The TLS handshake breaks off before any HTTP is sent, so the host must not have seen a
        // request.
        EXPECT_EQ(host->requestCount(), 0u);
        const auto network = reportsOf(Error::NetworkError);
        ASSERT_EQ(network.size(), 1u);
        // Code 60 is libcurl's failed check of the peer's certificate.
        EXPECT_EQ(network[0].reason, "Code: 60");
    }
}

TEST_F(ConfigStoreTest, LocalListIsFetchedOverPlainHttpByOsAndListName) {
    testing::FileHost::File file;
    file.body = "[{\"id\":1,\"name\":\"One\",\"description\":\"first\",\"weight\":5,"
                "\"bundleId\":\"com.example.one\",\"imageURL\":\"http://img/one.png\","
                "\"storeURL\":\"market://one\"}]";
    file.etag = "list-1";
    // The list is looked up in a folder named after the operating system, so "default" becomes
    // "android/default.json" below the base URL.
    m_plainStore->put("/tambleres/ccbconfig/config/android/default.json", file);

    ConfigAnswer answer;
    std::size_t items = 0;
    WebManager::getInstance()->sendLocalCBRequest(
        "default", "", [&](const RespondItem& reply, const std::string& body, const ConfigETag& tag) {
            ++answer.calls;
            answer.success = reply.getSuccess();
            answer.body = body;
            answer.tag = tag;
            // The parsed items are counted inside the callback, while the reply passed by
            // reference is sure to exist. The cast relies on this sender delivering that reply
            // type.
            items = static_cast<const RespondItemLocalCB&>(reply).getLocalCBItems().size();
        });
    runUntil([&] { return answer.calls > 0; });

    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.success);
    // The caller gets the text exactly as it was sent, next to the parsed items, so it can write
    // an identical copy.
    EXPECT_EQ(answer.body, file.body);
    EXPECT_EQ(answer.tag.getValue(), "list-1");
    EXPECT_EQ(answer.tag.getUrl(), kLocalCBConfigBaseURL + "android/default.json");
    ASSERT_EQ(m_plainStore->requestCount(), 1u);
    EXPECT_FALSE(m_plainStore->requests()[0].hasHeader("If-None-Match"));
    EXPECT_EQ(items, 1u);
    EXPECT_TRUE(m_reports.empty());
}

} // namespace
} // namespace kavuna
