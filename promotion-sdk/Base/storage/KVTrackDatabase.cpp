/*
 * Runs SQLite work on a single worker thread, so callers return as soon as their task is queued. A
 * public method wraps its work in a lambda, queueReported pairs it with a completion that reports
 * failure, and queueTask appends the pair and wakes databaseThread. The worker takes up to 256
 * pairs, opens the file if needed, runs the tasks inside one transaction and, after the commit,
 * posts the answers to the main thread. The connection and the prepared statements belong to the
 * worker; the queue and the stop flag are shared under m_queueMutex. The tasks test isOpen()
 * before they use a statement, because the statements are null while the file is closed.
 */
#include "KVTrackDatabase.h"

#include "KVError.h"
#include "KVFileManager.h"
#include "KVSchedule.h"
#include "KVStringUtil.h"
#include "KVWorkerActivity.h"

#include <sqlite3.h>

#include <climits>
#include <exception>
#include <map>
#include <optional>

namespace kavuna {

// ---- types ---------------------------------------------------------------------------------

namespace {

constexpr const char* kDatabaseFileName = "trackers.db";
constexpr const char* kLocation = "Location";
constexpr const char* kAdEventType = "ads";
constexpr const char* kEcpmEventType = "ecpm_ads";
// How many queued tasks share one transaction at most.
constexpr std::size_t kMaxTasksPerTransaction = 256;

// A merged count never wraps around.
int addCounts(int a, int b) {
    // The addition is done in 64 bits, since int overflow is undefined behaviour: 2147483647 + 5
    // gives 2147483652 here and is then clamped to INT_MAX.
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}

// Relies on being called in ascending key order, which the selects' "order by key" provides: keys
// 4, 7, 9 give firstKey 4 and lastKey 9. With no rows it is never called and both keep their
// initial 0.
void noteKey(std::int64_t key, std::int64_t& firstKey, std::int64_t& lastKey, bool& first) {
    if (first) {
        firstKey = key;
        first = false;
    }
    lastKey = key;
}

// Copies the text out, because SQLite's pointer is valid only until the next step, reset or
// finalize of the statement. A NULL column reads as an empty string. The byte count is asked for
// after the text, so it describes the UTF-8 form just fetched.
std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Folds one ad-event record into the table of its kind, keyed by description.
template <typename Record>
void mergeRecord(std::map<std::string, Record>& table, Record record, int extraCount) {
    // Rounds down to the start of the hour: 7325 - 7325 % 3600 = 7325 - 125 = 7200. This comes
    // before getDescription(), so the description is read from the record in the form that is
    // stored.
    record.setTime(record.getTime() - record.getTime() % 3600);
    const std::string description = record.getDescription();
    // The first record of a description enters with its own count, and extraCount is used only for
    // later ones. Two eCPM records with counts 2 and 3 therefore end as one record with count 5.
    const auto found = table.find(description);
    if (found == table.end())
        table.emplace(description, std::move(record));
    else
        found->second.setCount(addCounts(found->second.getCount(), extraCount));
}

} // namespace

// ---- public functions ----------------------------------------------------------------------

void TrackDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// sqlite3_close refuses a connection that still has prepared statements. The statement members are
// declared after m_database, so they are destroyed, and finalized, before this runs.
void TrackDatabase::DatabaseDeleter::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

TrackDatabase* TrackDatabase::getInstance() {
    // The lambda is stored, not called here: the writable path is first asked for in open(), on
    // the worker.
    static TrackDatabase instance(
        [] { return FileManager::getInstance()->getWritablePath() + kDatabaseFileName; });
    return &instance;
}

TrackDatabase::TrackDatabase(std::function<std::string()> databasePath)
    : m_databasePath(std::move(databasePath)) {}

TrackDatabase::~TrackDatabase() {
    {
        // The flag changes under the mutex so that the worker cannot test its wait condition, miss
        // the change and then sleep through the notification.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopping = true;
    }
    m_queueChanged.notify_one();
    // Waits until the worker has drained the queue. The thread is not joinable when no task was
    // ever queued, as queueTask is what starts it.
    if (m_thread.joinable())
        m_thread.join();
}

void TrackDatabase::initDB() {
    // The worker has already called open() before this task runs, so the task normally just
    // confirms the result. If that attempt failed, this one is a second try.
    queueReported([this] { return open(); }, "Init DB");
}

void TrackDatabase::addVeskoTrackToCaches(const std::string& json, int type) {
    // The JSON is captured by value because the task outlives this call.
    queueReported([this, json, type] { return isOpen() && insertVesko(type, json); }, "Insert vesko records");
}

void TrackDatabase::updateVeskoTracksStatus(int status, std::vector<std::int64_t> keys) {
    // An empty key list succeeds without touching the database, and so does a key whose row no
    // longer exists.
    queueReported(
        [this, status, keys = std::move(keys)] {
            return isOpen() && stepKeyed(m_updateVesko.get(), status, keys);
        },
        "Update vesko records status");
}

void TrackDatabase::deleteVeskoTracks(std::vector<std::int64_t> keys) {
    queueReported(
        [this, keys = std::move(keys)] {
            return isOpen() && stepKeyed(m_deleteVesko.get(), std::nullopt, keys);
        },
        "Delete vesko records");
}

void TrackDatabase::getUnsendedVeskoTracks(VeskoTracksCallback callback) {
    // Shared by the task, which fills it on the worker, and the completion, which reads it on the
    // main thread. The completion is posted only after the task has finished, so the two never use
    // it at the same time.
    auto batch = std::make_shared<VeskoTrackBatch>();
    queueReported([this, batch] { return isOpen() && readVeskoBatch(*batch); }, "Get unsended vesko records",
                  [batch, callback = std::move(callback)](bool succeeded) {
                      if (!callback)
                          return;
                      // A read that broke off may have left some rows in the batch, so a failure
                      // hands over a fresh empty one. Reading does not change the status: until
                      // the rows are updated or deleted, another read returns them again.
                      callback(succeeded ? *batch : VeskoTrackBatch{});
                  });
}

void TrackDatabase::addUserADTrackToCaches(const UserTracedItemAd& record) {
    // The record is copied into the task and serialized on the worker, not on the calling thread.
    queueReported([this, record] { return isOpen() && insertUserAd(kAdEventType, record.serialize()); },
                  "Insert user ad records");
}

void TrackDatabase::addUserADTrackToCaches(const UserTracedItemAdEcpm& record) {
    queueReported([this, record] { return isOpen() && insertUserAd(kEcpmEventType, record.serialize()); },
                  "Insert user ecpm records");
}

void TrackDatabase::updateUserADTracksStatus(int status, std::vector<std::int64_t> keys) {
    queueReported(
        [this, status, keys = std::move(keys)] {
            return isOpen() && stepKeyed(m_updateUserAd.get(), status, keys);
        },
        "Update user ad records status");
}

void TrackDatabase::deleteUserADTracks(std::vector<std::int64_t> keys) {
    queueReported(
        [this, keys = std::move(keys)] {
            return isOpen() && stepKeyed(m_deleteUserAd.get(), std::nullopt, keys);
        },
        "Delete user ad records");
}

void TrackDatabase::getUnsendedUserADTracks(UserADTracksCallback callback) {
    auto batch = std::make_shared<UserAdTrackBatch>();
    queueReported([this, batch] { return isOpen() && readUserAdBatch(*batch); },
                  "Get unsended user ad records",
                  [batch, callback = std::move(callback)](bool succeeded) {
                      if (!callback)
                          return;
                      callback(succeeded ? *batch : UserAdTrackBatch{});
                  });
}

// ---- internals -----------------------------------------------------------------------------

void TrackDatabase::queueReported(std::function<bool()> task, const char* reason,
                                  std::function<void(bool)> done) {
    // `reason` is kept as a bare pointer until the completion runs, so it must be a string that
    // lives that long; the callers pass literals. The error is reported before `done` runs.
    queueTask({std::move(task), [reason, done = std::move(done)](bool succeeded) {
                   if (!succeeded)
                       Error::handleError(Error::DatabaseError, kLocation, reason);
                   if (done)
                       done(succeeded);
               }});
}

// WorkerActivity::begin() has to come before the push: once the group is in the queue the worker
// may finish it and call end() at any moment.
void TrackDatabase::queueTask(TaskGroup group) {
    // Java threads may queue the first task at the same moment: the worker starts exactly once.
    std::call_once(m_threadStarted, [this] { m_thread = std::thread([this] { databaseThread(); }); });
    // Busy from queueing until the completion is posted, so waiting for idle workers waits for it.
    WorkerActivity::begin();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(std::move(group));
    }
    m_queueChanged.notify_one();
}

