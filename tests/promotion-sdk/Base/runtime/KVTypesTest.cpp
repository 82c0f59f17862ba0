/*
 * Checks how TypeConvert turns the SDK's enums into texts or integers and back. A template helper
 * drives the round trips for the enums that have texts, a second test fixes what unlisted texts
 * and values turn into, and a third sends integers through two enum types. The tests share no
 * state, so their order does not matter.
 */
#include "KVTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using kavuna::TypeConvert;

namespace {

// One table row: an enum value and the exact text expected for it, case included.
template <typename Enum> struct TextCase {
    Enum value;
    const char* text;
};

// Each listed value gives its text, and the text reads back as the value.
template <typename Enum, std::size_t N, typename FromText>
void expectRoundTrips(const std::array<TextCase<Enum>, N>& cases, FromText fromText) {
    for (const auto& c : cases) {
        // Puts the row's text into a failure message, as the same two checks run for each row.
        SCOPED_TRACE(c.text);
        // Compares the characters; a plain equality check on C strings would compare their
        // addresses.
        EXPECT_STREQ(TypeConvert::toString(c.value), c.text);
        EXPECT_EQ(fromText(c.text), c.value);
    }
}

TEST(TypeConvertTest, ListedValuesGoToTheirTextsAndBack) {
    using namespace kavuna;
    // The array type is spelled out because the helper deduces the enum and the row count from it,
    // which a bare braced list would not allow.
    expectRoundTrips(
        std::array<TextCase<DeviceType>, 3>{
            {{DeviceTypeIPhone, "iPhone"}, {DeviceTypeIPad, "iPad"}, {DeviceTypeAndroid, "android"}}},
        TypeConvert::toDeviceType);
    expectRoundTrips(
        std::array<TextCase<Platform>, 3>{
            {{PlatformAppStore, "appstore"}, {PlatformGooglePlay, "googleplay"}, {PlatformH5, "h5"}}},
        TypeConvert::toPlatform);
    expectRoundTrips(std::array<TextCase<DeviceDirection>, 2>{{{DeviceDirectionVertical, "v"},
                                                               {DeviceDirectionHorizontal, "h"}}},
                     TypeConvert::toDeviceDirection);
    expectRoundTrips(std::array<TextCase<Mode>, 6>{{{ModeScreen, "screen"},
                                                    {ModeScreenFull, "screen_full"},
                                                    {ModeStickee, "stickee"},
                                                    {ModePopup, "popup"},
                                                    {ModeBanner, "banner"},
                                                    {ModeMore, "more"}}},
                     TypeConvert::toMode);
    expectRoundTrips(std::array<TextCase<StartFullShowMode>, 2>{{{StartFullShowModeOnce, "once"},
                                                                 {StartFullShowModeAlways, "always"}}},
                     TypeConvert::toStartFullShowMode);
    expectRoundTrips(
        std::array<TextCase<Language>, 3>{{{LanguageZh, "zh"}, {LanguageJa, "ja"}, {LanguageEn, "en"}}},
        TypeConvert::toLanguage);
}

TEST(TypeConvertTest, UnknownTextsAndValuesGiveTheRowsFallback) {
    using namespace kavuna;
    // A wrong capital, an empty text and a text from no row must all end in the same mode.
    for (const char* text : {"Screen", "", "interstitial"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TypeConvert::toMode(text), ModeStickee);
    }
    // The value 9 belongs to no listed mode and gives the text of the mode that unknown texts
    // give, so both directions agree.
    EXPECT_STREQ(TypeConvert::toString(static_cast<Mode>(9)), "stickee");
    EXPECT_EQ(TypeConvert::toLanguage("fr"), LanguageUndefine);
    // Fallbacks need not round-trip: "fr" reads as LanguageUndefine, whose text is "en", and that
    // text reads back as LanguageEn.
    EXPECT_STREQ(TypeConvert::toString(LanguageUndefine), "en");
    EXPECT_STREQ(TypeConvert::toString(DeviceTypeUndefine), "undefine");
    EXPECT_EQ(TypeConvert::toDeviceType("undefine"), DeviceTypeUndefine);
    EXPECT_EQ(TypeConvert::toDeviceType("Android"), DeviceTypeUndefine);
    EXPECT_STREQ(TypeConvert::toString(PlatformUndefine), "");
    EXPECT_EQ(TypeConvert::toPlatform(""), PlatformUndefine);
    EXPECT_EQ(TypeConvert::toDeviceDirection("x"), DeviceDirectionVertical);
    EXPECT_STREQ(TypeConvert::toString(static_cast<DeviceDirection>(2)), "v");
    EXPECT_EQ(TypeConvert::toStartFullShowMode("Always"), StartFullShowModeOnce);
    EXPECT_STREQ(TypeConvert::toString(static_cast<StartFullShowMode>(5)), "once");
}

TEST(TypeConvertTest, IntegerFormsPassEveryValueUnchanged) {
    // Zero, a negative and a large number show that the conversions neither clamp nor replace a
    // value.
    for (int value : {0, 4, 7, -3, 123456}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(TypeConvert::toInt(TypeConvert::toFrameType(value)), value);
        EXPECT_EQ(TypeConvert::toInt(TypeConvert::toStoreJumpAction(value)), value);
    }
}

} // namespace
