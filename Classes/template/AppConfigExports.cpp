// The game configuration for the Java host's class com.stagekit.vesko.template.AppConfig: one
// native export per Java method, each answering what AppConfig answers. The exports run on
// whatever Java thread calls them; AppConfig takes the SDK entry lock for each read and copies
// the value out, and the Java string of a text answer is made after the lock is released.
#include "template/AppConfigExports.h"

#include "template/AppConfig.h"

#include "engine/android/JniHelper.h"

#include <jni.h>

#include <string>

namespace {

constexpr const char* kKeyCharset = "GB2312";

jboolean toJava(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    return engine::JniHelper::newString(env, text);
}

AppConfig& config() {
    return *AppConfig::getInstance();
}

// The local record to hand to Java: a fresh copy each time, the default one when the copy is not
// available.
CustomCBData availableRecord() {
    CustomCBData record = config().getCustomCBData();
    return record.isAvailable() ? record : CustomCBData();
}

// The key's bytes in the key charset, up to the first NUL: the configuration keys are ASCII, which
// this charset keeps as it is. A null key, a Java exception (cleared) or no byte array gives "".
std::string keyFromJava(JNIEnv* env, jstring key) {
    if (env == nullptr || key == nullptr) {
        return std::string();
    }
    using engine::LocalRef;
    using engine::LocalRefDeleter;
    const LocalRefDeleter deleter(env);
    LocalRef<jclass> stringClass(env->FindClass("java/lang/String"), deleter);
    if (engine::JniHelper::clearException(env, "AppConfig key class") || !stringClass) {
        return std::string();
    }
    const jmethodID getBytes = env->GetMethodID(stringClass.get(), "getBytes", "(Ljava/lang/String;)[B");
    if (engine::JniHelper::clearException(env, "AppConfig key conversion") || getBytes == nullptr) {
        return std::string();
    }
    LocalRef<jstring> charset(engine::JniHelper::newString(env, kKeyCharset), deleter);
    if (!charset) {
        return std::string();
    }
    LocalRef<jbyteArray> bytes(static_cast<jbyteArray>(env->CallObjectMethod(key, getBytes, charset.get())),
                               deleter);
    if (engine::JniHelper::clearException(env, "AppConfig key conversion") || !bytes) {
        return std::string();
    }
    const jsize length = env->GetArrayLength(bytes.get());
    std::string text(static_cast<std::size_t>(length), '\0');
    if (length > 0) {
        env->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(text.data()));
    }
    return std::string(text.c_str());
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsStartInterstitial(JNIEnv*,
                                                                                             jclass) {
    return toJava(config().getIsStartInterstitial());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsStickee(JNIEnv*, jclass) {
    return toJava(config().getIsStickee());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsLocalCBInterstititial(JNIEnv*,
                                                                                                 jclass) {
    return toJava(config().getIsLocalCBInterstititial());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsChargingBoost(JNIEnv*, jclass) {
    return toJava(config().getIsChargingBoost());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsFriendGame(JNIEnv*, jclass) {
    return toJava(config().getIsFriendGame());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsMoreGame(JNIEnv*, jclass) {
    return toJava(config().getIsMoreGame());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsRatingPage(JNIEnv*, jclass) {
    return toJava(config().getIsRatingPage());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsGameWall(JNIEnv*, jclass) {
    return toJava(config().getIsGameWall());
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsRewardVideo(JNIEnv*, jclass) {
    return toJava(config().getIsRewardVideo());
}

JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getHBannerShowTime(JNIEnv*, jclass) {
    return config().getHBannerShowTime();
}

JNIEXPORT jboolean JNICALL Java_com_stagekit_vesko_template_AppConfig_getIsCBVideoFirst(JNIEnv*, jclass) {
    return toJava(config().getIsCBVideoFirst());
}

JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getCBVideoRate(JNIEnv*, jclass) {
    return config().getCBVideoRate();
}

JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getCBInterstitialRate(JNIEnv*, jclass) {
    return config().getCBInterstitialRate();
}

JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCBInterstitialLocation(JNIEnv* env,
                                                                                               jclass) {
    return toJava(env, config().getCBInterstitialLocation());
}

JNIEXPORT jint JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataTheId(JNIEnv*, jclass) {
    return availableRecord().theId;
}

JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataName(JNIEnv* env,
                                                                                         jclass) {
    return toJava(env, availableRecord().name);
}

JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataBundleId(JNIEnv* env,
                                                                                             jclass) {
    return toJava(env, availableRecord().package);
}

JNIEXPORT jstring JNICALL Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataStoreURL(JNIEnv* env,
                                                                                             jclass) {
    return toJava(env, availableRecord().storeURL);
}

JNIEXPORT jstring JNICALL
Java_com_stagekit_vesko_template_AppConfig_getCustomCBDataLocalImagePath(JNIEnv* env, jclass) {
    return toJava(env, availableRecord().localImagePath);
}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_AppConfig_setCurrentCustomCBShowed(JNIEnv*, jclass) {
    config().setCurrentCustomCBShowed();
}

JNIEXPORT jboolean JNICALL
Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingBool(JNIEnv* env, jclass, jstring key) {
    return toJava(config().getGameFunctionSettingBool(keyFromJava(env, key), false));
}

JNIEXPORT jstring JNICALL
Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingString(JNIEnv* env, jclass, jstring key) {
    return toJava(env, config().getGameFunctionSettingString(keyFromJava(env, key), ""));
}

JNIEXPORT jfloat JNICALL Java_com_stagekit_vesko_template_AppConfig_getGameFunctionSettingFloat(JNIEnv* env,
                                                                                                jclass,
                                                                                                jstring key) {
    return config().getGameFunctionSettingFloat(keyFromJava(env, key), 0.0f);
}

} // extern "C"
