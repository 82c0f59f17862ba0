/*
 * Stores shows, clicks and ad events in a tracker with its own database file and checks what a
 * scripted local server receives, in which batches and when. Shows and clicks travel in one upload
 * chain, ad events in another. A test stores rows, starts the tracker or moves its timer, and runs
 * the main loop until both chains are idle. The recorded requests, the rows still waiting and the
 * captured error reports then decide the result. Counts are read only after the loop has settled,
 * because uploads end on worker threads and in main-loop callbacks.
 */
#include "KVSchedule.h"
#include "KVTimeManager.h"
#include "KVTrackManager.h"
#include "KVWorkerActivity.h"

#include "PromotionServer.h"
#include "SdkNetFixture.h"
#include "TempDirectory.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::PromotionServer;
using testing::ScriptedReply;
using Route = PromotionServer::Route;

// Only the target package differs between the records built here, so the tests use it to tell
// which rows went out and in what order.
TracedItemShowSingle showOf(const std::string& target) {
    TracedItemShowSingle show;
    show.setMode(ModeScreen);
    show.setDeviceType(DeviceTypeAndroid);
    show.setPlatform(PlatformGooglePlay);
    show.setPackage("com.game");
    show.setTargetPackage(target);
    show.setTime(1700000000.5);
    return show;
}

TracedItemClickSingle clickOf(const std::string& target) {
    TracedItemClickSingle click;
    click.setMode(ModeStickee);
    click.setDeviceType(DeviceTypeAndroid);
    click.setPlatform(PlatformGooglePlay);
    click.setTargetPackage(target);
    return click;
}

// The target packages of the shows (or clicks) in one recorded "app/action" body.
std::vector<std::string> targetsIn(const testing::RecordedRequest& request, const char* list) {
    // A body that does not parse, or that lacks the list, gives an empty result, so the caller's
    // comparison fails with a readable difference instead of stopping inside rapidjson.
    rapidjson::Document document;
    document.Parse(request.body.c_str());
    std::vector<std::string> targets;
    if (document.HasParseError() || !document.IsObject() || !document.HasMember(list))
        return targets;
    for (const auto& item : document[list].GetArray())
        targets.emplace_back(item["target_package"].GetString());
    return targets;
}

// The range is half open: from 100 to 200 gives "show-100" up to "show-199", exactly one batch of
// a hundred.
std::vector<std::string> names(const char* prefix, int from, int to) {
    std::vector<std::string> result;
    for (int i = from; i < to; ++i)
        result.push_back(prefix + std::to_string(i));
    return result;
}

// Each test gets a new server, database file and tracker of its own, not the shared tracker
// instance, so no rows or timers carry over from one test to the next.
class TrackManagerTest : public testing::SdkNetTest {
protected:
    // The base class has to run first: it saves the current base URL, which the next line replaces
    // with the local server's.
    void SetUp() override {
        SdkNetTest::SetUp();
        kKavunaBaseURL = m_server.baseUrl();
        const std::string file = m_directory.file("trackers.db");
        m_database = std::make_unique<TrackDatabase>([file] { return file; });
        m_tracker = std::make_unique<TrackManager>(*m_database);
    }

    // The order matters. Pending uploads must end while the tracker still exists, and the tracker
    // goes before the database because it was built on a reference to it. An ASSERT that fails in
    // settle() leaves only settle(), so the clean-up below still runs.
    void TearDown() override {
        settle();
        m_tracker.reset();
        m_database.reset();
        SdkNetTest::TearDown();
    }

    // Runs the main loop until no chain uploads and nothing is left to do.
    void settle() {
        // All four conditions must hold at once: a worker may already have ended while its answer
        // is still queued, and handling that answer may start the next batch.
        ASSERT_TRUE(testing::runMainLoopUntil([this] {
            return !m_tracker->isVeskoUploading() && !m_tracker->isUserAdUploading() &&
                   !Schedule::getInstance()->hasQueuedFunctions() && WorkerActivity::runningCount() == 0;
        }));
    }

