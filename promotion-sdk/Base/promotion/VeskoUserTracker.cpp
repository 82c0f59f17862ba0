/*
 * Turns each advertising call into a record and hands it to the tracking store. Both trace methods
 * fill a local record, stamp it through uncorrectedSeconds and pass it to trackUserAd, so the two
 * kinds of event share one time base. No state is kept here between calls.
 */
#include "VeskoUserTracker.h"

#include "KVTimeManager.h"
#include "KVTrackManager.h"
#include "KVUserTracedItem.h"

#include <utility>

namespace {

// The device's own time in whole seconds, truncated toward zero.
int uncorrectedSeconds() {
    // The result must fit an int, which at 32 bits ends at 2147483647 seconds.
    return static_cast<int>(kavuna::TimeManager::getInstance()->getClientUncorrectedTime());
}

} // namespace

void VeskoUserTracker::start() {
    kavuna::TrackManager::getInstance()->start();
}

void VeskoUserTracker::traceAd(std::string countType, std::string adType, std::string platform) {
    kavuna::UserTracedItemAd record;
    // The texts arrive by value and are moved on, so the parameters must not be read after these
    // lines.
    record.setAdCountType(std::move(countType));
    record.setAdAdType(std::move(adType));
    record.setAdPlatform(std::move(platform));
    record.setTime(uncorrectedSeconds());
    kavuna::TrackManager::getInstance()->trackUserAd(record);
}

void VeskoUserTracker::traceAdEcpm(const std::string& adType, const std::string& posType,
                                   const std::string& posId, const std::string& platform,
                                   const std::string& platformId, int count) {
    kavuna::UserTracedItemAdEcpm record;
    record.setAdType(adType);
    record.setPosType(posType);
    record.setPosId(posId);
    record.setPlatform(platform);
    record.setPlatformId(platformId);
    record.setCount(count);
    record.setTime(uncorrectedSeconds());
    kavuna::TrackManager::getInstance()->trackUserAd(record);
}
