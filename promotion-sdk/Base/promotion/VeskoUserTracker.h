#pragma once

#include <string>

// Records the game's advertising events (which network showed which kind of ad, counted how)
// in the SDK's tracking store, which uploads them in batches. Static only; calls run on the
// caller's thread under the SDK entry lock. The texts are those of KVUserTracedItem.h.
class VeskoUserTracker {
public:
    VeskoUserTracker() = delete;

    // Opens the tracking store once and starts its periodic upload.
    static void start();
    // One ad event, stamped with the device's own clock (not corrected by the server's time) in
    // whole seconds; count 1.
    static void traceAd(std::string countType, std::string adType, std::string platform);
    // One eCPM report of a placement, stamped as traceAd.
    static void traceAdEcpm(const std::string& adType, const std::string& posType, const std::string& posId,
                            const std::string& platform, const std::string& platformId, int count);
};