    // Returns the size of the next batch, not of the whole backlog: with 120 rows waiting it gives
    // 100. Looking does not use the rows up; a later upload still sends them.
    std::size_t waitingShowRows() {
        std::size_t count = 0;
        m_database->getUnsendedVeskoTracks([&](const VeskoTrackBatch& batch) { count = batch.rows.size(); });
        EXPECT_TRUE(testing::drainMainThread());
        return count;
    }

    // Members are destroyed in reverse order, so the directory, declared first, outlives the
    // database whose file lies in it.
    testing::TempDirectory m_directory;
    PromotionServer m_server;
    std::unique_ptr<TrackDatabase> m_database;
    std::unique_ptr<TrackManager> m_tracker;
};

// 250 rows make batches of 100, 100 and 50. No timer tick is needed: starting sends the first
// batch, and each successful answer leads on to the next.
TEST_F(TrackManagerTest, WaitingRowsGoOutInBatchesOfAHundredInKeyOrderAndAreDeleted) {
    for (const std::string& target : names("show-", 0, 250))
        m_tracker->trackShow(showOf(target));
    m_tracker->start();
    settle();

    const auto uploads = m_server.requestsFor(Route::Action);
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(targetsIn(uploads[0], "show"), names("show-", 0, 100));
    EXPECT_EQ(targetsIn(uploads[1], "show"), names("show-", 100, 200));
    EXPECT_EQ(targetsIn(uploads[2], "show"), names("show-", 200, 250));
    EXPECT_EQ(waitingShowRows(), 0u);
    EXPECT_TRUE(m_reports.empty());
}

// A group counts as its single shows, so "a" and "b" arrive as two entries in the same request as
// the click.
TEST_F(TrackManagerTest, ShowsAndClicksOfABatchTravelTogether) {
    TracedItemShowGroup group;
    group.setItems({showOf("a"), showOf("b")});
    m_tracker->trackShow(group);
    m_tracker->trackClick(clickOf("c"));
    m_tracker->start();
    settle();

    const auto uploads = m_server.requestsFor(Route::Action);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(targetsIn(uploads[0], "show"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(targetsIn(uploads[0], "click"), std::vector<std::string>{"c"});
}

// With 120 rows the first batch of 100 fails and the chain stops, so the last 20 are not even
// tried. After the next firing the same 100 go out again, followed by the 20.
TEST_F(TrackManagerTest, AFailedUploadLeavesItsRowsWaitingUntilTheNextFiring) {
    for (const std::string& target : names("show-", 0, 120))
        m_tracker->trackShow(showOf(target));
    m_server.setReply(Route::Action, ScriptedReply::json("", 500));
    m_tracker->start();
    settle();

    EXPECT_EQ(m_server.requestsFor(Route::Action).size(), 1u);
    // All 120 rows are still stored; 100 is the limit of one read.
    EXPECT_EQ(waitingShowRows(), 100u);
    EXPECT_EQ(reportsOf(Error::NetworkError).size(), 1u);

    m_server.setReply(Route::Action, ScriptedReply::json(""));
    // The first tick only arms the timer; the second moves it by the full 60 seconds and fires it.
    testing::tick(0.0f);
    testing::tick(60.0f);
    settle();
    const auto uploads = m_server.requestsFor(Route::Action);
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(targetsIn(uploads[1], "show"), names("show-", 0, 100));
    EXPECT_EQ(targetsIn(uploads[2], "show"), names("show-", 100, 120));
    EXPECT_EQ(waitingShowRows(), 0u);
}

TEST_F(TrackManagerTest, EachChainKeepsOneBatchInFlightAndTheOtherChainStillRuns) {
    // Held until released below; the cap only stays under the client's 60 s read time-out.
    ScriptedReply held = ScriptedReply::json("");
    held.delay = std::chrono::seconds(50);
    m_server.setReply(Route::Action, held);
    m_tracker->trackShow(showOf("first"));
    UserTracedItemAd ad;
    ad.setAdCountType("click");
    ad.setTime(7200);
    m_tracker->trackUserAd(ad);
    m_tracker->start();
    // The first batch must have reached the server before "second" is stored, or both shows could
    // share one request.
    ASSERT_TRUE(testing::runMainLoopUntil([&] { return m_server.requestsFor(Route::Action).size() == 1; }));
    ASSERT_TRUE(testing::runMainLoopUntil([&] { return !m_tracker->isUserAdUploading(); }));

    // A row stored meanwhile stays out of the batch in flight, and a second firing sends nothing.
    m_tracker->trackShow(showOf("second"));
    // The batch in flight is marked so: only the new row reads as waiting.
    std::vector<std::string> waiting;
    bool read = false;
    m_database->getUnsendedVeskoTracks([&](const VeskoTrackBatch& batch) {
        for (const VeskoTrackRow& row : batch.rows)
            waiting.push_back(row.value);
        // waitingShowRows() cannot be used here: it drains until the workers are idle, and the
        // upload's worker is held by the delayed reply. The flag ends the loop as soon as the read
        // has answered.
        read = true;
    });
    ASSERT_TRUE(testing::runMainLoopUntil([&] { return read; }));
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_NE(waiting[0].find("\"target_package\":\"second\""), std::string::npos) << waiting[0];
    m_tracker->doAutoUpload();
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return !m_tracker->isUserAdUploading(); }));
    EXPECT_EQ(m_server.requestsFor(Route::Action).size(), 1u);
    EXPECT_EQ(m_server.requestsFor(Route::UserTrack).size(), 1u);

    // The undelayed reply is set before the release, so the batch that follows with "second" is
    // not held as well.
    m_server.setReply(Route::Action, ScriptedReply::json(""));
    m_server.releaseDelayedReplies();
    settle();
    const auto uploads = m_server.requestsFor(Route::Action);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(targetsIn(uploads[0], "show"), std::vector<std::string>{"first"});
    EXPECT_EQ(targetsIn(uploads[1], "show"), std::vector<std::string>{"second"});
    EXPECT_EQ(waitingShowRows(), 0u);
}

