#include "KVTrackManager.h"

#include "KVDeviceInfoManager.h"
#include "KVError.h"
#include "KVSchedule.h"
#include "KVStringUtil.h"
#include "KVTimeManager.h"
#include "KVWebManager.h"

#include <algorithm>
#include <cmath>

namespace kavuna {

namespace {

constexpr int kShowType = 0;
constexpr int kClickType = 1;
constexpr int kMaxReportedSeconds = 60;

} // namespace

// ---- public functions ----------------------------------------------------------------------

TrackManager::TrackManager() : TrackManager(*TrackDatabase::getInstance()) {}

TrackManager::TrackManager(TrackDatabase& database) : m_database(database) {}

TrackManager::~TrackManager() {
    if (m_started)
        Schedule::getInstance()->unschedule(kUploadTimerKey);
}

void TrackManager::start() {
    if (m_started)
        return;
    m_started = true;
    m_database.initDB();
    doAutoUpload();
    scheduleUpload();
    TimeManager::getInstance()->setRestartCallback(kRestartName, kRestartInterval, [this] {
        doAutoUpload();
        scheduleUpload();
    });
}

void TrackManager::trackShow(const TracedItemShowSingle& record) {
    m_database.addVeskoTrackToCaches(record.serialize(), kShowType);
}

void TrackManager::trackClick(const TracedItemClickSingle& record) {
    m_database.addVeskoTrackToCaches(record.serialize(), kClickType);
}

void TrackManager::trackShow(const TracedItemShowGroup& group) {
    for (const TracedItemShowSingle& record : group.getItems())
        trackShow(record);
}

void TrackManager::trackUserAd(const UserTracedItemAd& record) {
    m_database.addUserADTrackToCaches(record);
}

void TrackManager::trackUserAd(const UserTracedItemAdEcpm& record) {
    m_database.addUserADTrackToCaches(record);
}

void TrackManager::setInterval(float seconds) {
    if (std::fabs(m_interval - seconds) <= 0.1f)
        return;
    m_interval = seconds;
    scheduleUpload();
}

void TrackManager::scheduleUpload() {
    if (!m_started)
        return;
    Schedule* schedule = Schedule::getInstance();
    schedule->unschedule(kUploadTimerKey);
    schedule->schedule([this] { doAutoUpload(); }, m_interval, kUploadTimerKey);
}

void TrackManager::doAutoUpload() {
    if (!m_veskoUploading) {
        m_veskoUploading = true;
        uploadUnsendedVeskoTracks();
    }
    if (!m_userAdUploading) {
        m_userAdUploading = true;
        uploadUnsendedUserTracks();
    }
}

void TrackManager::setTrackResultCallback(TrackResultCallback callback) {
    m_trackResultCallback = std::move(callback);
}

void TrackManager::trackRequestRespondTime(const std::string& name, int seconds) {
    if (!m_trackResultCallback)
        return;
    m_trackResultCallback("KVRequest_" + name, DeviceInfoManager::getInstance()->getCountry(),
                          StringUtil::format("%d", std::min(seconds, kMaxReportedSeconds)));
}

// ---- internals -----------------------------------------------------------------------------

void TrackManager::uploadUnsendedVeskoTracks() {
    m_database.getUnsendedVeskoTracks([this](const VeskoTrackBatch& batch) { onVeskoBatch(batch); });
}

void TrackManager::onVeskoBatch(const VeskoTrackBatch& batch) {
    if (batch.rows.empty()) {
        m_veskoUploading = false;
        return;
    }

    std::vector<TracedItemShowSingle> shows;
    std::vector<TracedItemClickSingle> clicks;
    std::vector<std::int64_t> keys;
    std::vector<std::int64_t> unsendable;
    for (const VeskoTrackRow& row : batch.rows) {
        bool read = false;
        if (row.type == kShowType) {
            TracedItemShowSingle show;
            read = show.deserialize(row.value);
            if (read)
                shows.push_back(show);
        } else if (row.type == kClickType) {
            TracedItemClickSingle click;
            read = click.deserialize(row.value);
            if (read)
                clicks.push_back(click);
        } else {
            Error::handleError(Error::DatabaseError, "Location",
                               StringUtil::format("Unknown vesko record type:%d", row.type));
        }
        (read ? keys : unsendable).push_back(row.key);
    }

    // Rows that can never be sent would head every later batch: drop them (their reader has
    // reported why) and go on with the rest.
    if (!unsendable.empty()) {
        m_database.deleteVeskoTracks(unsendable);
        if (keys.empty()) {
            uploadUnsendedVeskoTracks();
            return;
        }
    }

    m_database.updateVeskoTracksStatus(TrackDatabase::kStatusInFlight, keys);
    TracedItemActionGroup group;
    group.setShowItems(shows);
    group.setClickItems(clicks);
    WebManager::getInstance()->sendActionRequest(group, [this, keys](const RespondItem& reply) {
        if (reply.getSuccess()) {
            m_database.deleteVeskoTracks(keys);
            uploadUnsendedVeskoTracks();
        } else {
            m_database.updateVeskoTracksStatus(TrackDatabase::kStatusWaiting, keys);
            m_veskoUploading = false;
        }
    });
}

void TrackManager::uploadUnsendedUserTracks() {
    m_database.getUnsendedUserADTracks([this](const UserAdTrackBatch& batch) { onUserAdBatch(batch); });
}

void TrackManager::onUserAdBatch(const UserAdTrackBatch& batch) {
    if (batch.keys.empty() && batch.unsendableKeys.empty()) {
        m_userAdUploading = false;
        return;
    }
    if (!batch.unsendableKeys.empty()) {
        m_database.deleteUserADTracks(batch.unsendableKeys);
        if (batch.keys.empty()) {
            uploadUnsendedUserTracks();
            return;
        }
    }

    m_database.updateUserADTracksStatus(TrackDatabase::kStatusInFlight, batch.keys);
    UserTracedItem item = batch.item;
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    item.setCountry(device->getCountry());
    item.setPackage(device->getPackageName());
    item.setDeviceId(device->getDeviceId());
    item.setDeviceType(device->getDeviceType());
    item.setVersion(device->getAppVersion());
    const std::vector<std::int64_t> keys = batch.keys;
    WebManager::getInstance()->sendUserTrackRequest(item, [this, keys](const RespondItem& reply) {
        if (reply.getSuccess()) {
            m_database.deleteUserADTracks(keys);
            uploadUnsendedUserTracks();
        } else {
            m_database.updateUserADTracksStatus(TrackDatabase::kStatusWaiting, keys);
            m_userAdUploading = false;
        }
    });
}

} // namespace kavuna
