#include "KVTracedItemAction.h"

#include "KVJsonUtil.h"

namespace kavuna {

namespace {

using recordjson::writeDouble;
using recordjson::writeInt;
using recordjson::writeString;

// An array of the records' objects, in vector order.
template <typename Single> bool writeArray(JsonWriter& writer, const std::vector<Single>& items) {
    bool ok = writer.StartArray();
    for (const Single& item : items) {
        ok = item.write(writer) && ok;
    }
    return writer.EndArray() && ok;
}

template <typename Single>
std::string serializeArray(const char* className, const std::vector<Single>& items) {
    return recordjson::serializeWith(className,
                                     [&](JsonWriter& writer) { return writeArray(writer, items); });
}

} // namespace

// ---- TracedItemSingle ------------------------------------------------------------------------

bool TracedItemSingle::write(JsonWriter& writer) const {
    bool ok = writer.StartObject();
    ok = writeString(writer, "device_id", getDeviceId()) && ok;
    ok = writeString(writer, "device_type", TypeConvert::toString(getDeviceType())) && ok;
    ok = writeString(writer, "package", getPackage()) && ok;
    ok = writeString(writer, "target_package", getTargetPackage()) && ok;
    ok = writeString(writer, "country", getCountry()) && ok;
    ok = writeDouble(writer, "time", getTime()) && ok;
    ok = writeDouble(writer, "method", static_cast<double>(getMethod())) && ok;
    ok = writeInt(writer, "frame", TypeConvert::toInt(getFrame())) && ok;
    ok = writeString(writer, "platform", TypeConvert::toString(getPlatform())) && ok;
    ok = writeString(writer, "mode", TypeConvert::toString(getMode())) && ok;
    return writer.EndObject() && ok;
}

std::string TracedItemSingle::serializeAs(const char* className) const {
    return recordjson::serializeWith(className, [this](JsonWriter& writer) { return write(writer); });
}

bool TracedItemSingle::deserializeAs(const std::string& text, const char* className) {
    return recordjson::parseAndRead(text, className, [this](const rapidjson::Document& document) {
        setMode(TypeConvert::toMode(JsonUtil::stringValue("/mode", document).c_str()));
        setDeviceId(JsonUtil::stringValue("/device_id", document));
        setDeviceType(TypeConvert::toDeviceType(JsonUtil::stringValue("/device_type", document).c_str()));
        setPackage(JsonUtil::stringValue("/package", document));
        setTargetPackage(JsonUtil::stringValue("/target_package", document));
        setCountry(JsonUtil::stringValue("/country", document));
        setTime(JsonUtil::doubleValue("/time", document));
        setMethod(static_cast<float>(JsonUtil::doubleValue("/method", document)));
        setFrame(TypeConvert::toFrameType(JsonUtil::intValue("/frame", document)));
        setPlatform(TypeConvert::toPlatform(JsonUtil::stringValue("/platform", document).c_str()));
    });
}

std::string TracedItemShowSingle::serialize() const {
    return serializeAs("TracedItemShowSingle");
}

bool TracedItemShowSingle::deserialize(const std::string& text) {
    return deserializeAs(text, "TracedItemShowSingle");
}

std::string TracedItemClickSingle::serialize() const {
    return serializeAs("TracedItemClickSingle");
}

bool TracedItemClickSingle::deserialize(const std::string& text) {
    return deserializeAs(text, "TracedItemClickSingle");
}

// ---- Groups and the action batch -------------------------------------------------------------

std::string TracedItemShowGroup::serialize() const {
    return serializeArray("TracedItemShowGroup", getItems());
}

std::string TracedItemClickGroup::serialize() const {
    return serializeArray("TracedItemClickGroup", getItems());
}

std::string TracedItemActionGroup::serialize() const {
    return recordjson::serializeWith("TracedItemActionGroup", [this](JsonWriter& writer) {
        bool ok = writer.StartObject();
        ok = writer.Key("show") && ok;
        ok = writeArray(writer, getShowItems()) && ok;
        ok = writer.Key("click") && ok;
        ok = writeArray(writer, getClickItems()) && ok;
        return writer.EndObject() && ok;
    });
}

} // namespace kavuna