// Three rows, three outcomes: text that does not parse gives a JSON report, type 0 is sent, and a
// valid record under type 7 gives a database report. None of them stays behind to be tried again.
TEST_F(TrackManagerTest, RowsThatCanNeverBeSentAreDroppedWithAReportAndTheRestAreSent) {
    m_database->addVeskoTrackToCaches("not a record", 0);
    m_database->addVeskoTrackToCaches(showOf("kept").serialize(), 0);
    m_database->addVeskoTrackToCaches(showOf("unknown type").serialize(), 7);
    m_tracker->start();
    settle();

    const auto uploads = m_server.requestsFor(Route::Action);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(targetsIn(uploads[0], "show"), std::vector<std::string>{"kept"});
    EXPECT_EQ(waitingShowRows(), 0u);
    const auto database = reportsOf(Error::DatabaseError);
    ASSERT_EQ(database.size(), 1u);
    EXPECT_EQ(database[0].reason, "Unknown vesko record type:7");
    EXPECT_EQ(reportsOf(Error::JsonError).size(), 1u);
}

// The hundred unusable rows fill the first batch exactly, leaving nothing to send. The chain must
// still move on, or the click in row 101 would never leave.
TEST_F(TrackManagerTest, ABatchOfOnlyUnsendableRowsDoesNotBlockTheRowsBehindIt) {
    for (int i = 0; i < 100; ++i)
        m_database->addVeskoTrackToCaches("[]", 1);
    m_tracker->trackClick(clickOf("behind"));
    m_tracker->start();
    settle();

    const auto uploads = m_server.requestsFor(Route::Action);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(targetsIn(uploads[0], "click"), std::vector<std::string>{"behind"});
    EXPECT_EQ(waitingShowRows(), 0u);
}

