#include "KVLoadingUIAndroid.h"

#include "KVJavaCall.h"

namespace kavuna {

namespace {

constexpr const char* kLoadingUIClass = "com/tamble/veskogameshow/KVLoadingUI";

} // namespace

LoadingUI* LoadingUI::getInstance() {
    static LoadingUIAndroid indicator;
    return &indicator;
}

void LoadingUIAndroid::show() {
    JavaStaticCall call(kLoadingUIClass, "show", "()V");
    call.callVoid();
}

void LoadingUIAndroid::hide() {
    JavaStaticCall call(kLoadingUIClass, "hide", "()V");
    call.callVoid();
}

} // namespace kavuna