// Each round has three phases: take groups under the lock, run them without it so that callers can
// go on queueing, then post the completions once the transaction is settled.
void TrackDatabase::databaseThread() {
    for (;;) {
        std::vector<TaskGroup> groups;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            // The condition is also tested before sleeping, so tasks queued while the worker was
            // busy are picked up without another notification.
            m_queueChanged.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
            // An empty queue after the wait means that m_stopping is set. Testing the queue rather
            // than the flag lets the tasks still queued at shutdown run first.
            if (m_queue.empty())
                break;
            // With 600 tasks waiting, successive rounds take 256, 256 and 88.
            while (!m_queue.empty() && groups.size() < kMaxTasksPerTransaction) {
                groups.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
        }

        // Open on demand, so rows queued before initDB are kept, then run the tasks together.
        open();
        // If BEGIN fails the tasks still run, and SQLite then commits each statement by itself.
        const bool inTransaction = isOpen() && exec("BEGIN;");
        std::vector<char> answers(groups.size(), 0);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (!groups[i].task)
                continue;
            // An exception leaving the thread function would end the process. A task that throws
            // or answers false does not undo the group: the commit below still keeps what the
            // other tasks wrote, and any statement the failed task had completed.
            try {
                answers[i] = groups[i].task() ? 1 : 0;
            } catch (const std::exception& error) {
                Error::handleError(Error::DatabaseError, kLocation, error.what());
                answers[i] = 0;
            }
        }
        if (inTransaction && !exec("COMMIT;")) {
            // Nothing of the group reached the file.
            exec("ROLLBACK;");
            // Tasks that had succeeded are now answered as failed too, reads included, so no
            // caller takes a lost write for a stored one.
            answers.assign(groups.size(), 0);
        }

        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].task && groups[i].completion) {
                // Posted in queueing order. The completion is moved into the closure because
                // `groups` is gone by the time the main thread runs it.
                Schedule::getInstance()->performFunctionInMainThread(
                    [completion = std::move(groups[i].completion), answer = answers[i] != 0] {
                        completion(answer);
                    });
            }
            // Balances the begin() of queueTask once per group, whether or not the group had a
            // task or a completion.
            WorkerActivity::end();
        }
    }
}

