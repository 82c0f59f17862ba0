#pragma once

#include "KVDeviceInfoManager.h"

// The Android device facts: every answer is a fresh call of a static method of the Java class
// com/tamble/veskogameshow/KVHelper; a missing class or method gives the default ("", 0, false).

namespace kavuna {

class DeviceInfoManagerAndroid : public DeviceInfoManager {
public:
    DeviceInfoManagerAndroid() = default;

    // The pushed id when there is one, else KVHelper.getDeviceId() (not stored).
    [[nodiscard]] std::string getDeviceId() const override;
    [[nodiscard]] DeviceType getDeviceType() const override { return DeviceTypeAndroid; }
    [[nodiscard]] std::string getOSName() const override { return "android"; }
    [[nodiscard]] int getDeviceWidth() const override;
    [[nodiscard]] int getDeviceHeight() const override;
    [[nodiscard]] DeviceDirection getDeviceDirection() const override { return DeviceDirectionVertical; }
    [[nodiscard]] std::string getPackageName() const override;
    [[nodiscard]] std::string getAppVersion() const override;
    [[nodiscard]] std::string getCountry() const override;
    [[nodiscard]] Language getLanguage() const override;
    [[nodiscard]] Platform getPlatform() const override { return PlatformGooglePlay; }
    void preloadStoreURL(const std::string& /*package*/, const std::string& /*url*/) const override {}
    // Opens the store page through Java; the jump action is not passed on.
    void openStoreURL(const std::string& package, const std::string& url,
                      StoreJumpAction action) const override;
    [[nodiscard]] bool getAppIsInstalled(const std::string& package) const override;
    void setWeakupCallback(std::function<void()> callback) override;
    void setSleepCallback(std::function<void()> callback) override;
    [[nodiscard]] bool getNetworkIsAvailable() const override;
};

} // namespace kavuna