TEST_F(TrackManagerTest, AdEventsAreUploadedMergedWithTheDeviceHeader) {
    UserTracedItemAd ad;
    ad.setAdCountType("show");
    ad.setAdAdType("banner");
    ad.setAdPlatform("admob");
    // Times are cut to the full hour: 36300 and 37200 both become 36000, so the two events merge
    // into one entry with count 2.
    for (const int time : {36300, 37200})
        ad.setTime(time), m_tracker->trackUserAd(ad);
    m_tracker->start();
    settle();

    const auto uploads = m_server.requestsFor(Route::UserTrack);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_TRUE(uploads[0].bodyWasGzip);
    EXPECT_EQ(
        uploads[0].body,
        "{\"headers\":{\"country\":\"\",\"package\":\"\",\"device_id\":\"\",\"device_type\":\"android\","
        "\"version\":\"\"},\"ads\":[{\"count_type\":\"show\",\"platform\":\"admob\",\"ad_type\":\"banner\","
        "\"time\":36000,\"count\":2}]}");
    // The show and click chain has no rows and must not post an empty request.
    EXPECT_TRUE(m_server.requestsFor(Route::Action).empty());
}

TEST_F(TrackManagerTest, UploadTimerFollowsTheIntervalAndSmallChangesAreIgnored) {
    m_tracker->start();
    settle();
    testing::tick(0.0f); // arms the timer

    struct Step {
        float newInterval;
        float tick;
        std::size_t uploadsAfter;
    };
    // 60.05 is within 0.1 of 60: the 60 s timer fires. 120 re-creates it: 60 s are not enough.
    const std::vector<Step> steps{{60.05f, 60.0f, 1}, {120.0f, 60.0f, 1}, {120.0f, 60.0f, 2}};
    // Each step stores one row, so a firing shows up as one more request. The second step fires
    // nothing and its row stays; the third sets the same 120 again, which keeps the timer running,
    // and its 60 seconds complete the 120. That one upload carries both rows, for a total of 2.
    for (const Step& step : steps) {
        m_tracker->trackShow(showOf("row"));
        EXPECT_TRUE(testing::drainMainThread());
        m_tracker->setInterval(step.newInterval);
        if (step.newInterval == 120.0f && step.uploadsAfter == 1)
            testing::tick(0.0f); // arms the re-created timer
        testing::tick(step.tick);
        settle();
        EXPECT_EQ(m_server.requestsFor(Route::Action).size(), step.uploadsAfter) << step.newInterval;
    }
    EXPECT_FLOAT_EQ(m_tracker->getInterval(), 120.0f);
}

// The limit is exclusive: 90 seconds away sends nothing, 91 does. The row left from the first
// round joins the second round's row in a single request.
TEST_F(TrackManagerTest, ReturningAfterMoreThanNinetySecondsUploadsAtOnce) {
    testing::ManualClock clock(10000.0);
    TimeManager::getInstance()->start();
    m_tracker->start();
    settle();

    for (const double away : {90.0, 91.0}) {
        SCOPED_TRACE(away);
        m_tracker->trackShow(showOf("while away"));
        EXPECT_TRUE(testing::drainMainThread());
        const std::size_t before = m_server.requestsFor(Route::Action).size();
        TimeManager::getInstance()->onSleep();
        clock.advanceBy(away);
        TimeManager::getInstance()->onWakeUp();
        settle();
        EXPECT_EQ(m_server.requestsFor(Route::Action).size(), before + (away > 90.0 ? 1 : 0));
    }
}

TEST_F(TrackManagerTest, ResponseTimesReachTheGameCappedAtSixtySeconds) {
    std::vector<std::string> values;
    std::vector<std::string> events;
    // Without a callback the time is dropped and not kept for later: the list below holds only the
    // four values tracked afterwards.
    m_tracker->trackRequestRespondTime("Init", 5);
    m_tracker->setTrackResultCallback(
        [&](const std::string& event, const std::string&, const std::string& value) {
            events.push_back(event);
            values.push_back(value);
        });
    for (const int seconds : {75, 60, 3, 0})
        m_tracker->trackRequestRespondTime("User Track", seconds);
    EXPECT_EQ(values, (std::vector<std::string>{"60", "60", "3", "0"}));
    EXPECT_EQ(events.front(), "KVRequest_User Track");
}

} // namespace
} // namespace kavuna
