// Tracking store throughput: 100,000 show rows stored, read back in batches of 100 and deleted,
// once through the SDK's tracking store (worker thread, completions on the SDK main thread) and
// once with raw SQLite prepared statements in one transaction per 100 rows, in the same run on
// the same kind of file. Prints both rates and the store's share of the raw rate (goal: >= 0.5).

#include "KVSchedule.h"
#include "KVTracedItemAction.h"
#include "KVTrackDatabase.h"
#include "KVWorkerActivity.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both benchmarks store this many rows, and both rates are computed from it, so the two figures
// stay comparable when it changes.
constexpr int kRows = 100000;
// Sets the size of the raw insert transactions only; the raw select carries its own literal limit
// of 100, so the two must be changed together.
constexpr int kBatch = 100;

double g_storeRate = 0.0;
double g_rawRate = 0.0;

std::string rowText(int id) {
    kavuna::TracedItemShowSingle show;
    show.setMode(kavuna::ModeScreen);
    show.setDeviceId("0123456789abcdef");
    show.setDeviceType(kavuna::DeviceTypeAndroid);
    show.setPlatform(kavuna::PlatformGooglePlay);
    show.setPackage("com.example.game");
    // Row 0 and row 50 name the same target package, while the time below differs for each id, so
    // no two rows are given identical fields.
    show.setTargetPackage("com.example.promoted" + std::to_string(id % 50));
    show.setCountry("de");
    show.setTime(1700000000.0 + id);
    return show.serialize();
}

// The texts of every row a run stores, made before the clock runs.
std::vector<std::string> allRows() {
    std::vector<std::string> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back(rowText(i));
    return rows;
}

// A fresh folder for one run's database file, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kavuna-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and the finished name is read back from pattern.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~ScratchFolder() {
        // The overload taking an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    [[nodiscard]] std::string file(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Runs the SDK main thread's queue until `done` holds.
template <typename Done> void pumpUntil(Done done) {
    // The condition is tested before each wait, so nothing is waited for when it already holds.
    // The queue has to be run here because the completion that sets the flag is delivered through
    // it on this thread.
    while (!done()) {
        kavuna::WorkerActivity::waitUntilIdle(std::chrono::seconds(10));
        kavuna::Schedule::getInstance()->runQueuedFunctions();
    }
}

