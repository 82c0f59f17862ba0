#pragma once

#include "KVAppConfigItem.h"
#include "KVConfigFileCache.h"
#include "KVSingleton.h"

#include <deque>
#include <string>

// Holds the remote app configuration in force and keeps it fresh. At creation it loads the cached
// "appconfig.json" of the writable folder, else the packaged "Configs/JSON/appconfig.json", else
// keeps the record's defaults (a file that does not parse counts as missing). A start fetches the
// configuration with up to kAppConfigRetryTimes attempts in a row, kAppConfigRetryInterval
// seconds apart (scheduler key "requestAppConfig"); a fetched document replaces the one in force
// and the cached copy, and every successful fetch (a 304 included) starts the local
// cross-promotion list with the version the configuration names. A reply that is not a JSON
// document, or is empty, is a failed fetch and changes nothing.
//
// The fetch, its retries and the reply run on the SDK main loop. The configuration in force is
// never changed in place: a newer one is a new object and the older ones stay, so a reference
// handed out by getAppConfigItem() stays valid and unchanged while the main loop moves on.

namespace kavuna {

constexpr unsigned int kAppConfigRetryTimes = 3;
constexpr float kAppConfigRetryInterval = 30.0f;
constexpr float kAppConfigRestartInterval = 90.0f;

class RespondItem;
class ConfigETag;

class AppConfigManagerAux : public Singleton<AppConfigManagerAux> {
public:
    // Starts a new run of attempts: the failure count goes back to 0 and one fetch goes out.
    void startAppConfig();
    // One fetch of the configuration store; the answer arrives on the SDK main loop.
    void requestAppConfig();
    // The configuration in force.
    [[nodiscard]] const AppConfigItem& getAppConfigItem() const { return items_.back(); }

    // Back to the state at creation, loading the files again (used by tests; references handed
    // out before stay valid).
    void resetForTesting();

private:
    friend class Singleton<AppConfigManagerAux>;
    AppConfigManagerAux();

    // Puts the cached or packaged copy in force, else the defaults.
    void load();
    void onReply(const RespondItem& reply, const std::string& body, const ConfigETag& tag);

    // Every configuration put in force in this run, the one in force last.
    std::deque<AppConfigItem> items_;
    unsigned int retryCount_ = 0;
    ConfigFileCache cache_{"appconfig.json"};
};

} // namespace kavuna
