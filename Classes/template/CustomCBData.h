#pragma once
// The game's copy of one local cross-promotion record of the SDK: a plain value, copied out of
// the SDK's list by AppConfig::getCustomCBData. theId -1 means "no record".
#include <functional>
#include <string>

class CustomCBData final {
public:
    using InstalledChecker = std::function<bool(const CustomCBData&)>;

    [[nodiscard]] virtual const std::string& getLocalImagePath() const { return localImagePath; }
    virtual void setLocalImagePath(const std::string& path) { localImagePath = path; }

    // A record of an app (theId not -1) whose picture is on the device.
    [[nodiscard]] bool isAvailable() const { return theId != -1 && !localImagePath.empty(); }

    // Accepted and discarded: whether an app is installed is the SDK's own check, made before
    // the record is copied.
    static void setInstalledChecker(const InstalledChecker& checker);

    int theId = -1;
    std::string name;
    std::string description;
    int weight = 0;
    std::string package; // the list's bundle id
    std::string imageURL;
    std::string storeURL;
    std::string localImagePath; // packaged or downloaded picture; empty while not on the device
};
