// Kills a child process that stores and uploads tracking rows with SIGKILL at chosen moments
// (while it inserts, while a batch is in flight, right after the server accepted a batch), then
// restarts it on the same database. In the end a last child uploads what is left. Checks: the
// database always opens and stays sound, no committed row is lost, and a row is accepted twice
// only when a kill fell between the server's acceptance and the delete of its batch.
//
// KAVUNA_CRASH_KILLS sets the number of kills (default 12), KAVUNA_CRASH_SEED the seed.

#include "ChildProcess.h"
#include "PromotionServer.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kavuna {
namespace {

using testing::ChildProcess;
using testing::PromotionServer;
using testing::RecordedRequest;
using testing::ScriptedReply;

// How long the test waits for one step of a child (its rows, its kill, its last upload) before it
// gives up on it: far longer than a step takes even on a loaded machine under the sanitizers.
constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(2);

enum class KillMode { WhileInserting, WhileInFlight, AfterAcceptance };

const char* modeName(KillMode mode) {
    switch (mode) {
    case KillMode::WhileInserting:
        return "while inserting";
    case KillMode::WhileInFlight:
        return "while a batch is in flight";
    case KillMode::AfterAcceptance:
        return "right after the server accepted a batch";
    }
    return "";
}

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::vector<long> rowIdsIn(const std::string& body) {
    rapidjson::Document document;
    document.Parse(body.c_str());
    std::vector<long> ids;
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("show"))
        return ids;
    for (const auto& show : document["show"].GetArray()) {
        const std::string target = show["target_package"].GetString();
        ids.push_back(std::strtol(target.c_str() + 4, nullptr, 10));
    }
    return ids;
}

// What the promotion server saw, and the kill it is told to carry out.
struct Ledger {
    std::mutex mutex;
    pid_t victim = -1;
    KillMode mode = KillMode::WhileInserting;
    int requestsUntilKill = 0;
    bool killed = false;
    int batches = 0;
    // Each accepted batch: (run, batch number); and per row, the batches that accepted it.
    std::map<long, std::vector<std::pair<int, int>>> acceptances;
    std::map<int, int> lastAcceptedBatchOfRun;
    // Runs that sent at least one upload (so they had read their rows from the file).
    std::set<int> uploadingRuns;
};

