/*
 * Builds the game-over panel and starts three independent things from init: the panel's growth,
 * the veil's fade and a one-shot timer for the interstitial. The timer belongs to this layer, so
 * it lives only as long as the overlay does. The OK button ends it all by calling the delegate and
 * then close().
 */
#include "minigames/framework/MiniGameGameOver.h"

#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInterval.h"
#include "engine/render/MenuItem.h"
#include "engine/services/Random.h"
#include "template/AppConfig.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"
#include "template/ZBSpread.h"

namespace {

// Each key is passed to AppConfig together with the default declared under it, so the pairs must
// stay together.
constexpr const char* kDelayKey = "APPCONFIG_S3_CB_FULL_MINIGAME_DELAY_TIME";
constexpr float kDelayDefault = 0.7f;
constexpr const char* kSwitchKey = "APPCONFIG_S3_CB_MINIGAME_SHOULD_SHOW";
constexpr bool kSwitchDefault = true;
constexpr const char* kRateKey = "APPCONFIG_S3_CB_MINIGAME_RATE";
constexpr float kRateDefault = 0.5f;

} // namespace

MiniGameGameOver* MiniGameGameOver::create() {
    return engine::createWithInit<MiniGameGameOver>();
}

engine::Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    MiniGameGameOver* overlay = create();
    if (overlay != nullptr) {
        overlay->setDelegate(delegate);
    }
    return MiniGameSceneAssembly::containOverlay(overlay, 1);
}

bool MiniGameGameOver::init() {
    ZBAD::showAD(false);
    if (!Layer::init()) {
        return false;
    }
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::createModal();
    // The order matters: initPanel adds the panel to popLayer_ without a check of its own, and the
    // short-circuit keeps it from running on a null layer.
    if (popLayer_ == nullptr || !initPanel()) {
        return false;
    }
    addChild(popLayer_);
    // The panel starts at the 0.01 scale set in initPanel and reaches full size after 0.01 + 0.3 =
    // 0.31 s.
    panel_->runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                               engine::ScaleTo::create(0.3f, 1.f), nullptr));
    // FadeTo starts from the current opacity, so the veil has to be set to 0 first to fade in.
    popLayer_->setOpacity(0);
    popLayer_->runAction(engine::FadeTo::create(0.3f, 150));
    const float delay = AppConfig::getInstance()->getGameFunctionSettingFloat(kDelayKey, kDelayDefault);
    // Only the delay is read now; the switch and the rate are read when the timer fires.
    scheduleOnce(&MiniGameGameOver::loadADInterstitial, delay);
    return true;
}

bool MiniGameGameOver::initPanel() {
    panel_ = MiniGameUtil::createCommonSprite("newpannel.png");
    engine::Sprite* title = MiniGameUtil::createCommonSprite("gameOver.png");
    engine::Sprite* words = MiniGameUtil::createCommonSprite("newzi.png");
    engine::MenuItemImage* ok = MiniGameUtil::createCommonButton(
        "ok1.png", "ok2.png", this, engine::menuSelector(&MiniGameGameOver::actionEndCallback));
    // All four are checked before the first addChild, so a missing picture leaves the pop layer
    // without a half-built panel.
    if (panel_ == nullptr || title == nullptr || words == nullptr || ok == nullptr) {
        return false;
    }
    const engine::Size size = panel_->getContentSize();
    panel_->setPosition(kMiniGameSizeDevice.width / 2.f, kMiniGameSizeDevice.height / 2.f);
    // The children are placed by the panel's unscaled content size, so they keep their places and
    // grow with it.
    panel_->setScale(0.01f);
    popLayer_->addChild(panel_);
    title->setPosition(size.width * 0.5f, size.height * 0.8f);
    panel_->addChild(title);
    words->setPosition(size.width * 0.5f, size.height * 0.6f);
    panel_->addChild(words);
    ok->setPosition(size.width * 0.5f, size.height * 0.3f);
    MiniGameUtil::addInMenu(panel_, ok);
    return true;
}

void MiniGameGameOver::loadADInterstitial(float /*dt*/) {
    const AppConfig* config = AppConfig::getInstance();
    if (!config->getGameFunctionSettingBool(kSwitchKey, kSwitchDefault)) {
        return;
    }
    const float rate = config->getGameFunctionSettingFloat(kRateKey, kRateDefault);
    // With a rate of 0.5 a draw of 0.49 takes the first branch and 0.5 the second. A rate of 0
    // never takes the first, a rate of 1 always does.
    if (engine::Random::next0ToBelow1() < rate) {
        ZBSpread::loadChartBoost(false);
    } else {
        ZBAD::showOnlyInterstitial();
    }
}

void MiniGameGameOver::actionEndCallback(engine::Ref* /*sender*/) {
    MiniGameUtil::playButtonSound();
    // Called before close(), which may release this layer and delegate_ with it.
    if (delegate_ != nullptr) {
        delegate_->ToResult();
    }
    close();
}

void MiniGameGameOver::close() {
    removeFromParentAndCleanup(true);
}
