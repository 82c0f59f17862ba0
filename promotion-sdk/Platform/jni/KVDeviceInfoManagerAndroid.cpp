#include "KVDeviceInfoManagerAndroid.h"

#include "KVJavaCall.h"
#include "KVMainLoop.h"

namespace kavuna {

namespace {

constexpr const char* kHelperClass = "com/tamble/veskogameshow/KVHelper";

std::string helperString(const char* method) {
    JavaStaticCall call(kHelperClass, method, "()Ljava/lang/String;");
    return call.callString("");
}

int helperInt(const char* method) {
    JavaStaticCall call(kHelperClass, method, "()I");
    return call.callInt(0);
}

} // namespace

DeviceInfoManager* DeviceInfoManager::getInstance() {
    static auto* const instance = new DeviceInfoManagerAndroid(); // never destroyed, see KVSdkLock.cpp
    return instance;
}

std::string DeviceInfoManagerAndroid::getDeviceId() const {
    std::string pushed = pushedDeviceId();
    if (!pushed.empty()) {
        return pushed;
    }
    return helperString("getDeviceId");
}

int DeviceInfoManagerAndroid::getDeviceWidth() const {
    return helperInt("getDeviceWidth");
}
int DeviceInfoManagerAndroid::getDeviceHeight() const {
    return helperInt("getDeviceHeight");
}
std::string DeviceInfoManagerAndroid::getPackageName() const {
    return helperString("getPackageName");
}
std::string DeviceInfoManagerAndroid::getAppVersion() const {
    return helperString("getAppVersion");
}

std::string DeviceInfoManagerAndroid::getCountry() const {
    return convertCountry(helperString("getCountry"));
}

Language DeviceInfoManagerAndroid::getLanguage() const {
    return TypeConvert::toLanguage(helperString("getLanguage").c_str());
}

void DeviceInfoManagerAndroid::openStoreURL(const std::string& package, const std::string& url,
                                            StoreJumpAction /*action*/) const {
    JavaStaticCall call(kHelperClass, "openStoreURL", "(Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.string(package), call.string(url));
}

bool DeviceInfoManagerAndroid::getAppIsInstalled(const std::string& package) const {
    JavaStaticCall call(kHelperClass, "getAppIsInstalled", "(Ljava/lang/String;)Z");
    return call.callBoolean(false, call.string(package));
}

void DeviceInfoManagerAndroid::setWeakupCallback(std::function<void()> callback) {
    MainLoop::setWakeUpHook(std::move(callback));
}

void DeviceInfoManagerAndroid::setSleepCallback(std::function<void()> callback) {
    MainLoop::setSleepHook(std::move(callback));
}

bool DeviceInfoManagerAndroid::getNetworkIsAvailable() const {
    JavaStaticCall call(kHelperClass, "getNetworkIsAvailable", "()Z");
    return call.callBoolean(false);
}

} // namespace kavuna
