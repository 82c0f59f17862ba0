// A child process for the crash-safety test: stores show rows through the tracking store and
// uploads them to the loopback promotion server until it is killed, or (drain mode) uploads
// what is left and exits once nothing waits. It reports on standard output, one line each:
//   started                 the store is open and uploading
//   stored <first> <last>   rows row-<first> .. row-<last> are committed
//   error <detail>|<reason> an SDK error report
//   drained                 nothing waits any more (drain mode only)
//
// Usage: track_crash_child <database> <base url> <first row id> store|drain

#include "KVError.h"
#include "KVTestHooks.h"
#include "KVTrackManager.h"
#include "KVWebManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

kavuna::TracedItemShowSingle rowRecord(long id) {
    kavuna::TracedItemShowSingle show;
    show.setMode(kavuna::ModeScreen);
    show.setDeviceType(kavuna::DeviceTypeAndroid);
    show.setPlatform(kavuna::PlatformGooglePlay);
    show.setPackage("com.game");
    show.setTargetPackage("row-" + std::to_string(id));
    show.setTime(1700000000.0 + static_cast<double>(id));
    return show;
}

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const std::string databasePath = argv[1];
    kavuna::kKavunaBaseURL = argv[2];
    long next = std::strtol(argv[3], nullptr, 10);
    const bool drain = std::string(argv[4]) == "drain";
    constexpr long kRowsPerStep = 10;

    bool insertFailed = false;
    kavuna::Error::setCallback([&](const std::string&, const std::string& detail, const std::string& reason) {
        if (reason.rfind("Insert", 0) == 0)
            insertFailed = true;
        say("error " + detail + "|" + reason);
    });

    kavuna::TrackDatabase database([databasePath] { return databasePath; });
    kavuna::TrackManager tracker(database);
    // Storing runs upload every other frame; draining uploads once at start, then checks in
    // between rare timer firings whether anything is left.
    tracker.setInterval(drain ? 1.0f : 0.02f);
    tracker.start();
    say("started");

    bool confirming = false;
    bool checkingEmpty = false;
    bool drained = false;
    for (;;) {
        if (!drain && !confirming) {
            // A read queued behind the inserts answers once they are committed.
            const long first = next;
            for (long id = first; id < first + kRowsPerStep; ++id)
                tracker.trackShow(rowRecord(id));
            next += kRowsPerStep;
            confirming = true;
            insertFailed = false;
            database.getUnsendedVeskoTracks([&, first](const kavuna::VeskoTrackBatch&) {
                if (!insertFailed)
                    say("stored " + std::to_string(first) + " " + std::to_string(first + kRowsPerStep - 1));
                confirming = false;
            });
        }
        if (drain && !checkingEmpty && !tracker.isVeskoUploading()) {
            checkingEmpty = true;
            database.getUnsendedVeskoTracks([&](const kavuna::VeskoTrackBatch& batch) {
                drained = batch.rows.empty() && !tracker.isVeskoUploading();
                checkingEmpty = false;
            });
        }
        kavuna::testing::tick(0.01f);
        if (drained) {
            say("drained");
            break;
        }
        // The next frame comes once the inserts and uploads it started have answered.
        kavuna::testing::waitForWorkers(std::chrono::minutes(2));
    }
    kavuna::testing::drainMainThread();
    return 0;
}
