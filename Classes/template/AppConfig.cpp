/*
 * Answers configuration questions by reading the SDK's current item under the SDK entry lock and
 * handing back copies. The plain getters and the keyed settings go through readConfig, while the
 * calls that deal with the SDK's managers take the lock themselves. Nothing is cached here, so two
 * calls in a row may see different configurations if the SDK replaces its item in between.
 */
#include "template/AppConfig.h"

#include "KVAppConfigManager.h"
#include "KVLocalCBManager.h"
#include "KVSdkLock.h"

namespace {

// The SDK's configuration in force. Read only while holding the SDK entry lock: the SDK's loop
// replaces it under that lock.
const kavuna::AppConfigItem& currentItem() {
    return kavuna::AppConfigManager::getInstance()->getAppConfigItem();
}

// Runs `read` on the configuration in force under the SDK entry lock and returns its copy.
template <typename Read> auto readConfig(Read read) {
    // Held until the result has been built. The plain auto return type drops any reference, so the
    // caller gets its own value and never a view into an item that may be replaced once the lock
    // is released.
    kavuna::SdkEntryLock lock;
    return read(currentItem());
}

// Looks up with find so that a missing key adds nothing to the map. The type of the default
// decides the result type, and a stored value wins even when it is false, 0 or empty.
template <typename Map, typename Value>
Value settingOr(const Map& settings, const std::string& key, const Value& defaultValue) {
    const auto found = settings.find(key);
    return found != settings.end() ? found->second : defaultValue;
}

} // namespace

// One shared object, created at the first call and owned here; callers must not delete it.
AppConfig* AppConfig::getInstance() {
    static AppConfig instance;
    return &instance;
}

bool AppConfig::getIsStartInterstitial() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowStartInterstitial(); });
}

bool AppConfig::getIsStickee() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowStickee(); });
}

bool AppConfig::getIsLocalCBInterstititial() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowLocalCbInterstitial(); });
}

bool AppConfig::getIsChargingBoost() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowChargingBoost(); });
}

bool AppConfig::getIsFriendGame() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowFriendGame(); });
}

bool AppConfig::getIsMoreGame() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowMoreGame(); });
}

bool AppConfig::getIsRatingPage() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowRatingPage(); });
}

bool AppConfig::getIsGameWall() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowGameWall(); });
}

bool AppConfig::getIsRewardVideo() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getShowRewardVideo(); });
}

float AppConfig::getHBannerShowTime() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getHBannerDuration(); });
}

bool AppConfig::getIsCBVideoFirst() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getCBVideoFirst(); });
}

float AppConfig::getCBVideoRate() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getCBVideoRate(); });
}

float AppConfig::getCBInterstitialRate() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getCbInterstitialRate(); });
}

// The text is copied while the lock is held, so the returned string stays valid after the SDK
// changes its configuration.
std::string AppConfig::getCBInterstitialLocation() const {
    return readConfig([](const kavuna::AppConfigItem& item) { return item.getCbInterstitialLocation(); });
}

// With a default of true, a key stored as false gives false and an absent key gives true. The
// lambda may capture the arguments by reference because readConfig runs it before returning.
bool AppConfig::getGameFunctionSettingBool(const std::string& key, bool defaultValue) const {
    return readConfig([&](const kavuna::AppConfigItem& item) {
        return settingOr(item.getGameFunctionSettingBool(), key, defaultValue);
    });
}

float AppConfig::getGameFunctionSettingFloat(const std::string& key, float defaultValue) const {
    return readConfig([&](const kavuna::AppConfigItem& item) {
        return settingOr(item.getGameFunctionSettingFloat(), key, defaultValue);
    });
}

std::string AppConfig::getGameFunctionSettingString(const std::string& key,
                                                    const std::string& defaultValue) const {
    return readConfig([&](const kavuna::AppConfigItem& item) {
        return settingOr(item.getGameFunctionSettingString(), key, defaultValue);
    });
}

// Takes the same lock as the reads, so starting the configuration cannot overlap with a getter.
void AppConfig::cacheAppConfig() {
    kavuna::SdkEntryLock lock;
    kavuna::AppConfigManager::getInstance()->startAppConfig();
}

// Translates the SDK's item into the template's own record, so callers need no SDK type. The lock
// spans the whole copy.
CustomCBData AppConfig::getCustomCBData() const {
    kavuna::SdkEntryLock lock;
    const kavuna::LocalCBItem item = kavuna::LocalCBManager::getInstance()->getLocalCBItem();
    CustomCBData record;
    // An unavailable item leaves the record as its default constructor made it, and that is what
    // the caller receives.
    if (item.isAvailable()) {
        record.theId = item.getTheId();
        record.name = item.getName();
        record.description = item.getDescription();
        record.weight = item.getWeight();
        record.package = item.getPackage();
        record.imageURL = item.getImageURL();
        record.storeURL = item.getStoreURL();
        record.localImagePath = item.getLocalImagePath();
    }
    return record;
}

// Marks whichever item the manager returns at this moment, not a record obtained earlier from
// getCustomCBData. A single lock covers both the fetch and the marking.
void AppConfig::setCurrentCustomCBShowed() {
    kavuna::SdkEntryLock lock;
    kavuna::LocalCBManager* manager = kavuna::LocalCBManager::getInstance();
    manager->setLocalCBIsPresented(manager->getLocalCBItem());
}
