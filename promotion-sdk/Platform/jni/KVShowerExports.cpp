/*
 * Turns the reports of the Java views into calls of C++ callbacks kept on the matching view
 * singleton. An export takes the entry lock, fetches the callback, builds a fresh item from the
 * raw arguments and passes it on, so the callback sees what Java sent and not the item stored in
 * the view. The display report of the more list carries no arguments and hands over the list
 * stored in the view instead. The lock lasts until the export returns, so the callbacks run while
 * it is held.
 */
#include "KVShowerExports.h"

#include "KVJniHelper.h"
#include "KVMoreShower.h"
#include "KVScreenShower.h"
#include "KVSdkLock.h"
#include "KVStickeeShower.h"

#include <cstdint>

using kavuna::AppMoreItem;
using kavuna::AppScreenItem;
using kavuna::AppStickeeItem;
using kavuna::JniHelper;
using kavuna::MoreShower;
using kavuna::ScreenShower;
using kavuna::SdkEntryLock;
using kavuna::StickeeShower;

namespace {

// Shared by the four screen exports, so that a question and the later reports describe an item in
// the same way. It reads only its parameters and never the singleton's stored item.
AppScreenItem screenItem(jstring package, jstring imageURL, jstring storeURL, jint frame, jint tag,
                         jfloat startFullDelay) {
    AppScreenItem item;
    item.setPackage(JniHelper::jstring2string(package));
    item.setImageURL(JniHelper::jstring2string(imageURL));
    item.setStoreURL(JniHelper::jstring2string(storeURL));
    item.setFrame(kavuna::TypeConvert::toFrameType(frame));
    // Java has no unsigned int, so a tag above 2147483647 travels as a negative number and this
    // cast restores it: 3000000000 is sent as -1294967296 and becomes 3000000000 again here.
    item.setTag(static_cast<std::uint32_t>(tag));
    item.setStartFullDelayTime(startFullDelay);
    return item;
}

// The stickee counterpart of screenItem, shared by the display, click and close reports of the
// banner.
AppStickeeItem stickeeItem(jstring package, jstring imageURL, jstring storeURL, jboolean showClose,
                           jint frames, jfloat speed, jint tag) {
    AppStickeeItem item;
    item.setPackage(JniHelper::jstring2string(package));
    item.setImageURL(JniHelper::jstring2string(imageURL));
    item.setStoreURL(JniHelper::jstring2string(storeURL));
    // A jboolean is an 8-bit number, so the comparison turns any non-zero value into true.
    item.setShowClose(showClose != JNI_FALSE);
    item.setStickeeFrames(static_cast<std::uint32_t>(frames));
    item.setStickeeSpeed(speed);
    item.setTag(static_cast<std::uint32_t>(tag));
    return item;
}

// Calls the view's callback with the arguments when the facade has installed one.
template <typename Callback, typename... Args> void report(const Callback& callback, const Args&... args) {
    // The arguments are evaluated before this test, so the item and its strings are built even
    // when no callback is installed. The argument pack may be empty, as it is for the close report
    // of the more list.
    if (callback) {
        callback(args...);
    }
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_KVScreenShower_shouldDisplay(
    JNIEnv* /*env*/, jclass /*clazz*/, jstring package, jstring imageURL, jstring storeURL, jint frame,
    jstring /*localImagePath*/, jint tag, jfloat startFullDelay) {
    const SdkEntryLock lock;
    // The auto variable holds its own copy of the callback, so the one being run stays intact even
    // if the view is given another during the call. report is not used here because it drops the
    // callback's result.
    const auto callback = ScreenShower::getInstance()->getShouldShowAppCallback();
    // Leaving here also skips the conversion of the strings, since the item is built only for the
    // call below.
    if (!callback) {
        return JNI_FALSE;
    }
    return callback(screenItem(package, imageURL, storeURL, frame, tag, startFullDelay)) ? JNI_TRUE
                                                                                         : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVScreenShower_onDisplay(
    JNIEnv* /*env*/, jclass /*clazz*/, jstring package, jstring imageURL, jstring storeURL, jint frame,
    jstring /*localImagePath*/, jint tag, jfloat startFullDelay) {
    const SdkEntryLock lock;
    // C++ does not fix which of the two arguments is evaluated first; that is harmless here
    // because screenItem does not depend on the view.
    report(ScreenShower::getInstance()->getDidShowAppCallback(),
           screenItem(package, imageURL, storeURL, frame, tag, startFullDelay));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVScreenShower_onClick(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                            jstring package, jstring imageURL,
                                                                            jstring storeURL, jint frame,
                                                                            jstring /*localImagePath*/,
                                                                            jint tag, jfloat startFullDelay) {
    const SdkEntryLock lock;
    report(ScreenShower::getInstance()->getDidClickAppCallback(),
           screenItem(package, imageURL, storeURL, frame, tag, startFullDelay));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVScreenShower_onClose(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                            jstring package, jstring imageURL,
                                                                            jstring storeURL, jint frame,
                                                                            jstring /*localImagePath*/,
                                                                            jint tag, jfloat startFullDelay) {
    const SdkEntryLock lock;
    report(ScreenShower::getInstance()->getDidCloseAppCallback(),
           screenItem(package, imageURL, storeURL, frame, tag, startFullDelay));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVStickeeShower_onDisplay(
    JNIEnv* /*env*/, jclass /*clazz*/, jstring package, jstring imageURL, jstring storeURL,
    jboolean showClose, jint frames, jfloat speed, jstring /*localImagePath*/, jint tag) {
    const SdkEntryLock lock;
    // Java's parameter list has the local picture path between speed and tag, while stickeeItem
    // takes tag directly after speed. Keep both orders in mind when a field is added, as the
    // neighbouring numeric types convert silently.
    report(StickeeShower::getInstance()->getDidShowAppCallback(),
           stickeeItem(package, imageURL, storeURL, showClose, frames, speed, tag));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVStickeeShower_onClick(
    JNIEnv* /*env*/, jclass /*clazz*/, jstring package, jstring imageURL, jstring storeURL,
    jboolean showClose, jint frames, jfloat speed, jstring /*localImagePath*/, jint tag) {
    const SdkEntryLock lock;
    report(StickeeShower::getInstance()->getDidClickAppCallback(),
           stickeeItem(package, imageURL, storeURL, showClose, frames, speed, tag));
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVStickeeShower_onClose(
    JNIEnv* /*env*/, jclass /*clazz*/, jstring package, jstring imageURL, jstring storeURL,
    jboolean showClose, jint frames, jfloat speed, jstring /*localImagePath*/, jint tag) {
    const SdkEntryLock lock;
    report(StickeeShower::getInstance()->getDidCloseAppCallback(),
           stickeeItem(package, imageURL, storeURL, showClose, frames, speed, tag));
}

JNIEXPORT jboolean JNICALL Java_com_tamble_veskogameshow_KVMoreShower_shouldDisplay(JNIEnv* /*env*/,
                                                                                    jclass /*clazz*/) {
    const SdkEntryLock lock;
    const auto callback = MoreShower::getInstance()->getShouldShowMoreCallback();
    // The && binds tighter than the ?:, and it stops at an empty callback, so the callback is
    // called only when there is one.
    return callback && callback() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVMoreShower_onDisplay(JNIEnv* /*env*/,
                                                                            jclass /*clazz*/) {
    const SdkEntryLock lock;
    // Java names no items in this report, so the callback gets the list that the view itself
    // holds. Callback and list come from the same singleton under one lock.
    MoreShower* view = MoreShower::getInstance();
    report(view->getDidShowMoreCallback(), view->getAppMoreItems());
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVMoreShower_onClick(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                          jstring package, jstring imageURL,
                                                                          jstring storeURL, jstring name,
                                                                          jint tag) {
    const SdkEntryLock lock;
    // Built in place because this is the only export that receives a more item. It is also the
    // only report here that carries a name.
    AppMoreItem item;
    item.setPackage(JniHelper::jstring2string(package));
    item.setImageURL(JniHelper::jstring2string(imageURL));
    item.setStoreURL(JniHelper::jstring2string(storeURL));
    item.setName(JniHelper::jstring2string(name));
    item.setTag(static_cast<std::uint32_t>(tag));
    report(MoreShower::getInstance()->getDidClickMoreItemCallback(), item);
}

JNIEXPORT void JNICALL Java_com_tamble_veskogameshow_KVMoreShower_onClose(JNIEnv* /*env*/, jclass /*clazz*/) {
    const SdkEntryLock lock;
    report(MoreShower::getInstance()->getDidCloseMoreCallback());
}

} // extern "C"
