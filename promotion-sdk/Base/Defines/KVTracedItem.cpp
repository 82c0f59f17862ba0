#include "KVTracedItem.h"

#include "KVRecordJson.h"

namespace kavuna {

namespace {

using recordjson::writeBool;
using recordjson::writeInt;
using recordjson::writeString;

// The head of every start body: the device, the game, the first-start flag, the platform and the
// slot's mode, in this order.
template <typename Body> bool writeStartHead(JsonWriter& writer, const Body& body, const char* mode) {
    bool ok = writeString(writer, "device_id", body.getDeviceId());
    ok = writeString(writer, "device_type", TypeConvert::toString(body.getDeviceType())) && ok;
    ok = writeString(writer, "package", body.getPackage()) && ok;
    ok = writeString(writer, "country", body.getCountry()) && ok;
    ok = writeBool(writer, "first_start", body.getFirstStart()) && ok;
    ok = writeString(writer, "platform", TypeConvert::toString(body.getPlatform())) && ok;
    return writeString(writer, "mode", mode) && ok;
}

// The head of every catch body: the device, the game and the slot's mode, in this order.
template <typename Body> bool writeCatchHead(JsonWriter& writer, const Body& body, const char* mode) {
    bool ok = writeString(writer, "device_id", body.getDeviceId());
    ok = writeString(writer, "package", body.getPackage()) && ok;
    ok = writeString(writer, "country", body.getCountry()) && ok;
    return writeString(writer, "mode", mode) && ok;
}

// The screen bodies' tail: screen size, orientation and the configuration-first flag.
template <typename Body> bool writeScreenTail(JsonWriter& writer, const Body& body) {
    bool ok = writeInt(writer, "device_width", body.getDeviceWidth());
    ok = writeInt(writer, "device_height", body.getDeviceHeight()) && ok;
    ok = writeString(writer, "dir", TypeConvert::toString(body.getDirection())) && ok;
    return writeBool(writer, "s3_conf", body.getS3ConfigFirst()) && ok;
}

template <typename Body> bool writeLanguage(JsonWriter& writer, const Body& body) {
    return writeString(writer, "lang", TypeConvert::toString(body.getLanguage()));
}

} // namespace

std::string TracedItemInit::serialize() const {
    return recordjson::serializeObject("TracedItemInit", [this](JsonWriter& writer) {
        return writeString(writer, "device_id", getDeviceId());
    });
}

std::string TracedItemScreenStart::serialize() const {
    return recordjson::serializeObject("TracedItemScreenStart", [this](JsonWriter& writer) {
        const bool head = writeStartHead(writer, *this, "screen");
        return writeScreenTail(writer, *this) && head;
    });
}

std::string TracedItemStickeeStart::serialize() const {
    return recordjson::serializeObject("TracedItemStickeeStart", [this](JsonWriter& writer) {
        return writeStartHead(writer, *this, "stickee");
    });
}

std::string TracedItemAlertStart::serialize() const {
    return recordjson::serializeObject("TracedItemAlertStart", [this](JsonWriter& writer) {
        const bool head = writeStartHead(writer, *this, "popup");
        return writeLanguage(writer, *this) && head;
    });
}

std::string TracedItemScreenCatch::serialize() const {
    return recordjson::serializeObject("TracedItemScreenCatch", [this](JsonWriter& writer) {
        const bool head = writeCatchHead(writer, *this, "screen");
        return writeScreenTail(writer, *this) && head;
    });
}

std::string TracedItemStickeeCatch::serialize() const {
    return recordjson::serializeObject("TracedItemStickeeCatch", [this](JsonWriter& writer) {
        return writeCatchHead(writer, *this, "stickee");
    });
}

std::string TracedItemAlertCatch::serialize() const {
    return recordjson::serializeObject("TracedItemAlertCatch", [this](JsonWriter& writer) {
        const bool head = writeCatchHead(writer, *this, "popup");
        return writeLanguage(writer, *this) && head;
    });
}

std::string TracedItemMore::serialize() const {
    return recordjson::serializeObject("TracedItemMore", [this](JsonWriter& writer) {
        bool ok = writeString(writer, "device_id", getDeviceId());
        ok = writeString(writer, "package", getPackage()) && ok;
        ok = writeString(writer, "country", getCountry()) && ok;
        return writeLanguage(writer, *this) && ok;
    });
}

} // namespace kavuna
