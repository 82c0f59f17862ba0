#pragma once

#include "KVSingleton.h"
#include "KVTracedItemAction.h"
#include "KVTrackDatabase.h"
#include "KVUserTracedItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The tracking front of the SDK: stores every show, click and ad event through the tracking
// database and uploads them to the promotion server in batches of at most 100 rows, on the
// "doAutoUpload" timer and after a return from more than 90 s in the background. It also passes
// request response times to the game. Everything here runs on the SDK main thread.
//
// Two upload chains run independently, each with at most one batch in flight: shows and clicks
// ("app/action") and ad events ("track/event"). A batch is marked in flight, sent, and deleted
// once the server accepted it, then the chain reads the next batch; a failed upload sets exactly
// its rows back to waiting and ends the chain until the next timer firing. Rows that can never be
// sent (an unknown type, a text that no longer reads as its record) are reported and deleted.

namespace kavuna {

class TrackManager : public Singleton<TrackManager> {
public:
    // Receives (event, country, value) for each response-time report.
    using TrackResultCallback =
        std::function<void(const std::string& event, const std::string& country, const std::string& value)>;

    static constexpr const char* kUploadTimerKey = "doAutoUpload";
    static constexpr const char* kRestartName = "TrackingService";
    static constexpr float kRestartInterval = 90.0f;

    // A front over `database`, which must outlive it. The process's front (getInstance) uses
    // TrackDatabase::getInstance().
    explicit TrackManager(TrackDatabase& database);
    ~TrackManager();
    TrackManager(const TrackManager&) = delete;
    TrackManager& operator=(const TrackManager&) = delete;

    // Once (later calls do nothing): opens the database, uploads at once, starts the upload timer
    // and registers the "TrackingService" restart callback.
    void start();

    // Store one row per record (shows type 0, clicks type 1, a group one show row per item).
    void trackShow(const TracedItemShowSingle& record);
    void trackClick(const TracedItemClickSingle& record);
    void trackShow(const TracedItemShowGroup& group);
    void trackUserAd(const UserTracedItemAd& record);
    void trackUserAd(const UserTracedItemAdEcpm& record);

    // Takes an upload interval (seconds) that differs from the current one by more than 0.1 and
    // re-creates the timer with it; smaller changes are ignored.
    void setInterval(float seconds);
    // When started, re-creates the "doAutoUpload" timer with the current interval.
    void scheduleUpload();
    // Starts each upload chain that is not already running.
    void doAutoUpload();

    // Replaces the response-time callback; the facade's start sets it.
    void setTrackResultCallback(TrackResultCallback callback);
    // Without a callback nothing happens. Otherwise calls it with "KVRequest_" + name, the
    // device's country and the seconds, capped at 60, as decimal text.
    void trackRequestRespondTime(const std::string& name, int seconds);

    [[nodiscard]] float getInterval() const { return m_interval; }
    [[nodiscard]] bool isVeskoUploading() const { return m_veskoUploading; }
    [[nodiscard]] bool isUserAdUploading() const { return m_userAdUploading; }

private:
    friend class Singleton<TrackManager>;
    TrackManager();

    void uploadUnsendedVeskoTracks();
    void uploadUnsendedUserTracks();
    void onVeskoBatch(const VeskoTrackBatch& batch);
    void onUserAdBatch(const UserAdTrackBatch& batch);

    TrackDatabase& m_database;
    bool m_started = false;
    float m_interval = 60.0f;
    TrackResultCallback m_trackResultCallback;
    // One per chain: a chain never starts while its own batch is in flight.
    bool m_veskoUploading = false;
    bool m_userAdUploading = false;
};

} // namespace kavuna
