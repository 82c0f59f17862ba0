#include "KVRespondItemSlot.h"

#include "KVJsonUtil.h"
#include "KVRecordJson.h"

#include <rapidjson/pointer.h>

#include <cstdint>
#include <limits>
#include <type_traits>

namespace kavuna {

namespace {

using Document = rapidjson::Document;

// Minutes to seconds in 64 bits, clamped to the int range: the server's number is not checked,
// and a product beyond 32 bits must not wrap into a small or negative interval.
int minutesToSeconds(int minutes) {
    const std::int64_t seconds = static_cast<std::int64_t>(minutes) * 60;
    if (seconds > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (seconds < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(seconds);
}

// Which members each kind reads. All kinds read their members in one order: time, method, frame,
// cache, stickee_time, stickee_close, time_interval, merge_interval, full_delay_time,
// ios_jump_mode, full_show_mode, then the list. "screen" stands for frame, full_delay_time and
// full_show_mode, "stickee" for stickee_time and stickee_close, "intervals" for time_interval and
// merge_interval.
struct ScreenMembers {
    static constexpr bool method = true, cache = true, screen = true, stickee = false;
};
struct StickeeMembers {
    static constexpr bool method = true, cache = true, screen = false, stickee = true;
};
struct AlertMembers {
    static constexpr bool method = true, cache = true, screen = false, stickee = false;
};
struct MoreMembers {
    static constexpr bool method = false, cache = false, screen = false, stickee = false;
};

template <typename Reply> struct SlotKind;
template <> struct SlotKind<RespondItemScreenStart> : ScreenMembers {
    static constexpr const char* className = "RespondItemScreenStart";
    static constexpr bool intervals = true;
};
template <> struct SlotKind<RespondItemStickeeStart> : StickeeMembers {
    static constexpr const char* className = "RespondItemStickeeStart";
    static constexpr bool intervals = true;
};
template <> struct SlotKind<RespondItemAlertStart> : AlertMembers {
    static constexpr const char* className = "RespondItemAlertStart";
    static constexpr bool intervals = true;
};
template <> struct SlotKind<RespondItemScreenCatch> : ScreenMembers {
    static constexpr const char* className = "RespondItemScreenCatch";
    static constexpr bool intervals = false;
};
template <> struct SlotKind<RespondItemStickeeCatch> : StickeeMembers {
    static constexpr const char* className = "RespondItemStickeeCatch";
    static constexpr bool intervals = false;
};
template <> struct SlotKind<RespondItemAlertCatch> : AlertMembers {
    static constexpr const char* className = "RespondItemAlertCatch";
    static constexpr bool intervals = false;
};
template <> struct SlotKind<RespondItemMore> : MoreMembers {
    static constexpr const char* className = "RespondItemMore";
    static constexpr bool intervals = true;
};

// The settings block: each member is looked up, converted and stored through its setter at once;
// the first lookup that throws ends the block.
template <typename Reply> void readSettings(Reply& reply, const Document& document) {
    using Kind = SlotKind<Reply>;
    reply.setTime(JsonUtil::doubleValue("/time", document));
    if constexpr (Kind::method) {
        reply.setMethod(static_cast<float>(JsonUtil::doubleValue("/method", document)));
    }
    if constexpr (Kind::screen) {
        reply.setFrame(TypeConvert::toFrameType(JsonUtil::intValue("/frame", document)));
    }
    if constexpr (Kind::cache) {
        reply.setCache(JsonUtil::intValue("/cache", document));
    }
    if constexpr (Kind::stickee) {
        reply.setSwitchTime(static_cast<float>(JsonUtil::doubleValue("/stickee_time", document)));
        reply.setShowClose(JsonUtil::intValue("/stickee_close", document) != 0);
    }
    if constexpr (Kind::intervals) {
        reply.setRestartInterval(minutesToSeconds(JsonUtil::intValue("/time_interval", document)));
        reply.setTrackInterval(JsonUtil::intValue("/merge_interval", document));
    }
    if constexpr (Kind::screen) {
        reply.setStartFullDelayTime(
            static_cast<float>(JsonUtil::doubleValue("/full_delay_time", document) / 1000.0));
    }
    reply.setStoreJumpAction(TypeConvert::toStoreJumpAction(JsonUtil::intValue("/ios_jump_mode", document)));
    if constexpr (Kind::screen) {
        reply.setStartFullShowMode(
            TypeConvert::toStartFullShowMode(JsonUtil::stringValue("/full_show_mode", document).c_str()));
    }
}

// The reply's slot-wide values, copied into each kept item over whatever it had.
template <typename Reply, typename Item> void copySettings(const Reply& reply, Item& item) {
    using Kind = SlotKind<Reply>;
    if constexpr (Kind::screen) {
        item.setFrame(reply.getFrame());
        item.setStartFullDelayTime(reply.getStartFullDelayTime());
    }
    if constexpr (Kind::stickee) {
        item.setShowClose(reply.getShowClose());
    }
    item.setStoreJumpAction(reply.getStoreJumpAction());
}

// Every slot reply: envelope, settings (one guarded block), then the list.
template <typename Reply> bool readSlotReply(Reply& reply, const std::string& body) {
    using Item = typename std::decay_t<decltype(reply.getApps())>::value_type;
    const char* const className = SlotKind<Reply>::className;

    Document document;
    if (!recordjson::parseReplyEnvelope(body, className, document)) {
        return false;
    }
    if (!recordjson::readGuarded(className, [&] { readSettings(reply, document); })) {
        return false;
    }

    reply.setApps({});
    const rapidjson::Value* apps = rapidjson::Pointer("/apps").Get(document);
    if (apps == nullptr) {
        recordjson::reportJsonError(className, "Deserialize Error: \"/apps\" is not found");
        return false;
    }
    if (!apps->IsArray()) {
        recordjson::reportJsonError(className, "Deserialize Error: \"/apps\" value is not array");
        return false;
    }
    if (apps->Empty()) {
        return true;
    }

    std::vector<Item> kept;
    for (const rapidjson::Value& element : apps->GetArray()) {
        Item item;
        if (item.deserialize(recordjson::compactText(element))) {
            copySettings(reply, item);
            kept.push_back(item);
        }
    }
    reply.setApps(kept);
    return !kept.empty();
}

} // namespace

bool RespondItemScreenStart::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

bool RespondItemStickeeStart::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

bool RespondItemAlertStart::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

bool RespondItemScreenCatch::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

bool RespondItemStickeeCatch::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

bool RespondItemAlertCatch::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

bool RespondItemMore::deserialize(const std::string& body) {
    return readSlotReply(*this, body);
}

} // namespace kavuna
