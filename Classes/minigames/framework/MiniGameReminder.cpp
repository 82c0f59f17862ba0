/*
 * Builds the instruction screen in two stages and later swaps it for the game. scene() creates the
 * screen, whose init() makes the empty bar layer, then stores the game id, and only then lets
 * initReminderLayer() fill that layer with pictures chosen by the id. The finished screen and its
 * bar layer go to the shared menu assembly. From there control rests with the start button, whose
 * delayed callback asks the scene table for the game by the same id.
 */
#include "minigames/framework/MiniGameReminder.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

engine::Scene* MiniGameReminder::scene(int /*games*/) {
    MiniGameReminder* screen = create();
    if (screen == nullptr) {
        return nullptr;
    }
    // The id is copied once, so the pictures and the game opened later agree even if the global
    // changes meanwhile. It must be set before initReminderLayer(), which builds file names from
    // it: id 3 gives "name3.png" and "remind3.png".
    screen->miniGameId_ = globle_GameId;
    if (!screen->initReminderLayer()) {
        return nullptr;
    }
    // barLayer_ is passed by reference and comes back null, so nothing may be added through it
    // after this call.
    return MiniGameSceneAssembly::createMenuScene(MiniGameUtil::getUICommonPath("tsbg.png"), screen,
                                                  screen->barLayer_);
}

MiniGameReminder* MiniGameReminder::create() {
    return engine::createWithInit<MiniGameReminder>();
}

bool MiniGameReminder::init() {
    ZBAD::showAD(false);
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    barLayer_ = createBarLayer();
    return true;
}

bool MiniGameReminder::initReminderLayer() {
    const std::string id = MiniGameUtil::convertIntToString(miniGameId_);
    engine::Sprite* topBar =
        MiniGameUtil::createTitleBar("bar1.png", designSize_, "start.png", "start1.png", this,
                                     engine::menuSelector(&MiniGameReminder::closeReminder));
    engine::Sprite* plate = MiniGameUtil::createCommonSprite("gamenamebar.png");
    engine::Sprite* name = MiniGameUtil::createCommonSprite("name" + id + ".png");
    engine::Sprite* panel = MiniGameUtil::createCommonSprite("tsbar.png");
    engine::Sprite* rules = MiniGameUtil::createCommonSprite("remind" + id + ".png");
    // All five pictures are checked before the first is attached, so a failure leaves the bar
    // layer empty.
    if (topBar == nullptr || plate == nullptr || name == nullptr || panel == nullptr || rules == nullptr) {
        return false;
    }
    const engine::Size plateSize = plate->getContentSize();
    plate->setPosition(plateSize.width / 2.f, topBar->getContentSize().height / 2.f);
    name->setPosition(plateSize.width / 2.f, plateSize.height / 2.f);
    plate->addChild(name);
    topBar->addChild(plate);
    // Both z values count inside the bar layer: the top bar at 5 covers the panel at 0 wherever
    // they overlap.
    barLayer_->addChild(topBar, 5);

    const engine::Size panelSize = panel->getContentSize();
    panel->setPosition(designSize_.width / 2.f, 0.45f * designSize_.height);
    rules->setPosition(panelSize.width / 2.f, panelSize.height / 2.f);
    rules->setScale(0.9f);
    panel->addChild(rules);
    barLayer_->addChild(panel, 0);
    return true;
}

void MiniGameReminder::closeReminder(engine::Ref* /*sender*/) {
    MiniGameUtil::playButtonSound();
    scheduleOnce(&MiniGameReminder::closeScene, 0.5f);
}

void MiniGameReminder::closeScene(float /*dt*/) {
    // The id stored by scene() is used here, not the global.
    if (engine::Scene* game = MiniGameSceneTable::createScene(miniGameId_)) {
        engine::Director::getInstance()->replaceScene(game);
    }
}
