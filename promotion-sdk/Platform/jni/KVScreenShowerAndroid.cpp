/*
 * Passes screen items and show requests to static methods of a Java class, while the base class
 * keeps a C++ copy of the item that doShow checks before it calls Java.
 */
#include "KVScreenShowerAndroid.h"

#include "KVJavaCall.h"

namespace kavuna {

namespace {

constexpr const char* kScreenShowerClass = "com/tamble/veskogameshow/KVScreenShower";

} // namespace

ScreenShower* ScreenShower::getInstance() {
    static ScreenShowerAndroid view;
    return &view;
}

void ScreenShowerAndroid::setAppScreenItem(const AppScreenItem& item) {
    ScreenShower::setAppScreenItem(item);
    JavaStaticCall call(kScreenShowerClass, "setAppScreenItemByList",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)V");
    // The order must match the signature: package, image URL and store URL as strings, frame as I,
    // local path as a string, tag as I, delay as F.
    call.callVoid(call.string(item.getPackage()), call.string(item.getImageURL()),
                  call.string(item.getStoreURL()), static_cast<int>(item.getFrame()),
                  call.string(item.getLocalImagePath()), static_cast<int>(item.getTag()),
                  item.getStartFullDelayTime());
}

void ScreenShowerAndroid::doShow() {
    if (!getAppScreenItem()) {
        return;
    }
    JavaStaticCall call(kScreenShowerClass, "doShow", "()V");
    call.callVoid();
}

} // namespace kavuna
