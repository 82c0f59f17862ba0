/*
 * Tests the tracking store against a real SQLite file in a temporary directory. Rows are queued
 * through the add calls, and the read helpers wait for the asynchronous answer by draining the
 * main thread, so a test can treat the store as if it were synchronous. Status changes and deletes
 * are checked by reading again, because a read returns waiting rows only. Error reports are
 * gathered on the side and compared in the tests where failures matter.
 */
#include "KVTrackDatabase.h"

#include "KVError.h"
#include "KVStringUtil.h"
#include "KVTestHooks.h"

#include "ErrorReports.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kavuna {
namespace {

using Report = testing::ErrorReport;

// Gives each test its own directory, store and report list. The store is built in SetUp, but
// opening its database is left to initDB or to the first task that needs it.
class TrackDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Collecting starts before the store exists, so reports from its first task are caught
        // too.
        collectErrorReports(m_reports);
        openDatabase();
    }

    void TearDown() override {
        // The store goes first, then the drain runs what it still had queued for the main thread
        // while m_reports is alive, and only then is the runtime reset.
        m_database.reset();
        EXPECT_TRUE(testing::drainMainThread());
        testing::resetRuntime();
    }

    void openDatabase(const std::string& path = "") {
        // Drops the old store before the new one is made, so two stores never work on the same
        // file at once. An empty path selects the test's usual file.
        m_database.reset();
        const std::string file = path.empty() ? m_directory.file("trackers.db") : path;
        m_database = std::make_unique<TrackDatabase>([file] { return file; });
    }

    // A failed assertion here leaves only this helper, not the test that called it.
    void drain() { ASSERT_TRUE(testing::drainMainThread()); }

    VeskoTrackBatch readVesko() {
        VeskoTrackBatch result;
        bool called = false;
        // The callback writes to locals by reference, so it must have run before this method
        // returns; the drain sees to that. The called flag tells an empty batch from an answer
        // that never came.
        m_database->getUnsendedVeskoTracks([&](const VeskoTrackBatch& batch) {
            result = batch;
            called = true;
        });
        drain();
        EXPECT_TRUE(called);
        return result;
    }

    UserAdTrackBatch readUserAds() {
        UserAdTrackBatch result;
        bool called = false;
        // Works as readVesko does, for the ad event table.
        m_database->getUnsendedUserADTracks([&](const UserAdTrackBatch& batch) {
            result = batch;
            called = true;
        });
        drain();
        EXPECT_TRUE(called);
        return result;
    }

    static std::vector<std::string> valuesOf(const VeskoTrackBatch& batch) {
        std::vector<std::string> values;
        for (const VeskoTrackRow& row : batch.rows)
            values.push_back(row.value);
        return values;
    }

    // The database assigns the keys, so tests read them back before they change or delete rows.
    static std::vector<std::int64_t> keysOf(const VeskoTrackBatch& batch) {
        std::vector<std::int64_t> keys;
        for (const VeskoTrackRow& row : batch.rows)
            keys.push_back(row.key);
        return keys;
    }

    // Writes a row the SDK itself would never write, straight into the file.
    void insertRawUserAdRow(const std::string& eventType, const std::string& text) {
        // Uses a second connection to the same file. The table must exist already, otherwise the
        // prepare step fails, so a test has to let the store open first.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(m_directory.file("trackers.db").c_str(), &raw), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        // Status 1 makes the row one that the next read picks up.
        ASSERT_EQ(sqlite3_prepare_v2(
                      raw, "insert into user_ads_track (event_type, event_obj, status) values (?, ?, 1);", -1,
                      &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, eventType.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        // An insert returns no rows, so SQLITE_DONE is its success code.
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(raw);
    }

    static UserTracedItemAd adAt(int time, int count = 1) {
        UserTracedItemAd ad;
        ad.setAdCountType("show");
        ad.setAdAdType("banner");
        ad.setAdPlatform("admob");
        ad.setTime(time);
        ad.setCount(count);
        return ad;
    }

    testing::TempDirectory m_directory;
    std::unique_ptr<TrackDatabase> m_database;
    std::vector<Report> m_reports;
};

TEST_F(TrackDatabaseTest, RowsAreReadInKeyOrderInBatchesOfAHundred) {
    m_database->initDB();
    // 250 rows are more than one batch holds, and the alternating type shows that each row keeps
    // its own.
    for (int i = 0; i < 250; ++i)
        m_database->addVeskoTrackToCaches(StringUtil::format("{\"row\":%d}", i), i % 2);
    const VeskoTrackBatch batch = readVesko();

    ASSERT_EQ(batch.rows.size(), 100u);
    for (std::size_t i = 0; i < batch.rows.size(); ++i) {
        // Row i holding number i proves that the batch is the oldest hundred, not just some
        // hundred.
        EXPECT_EQ(batch.rows[i].value, StringUtil::format("{\"row\":%d}", static_cast<int>(i)));
        EXPECT_EQ(batch.rows[i].type, static_cast<int>(i % 2));
        if (i > 0) {
            EXPECT_GT(batch.rows[i].key, batch.rows[i - 1].key);
        }
    }
    EXPECT_EQ(batch.firstKey, batch.rows.front().key);
    EXPECT_EQ(batch.lastKey, batch.rows.back().key);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(TrackDatabaseTest, AnEmptyStoreGivesAnEmptyBatch) {
    const VeskoTrackBatch batch = readVesko();
    EXPECT_TRUE(batch.rows.empty());
    EXPECT_EQ(batch.firstKey, 0);
    EXPECT_EQ(batch.lastKey, 0);
    const UserAdTrackBatch ads = readUserAds();
    EXPECT_TRUE(ads.keys.empty());
    EXPECT_TRUE(ads.item.getAds().empty());
}

TEST_F(TrackDatabaseTest, RowsQueuedBeforeTheDatabaseIsOpenedAreKept) {
    // Both adds come before initDB, so the rows have to wait in the queue until the file is open.
    m_database->addVeskoTrackToCaches("{\"early\":1}", 0);
    m_database->addUserADTrackToCaches(adAt(3600));
    m_database->initDB();
    EXPECT_EQ(valuesOf(readVesko()), std::vector<std::string>{"{\"early\":1}"});
    EXPECT_EQ(readUserAds().keys.size(), 1u);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(TrackDatabaseTest, StatusChangesAndDeletesTouchExactlyTheGivenKeys) {
    for (int i = 1; i <= 5; ++i)
        m_database->addVeskoTrackToCaches(std::to_string(i), 0);
    const std::vector<std::int64_t> keys = keysOf(readVesko());
    ASSERT_EQ(keys.size(), 5u);

    // The keys are deliberately not neighbours: this hides "2" and "4", while an update over the
    // whole key range would hide "3" as well.
    m_database->updateVeskoTracksStatus(TrackDatabase::kStatusInFlight, {keys[1], keys[3]});
    EXPECT_EQ(valuesOf(readVesko()), (std::vector<std::string>{"1", "3", "5"}));

    // Deletes "1" and "3" around the hidden "2". A delete by range would take "2" too, which would
    // show once it is set back to waiting below.
    m_database->deleteVeskoTracks({keys[0], keys[2]});
    EXPECT_EQ(valuesOf(readVesko()), (std::vector<std::string>{"5"}));

    m_database->updateVeskoTracksStatus(TrackDatabase::kStatusWaiting, {keys[1], keys[3]});
    EXPECT_EQ(valuesOf(readVesko()), (std::vector<std::string>{"2", "4", "5"}));
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(TrackDatabaseTest, OpeningAgainSetsRowsLeftInFlightBackToWaiting) {
    m_database->addVeskoTrackToCaches("shown", 0);
    m_database->addUserADTrackToCaches(adAt(7200));
    // Reading does not change a row's status; the caller marks the rows as in flight itself.
    m_database->updateVeskoTracksStatus(TrackDatabase::kStatusInFlight, keysOf(readVesko()));
    m_database->updateUserADTracksStatus(TrackDatabase::kStatusInFlight, readUserAds().keys);
    EXPECT_TRUE(readVesko().rows.empty());
    EXPECT_TRUE(readUserAds().keys.empty());

    // Same file, new store: the rows were in flight when the old one closed, and would never be
    // read again if opening did not reset them.
    openDatabase();
    EXPECT_EQ(valuesOf(readVesko()), std::vector<std::string>{"shown"});
    EXPECT_EQ(readUserAds().keys.size(), 1u);
}

TEST_F(TrackDatabaseTest, AdEventsOfOneHourMergeByDescription) {
    // Times are rounded down to the hour: 36300, 37200 and 39599 fall into 36000 and merge to a
    // count of 3, while 39660 falls into 39600 and stays alone.
    for (const int time : {36300, 37200, 39599, 39660})
        m_database->addUserADTrackToCaches(adAt(time));
    UserTracedItemAdEcpm ecpm;
    ecpm.setAdType("banner");
    ecpm.setPosId("pos-1");
    // Both events have the same description, so their counts add up to 2 + 5 = 7.
    for (const int count : {2, 5}) {
        ecpm.setCount(count);
        m_database->addUserADTrackToCaches(ecpm);
    }

    const UserAdTrackBatch batch = readUserAds();

    ASSERT_EQ(batch.item.getAds().size(), 2u);
    EXPECT_EQ(batch.item.getAds()[0].getTime(), 36000);
    EXPECT_EQ(batch.item.getAds()[0].getCount(), 3);
    EXPECT_EQ(batch.item.getAds()[1].getTime(), 39600);
    EXPECT_EQ(batch.item.getAds()[1].getCount(), 1);
    ASSERT_EQ(batch.item.getAdEcpms().size(), 1u);
    EXPECT_EQ(batch.item.getAdEcpms()[0].getCount(), 7);
    // Six rows merge into three items, yet all six keys are kept, so that each source row can
    // still be updated or deleted.
    EXPECT_EQ(batch.keys.size(), 6u);
    EXPECT_TRUE(batch.unsendableKeys.empty());
    // Six rows added in a row to a fresh table have consecutive keys, hence a distance of 5.
    EXPECT_EQ(batch.lastKey - batch.firstKey, 5);
}

TEST_F(TrackDatabaseTest, AdRowsThatCanNeverBeSentAreSetApartAndReported) {
    m_database->addUserADTrackToCaches(adAt(3600));
    m_database->initDB();
    // This read also makes sure that the table exists before the raw inserts below write to it.
    EXPECT_EQ(readUserAds().keys.size(), 1u);
    insertRawUserAdRow("video", "{}");
    insertRawUserAdRow("ads", "{\"count_type\":\"show\"}");
    // A good row behind the two bad ones shows that they do not end the batch. 3600 and 3700 share
    // an hour, so the two good rows merge to a count of 2.
    m_database->addUserADTrackToCaches(adAt(3700));

    const UserAdTrackBatch batch = readUserAds();

    EXPECT_EQ(batch.keys.size(), 2u);
    EXPECT_EQ(batch.unsendableKeys.size(), 2u);
    ASSERT_EQ(batch.item.getAds().size(), 1u);
    EXPECT_EQ(batch.item.getAds()[0].getCount(), 2);
    bool unknownReported = false;
    // Searches the list instead of comparing it whole, as the other bad row may be reported too.
    for (const Report& report : m_reports)
        unknownReported =
            unknownReported || (report.detail == "Location" && report.reason == "Unknown event type:video");
    EXPECT_TRUE(unknownReported);
}

TEST_F(TrackDatabaseTest, AFileThatCannotBeOpenedFailsEveryTaskWithItsReasonAndStillAnswersReads) {
    // SQLite creates a missing file but not a missing folder, so opening fails.
    openDatabase(m_directory.file("no-such-folder/trackers.db"));
    m_database->initDB();
    m_database->addVeskoTrackToCaches("{}", 0);
    const VeskoTrackBatch batch = readVesko();

    EXPECT_TRUE(batch.rows.empty());
    std::vector<std::string> reasons;
    for (const Report& report : m_reports) {
        EXPECT_EQ(report.event, "KVError_DatabaseError");
        EXPECT_EQ(report.detail, "Location");
        reasons.push_back(report.reason);
    }
    // One report for each task, in the order they were queued; the read still calls back, with an
    // empty batch.
    EXPECT_EQ(reasons,
              (std::vector<std::string>{"Init DB", "Insert vesko records", "Get unsended vesko records"}));
}

TEST_F(TrackDatabaseTest, ARelativePathIsNeverOpenedAndIsReportedAsAFileSystemError) {
    // The path the process's database gets when the platform has no writable folder.
    const std::string relative = "trackers.db";
    // A leftover file would make the last check of this test meaningless.
    ASSERT_NE(::access(relative.c_str(), F_OK), 0) << "a file of that name lies in the working directory";
    openDatabase(relative);
    m_database->initDB();
    m_database->addVeskoTrackToCaches("{}", 0);
    EXPECT_TRUE(readVesko().rows.empty());
    // The second attempt shows which reports repeat: "Init DB" comes again, the file system error
    // does not.
    m_database->initDB();
    drain();

    std::vector<std::string> seen;
    for (const Report& report : m_reports) {
        EXPECT_EQ(report.detail, "Location");
        seen.push_back(report.event + " " + report.reason);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "KVError_FileSystemError no writable folder for trackers.db",
                        "KVError_DatabaseError Init DB",
                        "KVError_DatabaseError Insert vesko records",
                        "KVError_DatabaseError Get unsended vesko records",
                        "KVError_DatabaseError Init DB",
                    }));
    EXPECT_NE(::access(relative.c_str(), F_OK), 0) << "the store created its file in the working directory";
}

TEST_F(TrackDatabaseTest, RowsQueuedFromManyThreadsAtOnceOnAFreshStoreAreAllKeptInEachThreadsOrder) {
    // Java threads may make the first call at the same moment: one worker must start, once.
    constexpr int kThreads = 8;
    // 8 threads with 10 rows each make 80, which stays below the batch limit of 100, so a single
    // read returns them all.
    constexpr int kRowsPerThread = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it while the threads
        // run.
        threads.emplace_back([this, t] {
            for (int i = 0; i < kRowsPerThread; ++i)
                m_database->addVeskoTrackToCaches(StringUtil::format("%d-%d", t, i), 0);
        });
    }
    // All threads must be done before the read is queued, or it could overtake some of their rows.
    for (std::thread& thread : threads)
        thread.join();

    const VeskoTrackBatch batch = readVesko();
    ASSERT_EQ(batch.rows.size(), static_cast<std::size_t>(kThreads * kRowsPerThread));
    // Holds the next index expected from each thread: rows of different threads may mix, but those
    // of one thread must count up from 0 without a gap.
    std::vector<int> nextOfThread(kThreads, 0);
    for (const VeskoTrackRow& row : batch.rows) {
        int thread = -1;
        int index = -1;
        ASSERT_EQ(std::sscanf(row.value.c_str(), "%d-%d", &thread, &index), 2) << row.value;
        // Must stop the test on a bad number, as the next line uses it as an index.
        ASSERT_TRUE(thread >= 0 && thread < kThreads) << row.value;
        EXPECT_EQ(index, nextOfThread[thread]++) << row.value;
    }
    EXPECT_TRUE(m_reports.empty());
}

} // namespace
} // namespace kavuna