// Needs m_database to be set, so callers either test isOpen() first or run inside open() after the
// handle is stored.
bool TrackDatabase::exec(const char* sql) {
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool TrackDatabase::open() {
    // Besides saving work, this keeps the status reset below from running again on an open file,
    // which would turn rows in flight back to waiting and have them sent twice.
    if (isOpen())
        return true;
    // Asked again on each attempt, so a folder that becomes known later is picked up.
    const std::string path = m_databasePath();
    if (!FileManager::getInstance()->isAbsolutePath(path)) {
        // A relative path means the writable folder is unknown: the store never creates its file
        // in the working directory. Said once; every task still reports its own failure.
        if (!m_relativePathReported)
            Error::handleError(Error::FileSystemError, kLocation, "no writable folder for " + path);
        m_relativePathReported = true;
        return false;
    }
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(path.c_str(), &handle);
    // sqlite3_open usually gives a handle even when it fails, and that handle must be closed too.
    // It gets its owner before the result is tested.
    std::unique_ptr<sqlite3, DatabaseDeleter> database(handle);
    if (opened != SQLITE_OK)
        return false;
    // Stored before the setup is complete because exec() and `prepare` work on m_database; the
    // failure branch at the end takes it back.
    m_database = std::move(database);

    const std::string resetVesko = StringUtil::format("update vesko_track set status = %d;", kStatusWaiting);
    const std::string resetUserAd =
        StringUtil::format("update user_ads_track set status = %d;", kStatusWaiting);
    // The order matters: the updates, and the statements prepared afterwards, compile only against
    // tables that exist. The chain stops at the first failure.
    bool ok =
        exec("CREATE TABLE IF NOT EXISTS vesko_track(key INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, "
             "status INTEGER, value TEXT);") &&
        exec("CREATE TABLE IF NOT EXISTS user_ads_track(key INTEGER PRIMARY KEY AUTOINCREMENT, status "
             "INTEGER, "
             "event_type TEXT, event_obj TEXT);") &&
        exec(resetVesko.c_str()) && exec(resetUserAd.c_str());

    // After one failure `ok` stays false, so the remaining calls skip SQLite and leave their
    // statements null.
    const auto prepare = [this, &ok](Statement& statement, const std::string& sql) {
        sqlite3_stmt* prepared = nullptr;
        ok = ok && sqlite3_prepare_v2(m_database.get(), sql.c_str(), -1, &prepared, nullptr) == SQLITE_OK;
        statement.reset(prepared);
    };
    // Parameter 2 is the JSON text here and in the user ad insert, which is what lets stepInsert
    // serve both.
    prepare(m_insertVesko,
            StringUtil::format("insert into vesko_track (type, value, status) values (?, ?, %d);",
                               kStatusWaiting));
    // readVeskoBatch reads these columns by position: key 0, value 1, type 2.
    prepare(m_selectVesko,
            StringUtil::format(
                "select key, value, type from vesko_track where status = %d order by key limit %d;",
                kStatusWaiting, kBatchSize));
    prepare(m_deleteVesko, "delete from vesko_track where key between ? and ?;");
    // The status takes parameter 1 and moves the two key bounds to 2 and 3; in the deletes they
    // are 1 and 2. stepKeyed depends on this layout.
    prepare(m_updateVesko, "update vesko_track set status = ? where key between ? and ?;");
    prepare(
        m_insertUserAd,
        StringUtil::format("insert into user_ads_track (event_type, event_obj, status) values (?, ?, %d);",
                           kStatusWaiting));
    // readUserAdBatch reads these columns by position: key 0, event_type 1, event_obj 2.
    prepare(m_selectUserAd,
            StringUtil::format("select key, event_type, event_obj from user_ads_track where status = "
                               "%d order by key limit %d;",
                               kStatusWaiting, kBatchSize));
    prepare(m_deleteUserAd, "delete from user_ads_track where key between ? and ?;");
    prepare(m_updateUserAd, "update user_ads_track set status = ? where key between ? and ?;");

    if (!ok) {
        // A half-opened database stays closed; the next task tries again.
        for (Statement* statement : {&m_insertVesko, &m_selectVesko, &m_deleteVesko, &m_updateVesko,
                                     &m_insertUserAd, &m_selectUserAd, &m_deleteUserAd, &m_updateUserAd})
            statement->reset();
        // Comes after the statements are reset, since the connection cannot close while any of
        // them is alive.
        m_database.reset();
    }
    return ok;
}

bool TrackDatabase::insertVesko(int type, const std::string& json) {
    sqlite3_stmt* statement = m_insertVesko.get();
    const bool ok = sqlite3_bind_int(statement, 1, type) == SQLITE_OK && stepInsert(statement, json);
    // Runs on success and failure alike: SQLite rejects new bindings on a statement that was
    // stepped and not reset.
    sqlite3_reset(statement);
    return ok;
}

bool TrackDatabase::insertUserAd(const char* eventType, const std::string& json) {
    sqlite3_stmt* statement = m_insertUserAd.get();
    const bool ok = sqlite3_bind_text(statement, 1, eventType, -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                    stepInsert(statement, json);
    sqlite3_reset(statement);
    return ok;
}

// Expects parameter 1 to be bound already and leaves the reset to the caller. SQLITE_TRANSIENT
// makes SQLite take its own copy of the text. An insert yields no rows, so SQLITE_DONE is its one
// successful result.
bool TrackDatabase::stepInsert(sqlite3_stmt* statement, const std::string& json) {
    return sqlite3_bind_text(statement, 2, json.c_str(), static_cast<int>(json.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK &&
           sqlite3_step(statement) == SQLITE_DONE;
}

// With status 0 and keys {3, 7} this binds (0, 3, 3) and then (0, 7, 7), so a row with key 5 keeps
// its status. Without a status the bindings are (3, 3) and (7, 7).
bool TrackDatabase::stepKeyed(sqlite3_stmt* statement, std::optional<int> status,
                              const std::vector<std::int64_t>& keys) {
    // The range statements run once per key read, so no row outside the batch is touched.
    const int keyIndex = status ? 2 : 1;
    bool ok = true;
    for (const std::int64_t key : keys) {
        bool stepOk = !status || sqlite3_bind_int(statement, 1, *status) == SQLITE_OK;
        stepOk = stepOk && sqlite3_bind_int64(statement, keyIndex, key) == SQLITE_OK &&
                 sqlite3_bind_int64(statement, keyIndex + 1, key) == SQLITE_OK &&
                 sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        // A failed key makes the whole answer false, but the remaining keys are still processed.
        ok = ok && stepOk;
    }
    return ok;
}

bool TrackDatabase::readVeskoBatch(VeskoTrackBatch& batch) {
    sqlite3_stmt* statement = m_selectVesko.get();
    bool first = true;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        VeskoTrackRow row;
        row.key = sqlite3_column_int64(statement, 0);
        row.value = columnText(statement, 1);
        row.type = sqlite3_column_int(statement, 2);
        noteKey(row.key, batch.firstKey, batch.lastKey, first);
        batch.rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    // Having no waiting rows also ends in SQLITE_DONE and is a success; any other code means that
    // the read broke off.
    return result == SQLITE_DONE;
}

// Sorts each row's key into `keys` or `unsendableKeys` while merging the readable records. The
// tables are local, so records merge only within one batch of at most 100 rows, never across
// batches.
bool TrackDatabase::readUserAdBatch(UserAdTrackBatch& batch) {
    std::map<std::string, UserTracedItemAd> ads;
    std::map<std::string, UserTracedItemAdEcpm> ecpms;
    sqlite3_stmt* statement = m_selectUserAd.get();
    bool first = true;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::int64_t key = sqlite3_column_int64(statement, 0);
        const std::string eventType = columnText(statement, 1);
        const std::string text = columnText(statement, 2);
        // Noted before the row is parsed, so firstKey and lastKey also cover rows that turn out to
        // be unsendable.
        noteKey(key, batch.firstKey, batch.lastKey, first);
        bool read = false;
        if (eventType == kAdEventType) {
            UserTracedItemAd record;
            read = record.deserialize(text);
            // Each further ad row adds 1, whatever count its own record holds; eCPM rows add their
            // stored count instead.
            if (read)
                mergeRecord(ads, std::move(record), 1);
        } else if (eventType == kEcpmEventType) {
            UserTracedItemAdEcpm record;
            read = record.deserialize(text);
            if (read) {
                // Read into a local first, because the call below moves the record away and the
                // order in which arguments are evaluated is not fixed.
                const int count = record.getCount();
                mergeRecord(ecpms, std::move(record), count);
            }
        } else {
            // An unknown type does not fail the read: `read` stays false, the key goes to
            // unsendableKeys and the loop carries on.
            Error::handleError(Error::DatabaseError, kLocation,
                               StringUtil::format("Unknown event type:%s", eventType.c_str()));
        }
        (read ? batch.keys : batch.unsendableKeys).push_back(key);
    }
    sqlite3_reset(statement);
    // The maps are walked in order of description, so the merged records do not follow row order;
    // ads go in before eCPM records.
    for (const auto& entry : ads)
        batch.item.pushAd(entry.second);
    for (const auto& entry : ecpms)
        batch.item.pushAd(entry.second);
    return result == SQLITE_DONE;
}

} // namespace kavuna
