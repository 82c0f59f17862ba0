/*
 * Holds the pushed device id behind one mutex and lower-cases country codes for the platform
 * subclass.
 */
#include "KVDeviceInfoManager.h"

#include <cctype>

namespace kavuna {

std::string DeviceInfoManager::convertCountry(const std::string& country) const {
    std::string lower = country;
    for (char& c : lower) {
        // tolower is undefined for negative values other than EOF, so a char outside ASCII has to
        // pass through unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

void DeviceInfoManager::setDeviceId(const std::string& deviceId) {
    if (deviceId.empty()) {
        return;
    }
    std::lock_guard<std::mutex> lock(deviceIdMutex_);
    deviceId_ = deviceId;
}

void DeviceInfoManager::resetForTesting() {
    std::lock_guard<std::mutex> lock(deviceIdMutex_);
    deviceId_.clear();
}

std::string DeviceInfoManager::pushedDeviceId() const {
    std::lock_guard<std::mutex> lock(deviceIdMutex_);
    return deviceId_;
}

} // namespace kavuna
