/*
 * Holds the accelerometer switch and its interval in seconds as process-wide settings, which reset
 * puts back to off and 1/60 s.
 */
#include "engine/core/Device.h"

#include "engine/Log.h"

#include <atomic>
#include <string>

namespace engine {

namespace {

// Atomics: the host may read the switch from its sensor thread.
std::atomic<bool> g_accelerometerEnabled{false};
std::atomic<float> g_accelerometerInterval{1.f / 60.f};

} // namespace

void Device::setAccelerometerEnabled(bool enabled) {
    g_accelerometerEnabled = enabled;
}

bool Device::isAccelerometerEnabled() {
    return g_accelerometerEnabled;
}

void Device::setAccelerometerInterval(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative values; the
    // previous interval then stays.
    if (!(seconds > 0.f)) {
        log("Device: accelerometer interval must be positive, got " + std::to_string(seconds));
        return;
    }
    g_accelerometerInterval = seconds;
}

float Device::getAccelerometerInterval() {
    return g_accelerometerInterval;
}

void Device::reset() {
    g_accelerometerEnabled = false;
    // Must match the initial value of g_accelerometerInterval.
    g_accelerometerInterval = 1.f / 60.f;
}

} // namespace engine
