/*
 * Gives screens shared buttons, timed interstitials and a global pointer to the current screen.
 * The button builders all go through addStandardButton, which binds the press to a method of this
 * screen. Each placement runs in two halves: a schedule method starts a one-shot timer with a
 * configured delay, and the matching load method hands the same placement constant to
 * runPlacement, which decides what to show. init, onEnter and the destructor keep gCurIAP in step
 * with the screen's life.
 */
#include "template/KXIAPScene.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "template/AppConfig.h"
#include "template/KXMiniGameEntry.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"
#include "template/ZBSpread.h"

#include <string>

// A plain pointer that owns nothing; the destructor has to clear it so that it does not dangle.
KXIAPScene* gCurIAP = nullptr;

// The values are matched by position: name, delay key and default, switch key and default, rate
// key and default. The key strings must match the configuration's, or the default beside them
// applies.
const InterstitialPlacement KXIAPScene::kTipPlacement{
    "TIP", "APPCONFIG_S3_CB_TIP_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_TIP_SHOULD_SHOW",
    true,  "APPCONFIG_S3_CB_TIP_RATE",       1.0f};
// The switch is off by default, so without a configured value the timer still fires but
// runPlacement returns at once.
const InterstitialPlacement KXIAPScene::kStartPlacement{
    "START", "APPCONFIG_S3_CB_START_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_START_SHOULD_SHOW",
    false,   "APPCONFIG_S3_CB_START_RATE",       1.0f};
// At the default rate of 0.5, a draw of 0.3 leads to loadChartBoost and a draw of 0.7 to
// showOnlyInterstitial.
const InterstitialPlacement KXIAPScene::kDisplayPlacement{
    "DISPLAY", "APPCONFIG_S3_CB_FULL_DISPLAY_DELAY_TIME",
    0.3f,      "APPCONFIG_S3_CB_DISPLAY_SHOULD_SHOW",
    true,      "APPCONFIG_S3_CB_DISPLAY_RATE",
    0.5f};
const InterstitialPlacement KXIAPScene::kMapPlacement{
    "MAP", "APPCONFIG_S3_CB_MAP_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_MAP_SHOULD_SHOW",
    false, "APPCONFIG_S3_CB_MAP_RATE",       1.0f};

namespace {

constexpr const char* kPrivacyPicture = "common/privacy.png";
constexpr const char* kMiniGamePicture = "common/ui_gift.png";
constexpr const char* kBatteryPicture = "ui_battery_icon.png";
constexpr const char* kButtonSound = "sub_button.wav";
constexpr int kMiniGamePageGames = 4;

void playButtonSound() {
    engine::AudioEngine::getInstance()->playEffect(kButtonSound, false, 1.0f, 0.0f, 1.0f);
}

// Scale 0.1, then for ever: 1.2, 1.0, 0.8, 1.0 in 0.1 s steps and a 2 s rest.
void startPulse(engine::Node* item) {
    // Set once, outside the repeated sequence, so only the first round grows from 0.1; later
    // rounds start from 1.0. A round lasts 2.4 s: 0.4 s of scaling and 2 s of rest.
    item->setScale(0.1f);
    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f),
                                 engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f),
                                 engine::DelayTime::create(2.0f))));
}

} // namespace

// ---- Life cycle ------------------------------------------------------------------------------

KXIAPScene::~KXIAPScene() {
    // A newer screen may have taken the pointer before this one is destroyed; clearing it without
    // the test would wipe out the newer screen's entry.
    if (gCurIAP == this) {
        gCurIAP = nullptr;
    }
}

bool KXIAPScene::init() {
    if (!KXKeyPadScence::init()) {
        return false;
    }
    // Set after the base step, so a screen that failed to initialise does not become the current
    // one.
    gCurIAP = this;
    return true;
}

void KXIAPScene::onEnter() {
    KXKeyPadScence::onEnter();
    // Needed besides init: when a scene pushed over this screen is popped, the screen enters again
    // and takes the pointer back.
    gCurIAP = this;
}

void KXIAPScene::setCurrentIAPScene() {
    // Lets a caller make this screen current without an enter step.
    gCurIAP = this;
}

// ---- Standard buttons --------------------------------------------------------------------------

engine::MenuItemImage* KXIAPScene::addStandardButton(engine::Node* holder, const char* picture,
                                                     engine::SEL_MenuHandler selector, bool pulse) {
    // Checked before the item is created, so nothing is built that has no place to go.
    if (holder == nullptr) {
        engine::log(std::string("KXIAPScene: no node to hold the button ") + picture);
        return nullptr;
    }
    engine::MenuItemImage* item = engine::MenuItemImage::create(picture, picture, this, selector);
    if (item == nullptr) {
        return nullptr;
    }
    // Without the pulse the item keeps its normal scale; with it, the running action goes on
    // setting the scale, so a scale set by the caller would not last.
    if (pulse) {
        startPulse(item);
    }
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    holder->addChild(menu, 0);
    return item;
}

