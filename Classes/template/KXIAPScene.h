#pragma once
// The base layer of every game screen (title, hall, level tip, display and make scenes; each
// wraps it in a scene of its own). On top of the key pad's back key it keeps gCurIAP on the
// screen created or entered last, builds the three standard buttons a screen can ask for
// (privacy policy, mini-game gift, battery), and runs the four interstitial placements.
//
// Interstitial placements (START, TIP, DISPLAY, MAP): a screen calls its placement's schedule
// operation once while it is created. The delay is read from the configuration then, and the
// callback is a one-shot timer of this screen: it waits while another scene covers the screen
// and never fires once the screen is gone. When it fires it reads the placement's switch (off:
// nothing more, no number drawn), then its rate, draws r in [0, 1] from the engine's random
// source and calls ZBSpread::loadChartBoost(false) when r < rate, else ZBAD::showOnlyInterstitial().
//
// Keys (defaults) of each placement, delay / switch / rate; the constants below hold them:
//   TIP:     APPCONFIG_S3_CB_TIP_DELAY_TIME (0.3), _TIP_SHOULD_SHOW (true), _TIP_RATE (1.0)
//   START:   APPCONFIG_S3_CB_START_DELAY_TIME (0.3), _START_SHOULD_SHOW (false), _START_RATE (1.0)
//   DISPLAY: APPCONFIG_S3_CB_FULL_DISPLAY_DELAY_TIME (0.3), _DISPLAY_SHOULD_SHOW (true), _DISPLAY_RATE (0.5)
//   MAP:     APPCONFIG_S3_CB_MAP_DELAY_TIME (0.3), _MAP_SHOULD_SHOW (false), _MAP_RATE (1.0)
// (the switch and rate keys start with APPCONFIG_S3_CB as well; only DISPLAY's delay has FULL_).
#include "engine/render/MenuItem.h"
#include "template/KXKeyPadScence.h"

class KXIAPScene;

// The screen created or entered last; null at program start and once that screen is destroyed.
// Frame loop only.
extern KXIAPScene* gCurIAP;

// One interstitial placement's configuration keys and their defaults.
struct InterstitialPlacement {
    const char* name;
    const char* delayKey;
    float delayDefault;
    const char* switchKey;
    bool switchDefault;
    const char* rateKey;
    float rateDefault;
};

class KXIAPScene : public KXKeyPadScence {
public:
    static const InterstitialPlacement kTipPlacement;
    static const InterstitialPlacement kStartPlacement;
    static const InterstitialPlacement kDisplayPlacement;
    static const InterstitialPlacement kMapPlacement;

    KXIAPScene() = default;
    ~KXIAPScene() override;

    // The key pad's creation step, then gCurIAP is this screen.
    bool init() override;
    // The engine's enter step, then gCurIAP is this screen.
    void onEnter() override;

    // ---- Standard buttons -------------------------------------------------------------------
    // Each builds an image item (the same picture when normal and selected) bound to the
    // operation below, alone in a new menu at (0, 0) with anchor (0, 0), added to `holder` at z 0,
    // and returns the item for the caller to place (its position in the menu is its position on
    // the holder). Null, with nothing added, when the holder is null or the picture is missing.
    virtual void showPrivacyPolicy();
    virtual engine::MenuItemImage* addPrivacyPolicyButton(engine::Node* holder);
    // Sends "<text> and You've completed the <GAME_CURRENT_LEVEL> level" as an analytics event.
    virtual void logStarEndEventWithCurrentLevel(const char* text);
    // A pulsing gift; adding it stops every sound effect.
    virtual engine::MenuItemImage* addMiniGameButton(engine::Layer* holder);
    // Pushes the mini-game selection page over this screen (nothing while none is registered, or
    // when the bonus rule says the player has no energy left).
    virtual void showMiniGames(engine::Ref* sender);
    // A pulsing battery.
    virtual engine::MenuItemImage* addBatteryButton(engine::Layer* holder);
    virtual void showBatteryAlert(engine::Ref* sender);

    void setCurrentIAPScene();

    // ---- Interstitial placements ------------------------------------------------------------
    void scheduleTipLayerCB();
    void scheduleStartSceneCB();
    void scheduleDisplaySceneCB();
    void scheduleMapSceneCB();
    void loadTipLayerCB(float dt);
    void loadStartSceneCB(float dt);
    void loadDisplaySceneCB(float dt);
    void loadMapSceneCB(float dt);

private:
    void privacyPolicyPressed(engine::Ref* sender);
    engine::MenuItemImage* addStandardButton(engine::Node* holder, const char* picture,
                                             engine::SEL_MenuHandler selector, bool pulse);
    void schedulePlacement(const InterstitialPlacement& placement, engine::SEL_SCHEDULE callback);
    static void runPlacement(const InterstitialPlacement& placement);
};
