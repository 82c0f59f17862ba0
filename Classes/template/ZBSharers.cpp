/*
 * Passes sharing, album and loading-indicator requests straight to the functions of ZBJni.h, one
 * call each, and leaves the remaining operations empty.
 */
#include "template/ZBSharers.h"

#include "template/ZBJni.h"

// The pointer goes on unchecked because the bridge turns null into an empty text.
void ZBSharers::saveToAlbumWithFile(const char* path) {
    saveToAlbumWithFileJNI(path);
}

void ZBSharers::shareByEmailWithFile(const char* path) {
    shareByEmailWithFileJNI(path);
}

void ZBSharers::showNativeShareUI(const char* text, const char* imagePath) {
    showNativeShareUIJNI(text, imagePath);
}

void ZBSharers::showPickPhotoWindow() {
    showPickPhotoWindowJNI();
}

void ZBSharers::showLoadingIndicator() {
    showLoadingIndicatorJNI();
}

void ZBSharers::hideLoadingIndicator() {
    hideLoadingIndicatorJNI();
}

// From here on the bodies are empty and the parameters unnamed, so arguments are ignored.
void ZBSharers::pictureDidSave(int) {}

void ZBSharers::showActivity(const char*) {}

void ZBSharers::hideActivity() {}

void ZBSharers::shareToTwitterWithFile(const char*) {}

void ZBSharers::shareToFaceBookWithFile(const char*) {}

void ZBSharers::photoIsPickedWithPath(const char*) {}

void ZBSharers::photoIsPickedWithData(const void*, unsigned) {}
