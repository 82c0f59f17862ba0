#pragma once

#include "KVUserTracedItem.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The tracking store's SQLite database and the one worker thread that touches it. Shows, clicks
// and ad events wait here as rows until they are uploaded in batches of at most 100.
//
// File layout ("trackers.db" in the writable folder):
//   vesko_track(key INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, status INTEGER, value TEXT)
//     type 0 a show, 1 a click; value the record's JSON text.
//   user_ads_track(key INTEGER PRIMARY KEY AUTOINCREMENT, status INTEGER, event_type TEXT,
//                  event_obj TEXT)
//     event_type "ads" or "ecpm_ads"; event_obj the record's JSON text.
//   status: 1 waiting to be sent, 0 in flight. Opening the file sets every row back to 1, so rows
//   left in flight by a run that ended mid-upload are sent again (delivery is at least once).
//
// Every operation is called on the SDK main thread, queues one task and returns at once. Tasks run
// one at a time in queueing order on the worker; their completions run on the SDK main thread in
// the same order, where a failed task is reported (DatabaseError, "Location", the operation's
// reason). The file is opened by the first task that needs it. Tasks that are already queued when
// the worker wakes run together in one transaction, so a burst of inserts costs one commit.

namespace kavuna {

// One queued piece of database work: `task` runs on the worker and answers whether it succeeded;
// `completion` runs on the SDK main thread with that answer.
struct TaskGroup {
    std::function<bool()> task;
    std::function<void(bool)> completion;
};

// One stored show or click row.
struct VeskoTrackRow {
    std::int64_t key = 0;
    int type = 0;
    std::string value;
};

// The oldest waiting show and click rows, in ascending key order. Empty when nothing waits, or
// when the read failed (the failure is reported).
struct VeskoTrackBatch {
    std::vector<VeskoTrackRow> rows;
    std::int64_t firstKey = 0;
    std::int64_t lastKey = 0;
};

// The oldest waiting ad rows, merged by the hour into one upload body (device fields empty).
// `keys` are the rows merged into `item`; `unsendableKeys` the rows that can never be sent (an
// unknown event type, a text that no longer reads as its record), each already reported.
struct UserAdTrackBatch {
    UserTracedItem item;
    std::vector<std::int64_t> keys;
    std::vector<std::int64_t> unsendableKeys;
    std::int64_t firstKey = 0;
    std::int64_t lastKey = 0;
};

class TrackDatabase {
public:
    // The largest number of rows one batch read returns.
    static constexpr int kBatchSize = 100;
    static constexpr int kStatusInFlight = 0;
    static constexpr int kStatusWaiting = 1;

    using VeskoTracksCallback = std::function<void(const VeskoTrackBatch&)>;
    using UserADTracksCallback = std::function<void(const UserAdTrackBatch&)>;

    // The database of the process: "trackers.db" under the SDK's writable path.
    [[nodiscard]] static TrackDatabase* getInstance();

    // A database at the path `databasePath` gives when the file is first opened (on the worker).
    explicit TrackDatabase(std::function<std::string()> databasePath);
    // Runs every task still queued, then finalizes the statements and closes the file.
    ~TrackDatabase();
    TrackDatabase(const TrackDatabase&) = delete;
    TrackDatabase& operator=(const TrackDatabase&) = delete;

    // Opens the file, creates the tables, sets in-flight rows back to waiting, prepares the
    // statements. Opening again does nothing. Reason on failure: "Init DB". A path that is not
    // absolute (no writable folder) is never opened: the first refusal is also reported as
    // FileSystemError ("Location", "no writable folder for <path>").
    void initDB();

    // Stores one show (type 0) or click (type 1) row, waiting.
    void addVeskoTrackToCaches(const std::string& json, int type);
    // Sets the status of exactly the rows with these keys.
    void updateVeskoTracksStatus(int status, std::vector<std::int64_t> keys);
    // Deletes exactly the rows with these keys.
    void deleteVeskoTracks(std::vector<std::int64_t> keys);
    // Reads the oldest waiting rows (at most kBatchSize). The callback always runs, on the SDK main
    // thread, with an empty batch after a failure.
    void getUnsendedVeskoTracks(VeskoTracksCallback callback);

    // Store a copy of the ad event ("ads") or eCPM report ("ecpm_ads") as a waiting row.
    void addUserADTrackToCaches(const UserTracedItemAd& record);
    void addUserADTrackToCaches(const UserTracedItemAdEcpm& record);
    void updateUserADTracksStatus(int status, std::vector<std::int64_t> keys);
    void deleteUserADTracks(std::vector<std::int64_t> keys);
    // Reads the oldest waiting ad rows (at most kBatchSize) and merges them by the hour: events
    // whose hour and description agree become one record with the counts added. The callback
    // always runs, with an empty batch after a failure.
    void getUnsendedUserADTracks(UserADTracksCallback callback);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct DatabaseDeleter {
        void operator()(sqlite3* database) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void queueTask(TaskGroup group);
    // Queues `task` with a completion that reports `reason` when it fails, then runs `done`.
    void queueReported(std::function<bool()> task, const char* reason, std::function<void(bool)> done = {});
    void databaseThread();
    bool open();
    bool isOpen() const { return m_database != nullptr; }
    bool exec(const char* sql);
    // Runs a range statement once per key; `status` fills the update's first parameter.
    bool stepKeyed(sqlite3_stmt* statement, std::optional<int> status, const std::vector<std::int64_t>& keys);
    bool insertVesko(int type, const std::string& json);
    bool insertUserAd(const char* eventType, const std::string& json);
    bool stepInsert(sqlite3_stmt* statement, const std::string& json);
    bool readVeskoBatch(VeskoTrackBatch& batch);
    bool readUserAdBatch(UserAdTrackBatch& batch);

    // Worker state: touched only on the worker thread.
    std::function<std::string()> m_databasePath;
    std::unique_ptr<sqlite3, DatabaseDeleter> m_database;
    bool m_relativePathReported = false;
    Statement m_insertVesko;
    Statement m_selectVesko;
    Statement m_deleteVesko;
    Statement m_updateVesko;
    Statement m_insertUserAd;
    Statement m_selectUserAd;
    Statement m_deleteUserAd;
    Statement m_updateUserAd;

    // The task queue, shared with the SDK main thread under its mutex.
    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<TaskGroup> m_queue;
    bool m_stopping = false;
    std::once_flag m_threadStarted;
    std::thread m_thread;
};

} // namespace kavuna
