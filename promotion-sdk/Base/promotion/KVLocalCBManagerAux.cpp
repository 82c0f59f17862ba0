#include "KVLocalCBManagerAux.h"

#include "KVClock.h"
#include "KVDeviceInfoManager.h"
#include "KVDownloadManager.h"
#include "KVItemHooks.h"
#include "KVRespondItem.h"
#include "KVSchedule.h"
#include "KVSdkLock.h"
#include "KVWebManager.h"

#include <cstdlib>
#include <set>

namespace kavuna {

const LocalCBItem LocalCBManagerAux::LocalCBItemNull;

namespace {

const char* const kRetryKey = "requestLocalCB";

// The manager's part of LocalCBItem::isAvailable; items may be asked from any thread.
bool isPresentable(const LocalCBItem& item) {
    const SdkEntryLock lock;
    return !DeviceInfoManager::getInstance()->getAppIsInstalled(item.getPackage()) &&
           !LocalCBManagerAux::getInstance()->getLocalCBIsShowed(item);
}

} // namespace

LocalCBManagerAux::LocalCBManagerAux() {
    LocalCBAvailabilityHook::install(&isPresentable);
    load();
}

void LocalCBManagerAux::resetForTesting() {
    items_.clear();
    presented_.clear();
    retryCount_ = 0;
    cache_ = ConfigFileCache("ccbconfig.json");
    load();
}

void LocalCBManagerAux::load() {
    std::vector<LocalCBItem> loaded;
    const bool found = cache_.load([&loaded](const std::string& text) {
        RespondItemLocalCB attempt;
        if (!attempt.deserialize(text))
            return false;
        loaded = attempt.getLocalCBItems();
        return true;
    });
    if (found)
        useItems(loaded);
}

void LocalCBManagerAux::startLocalCB(const std::string& version) {
    retryCount_ = 0;
    requestLocalCB(version);
}

void LocalCBManagerAux::requestLocalCB(const std::string& version) {
    WebManager::getInstance()->sendLocalCBRequest(
        version, cache_.revalidationPath(),
        [this, version](const RespondItem& reply, const std::string& body, const ConfigETag& tag) {
            onReply(version, reply, body, tag);
        });
}

void LocalCBManagerAux::randomCustomCBWeight() {
    presented_.clear();
    std::vector<int> pool;
    for (std::size_t n = 0; n < items_.size(); ++n)
        pool.push_back(static_cast<int>(n));
    auto tag = static_cast<int>(Clock::unixSeconds());
    for (LocalCBItem& item : items_) {
        srand48(static_cast<long>(Clock::unixSeconds()));
        const auto k = static_cast<unsigned long>(lrand48()) % pool.size();
        item.setWeight(pool[k]);
        item.setTag(++tag);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

LocalCBItem LocalCBManagerAux::getLocalCBItem() {
    if (items_.empty())
        return LocalCBItemNull;
    const auto collectAvailable = [this] {
        std::set<LocalCBItem> available;
        for (const LocalCBItem& item : items_) {
            if (item.isAvailable())
                available.insert(item);
        }
        return available;
    };
    std::set<LocalCBItem> available = collectAvailable();
    if (available.empty()) {
        randomCustomCBWeight();
        available = collectAvailable();
    }
    return available.empty() ? LocalCBItemNull : *available.begin();
}

void LocalCBManagerAux::setLocalCBIsPresented(const LocalCBItem& item) {
    if (item.isAvailable())
        presented_[item.getPackage()] = true;
    DownloadManager<LocalCBItem>::getInstance()->onAppPresented(item);
}

bool LocalCBManagerAux::getLocalCBIsShowed(const LocalCBItem& item) const {
    const auto found = presented_.find(item.getPackage());
    return found != presented_.end() && found->second;
}

void LocalCBManagerAux::onReply(const std::string& version, const RespondItem& reply, const std::string& body,
                                const ConfigETag& tag) {
    if (!reply.getSuccess()) {
        if (++retryCount_ >= kLocalCBRetryTimes)
            return;
        Schedule::getInstance()->schedule(
            [this, version] {
                Schedule::getInstance()->unschedule(kRetryKey);
                requestLocalCB(version);
            },
            kLocalCBRetryInterval, kRetryKey);
        return;
    }
    retryCount_ = 0;
    const auto& list = static_cast<const RespondItemLocalCB&>(reply);
    if (list.getUseCache())
        return;
    useItems(list.getLocalCBItems());
    cache_.keep(body, tag, "LocalCB Cache");
}

void LocalCBManagerAux::useItems(const std::vector<LocalCBItem>& items) {
    items_ = items;
    randomCustomCBWeight();
    DownloadManager<LocalCBItem>* pictures = DownloadManager<LocalCBItem>::getInstance();
    pictures->setCache(kLocalCBImageWindow);
    pictures->setApps(items_);
}

} // namespace kavuna