TEST(TrackCrashSafetyTest, KilledUploadsLoseNoRowAndResendOnlyAcceptedBatchesWhoseDeleteWasCut) {
    const long kills = envNumber("KAVUNA_CRASH_KILLS", 12);
    const auto seed = static_cast<std::mt19937::result_type>(envNumber("KAVUNA_CRASH_SEED", 20261226));
    std::mt19937 random(seed);
    testing::TempDirectory directory;
    const std::string databasePath = directory.file("trackers.db");

    Ledger ledger;
    // Each run talks to a server of its own, stopped once the run's child is gone: a request the
    // child wrote just before it was killed may still wait in the server's socket queue and be
    // answered after the child died. Such a request belongs to the killed run; on a shared server
    // it would be booked to the next run and make that run's resend look unjustified.
    const auto serverForRun = [&ledger](int run) {
        auto server = std::make_unique<PromotionServer>();
        server->setHandler(PromotionServer::Route::Action, [&ledger, run](const RecordedRequest& request) {
            std::lock_guard<std::mutex> lock(ledger.mutex);
            ledger.uploadingRuns.insert(run);
            const bool killNow = ledger.victim > 0 && !ledger.killed &&
                                 ledger.mode != KillMode::WhileInserting && --ledger.requestsUntilKill <= 0;
            if (killNow && ledger.mode == KillMode::WhileInFlight) {
                ::kill(ledger.victim, SIGKILL);
                ledger.killed = true;
                return ScriptedReply::json("", 503);
            }
            const int batch = ++ledger.batches;
            for (const long id : rowIdsIn(request.body))
                ledger.acceptances[id].emplace_back(run, batch);
            ledger.lastAcceptedBatchOfRun[run] = batch;
            if (killNow) {
                ::kill(ledger.victim, SIGKILL);
                ledger.killed = true;
            }
            return ScriptedReply::json("");
        });
        return server;
    };

    std::set<long> committed;
    std::set<int> killedRuns;
    // Whether the current run has used the database (committed rows, uploaded rows it read, or
    // emptied it) and whether it failed to open it: a kill is survived when the run after it
    // opens and uses the file.
    bool runUsedDatabase = false;
    bool runFailedToOpen = false;
    const auto readOutput = [&](ChildProcess& child, std::chrono::milliseconds timeout,
                                std::size_t storedLinesWanted) {
        std::string line;
        std::size_t storedLines = 0;
        while ((storedLinesWanted == 0 || storedLines < storedLinesWanted) && child.readLine(line, timeout)) {
            long first = 0;
            long last = 0;
            if (std::sscanf(line.c_str(), "stored %ld %ld", &first, &last) == 2) {
                for (long id = first; id <= last; ++id)
                    committed.insert(id);
                ++storedLines;
                runUsedDatabase = true;
            }
            if (line.find("Init DB") != std::string::npos)
                runFailedToOpen = true;
            EXPECT_EQ(line.find("Init DB"), std::string::npos) << "the database did not open: " << line;
            if (line == "drained") {
                runUsedDatabase = true;
                return true;
            }
        }
        return false;
    };
    int survived = 0;
    const auto countSurvivalOfTheLastKill = [&](long run) {
        {
            std::lock_guard<std::mutex> lock(ledger.mutex);
            runUsedDatabase = runUsedDatabase || ledger.uploadingRuns.count(static_cast<int>(run)) == 1;
        }
        if (run > 1 && runUsedDatabase && !runFailedToOpen)
            ++survived;
        runUsedDatabase = false;
        runFailedToOpen = false;
    };

    const std::string childPath = TRACK_CRASH_CHILD_PATH;
    for (long run = 1; run <= kills; ++run) {
        const auto mode = static_cast<KillMode>(random() % 3);
        const auto storedLinesBeforeKill = static_cast<std::size_t>(1 + random() % 12);
        {
            std::lock_guard<std::mutex> lock(ledger.mutex);
            ledger.mode = mode;
            ledger.requestsUntilKill = static_cast<int>(1 + random() % 3);
            ledger.killed = false;
            ledger.victim = -1;
        }
        auto server = serverForRun(static_cast<int>(run));
        ChildProcess child(
            {childPath, databasePath, server->baseUrl(), std::to_string(run * 1000000), "store"});
        {
            std::lock_guard<std::mutex> lock(ledger.mutex);
            ledger.victim = child.pid();
        }
        if (mode == KillMode::WhileInserting) {
            readOutput(child, kPatience, storedLinesBeforeKill);
            std::lock_guard<std::mutex> lock(ledger.mutex);
            ::kill(child.pid(), SIGKILL);
            ledger.killed = true;
        } else {
            // The server kills it; meanwhile keep its output flowing.
            const auto deadline = std::chrono::steady_clock::now() + kPatience;
            for (;;) {
                {
                    std::lock_guard<std::mutex> lock(ledger.mutex);
                    if (ledger.killed || std::chrono::steady_clock::now() > deadline) {
                        ::kill(child.pid(), SIGKILL);
                        ledger.killed = true;
                        break;
                    }
                }
                readOutput(child, std::chrono::milliseconds(20), 1);
            }
        }
        const int status = child.waitForExit();
        {
            std::lock_guard<std::mutex> lock(ledger.mutex);
            ledger.victim = -1;
        }
        // Whatever the dead child still had queued is answered (or dropped) before the next run.
        server.reset();
        readOutput(child, kPatience, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "run " << run << " (killed " << modeName(mode) << ") ended by itself";
        countSurvivalOfTheLastKill(run);
        killedRuns.insert(static_cast<int>(run));
    }

    // A last run uploads whatever is left and stops once nothing waits.
    auto lastServer = serverForRun(static_cast<int>(kills + 1));
    ChildProcess last({childPath, databasePath, lastServer->baseUrl(), "0", "drain"});
    EXPECT_TRUE(readOutput(last, kPatience, 0)) << "the last run did not drain the store";
    const int lastStatus = last.waitForExit();
    lastServer.reset();
    EXPECT_TRUE(WIFEXITED(lastStatus) && WEXITSTATUS(lastStatus) == 0);
    countSurvivalOfTheLastKill(kills + 1);

    std::lock_guard<std::mutex> lock(ledger.mutex);
    ASSERT_FALSE(committed.empty());
    std::size_t lost = 0;
    std::size_t resent = 0;
    for (const long id : committed) {
        if (ledger.acceptances.count(id) == 0)
            ++lost;
    }
    for (const auto& [id, accepted] : ledger.acceptances) {
        // Every acceptance but the last must have been the last batch of a run that was killed
        // before it could delete the batch.
        for (std::size_t i = 0; i + 1 < accepted.size(); ++i) {
            const auto [run, batch] = accepted[i];
            ++resent;
            EXPECT_TRUE(killedRuns.count(run) == 1 && ledger.lastAcceptedBatchOfRun[run] == batch)
                << "row " << id << " was accepted in batch " << batch << " of run " << run
                << " and sent again although its delete had been committed";
        }
    }
    EXPECT_EQ(lost, 0u) << "committed rows never reached the server";

    // The database opens and is sound, and nothing is left in it.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath.c_str(), &database), SQLITE_OK);
    std::string integrity;
    sqlite3_exec(
        database, "PRAGMA integrity_check;",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &integrity, nullptr);
    long remaining = -1;
    sqlite3_exec(
        database, "select count(*) from vesko_track;",
        [](void* out, int, char** values, char**) {
            *static_cast<long*>(out) = std::strtol(values[0], nullptr, 10);
            return 0;
        },
        &remaining, nullptr);
    sqlite3_close(database);
    EXPECT_EQ(integrity, "ok");
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(survived, kills) << "a run after a kill could not open and use the database";

    std::printf(
        "crash safety: survived %d of %ld kills (seed %lu); %zu committed rows, %zu accepted again after a "
        "kill between acceptance and delete\n",
        survived, kills, static_cast<unsigned long>(seed), committed.size(), resent);
}

} // namespace
} // namespace kavuna
