#include "KVRespondItem.h"

#include "KVRecordJson.h"

namespace kavuna {

namespace {

// The envelope: an empty body is a success; otherwise the body must parse and carry no "err".
bool readEnvelope(const std::string& body, const char* className) {
    if (body.empty()) {
        return true;
    }
    rapidjson::Document document;
    return recordjson::parseReplyEnvelope(body, className, document);
}

} // namespace

bool RespondItemShow::deserialize(const std::string& body) {
    return readEnvelope(body, "RespondItemShow");
}

bool RespondItemClick::deserialize(const std::string& body) {
    return readEnvelope(body, "RespondItemClick");
}

bool RespondItemAction::deserialize(const std::string& body) {
    return readEnvelope(body, "RespondItemAction");
}

bool RespondItemUserTrack::deserialize(const std::string& body) {
    return readEnvelope(body, "RespondItemUserTrack");
}

bool RespondItemAppConfig::deserialize(const std::string& body) {
    AppConfigItem item;
    const bool read = item.deserialize(body);
    setAppConfigItem(item);
    return read;
}

bool RespondItemLocalCB::deserialize(const std::string& body) {
    const char* const className = "RespondItemLocalCB";
    rapidjson::Document document;
    if (!recordjson::parseDocument(body, className, document)) {
        return false;
    }
    if (!document.IsArray()) {
        recordjson::reportJsonError(className, "Deserialize Error: root value is not array");
        return false;
    }
    if (document.Empty()) {
        setLocalCBItems({});
        return true;
    }
    std::vector<LocalCBItem> kept;
    for (const rapidjson::Value& element : document.GetArray()) {
        LocalCBItem item;
        if (item.deserialize(recordjson::compactText(element))) {
            item.setSafeIndex(static_cast<int>(kept.size()) + 1);
            kept.push_back(item);
        }
    }
    setLocalCBItems(kept);
    return !kept.empty();
}

} // namespace kavuna
