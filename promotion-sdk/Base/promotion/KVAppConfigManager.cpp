#include "KVAppConfigManager.h"

#include "KVAppConfigManagerAux.h"
#include "KVSchedule.h"
#include "KVSdkLock.h"
#include "KVTimeManager.h"

namespace kavuna {

void AppConfigManager::startAppConfig() {
    Schedule::getInstance()->performFunctionInMainThread([] {
        AppConfigManagerAux::getInstance()->startAppConfig();
        TimeManager::getInstance()->setRestartCallback("AppConfig", kAppConfigRestartInterval, [] {
            AppConfigManagerAux::getInstance()->startAppConfig();
        });
    });
}

const AppConfigItem& AppConfigManager::getAppConfigItem() const {
    const SdkEntryLock lock;
    return AppConfigManagerAux::getInstance()->getAppConfigItem();
}

} // namespace kavuna
