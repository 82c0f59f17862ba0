/*
 * Forwards banner position, item and visibility to static methods of a Java class, with the base
 * class keeping the C++ state. Position and item are stored before Java is called, and show reads
 * the stored item to decide whether to call at all.
 */
#include "KVStickeeShowerAndroid.h"

#include "KVJavaCall.h"

namespace kavuna {

namespace {

constexpr const char* kStickeeShowerClass = "com/tamble/veskogameshow/KVStickeeShower";

void callWithoutArguments(const char* method) {
    JavaStaticCall call(kStickeeShowerClass, method, "()V");
    call.callVoid();
}

} // namespace

StickeeShower* StickeeShower::getInstance() {
    // Built on the first call and shared from then on; the private constructor is reachable here
    // through the friend declaration.
    static StickeeShowerAndroid view;
    return &view;
}

void StickeeShowerAndroid::setPosition(Position position) {
    StickeeShower::setPosition(position);
    JavaStaticCall call(kStickeeShowerClass, "setPosition", "(I)V");
    call.callVoid(static_cast<int>(position));
}

void StickeeShowerAndroid::show() {
    if (getAppStickeeItem()) {
        callWithoutArguments("show");
    }
}

void StickeeShowerAndroid::hide() {
    // Needs no valid item, so a banner can be taken down whatever is stored.
    callWithoutArguments("hide");
}

void StickeeShowerAndroid::setAppStickeeItem(const AppStickeeItem& item) {
    StickeeShower::setAppStickeeItem(item);
    JavaStaticCall call(kStickeeShowerClass, "setAppStickeeItemByList",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZIFLjava/lang/String;I)V");
    call.callVoid(call.string(item.getPackage()), call.string(item.getImageURL()),
                  call.string(item.getStoreURL()), item.getShowClose(),
                  static_cast<int>(item.getStickeeFrames()), item.getStickeeSpeed(),
                  call.string(item.getLocalImagePath()), static_cast<int>(item.getTag()));
}

} // namespace kavuna
