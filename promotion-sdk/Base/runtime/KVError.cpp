#include "KVError.h"

#include "KVConsole.h"
#include "KVDeviceInfoManager.h"
#include "KVFunctionSlot.h"
#include "KVSchedule.h"
#include "KVStringUtil.h"

#include <array>
#include <mutex>

namespace kavuna {

// ---- state ----------------------------------------------------------------------------------

namespace {

constexpr std::array<const char*, 9> kDomainNames = {
    "NoError",       "Undefine",          "JsonError",  "NetworkError", "FileSystemError",
    "DatabaseError", "ServerReturnError", "StoreError", "GzipError",
};

FunctionSlot<Error::Callback>& callbackSlot() {
    static auto* const slot = new FunctionSlot<Error::Callback>(); // never destroyed, see KVSdkLock.cpp
    return *slot;
}

// The device's country, fetched once per process on the first report that needs it. Reports
// come from the main and the database thread, so the fetch and its result are guarded.
struct CountryCache {
    std::mutex mutex;
    bool fetched = false;
    std::string country;
};

CountryCache& countryCache() {
    static auto* const cache = new CountryCache(); // never destroyed, see KVSdkLock.cpp
    return *cache;
}

std::string cachedCountry() {
    CountryCache& cache = countryCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (!cache.fetched) {
        cache.country = DeviceInfoManager::getInstance()->getCountry();
        cache.fetched = true;
    }
    return cache.country;
}

} // namespace

// ---- Error ----------------------------------------------------------------------------------

Error::Error(Domain domain, const std::string& event, const std::string& reason)
    : domain_(domain), event_(event), reason_(reason) {}

void Error::setCallback(Callback callback) {
    callbackSlot().set(std::move(callback));
}

const char* Error::domainName(int domain) {
    if (domain < 0 || static_cast<std::size_t>(domain) >= kDomainNames.size()) {
        return kDomainNames[Undefine];
    }
    return kDomainNames[static_cast<std::size_t>(domain)];
}

void Error::handleError(Domain domain, const std::string& detail, const std::string& reason) {
    Console::log("Kavuna Error(%d):(%s)%s", static_cast<int>(domain), detail.c_str(), reason.c_str());
    if (!callbackSlot().get()) {
        return;
    }
    std::string event = StringUtil::format("KVError_%s", domainName(domain));
    const std::string country = cachedCountry();
    std::string fullReason = reason;
    if (domain == NetworkError && country.size() == 2) {
        fullReason = country + "|" + reason;
    }
    Schedule::getInstance()->performFunctionInMainThread(
        [event = std::move(event), detail, fullReason = std::move(fullReason)]() {
            // The callback in place when the report runs; none makes the report a no-op.
            if (const auto callback = callbackSlot().get()) {
                (*callback)(event, detail, fullReason);
            }
        });
}

void Error::resetForTesting() {
    callbackSlot().set(nullptr);
    CountryCache& cache = countryCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.fetched = false;
    cache.country.clear();
}

} // namespace kavuna
