#include "KVLocalCBManager.h"

#include "KVLocalCBManagerAux.h"
#include "KVSdkLock.h"

namespace kavuna {

void LocalCBManager::startLocalCB(const std::string& version) {
    const SdkEntryLock lock;
    LocalCBManagerAux::getInstance()->startLocalCB(version);
}

LocalCBItem LocalCBManager::getLocalCBItem() const {
    const SdkEntryLock lock;
    return LocalCBManagerAux::getInstance()->getLocalCBItem();
}

void LocalCBManager::setLocalCBIsPresented(const LocalCBItem& item) {
    const SdkEntryLock lock;
    LocalCBManagerAux::getInstance()->setLocalCBIsPresented(item);
}

bool LocalCBManager::getLocalCBIsShowed(const LocalCBItem& item) {
    const SdkEntryLock lock;
    return LocalCBManagerAux::getInstance()->getLocalCBIsShowed(item);
}

} // namespace kavuna
