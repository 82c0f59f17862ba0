#include "KVAppItem.h"

#include "KVItemHooks.h"
#include "KVJsonUtil.h"
#include "KVLocalization.h"
#include "KVRecordJson.h"

#include <cmath>
#include <limits>

namespace kavuna {

namespace {

using Document = rapidjson::Document;

// Icon links may come without a scheme ("//host/path"); they are opened over plain HTTP.
std::string withIconScheme(const std::string& url) {
    if (url.size() > 2 && url[0] == '/' && url[1] == '/') {
        return "http:" + url;
    }
    return url;
}

// The banner speed in thousandths, truncated toward zero. A finite speed beyond the int range
// gives the nearest int, so a large speed can never make an undefined conversion; a speed that is
// not finite has no int form and fails the write.
bool speedInThousandths(float speed, int& thousandths) {
    const float scaled = speed * 1000.0f;
    if (!std::isfinite(scaled)) {
        return false;
    }
    constexpr float kIntLimit = 2147483648.0f; // 2^31, exactly representable
    if (scaled >= kIntLimit) {
        thousandths = std::numeric_limits<int>::max();
    } else if (scaled < -kIntLimit) {
        thousandths = std::numeric_limits<int>::min();
    } else {
        thousandths = static_cast<int>(scaled);
    }
    return true;
}

// The members the alert and more items share, written in their order: package, store link,
// icon link, name.
template <typename Item> bool writeListedApp(JsonWriter& writer, const Item& item) {
    bool ok = recordjson::writeString(writer, "package", item.getPackage());
    ok = recordjson::writeString(writer, "store_url", item.getStoreURL()) && ok;
    ok = recordjson::writeString(writer, "icon_url", item.getImageURL()) && ok;
    return recordjson::writeString(writer, "name", item.getName()) && ok;
}

// The reading the alert and more items share: package, store link and name under the item's main
// catch (a failure ends the read: false), then the icon link under a catch of its own (a failure
// is reported and ImageURL keeps its value).
template <typename Item> bool readListedApp(Item& item, const Document& document, const char* className) {
    const bool named = recordjson::readGuarded(className, [&] {
        item.setPackage(JsonUtil::stringValue("/package", document));
        item.setStoreURL(JsonUtil::stringValue("/store_url", document));
        item.setName(JsonUtil::stringValue("/name", document));
    });
    if (!named) {
        return false;
    }
    recordjson::readGuarded(
        className, [&] { item.setImageURL(withIconScheme(JsonUtil::stringValue("/icon_url", document))); });
    return true;
}

} // namespace

// ---- AppScreenItem ---------------------------------------------------------------------------

std::string AppScreenItem::serialize() const {
    return recordjson::serializeObject("AppScreenItem", [this](JsonWriter& writer) {
        bool ok = recordjson::writeString(writer, "package", getPackage());
        ok = recordjson::writeString(writer, "store_url", getStoreURL()) && ok;
        ok = recordjson::writeString(writer, "screen_url", getImageURL()) && ok;
        return ok;
    });
}

bool AppScreenItem::deserialize(const std::string& text) {
    return recordjson::parseAndRead(text, "AppScreenItem", [this](const Document& document) {
        setPackage(JsonUtil::stringValue("/package", document));
        setStoreURL(JsonUtil::stringValue("/store_url", document));
        setImageURL(JsonUtil::stringValue("/screen_url", document));
    });
}

std::string AppScreenItem::getLocalImagePath() const {
    return LocalImagePathHook<AppScreenItem>::pathOf(*this);
}

// ---- AppStickeeItem --------------------------------------------------------------------------

std::string AppStickeeItem::serialize() const {
    return recordjson::serializeObject("AppStickeeItem", [this](JsonWriter& writer) {
        bool ok = recordjson::writeString(writer, "package", getPackage());
        ok = recordjson::writeString(writer, "store_url", getStoreURL()) && ok;
        ok = recordjson::writeString(writer, "stickee_url", getImageURL()) && ok;
        ok = recordjson::writeInt(writer, "stickee_frame", static_cast<int>(getStickeeFrames())) && ok;
        int thousandths = 0;
        ok = speedInThousandths(getStickeeSpeed(), thousandths) && ok;
        ok = recordjson::writeInt(writer, "stickee_speed", thousandths) && ok;
        return ok;
    });
}

bool AppStickeeItem::deserialize(const std::string& text) {
    return recordjson::parseAndRead(text, "AppStickeeItem", [this](const Document& document) {
        setPackage(JsonUtil::stringValue("/package", document));
        setStoreURL(JsonUtil::stringValue("/store_url", document));
        setImageURL(JsonUtil::stringValue("/stickee_url", document));
        setStickeeFrames(static_cast<std::uint32_t>(JsonUtil::intValue("/stickee_frame", document)));
        setStickeeSpeed(static_cast<float>(JsonUtil::intValue("/stickee_speed", document)) / 1000.0f);
    });
}

std::string AppStickeeItem::getLocalImagePath() const {
    return LocalImagePathHook<AppStickeeItem>::pathOf(*this);
}

// ---- AppAlertItem ----------------------------------------------------------------------------

std::string AppAlertItem::serialize() const {
    return recordjson::serializeObject("AppAlertItem", [this](JsonWriter& writer) {
        const bool listed = writeListedApp(writer, *this);
        return recordjson::writeString(writer, "popup_desc", getDescription()) && listed;
    });
}

bool AppAlertItem::deserialize(const std::string& text) {
    const char* const className = "AppAlertItem";
    Document document;
    if (!recordjson::parseDocument(text, className, document) || !readListedApp(*this, document, className)) {
        return false;
    }
    return recordjson::readGuarded(className, [&] {
        const std::string popupText = JsonUtil::stringValue("/popup_desc", document);
        setDescription(!popupText.empty() ? popupText
                                          : Localization::getLocalizedString("alert_description"));
    });
}

// ---- AppMoreItem -----------------------------------------------------------------------------

std::string AppMoreItem::serialize() const {
    return recordjson::serializeObject("AppMoreItem",
                                       [this](JsonWriter& writer) { return writeListedApp(writer, *this); });
}

bool AppMoreItem::deserialize(const std::string& text) {
    Document document;
    return recordjson::parseDocument(text, "AppMoreItem", document) &&
           readListedApp(*this, document, "AppMoreItem");
}

} // namespace kavuna
