#pragma once

// The SDK's small enumerations and their wire texts. TypeConvert is the one place that turns
// them into texts (or integers) and back; an unknown value or text maps to its row's fallback.

namespace kavuna {

enum DeviceType : int {
    DeviceTypeUndefine = 0,
    DeviceTypeIPhone = 1,
    DeviceTypeIPad = 2,
    DeviceTypeAndroid = 3,
};

enum Platform : int {
    PlatformUndefine = 0,
    PlatformAppStore = 1,
    PlatformGooglePlay = 2,
    PlatformH5 = 3,
};

enum DeviceDirection : int {
    DeviceDirectionVertical = 0,
    DeviceDirectionHorizontal = 1,
};

enum Mode : int {
    ModeScreen = 0,
    ModeScreenFull = 1,
    ModeStickee = 2,
    ModePopup = 3,
    ModeBanner = 4,
    ModeMore = 5,
};

enum StartFullShowMode : int {
    StartFullShowModeOnce = 0,
    StartFullShowModeAlways = 1,
};

enum Language : int {
    LanguageZh = 0,
    LanguageJa = 1,
    LanguageEn = 2,
    LanguageUndefine = 3,
};

// The picture frame of a full-screen item: any integer the server sends; 4 marks the start
// interstitial.
enum FrameType : int {
    FrameTypeDefault = 0,
    FrameTypeStartInterstitial = 4,
};

// How an item's store link is opened: any integer the server sends; 1 until set.
enum StoreJumpAction : int {
    StoreJumpActionPreload = 0,
    StoreJumpActionDefault = 1,
};

class TypeConvert {
public:
    // Constant texts, valid for the whole run; unlisted values give the row's fallback text.
    [[nodiscard]] static const char* toString(DeviceType value);
    [[nodiscard]] static const char* toString(Platform value);
    [[nodiscard]] static const char* toString(DeviceDirection value);
    [[nodiscard]] static const char* toString(Mode value);
    [[nodiscard]] static const char* toString(StartFullShowMode value);
    [[nodiscard]] static const char* toString(Language value);

    // Exact, case-sensitive matches of the whole text (never null); no match gives the row's
    // fallback value.
    [[nodiscard]] static DeviceType toDeviceType(const char* text);
    [[nodiscard]] static Platform toPlatform(const char* text);
    [[nodiscard]] static DeviceDirection toDeviceDirection(const char* text);
    [[nodiscard]] static Mode toMode(const char* text);
    [[nodiscard]] static StartFullShowMode toStartFullShowMode(const char* text);
    [[nodiscard]] static Language toLanguage(const char* text);

    // Integer forms, without range checks.
    [[nodiscard]] static int toInt(FrameType value) { return static_cast<int>(value); }
    [[nodiscard]] static FrameType toFrameType(int value) { return static_cast<FrameType>(value); }
    [[nodiscard]] static int toInt(StoreJumpAction value) { return static_cast<int>(value); }
    [[nodiscard]] static StoreJumpAction toStoreJumpAction(int value) {
        return static_cast<StoreJumpAction>(value);
    }
};

} // namespace kavuna