void BM_TrackStore(benchmark::State& state) {
    const std::vector<std::string> rows = allRows();
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder;
        // The inner block destroys the database before the folder that holds its file, and does so
        // while the clock is paused.
        const std::string path = folder.file("trackers.db");
        {
            kavuna::TrackDatabase database([path] { return path; });
            database.initDB();
            // Lets the work started by initDB finish before the clock resumes, so that opening the
            // database is not measured.
            pumpUntil([] { return kavuna::WorkerActivity::runningCount() == 0; });
            state.ResumeTiming();

            for (const std::string& row : rows)
                database.addVeskoTrackToCaches(row, 0);
            int read = 0;
            bool done = false;
            // A named std::function lets the callback pass itself to the next read. It captures
            // locals by reference, which stay alive because the pump below returns only once an
            // empty batch has set done.
            std::function<void(const kavuna::VeskoTrackBatch&)> onBatch =
                [&](const kavuna::VeskoTrackBatch& batch) {
                    if (batch.rows.empty()) {
                        done = true;
                        return;
                    }
                    std::vector<std::int64_t> keys;
                    for (const kavuna::VeskoTrackRow& row : batch.rows)
                        keys.push_back(row.key);
                    read += static_cast<int>(keys.size());
                    // The delete is requested before the next read so that the read finds the
                    // following rows. The keys are counted first, since the move gives them away.
                    // At 100 rows a batch, 100,000 rows take 1,000 rounds and a last empty one.
                    database.deleteVeskoTracks(std::move(keys));
                    database.getUnsendedVeskoTracks(onBatch);
                };
            database.getUnsendedVeskoTracks(onBatch);
            pumpUntil([&] { return done; });
            if (read != kRows)
                state.SkipWithError("the store did not give back every row");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["rows_per_second"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

bool exec(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_RawSqlite(benchmark::State& state) {
    const std::vector<std::string> rows = allRows();
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder;
        sqlite3* database = nullptr;
        sqlite3_open(folder.file("trackers.db").c_str(), &database);
        // The table has to exist before the statements are prepared, because SQLite compiles them
        // against the schema.
        exec(database,
             "CREATE TABLE IF NOT EXISTS vesko_track(key INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, "
             "status INTEGER, value TEXT);");
        sqlite3_stmt* insert = nullptr;
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_prepare_v2(database, "insert into vesko_track (type, value, status) values (?, ?, 1);", -1,
                           &insert, nullptr);
        // Ordering by key makes the first and last key of a result enclose exactly that batch,
        // which the range delete relies on.
        sqlite3_prepare_v2(
            database, "select key, value, type from vesko_track where status = 1 order by key limit 100;", -1,
            &select, nullptr);
        sqlite3_prepare_v2(database, "delete from vesko_track where key between ? and ?;", -1, &remove,
                           nullptr);
        state.ResumeTiming();

        for (int first = 0; first < kRows; first += kBatch) {
            exec(database, "BEGIN;");
            // The second condition shortens the last transaction when the row count is no multiple
            // of the batch: 250 rows would go in as 100, 100 and 50.
            for (int i = first; i < first + kBatch && i < kRows; ++i) {
                sqlite3_bind_int(insert, 1, 0);
                sqlite3_bind_text(insert, 2, rows[i].c_str(), static_cast<int>(rows[i].size()),
                                  SQLITE_TRANSIENT);
                sqlite3_step(insert);
                // A stepped statement must be reset before new values can be bound to it.
                sqlite3_reset(insert);
            }
            exec(database, "COMMIT;");
        }
        int read = 0;
        for (;;) {
            std::vector<std::string> values;
            sqlite3_int64 firstKey = 0;
            sqlite3_int64 lastKey = 0;
            while (sqlite3_step(select) == SQLITE_ROW) {
                if (values.empty())
                    firstKey = sqlite3_column_int64(select, 0);
                lastKey = sqlite3_column_int64(select, 0);
                values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
            }
            // Ends the read before the delete begins and lets the next pass run the query afresh:
            // after keys 1 to 100 are deleted it returns 101 to 200.
            sqlite3_reset(select);
            if (values.empty())
                break;
            read += static_cast<int>(values.size());
            exec(database, "BEGIN;");
            sqlite3_bind_int64(remove, 1, firstKey);
            sqlite3_bind_int64(remove, 2, lastKey);
            sqlite3_step(remove);
            sqlite3_reset(remove);
            exec(database, "COMMIT;");
        }
        if (read != kRows)
            state.SkipWithError("raw SQLite did not give back every row");

        state.PauseTiming();
        // sqlite3_close refuses to close a connection that still has unfinalized statements, so
        // these go first.
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_finalize(remove);
        sqlite3_close(database);
        state.ResumeTiming();
    }
    state.counters["rows_per_second"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Keeps each benchmark's measured rate for the closing comparison.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The adjusted time is per iteration in the run's own unit; dividing by the unit's
            // multiplier gives seconds. 2,500 ms / 1,000 = 2.5 s, hence 40,000 rows per second.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const double rate = seconds > 0 ? kRows / seconds : 0.0;
            // Matches by prefix because the library appends settings such as the iteration count
            // to the name.
            if (run.benchmark_name().find("BM_TrackStore") == 0)
                g_storeRate = rate;
            else if (run.benchmark_name().find("BM_RawSqlite") == 0)
                g_rawRate = rate;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

// Real time is used because the store works on another thread, whose effort the main thread's CPU
// time would not show.
BENCHMARK(BM_TrackStore)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqlite)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("tracking store: %.0f rows/s stored, read and deleted\n", g_storeRate);
    std::printf("raw SQLite (one transaction per 100 rows): %.0f rows/s\n", g_rawRate);
    // Without a raw rate there is nothing to divide by, so the ratio line is left out.
    if (g_rawRate > 0)
        std::printf("store / raw: %.2f (goal: at least 0.50)\n", g_storeRate / g_rawRate);
    return 0;
}
