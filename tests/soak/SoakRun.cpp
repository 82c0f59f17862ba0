/*
 * Runs the soak as a test: settings come from environment variables, a SoakPlayer plays on the
 * host it is given, and its report and the files the game stored are then checked. runAndCheck
 * reads the settings itself but installs no render hook, so thinning out the drawing takes a
 * separate call to drawEvery. The stored files are opened only after the play has ended and the
 * key-value store has been flushed.
 */
#include "SoakRun.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "shell/GameSharedService.h"
#include "shell/VO_MakeSceneEntry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace soak {
namespace {

// Memory may grow by this much between the end of the first full round and the end of the run.
constexpr long kResidentMarginKiB = 64 * 1024;

// Unset or empty text gives the fallback silently. Otherwise the whole text must be a decimal
// number above zero: "500" is taken, while "500x", "0" and "-3" print a note and give the
// fallback.
long long environmentNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0) {
        std::printf("soak: %s=%s is not a positive number; using %lld\n", name, text, fallback);
        return fallback;
    }
    return value;
}

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Rows of a table of the database, or -1 when it cannot be read.
long long countRows(sqlite3* db, const char* table) {
    // SQLite cannot bind a table name as a parameter, so it is joined into the text; callers here
    // pass only literals.
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return -1;
    }
    long long rows = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        rows = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

SoakOptions optionsFromEnvironment() {
    SoakOptions options;
    options.frames = environmentNumber("COOK_SOAK_FRAMES", options.frames);
    options.seed = static_cast<std::uint32_t>(environmentNumber("COOK_SOAK_SEED", options.seed));
    // Presence alone counts, so COOK_SOAK_LOG=0 turns the log on too.
    options.log = std::getenv("COOK_SOAK_LOG") != nullptr;
    return options;
}

int drawEveryFromEnvironment() {
    return static_cast<int>(environmentNumber("COOK_SOAK_DRAW_EVERY", COOK_SOAK_DRAW_EVERY));
}

std::vector<std::string> passFlagsOfDishesNotMade() {
    std::vector<std::string> keys;
    for (int dish = VO_MakeSceneEntry::kFirstDish; dish <= VO_MakeSceneEntry::kLastDish; ++dish) {
        bool made = false;
        for (const SoakDish& row : soakDishes()) {
            // A dish counts as made only with both a row in the soak's table and a scene builder;
            // lacking either, its level 1 pass key is returned.
            made = made || (row.dish == dish && VO_MakeSceneEntry::hasSceneBuilder(dish));
        }
        if (!made) {
            keys.push_back(GameSharedService::passLevelKey(dish, 1));
        }
    }
    return keys;
}

void drawEvery(int every) {
    engine::Director::getInstance()->setRenderHook(
        [every, frame = 0](engine::Node* scene, engine::Node* notificationNode) mutable {
            // The counter lives in the lambda and starts at 0, so the first frame is drawn: with
            // every = 3, frames 0, 3 and 6. It must not be 0, as it is the divisor.
            if (frame++ % every != 0) {
                return;
            }
            engine::Renderer* renderer = engine::Renderer::getInstance();
            renderer->syncWithDirector();
            renderer->render(scene, notificationNode);
        });
}

void runAndCheck(SoakHost& host) {
    ASSERT_TRUE(host.launched());
    const SoakOptions options = optionsFromEnvironment();
    std::printf("soak: seed %u, %lld frames, one drawn in %d\n", options.seed,
                static_cast<long long>(options.frames), drawEveryFromEnvironment());
    // Flushed before play so that the seed is already out if the run crashes.
    std::fflush(stdout);
    SoakPlayer player(host, options);
    const SoakReport report = player.run();
    std::printf("%s", describe(report, options.seed).c_str());
    std::fflush(stdout);

    EXPECT_GE(report.frames, options.frames);
    EXPECT_TRUE(report.goalsMissed.empty()) << "seed " << options.seed << ": some goals were never reached";
    // With fewer than two rounds there is no later full round to compare. A first-round size of
    // 200000 KiB allows up to 265536 at the end.
    if (report.rounds >= 2) {
        EXPECT_LE(report.residentAtEndKiB, report.residentAfterFirstRoundKiB + kResidentMarginKiB)
            << "seed " << options.seed << ": memory grew after the first round";
    }

    // What the game stored opens and reads.
    engine::UserDefault::getInstance()->flush();
    const std::string kvFile = host.keyValueFile();
    const engine::ValueMap stored = engine::FileUtils::getInstance()->getValueMapFromFile(kvFile);
    EXPECT_TRUE(stored.count("App_first_launch")) << kvFile << " does not read back";

    const std::string dbFile = host.trackingDatabase();
    if (dbFile.empty()) {
        std::printf("soak: no tracking database on this host\n");
        return;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(dbFile.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the result is checked, because SQLite can hand back a handle even when opening
    // fails, and that must be closed too.
    const std::unique_ptr<sqlite3, SqliteCloser> db(raw);
    ASSERT_EQ(opened, SQLITE_OK) << dbFile;
    // Waits up to five seconds for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(db.get(), 5000);
    const long long shows = countRows(db.get(), "vesko_track");
    const long long ads = countRows(db.get(), "user_ads_track");
    // An empty table passes; only the -1 of a failed read does not.
    EXPECT_GE(shows, 0) << "vesko_track in " << dbFile << " does not read";
    EXPECT_GE(ads, 0) << "user_ads_track in " << dbFile << " does not read";
    std::printf("soak: tracking database: %lld rows in vesko_track, %lld in user_ads_track\n", shows, ads);
}

} // namespace soak
