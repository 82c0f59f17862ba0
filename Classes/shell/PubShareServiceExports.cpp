#include "shell/PubShareServiceExports.h"

#include "engine/Log.h"
#include "engine/android/JniHelper.h"
#include "engine/services/FileUtils.h"
#include "shell/GameSharedService.h"
#include "template/KXAutoWarnVideo.h"
#include "template/ZBSharers.h"
#include "template/ZBSpread.h"

#include <string>

extern "C" {

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_pictureDidSave(JNIEnv*, jclass,
                                                                                       jint result) {
    ZBSharers::pictureDidSave(result);
}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_changeTotalMoney(JNIEnv*, jclass,
                                                                                         jint) {}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_didReceiveRewardResponse(
    JNIEnv* env, jclass, jboolean, jstring iconUrl, jstring appName, jstring appUrl, jstring appId,
    jstring localUrl) {
    engine::log(">>>>>>Response1");
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setPreparedForRewardDownload(true);
    shared->setRewardInfoCorrect(true);
    shared->setRewardIconUrl(engine::JniHelper::jstring2string(env, iconUrl).c_str());
    shared->setRewardAppName(engine::JniHelper::jstring2string(env, appName).c_str());
    shared->setRewardAppUrl(engine::JniHelper::jstring2string(env, appUrl).c_str());
    shared->setRewardAppLocalUrl(engine::JniHelper::jstring2string(env, localUrl).c_str());
    shared->setRewardAppID(engine::JniHelper::jstring2string(env, appId).c_str());
}

JNIEXPORT void JNICALL
Java_com_stagekit_vesko_template_PubShareService_didFailToReceiveRewardResponse(JNIEnv*, jclass) {
    engine::log(">>>>>>Response3");
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setPreparedForRewardDownload(true);
    shared->setRewardInfoCorrect(false);
}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_showWarnVideo(JNIEnv*, jclass) {
    KXAutoWarnVideo::getInstance()->showWarnVideo();
}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_removeWarnVideo(JNIEnv*, jclass) {
    KXAutoWarnVideo::getInstance()->removeWarn();
}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_endDirector(JNIEnv*, jclass) {
    engine::log("---endDirector");
    ZBSpread::scheduleVelvetNotification();
}

JNIEXPORT void JNICALL Java_com_stagekit_vesko_template_PubShareService_setWritablePaht(JNIEnv* env, jclass,
                                                                                        jstring path) {
    if (path == nullptr) {
        engine::log("PubShareService: no writable path given; the old one stays");
        return;
    }
    std::string folder = engine::JniHelper::jstring2string(env, path);
    if (folder.empty() || !engine::FileUtils::isAbsolutePath(folder)) {
        engine::log("PubShareService: writable path \"" + folder + "\" refused (not an absolute path)");
        return;
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    engine::FileUtils::getInstance()->setWritablePath(folder);
}

} // extern "C"
