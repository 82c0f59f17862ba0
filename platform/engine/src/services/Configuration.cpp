/*
 * Holds two process-wide texture support flags, both true until setTextureSupport changes them;
 * each is atomic by itself, so they are independent values, not a consistent pair.
 */
#include "engine/services/Configuration.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool>& npotSupport() {
    static std::atomic<bool> supported{true};
    return supported;
}

std::atomic<bool>& pvrtcSupport() {
    static std::atomic<bool> supported{true};
    return supported;
}

} // namespace

bool Configuration::supportsNPOT() {
    return npotSupport().load();
}

bool Configuration::supportsPVRTC() {
    return pvrtcSupport().load();
}

void Configuration::setTextureSupport(bool npot, bool pvrtc) {
    npotSupport().store(npot);
    pvrtcSupport().store(pvrtc);
}

} // namespace engine
