#pragma once
// The game's facade over the Java host for sharing, the album and the loading indicator. All
// static, no state; called on the engine's frame loop. Operations without work on this platform
// do nothing but stay in the interface.
class ZBSharers {
public:
    ZBSharers() = delete;

    static void saveToAlbumWithFile(const char* path);
    static void shareByEmailWithFile(const char* path);
    // Opens the platform share sheet with the text and the picture at imagePath.
    static void showNativeShareUI(const char* text, const char* imagePath);
    static void showPickPhotoWindow();
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    // The share sheet is always offered (whether Java can share is its own business).
    [[nodiscard]] static bool isSupportNativeShare() { return true; }

    // No work on this platform.
    static void pictureDidSave(int result);
    static void showActivity(const char* text);
    static void hideActivity();
    static void shareToTwitterWithFile(const char* path);
    static void shareToFaceBookWithFile(const char* path);
    static void photoIsPickedWithPath(const char* path);
    static void photoIsPickedWithData(const void* data, unsigned length);
};