void KXIAPScene::privacyPolicyPressed(engine::Ref*) {
    // The call is virtual, so a screen that overrides showPrivacyPolicy also changes what the
    // button does.
    showPrivacyPolicy();
}

void KXIAPScene::showPrivacyPolicy() {
    ZBSpread::showPrivacyPolicy();
    playButtonSound();
}

engine::MenuItemImage* KXIAPScene::addPrivacyPolicyButton(engine::Node* holder) {
    return addStandardButton(holder, kPrivacyPicture, engine::menuSelector(&KXIAPScene::privacyPolicyPressed),
                             false);
}

void KXIAPScene::logStarEndEventWithCurrentLevel(const char* text) {
    // A level that was never stored reads as 0.
    const int level = engine::UserDefault::getInstance()->getIntegerForKey("GAME_CURRENT_LEVEL", 0);
    // Null text becomes an empty string, since building a std::string from null is undefined. With
    // the text "Win" and level 7 the event is "Win and You've completed the 7 level".
    const std::string event = std::string(text != nullptr ? text : "") + " and You've completed the " +
                              KXUtilities::convertIntToString(level) + " level";
    ZBAD::logFlurryEvent(event.c_str());
}

engine::MenuItemImage* KXIAPScene::addMiniGameButton(engine::Layer* holder) {
    engine::MenuItemImage* item =
        addStandardButton(holder, kMiniGamePicture, engine::menuSelector(&KXIAPScene::showMiniGames), true);
    // Runs whether or not a button was built, so the effects stop even when the result is null.
    engine::AudioEngine::getInstance()->stopAllEffects();
    return item;
}

void KXIAPScene::showMiniGames(engine::Ref*) {
    // This test comes first, so a refused press neither stops the running effects nor plays the
    // click.
    if (KXUtilities::doWithTiLiNotEnough()) {
        return;
    }
    // Stopping has to come before the click, which would otherwise be cut off too.
    engine::AudioEngine::getInstance()->stopAllEffects();
    playButtonSound();
    // A null page pushes nothing, though the click has already been heard.
    if (engine::Scene* page = KXMiniGameEntry::createMainPage(kMiniGamePageGames, false)) {
        engine::Director::getInstance()->pushScene(page);
    }
}

engine::MenuItemImage* KXIAPScene::addBatteryButton(engine::Layer* holder) {
    return addStandardButton(holder, kBatteryPicture, engine::menuSelector(&KXIAPScene::showBatteryAlert),
                             true);
}

void KXIAPScene::showBatteryAlert(engine::Ref*) {
    ZBSpread::showChargingBoostAlert();
}

// ---- Interstitial placements -------------------------------------------------------------------

void KXIAPScene::schedulePlacement(const InterstitialPlacement& placement, engine::SEL_SCHEDULE callback) {
    // The delay is fixed here, while the switch and rate are read when the timer fires; a
    // configuration change in between affects only those two.
    const float delay =
        AppConfig::getInstance()->getGameFunctionSettingFloat(placement.delayKey, placement.delayDefault);
    scheduleOnce(callback, delay);
}

void KXIAPScene::runPlacement(const InterstitialPlacement& placement) {
    AppConfig* config = AppConfig::getInstance();
    if (!config->getGameFunctionSettingBool(placement.switchKey, placement.switchDefault)) {
        return;
    }
    const float rate = config->getGameFunctionSettingFloat(placement.rateKey, placement.rateDefault);
    // The comparison is strict: a rate of 0 never picks loadChartBoost, even for a draw of 0, and
    // a rate of 1 picks it for every draw below 1.
    if (engine::Random::next0To1() < rate) {
        ZBSpread::loadChartBoost(false);
    } else {
        ZBAD::showOnlyInterstitial();
    }
}

// Each schedule method must name the same placement as the callback it passes, or the delay of one
// placement would go with the switch and rate of another.
void KXIAPScene::scheduleTipLayerCB() {
    schedulePlacement(kTipPlacement, engine::scheduleSelector(&KXIAPScene::loadTipLayerCB));
}
void KXIAPScene::scheduleStartSceneCB() {
    schedulePlacement(kStartPlacement, engine::scheduleSelector(&KXIAPScene::loadStartSceneCB));
}
void KXIAPScene::scheduleDisplaySceneCB() {
    schedulePlacement(kDisplayPlacement, engine::scheduleSelector(&KXIAPScene::loadDisplaySceneCB));
}
void KXIAPScene::scheduleMapSceneCB() {
    schedulePlacement(kMapPlacement, engine::scheduleSelector(&KXIAPScene::loadMapSceneCB));
}

// A timer callback receives only the elapsed time, so each placement has a callback of its own to
// say which constant applies.
void KXIAPScene::loadTipLayerCB(float) {
    runPlacement(kTipPlacement);
}
void KXIAPScene::loadStartSceneCB(float) {
    runPlacement(kStartPlacement);
}
void KXIAPScene::loadDisplaySceneCB(float) {
    runPlacement(kDisplayPlacement);
}
void KXIAPScene::loadMapSceneCB(float) {
    runPlacement(kMapPlacement);
}
