/*
 * Converts the small enumerations to their texts and back through one constant table per
 * enumeration. The public conversions hold no logic of their own: each picks the table of its
 * enumeration and calls textOf() or valueOf(), which scan the entries from the first to the last
 * and give the table's fallback when nothing matches. The two fallbacks of a table are set
 * separately, so a round trip need not return the starting value. Nothing here changes at run
 * time.
 */
#include "KVTypes.h"

#include <cstring>

namespace kavuna {

namespace {

template <typename Enum> struct Entry {
    Enum value;
    const char* text;
};

// One enumeration's row: its listed values and texts in comparing order, and its fallbacks.
template <typename Enum, std::size_t N> struct Row {
    // N must equal the number of entries listed. Too many entries fail to compile, but too few
    // leave trailing ones with a null text, which valueOf() would hand to strcmp.
    Entry<Enum> entries[N];
    const char* fallbackText;
    Enum fallbackValue;

    [[nodiscard]] const char* textOf(Enum value) const {
        for (const auto& entry : entries) {
            if (entry.value == value) {
                return entry.text;
            }
        }
        return fallbackText;
    }

    [[nodiscard]] Enum valueOf(const char* text) const {
        // strcmp needs two valid strings, so null is answered before the scan, just like an
        // unknown text.
        if (text == nullptr) {
            return fallbackValue;
        }
        for (const auto& entry : entries) {
            if (std::strcmp(entry.text, text) == 0) {
                return entry.value;
            }
        }
        return fallbackValue;
    }
};

constexpr Row<DeviceType, 3> kDeviceTypes{
    {{DeviceTypeIPhone, "iPhone"}, {DeviceTypeIPad, "iPad"}, {DeviceTypeAndroid, "android"}},
    "undefine",
    DeviceTypeUndefine};

constexpr Row<Platform, 3> kPlatforms{
    {{PlatformAppStore, "appstore"}, {PlatformGooglePlay, "googleplay"}, {PlatformH5, "h5"}},
    "",
    PlatformUndefine};

constexpr Row<DeviceDirection, 2> kDirections{
    {{DeviceDirectionVertical, "v"}, {DeviceDirectionHorizontal, "h"}}, "v", DeviceDirectionVertical};

constexpr Row<Mode, 6> kModes{{{ModeScreen, "screen"},
                               {ModeScreenFull, "screen_full"},
                               {ModeStickee, "stickee"},
                               {ModePopup, "popup"},
                               {ModeBanner, "banner"},
                               {ModeMore, "more"}},
                              "stickee",
                              ModeStickee};

constexpr Row<StartFullShowMode, 2> kStartFullShowModes{
    {{StartFullShowModeOnce, "once"}, {StartFullShowModeAlways, "always"}}, "once", StartFullShowModeOnce};

// The fallbacks differ on purpose of direction: "fr" reads as LanguageUndefine, LanguageUndefine
// writes as "en", and "en" reads as LanguageEn, so an undefined language does not survive a round
// trip.
constexpr Row<Language, 3> kLanguages{
    {{LanguageZh, "zh"}, {LanguageJa, "ja"}, {LanguageEn, "en"}}, "en", LanguageUndefine};

} // namespace

const char* TypeConvert::toString(DeviceType value) {
    return kDeviceTypes.textOf(value);
}
const char* TypeConvert::toString(Platform value) {
    return kPlatforms.textOf(value);
}
const char* TypeConvert::toString(DeviceDirection value) {
    return kDirections.textOf(value);
}
const char* TypeConvert::toString(Mode value) {
    return kModes.textOf(value);
}
const char* TypeConvert::toString(StartFullShowMode value) {
    return kStartFullShowModes.textOf(value);
}
const char* TypeConvert::toString(Language value) {
    return kLanguages.textOf(value);
}

DeviceType TypeConvert::toDeviceType(const char* text) {
    return kDeviceTypes.valueOf(text);
}
Platform TypeConvert::toPlatform(const char* text) {
    return kPlatforms.valueOf(text);
}
DeviceDirection TypeConvert::toDeviceDirection(const char* text) {
    return kDirections.valueOf(text);
}
Mode TypeConvert::toMode(const char* text) {
    return kModes.valueOf(text);
}
StartFullShowMode TypeConvert::toStartFullShowMode(const char* text) {
    return kStartFullShowModes.valueOf(text);
}
Language TypeConvert::toLanguage(const char* text) {
    return kLanguages.valueOf(text);
}

} // namespace kavuna
