#pragma once

#include "KVTypes.h"

#include <functional>
#include <mutex>
#include <string>

// Answers the SDK's questions about the device and the game (id, screen, package, version,
// country, language, installed apps, network), opens store pages and holds the sleep and
// wake-up hooks of the main loop. The platform subclass asks its Java side on every call; only
// the device id that Java pushes is kept. getInstance() gives the platform's one instance.

namespace kavuna {

class DeviceInfoManager {
public:
    virtual ~DeviceInfoManager() = default;
    DeviceInfoManager(const DeviceInfoManager&) = delete;
    DeviceInfoManager& operator=(const DeviceInfoManager&) = delete;

    // The platform's one instance, built on first use; never null.
    [[nodiscard]] static DeviceInfoManager* getInstance();

    [[nodiscard]] virtual std::string getDeviceId() const = 0;
    [[nodiscard]] virtual DeviceType getDeviceType() const = 0;
    [[nodiscard]] virtual std::string getOSName() const = 0;
    [[nodiscard]] virtual int getDeviceWidth() const = 0;
    [[nodiscard]] virtual int getDeviceHeight() const = 0;
    [[nodiscard]] virtual DeviceDirection getDeviceDirection() const = 0;
    [[nodiscard]] virtual std::string getPackageName() const = 0;
    [[nodiscard]] virtual std::string getAppVersion() const = 0;
    // Lower-case country code, or "".
    [[nodiscard]] virtual std::string getCountry() const = 0;
    [[nodiscard]] virtual Language getLanguage() const = 0;
    [[nodiscard]] virtual Platform getPlatform() const = 0;
    virtual void preloadStoreURL(const std::string& package, const std::string& url) const = 0;
    virtual void openStoreURL(const std::string& package, const std::string& url,
                              StoreJumpAction action) const = 0;
    [[nodiscard]] virtual bool getAppIsInstalled(const std::string& package) const = 0;
    // Replace the main loop's wake-up (resume) and sleep (pause) hooks.
    virtual void setWeakupCallback(std::function<void()> callback) = 0;
    virtual void setSleepCallback(std::function<void()> callback) = 0;
    [[nodiscard]] virtual bool getNetworkIsAvailable() const = 0;
    // The text with every character passed through tolower ("US" gives "us").
    [[nodiscard]] virtual std::string convertCountry(const std::string& country) const;

    // Keeps a device id pushed by Java; an empty id is ignored. Safe from any thread.
    void setDeviceId(const std::string& deviceId);

    // Forgets the pushed device id (used by the test hooks).
    void resetForTesting();

protected:
    DeviceInfoManager() = default;

    // The pushed device id, or "" when none was pushed.
    [[nodiscard]] std::string pushedDeviceId() const;

private:
    mutable std::mutex deviceIdMutex_;
    std::string deviceId_;
};

} // namespace kavuna
