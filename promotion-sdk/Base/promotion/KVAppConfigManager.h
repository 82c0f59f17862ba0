#pragma once

#include "KVAppConfigItem.h"
#include "KVSingleton.h"

// The game's door to the remote app configuration (switches and rates for the promotions, the
// local cross-promotion list's version, the game-function settings). The work is done by
// AppConfigManagerAux on the SDK main loop; both calls may come from any thread.

namespace kavuna {

class AppConfigManager : public Singleton<AppConfigManager> {
public:
    // Queues a fetch of the configuration on the SDK main loop and returns at once. From then
    // on the configuration is fetched again when the app wakes up after more than
    // kAppConfigRestartInterval seconds in the background (restart callback "AppConfig").
    void startAppConfig();

    // The configuration in force: the fetched one, else the cached or packaged copy, else the
    // record's defaults. The reference stays valid and unchanged for the whole run; a newer
    // configuration is read by calling again.
    [[nodiscard]] virtual const AppConfigItem& getAppConfigItem() const;

private:
    friend class Singleton<AppConfigManager>;
    AppConfigManager() = default;
};

} // namespace kavuna
