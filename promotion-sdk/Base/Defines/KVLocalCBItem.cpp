#include "KVLocalCBItem.h"

#include "KVItemHooks.h"
#include "KVJsonUtil.h"
#include "KVRecordJson.h"

namespace kavuna {

bool LocalCBItem::deserialize(const std::string& text) {
    return recordjson::parseAndRead(text, "LocalCBItem", [this](const rapidjson::Document& document) {
        setTheId(JsonUtil::intValue("/id", document));
        setName(JsonUtil::stringValue("/name", document));
        setDescription(JsonUtil::stringValue("/description", document));
        setWeight(JsonUtil::intValue("/weight", document));
        setPackage(JsonUtil::stringValue("/bundleId", document));
        setImageURL(JsonUtil::stringValue("/imageURL", document));
        setStoreURL(JsonUtil::stringValue("/storeURL", document));
    });
}

std::string LocalCBItem::getLocalImagePath() const {
    return LocalImagePathHook<LocalCBItem>::pathOf(*this);
}

bool LocalCBItem::isAvailable() const {
    return getTheId() != -1 && !getLocalImagePath().empty() && LocalCBAvailabilityHook::isPresentable(*this);
}

bool LocalCBItem::operator<(const LocalCBItem& other) const {
    if (getWeight() != other.getWeight()) {
        return getWeight() > other.getWeight();
    }
    if (getTheId() != other.getTheId()) {
        return getTheId() < other.getTheId();
    }
    return getSafeIndex() < other.getSafeIndex();
}

} // namespace kavuna
