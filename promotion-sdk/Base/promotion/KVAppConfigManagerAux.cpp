#include "KVAppConfigManagerAux.h"

#include "KVLocalCBManager.h"
#include "KVRespondItem.h"
#include "KVSchedule.h"
#include "KVWebManager.h"

namespace kavuna {

namespace {

const char* const kRetryKey = "requestAppConfig";

} // namespace

AppConfigManagerAux::AppConfigManagerAux() {
    load();
}

void AppConfigManagerAux::resetForTesting() {
    retryCount_ = 0;
    cache_ = ConfigFileCache("appconfig.json");
    load();
}

void AppConfigManagerAux::load() {
    AppConfigItem loaded;
    cache_.load([&loaded](const std::string& text) {
        AppConfigItem attempt;
        if (!attempt.deserialize(text))
            return false;
        loaded = attempt;
        return true;
    });
    items_.push_back(loaded);
}

void AppConfigManagerAux::startAppConfig() {
    retryCount_ = 0;
    requestAppConfig();
}

void AppConfigManagerAux::requestAppConfig() {
    WebManager::getInstance()->sendAppConfigRequest(
        cache_.revalidationPath(), [this](const RespondItem& reply, const std::string& body,
                                          const ConfigETag& tag) { onReply(reply, body, tag); });
}

void AppConfigManagerAux::onReply(const RespondItem& reply, const std::string& body, const ConfigETag& tag) {
    if (!reply.getSuccess()) {
        if (++retryCount_ >= kAppConfigRetryTimes)
            return;
        Schedule::getInstance()->schedule(
            [this] {
                Schedule::getInstance()->unschedule(kRetryKey);
                requestAppConfig();
            },
            kAppConfigRetryInterval, kRetryKey);
        return;
    }
    retryCount_ = 0;
    const auto& config = static_cast<const RespondItemAppConfig&>(reply);
    if (!config.getUseCache()) {
        items_.push_back(config.getAppConfigItem());
        cache_.keep(body, tag, "AppConfig Cache");
    }
    LocalCBManager::getInstance()->startLocalCB(getAppConfigItem().getLocalCbVersion());
}

} // namespace kavuna
