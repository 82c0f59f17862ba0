/*
 * Runs the launch sequence and the switches between background and foreground. The launch prepares
 * services first, then the view and the design size, then the stored defaults, the notification
 * node and the sound, and finally the title scene, which comes last because the earlier steps set
 * up what screens rely on. inBackground_ pairs each return with an earlier departure, and
 * lastBackgroundTime_ decides whether the shortcut offer appears.
 */
#include "shell/GameApplication.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "shell/GameSharedService.h"
#include "shell/VO_StartScene.h"
#include "shell/WeakListener.h"
#include "template/AppConfig.h"
#include "template/CustomCBData.h"
#include "template/KXAddShortcut.h"
#include "template/KXDesignSize.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"
#include "template/ZBSpread.h"

#include <cmath>

namespace {

constexpr float kBaseWidth = 640.f;
constexpr float kBaseHeight = 960.f;
constexpr const char* kFirstLaunchKey = "App_first_launch";
// Must stay equal to GameDataService::kCoinsKey, or the first launch would reset a key the coin
// counter does not read.
constexpr const char* kCoinsKey = "My_Coins";
constexpr const char* kMusicFile = "game.mp3";
constexpr float kMusicVolume = 0.2f;

std::int64_t nowWholeSeconds() {
    return static_cast<std::int64_t>(std::floor(engine::Clock::nowSeconds()));
}

void logStep(int step) {
    engine::logFormat("GameApplication: launch step %d done", step);
}

} // namespace

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

engine::Size GameApplication::designSizeForFrame(const engine::Size& frame) {
    // The frame's ratio is kept and both sides must be above zero. A 1536 x 2048 frame (0.75)
    // gives 720 x 960; a 1080 x 1920 frame (0.5625) gives 640 x about 1138.
    if (frame.width / frame.height >= kBaseWidth / kBaseHeight) {
        return {kBaseHeight * frame.width / frame.height, kBaseHeight};
    }
    return {kBaseWidth, kBaseWidth * frame.height / frame.width};
}

bool GameApplication::applicationDidFinishLaunching() {
    ZBAD::loadAD();
    logStep(1);
    ZBAD::cacheInterstritial();
    ZBSpread::saveStartGameFlurryEvent();
    logStep(2);
    AppConfig::getInstance()->cacheAppConfig();
    logStep(3);
    // The listener is made in the next step and kept for the life of the process.
    CustomCBData::setInstalledChecker([this](const CustomCBData& record) {
        // weakListener_ is read when the checker is called, not when it is installed, so the
        // answer is false until the listener exists and again after resetForRelaunch.
        return weakListener_ != nullptr && weakListener_->checkAppIsInstall(record);
    });
    logStep(4);
    weakListener_ = WeakListener::create();
    logStep(5);

    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is reused, so a relaunch in the same process does not create
    // another.
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::create("HelloWorld"));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);

    engine::GLView* view = director->getOpenGLView();
    // Needs the view from the step above. Since the design size has the frame's own ratio,
    // SHOW_ALL leaves no borders beyond rounding.
    const engine::Size design = designSizeForFrame(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
    // Set before the title scene is built, because screens take their layout limits from these
    // globals.
    kSizeDevice = design;
    kMiniGameSizeDevice = design;
    logStep(6);

    if (KXUtilities::isShowHighRetinaImages()) {
        engine::FileUtils::getInstance()->addSearchPath("ipad");
    } else {
        director->setContentScaleFactor(0.5f);
    }
    logStep(7);

    engine::UserDefault* store = engine::UserDefault::getInstance();
    // An absent key reads as 0 and marks the first launch. Later launches skip the block, which is
    // what preserves the player's coins. The write goes straight to the store, so no coin
    // notification is posted.
    if (store->getIntegerForKey(kFirstLaunchKey, 0) == 0) {
        store->setIntegerForKey(kFirstLaunchKey, 1);
        store->setIntegerForKey(kCoinsKey, 0);
        store->flush();
    }

    engine::Node* notificationNode = engine::Node::create();
    director->setNotificationNode(notificationNode);
    // The service keeps a plain pointer, so the node lives only as long as the director holds it.
    GameSharedService::getGameInstance()->setNotificationRootNode(notificationNode);

    GameSharedService::getGameInstance()->preloadSoundEffect();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic(kMusicFile, true);
    audio->setBackgroundMusicVolume(kMusicVolume);

    // A missing title scene is only logged; the launch goes on and still reports success.
    if (engine::Scene* title = VO_StartScene::scene()) {
        director->runWithScene(title);
    } else {
        engine::log("GameApplication: the title scene cannot be built");
    }
    showAddShortcutDialog();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    engine::log("GameApplication: entered the background");
    // Whole seconds, the same unit showAddShortcutDialog subtracts.
    lastBackgroundTime_ = nowWholeSeconds();
    inBackground_ = true;
}

void GameApplication::applicationWillEnterForeground() {
    // A foreground call with no background call before it must not restart drawing and music or
    // post the notification.
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    engine::Director::getInstance()->startAnimation();
    engine::NotificationCenter::getInstance()->postNotification("NOTIFICATION_SHAREBUTTON_ENABLE");
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    engine::log("GameApplication: back in the foreground");
    showAddShortcutDialog();
    if (weakListener_ != nullptr) {
        weakListener_->refreshConfig();
    }
}

void GameApplication::showAddShortcutDialog() {
    // The comparison is strict and both times are rounded down: leaving at 100.9 and returning at
    // 145.9 gives 45 and no offer, while returning at 146.0 gives 46 and asks for it.
    if (nowWholeSeconds() - lastBackgroundTime_ > kShortcutOfferAfterSeconds) {
        KXAddShortcut::getInstance()->showDialog(false);
    }
}

void GameApplication::resetForRelaunch() {
    lastBackgroundTime_ = 0;
    inBackground_ = false;
    // Drops this object's reference; the next launch creates a new listener.
    weakListener_ = nullptr;
}
