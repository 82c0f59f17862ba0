/*
 * Forwards promotion events and questions from C++ to static methods of one Java class through
 * JNI. Each override names its Java method and hands over to `ask`, which returns a boolean, or to
 * a `tell` overload chosen by the number of strings; shouldDisplayMore alone answers by itself.
 * Methods are found by name and signature at run time, so a name changed on only one side still
 * compiles but no longer reaches Java.
 */
#include "AndroidDelegate.h"

#include "KVJavaCall.h"

namespace {

constexpr const char* kResponderClass = "com/tamble/veskogameshow/VeskoGameShowResponder";

// "()Z" is the JNI signature of a method without arguments that returns a boolean. The fallback is
// the answer when Java gives none.
bool ask(const char* method, bool fallback) {
    kavuna::JavaStaticCall call(kResponderClass, method, "()Z");
    return call.callBoolean(fallback);
}

void tell(const char* method) {
    kavuna::JavaStaticCall call(kResponderClass, method, "()V");
    call.callVoid();
}

// The Java string is made through the same call object that then passes it on.
void tell(const char* method, const std::string& text) {
    kavuna::JavaStaticCall call(kResponderClass, method, "(Ljava/lang/String;)V");
    call.callVoid(call.string(text));
}

// The signature lists three strings, and their order here is the order in which the Java method
// receives them.
void tell(const char* method, const std::string& first, const std::string& second, const std::string& third) {
    kavuna::JavaStaticCall call(kResponderClass, method,
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.string(first), call.string(second), call.string(third));
}

} // namespace

// C++ initializes a local static exactly once even if several threads arrive together, so they all
// get the same pointer.
AndroidDelegate* AndroidDelegate::instance() {
    // Made with the library and never destroyed: the facade may report until the process ends.
    static AndroidDelegate* const delegate = new AndroidDelegate();
    return delegate;
}

bool AndroidDelegate::shouldDisplayInterstitial() {
    // Without an answer from Java the interstitial is allowed.
    return ask("shouldDisplayInterstitial", true);
}

void AndroidDelegate::didDisplayInterstitial(const std::string& tag) {
    tell("didDisplayInterstitial", tag);
}

void AndroidDelegate::didCloseInterstitial() {
    tell("didCloseInterstitial");
}

void AndroidDelegate::didClickInterstitial(const std::string& tag) {
    tell("didClickInterstitial", tag);
}

void AndroidDelegate::didFailedToShowInterstitial(const std::string& text) {
    tell("didFailedToShowInterstitial", text);
}

bool AndroidDelegate::shouldDisplayStartInterstitial() {
    // The opposite default to shouldDisplayInterstitial: a start interstitial needs an explicit
    // yes from Java.
    return ask("shouldDisplayStartInterstitial", false);
}

void AndroidDelegate::didDisplayStartInterstitial(const std::string& tag) {
    tell("didDisplayStartInterstitial", tag);
}

void AndroidDelegate::didCloseStartInterstitial() {
    tell("didCloseStartInterstitial");
}

void AndroidDelegate::didClickStartInterstitial(const std::string& tag) {
    tell("didClickStartInterstitial", tag);
}

void AndroidDelegate::didDisplayStickee(const std::string& tag) {
    tell("didDisplayStickee", tag);
}

void AndroidDelegate::didCloseStickee() {
    tell("didCloseStickee");
}

void AndroidDelegate::didClickStickee(const std::string& tag) {
    tell("didClickStickee", tag);
}

void AndroidDelegate::didCacheAlertData() {
    tell("didCacheAlertData");
}

void AndroidDelegate::didDisplayAlert(const std::string& tag) {
    tell("didDisplayAlert", tag);
}

void AndroidDelegate::didCloseAlert() {
    tell("didCloseAlert");
}

void AndroidDelegate::didClickAlert(const std::string& tag) {
    tell("didClickAlert", tag);
}

void AndroidDelegate::didDisplayBanner(const std::string& tag) {
    tell("didDisplayBanner", tag);
}

void AndroidDelegate::didClickBanner(const std::string& tag) {
    tell("didClickBanner", tag);
}

bool AndroidDelegate::shouldDisplayMore() {
    // A constant, so the Java side has no say in this one.
    return true;
}

void AndroidDelegate::didDisplayMore(const std::string& tag) {
    tell("didDisplayMore", tag);
}

void AndroidDelegate::didCloseMore() {
    tell("didCloseMore");
}

void AndroidDelegate::didClickMore(const std::string& tag) {
    tell("didClickMore", tag);
}

void AndroidDelegate::didReciveError(const std::string& event, const std::string& detail,
                                     const std::string& reason) {
    // The spelling "Recive" is part of the lookup name here and in the method below, so it can
    // change only together with the Java method.
    tell("didReciveError", event, detail, reason);
}

void AndroidDelegate::didReciveWebRespondTimeTrack(const std::string& event, const std::string& country,
                                                   const std::string& value) {
    tell("didReciveWebRespondTimeTrack", event, country, value);
}
