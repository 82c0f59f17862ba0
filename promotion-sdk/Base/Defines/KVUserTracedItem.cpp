/*
 * Builds the JSON of the ad-event records and of the upload that carries them, and reads single
 * records back. Each record has one write() that emits its object into an open writer; serialize()
 * wraps it for a standalone text, and the upload calls the same write() for its list elements, so
 * both forms share one layout. getDescription() joins some of a record's fields into a key,
 * leaving out the count.
 */
#include "KVUserTracedItem.h"

#include "KVJsonUtil.h"
#include "KVStringUtil.h"

namespace kavuna {

// These constants have external linkage only because the header declares them extern before this
// point; a namespace-scope const is otherwise private to its source file. They are built during
// static initialization, so initializers in other source files cannot rely on them being ready.
const std::string AdCountTypeRequest = "request";
const std::string AdCountTypeReceive = "recive";
const std::string AdCountTypeShow = "show";
const std::string AdCountTypeClick = "click";
const std::string AdAdTypeBanner = "banner";
const std::string AdAdTypeHBanner = "hbanner";
const std::string AdAdTypeInterstitial = "interstitial";
const std::string AdAdTypeRewardedVideo = "rewardedVideo";
const std::string AdAdTypeNative = "native";
const std::string AdPlatformAdmob = "admob";
const std::string AdPlatformFacebook = "facebook";
const std::string AdPlatformChartboost = "chartboost";
const std::string AdPlatformMopub = "mopub";
const std::string AdPlatformVungle = "vungle";
const std::string AdPlatformUnityAD = "unityAD";
const std::string AdPlatformMM = "MM";
const std::string AdPlatformInMobi = "InMobi";

namespace {

using recordjson::writeInt;
using recordjson::writeString;

// Writes the key and then the array, one object per record in list order. Each writer call stands
// to the left of "&& ok", so it runs even after a failure: the calls stay balanced, and one false
// result sticks until the end.
template <typename Record>
bool writeArray(JsonWriter& writer, const char* key, const std::vector<Record>& records) {
    bool ok = writer.Key(key);
    ok = writer.StartArray() && ok;
    for (const Record& record : records) {
        ok = record.write(writer) && ok;
    }
    return writer.EndArray() && ok;
}

} // namespace

// ---- UserTracedItemAd ------------------------------------------------------------------------

bool UserTracedItemAd::write(JsonWriter& writer) const {
    // The order of these calls is the order of the members in the text. A new member needs a line
    // here and a matching read in deserialize().
    bool ok = writer.StartObject();
    ok = writeString(writer, "count_type", getAdCountType()) && ok;
    ok = writeString(writer, "platform", getAdPlatform()) && ok;
    ok = writeString(writer, "ad_type", getAdAdType()) && ok;
    ok = writeInt(writer, "time", getTime()) && ok;
    ok = writeInt(writer, "count", getCount()) && ok;
    return writer.EndObject() && ok;
}

std::string UserTracedItemAd::serialize() const {
    return recordjson::serializeWith("UserTracedItemAd",
                                     [this](JsonWriter& writer) { return write(writer); });
}

bool UserTracedItemAd::deserialize(const std::string& text) {
    // The names are those used by write(), with a leading slash. Values go through the setters one
    // by one, in this order, into the existing object.
    return recordjson::parseAndRead(text, "UserTracedItemAd", [this](const rapidjson::Document& document) {
        setAdCountType(JsonUtil::stringValue("/count_type", document));
        setAdPlatform(JsonUtil::stringValue("/platform", document));
        setAdAdType(JsonUtil::stringValue("/ad_type", document));
        setTime(JsonUtil::intValue("/time", document));
        setCount(JsonUtil::intValue("/count", document));
    });
}

std::string UserTracedItemAd::getDescription() const {
    // Time 12, "show", "banner" and "admob" give "12_show_banner_admob". Two records that differ
    // only in their count give the same key. The format goes before the network here, the reverse
    // of the JSON order. The %s arguments need c_str(), because a std::string cannot be read
    // through a C format.
    return StringUtil::format("%d_%s_%s_%s", getTime(), getAdCountType().c_str(), getAdAdType().c_str(),
                              getAdPlatform().c_str());
}

// ---- UserTracedItemAdEcpm --------------------------------------------------------------------

bool UserTracedItemAdEcpm::write(JsonWriter& writer) const {
    bool ok = writer.StartObject();
    ok = writeString(writer, "type", getAdType()) && ok;
    ok = writeString(writer, "pos_type", getPosType()) && ok;
    ok = writeString(writer, "pos_id", getPosId()) && ok;
    ok = writeInt(writer, "time", getTime()) && ok;
    ok = writeInt(writer, "count", getCount()) && ok;
    // The network and its unit id are tested separately, so one may appear without the other.
    if (!getPlatform().empty()) {
        ok = writeString(writer, "platform", getPlatform()) && ok;
    }
    if (!getPlatformId().empty()) {
        ok = writeString(writer, "platform_id", getPlatformId()) && ok;
    }
    return writer.EndObject() && ok;
}

std::string UserTracedItemAdEcpm::serialize() const {
    return recordjson::serializeWith("UserTracedItemAdEcpm",
                                     [this](JsonWriter& writer) { return write(writer); });
}

bool UserTracedItemAdEcpm::deserialize(const std::string& text) {
    return recordjson::parseAndRead(text, "UserTracedItemAdEcpm",
                                    [this](const rapidjson::Document& document) {
                                        setAdType(JsonUtil::stringValue("/type", document));
                                        setPosType(JsonUtil::stringValue("/pos_type", document));
                                        setPosId(JsonUtil::stringValue("/pos_id", document));
                                        setTime(JsonUtil::intValue("/time", document));
                                        setCount(JsonUtil::intValue("/count", document));
                                        // An absent key skips the setter, so the field keeps what
                                        // it held before: empty in a fresh record, the earlier
                                        // value in an object that is read into again.
                                        if (JsonUtil::contains("/platform", document)) {
                                            setPlatform(JsonUtil::stringValue("/platform", document));
                                        }
                                        if (JsonUtil::contains("/platform_id", document)) {
                                            setPlatformId(JsonUtil::stringValue("/platform_id", document));
                                        }
                                    });
}

std::string UserTracedItemAdEcpm::getDescription() const {
    // Time 12, type "banner", placement "p1" and unit id "u7" give "12_banner_p1_u7"; with no unit
    // id the key ends in an underscore, "12_banner_p1_". The placement type and the network name
    // are not part of the key, so records differing only in those share it.
    return StringUtil::format("%d_%s_%s_%s", getTime(), getAdType().c_str(), getPosId().c_str(),
                              getPlatformId().c_str());
}

// ---- UserTracedItem --------------------------------------------------------------------------

std::string UserTracedItem::serialize() const {
    return recordjson::serializeWith("UserTracedItem", [this](JsonWriter& writer) {
        bool ok = writer.StartObject();
        // A JSON writer expects each value in an object to follow its key, so the key comes just
        // before the nested object is opened, and that object is closed before the lists are
        // written beside it.
        ok = writer.Key("headers") && ok;
        ok = writer.StartObject() && ok;
        ok = writeString(writer, "country", getCountry()) && ok;
        ok = writeString(writer, "package", getPackage()) && ok;
        ok = writeString(writer, "device_id", getDeviceId()) && ok;
        // The device type travels as text, not as its number: an item whose type was never set
        // writes "undefine".
        ok = writeString(writer, "device_type", TypeConvert::toString(getDeviceType())) && ok;
        ok = writeString(writer, "version", getVersion()) && ok;
        ok = writer.EndObject() && ok;
        // An empty list leaves out its key altogether instead of writing an empty array.
        if (!getAds().empty()) {
            ok = writeArray(writer, "ads", getAds()) && ok;
        }
        if (!getAdEcpms().empty()) {
            ok = writeArray(writer, "ecpm_ads", getAdEcpms()) && ok;
        }
        return writer.EndObject() && ok;
    });
}

} // namespace kavuna
