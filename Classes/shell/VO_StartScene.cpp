/*
 * Assembles the title screen and handles its start, mini-game and music buttons. init creates the
 * layers and fills them, and scene() adds the background and places them all on a new scene, so
 * the full screen exists only through scene(). Each optional picture or button is checked for null
 * and left out when it cannot be made. The music flag is read from GameSharedService when the
 * screen is built and written back by toMusic.
 */
#include "shell/VO_StartScene.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "shell/GameSharedService.h"
#include "shell/ShellButtons.h"
#include "shell/VO_HallScene.h"
#include "template/KX3344qSprite.h"
#include "template/KXAddShortcutSprite.h"
#include "template/KXBgLayer.h"
#include "template/KXDesignSize.h"
#include "template/KXMiniGameEntry.h"
#include "template/KXMoreAppsSprite.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"

namespace {

// Used for both the start position and the target of the slide, so the start button moves only
// sideways.
constexpr float kStartButtonY = 390.f;
constexpr int kMiniGamePageGames = 4;

// The music switch's pictures for its state.
const char* musicNormalPicture(bool on) {
    return on ? "anniu2.png" : "anniu2_2.png";
}
const char* musicSelectedPicture(bool on) {
    return on ? "anniu2_1.png" : "anniu2_3.png";
}

} // namespace

// Expects init to have created every layer except the background, which is made here. If the
// background cannot be loaded, the scene is still returned without it.
engine::Scene* VO_StartScene::scene() {
    // This reference keeps the layer alive to the end of the function, because its members are
    // still read and cleared after it joins the scene.
    engine::RefPtr<VO_StartScene> layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    layer->backgroundLayer_ = KXBgLayer::layerWithFile("pt1.png");
    if (layer->backgroundLayer_ != nullptr) {
        scene->addChild(layer->backgroundLayer_.get(), 0);
    }
    scene->addChild(layer->artworkLayer_.get(), 1);
    scene->addChild(layer.get(), 1);
    scene->addChild(layer->musicLayer_.get(), 2);
    scene->addChild(layer->buttonLayer_.get(), 1);
    scene->addChild(layer->spareLayer2_.get(), 2);
    scene->addChild(layer->spareLayer1_.get(), 3);
    scene->addChild(layer->startLayer_.get(), 3);
    // The scene holds the layers now.
    layer->backgroundLayer_ = nullptr;
    layer->artworkLayer_ = nullptr;
    layer->musicLayer_ = nullptr;
    layer->buttonLayer_ = nullptr;
    layer->spareLayer1_ = nullptr;
    layer->spareLayer2_ = nullptr;
    layer->startLayer_ = nullptr;
    return scene;
}

bool VO_StartScene::init() {
    if (!KXIAPScene::init()) {
        return false;
    }
    const engine::Size design = kSizeDevice;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    ZBAD::showAD(false);

    musicLayer_ = engine::Layer::create();
    buttonLayer_ = engine::Layer::create();
    // Centred at the top; the height must come from the finished item, so it is placed after
    // creation.
    if (engine::MenuItemImage* battery = addBatteryButton(buttonLayer_.get())) {
        battery->setPosition(design.width / 2.f, design.height - battery->getContentSize().height / 2.f);
    }
    spareLayer1_ = engine::Layer::create();
    spareLayer2_ = engine::Layer::create();
    artworkLayer_ = engine::Layer::create();
    startLayer_ = engine::Layer::create();

    scheduleStartSceneCB();

    if (engine::Sprite* title =
            engine::Sprite::create(KXUtilities::getCurrentLanguage() == 1 ? "zi.png" : "zi1.png")) {
        // Anchored at its top middle, the title keeps its upper edge at 98 percent of the window
        // height and grows downwards as it scales up.
        title->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        artworkLayer_->addChild(title, 2);
        title->setPosition(win.width * 0.5f, win.height * 0.98f);
        // The starting values for the one-second entrance: the fade-in needs opacity 0 to be
        // visible as a fade, and the scale runs from 0.01 to full size alongside it.
        title->setScale(0.01f);
        title->setOpacity(0);
        title->runAction(
            engine::Spawn::create(engine::FadeIn::create(1.0f), engine::ScaleTo::create(1.0f, 1.0f)));
    }
    if (engine::Sprite* decoration = engine::Sprite::create("pt2.png")) {
        artworkLayer_->addChild(decoration, 1);
        decoration->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // The picture stands on the lower edge of the window, or 20 points below it when
        // isIpadShow holds.
        decoration->setPosition(win.width * 0.5f, KXUtilities::isIpadShow() ? -20.f : 0.f);
    }

    // Remembered so the portal further down can be centred at the same height as the mini-games
    // button. It stays 0 when that button is missing.
    float miniGameButtonHeight = 0.f;
    engine::MenuItemImage* mini = engine::MenuItemImage::create(
        "common/pt_play4.png", "common/pt_play5.png", this, engine::menuSelector(&VO_StartScene::toMini));
    if (mini != nullptr) {
        const engine::Size size = mini->getContentSize();
        miniGameButtonHeight = size.height;
        mini->setPosition(size.width / 2.f, size.height / 2.f);
        buttonLayer_->addChild(shell::menuWithItem(mini), 3);
    }

    startItem_ = engine::MenuItemImage::create("kais1.png", "kais1.png", this,
                                               engine::menuSelector(&VO_StartScene::toStart));
    if (startItem_ != nullptr) {
        // Starts beyond the right edge: with design and window both 1000 wide, it waits 0.3 s at x
        // 1200, then slides to x 620 in 0.4 s, arriving 0.7 s after the action starts.
        startItem_->setPosition(design.width * 1.2f, kStartButtonY);
        startMenu_ = shell::menuWithItem(startItem_);
        startLayer_->addChild(startMenu_, 2);
        startItem_->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3f),
            engine::MoveTo::create(0.4f, engine::Vec2(win.width * 0.62f, kStartButtonY))));
    }

    // The pictures must match the stored flag from the beginning, since toMusic swaps them by the
    // flag's next value.
    const bool musicOn = GameSharedService::getGameInstance()->getIsPlayMusic();
    musicItem_ = engine::MenuItemImage::create(musicNormalPicture(musicOn), musicSelectedPicture(musicOn),
                                               this, engine::menuSelector(&VO_StartScene::toMusic));
    if (musicItem_ != nullptr) {
        const engine::Size size = musicItem_->getContentSize();
        // A centre 0.7 of the size from each edge leaves a gap of 0.2 of the size: a button 100
        // wide ends 20 points short of the right edge.
        musicItem_->setPosition(design.width - 0.7f * size.width, design.height - 0.7f * size.height);
        musicLayer_->addChild(shell::menuWithItem(musicItem_), 3);
    }

    if (KXMoreAppsSprite* more = KXMoreAppsSprite::create()) {
        const engine::Size size = more->getContentSize();
        more->setPosition(size.width * 0.5f, design.height - size.height * 0.5f);
        addChild(more);
    }
    // The portal sits in the lower right corner and the shortcut button 140 points left of it.
    engine::Vec2 portalPosition(design.width, miniGameButtonHeight / 2.f);
    // The shared position is moved left only when the portal exists. With a portal 100 wide, its
    // centre is 50 from the right edge and the shortcut's 190; without a portal the shortcut's is
    // 140.
    if (KX3344qSprite* portal = KX3344qSprite::create()) {
        addChild(portal);
        portalPosition.x -= portal->getContentSize().width / 2.f;
        portal->setPosition(portalPosition);
    }
    if (KXAddShortcutSprite* shortcut = KXAddShortcutSprite::create()) {
        shortcut->setPosition(portalPosition.x - 140.f, portalPosition.y);
        addChild(shortcut);
    }
    if (engine::MenuItemImage* privacy = addPrivacyPolicyButton(this)) {
        privacy->setPosition(design.width * 0.5f, design.height - privacy->getContentSize().height * 0.5f);
    }
    return true;
}

// The scene change is handed over as a callback, so showStartInterstritial decides when it runs.
// The lambda captures nothing and therefore does not depend on this layer still being alive.
void VO_StartScene::toStart(engine::Ref*) {
    shell::playClickEffect();
    ZBAD::showStartInterstritial(
        [] { engine::Director::getInstance()->replaceScene(VO_HallScene::scene()); });
}

// The page is pushed, not swapped in, so this title scene stays underneath and is there when the
// page is popped. Both events are logged even when no page was created.
void VO_StartScene::toMini(engine::Ref*) {
    shell::playClickEffect();
    // While the mini-game framework has registered no page, the button only logs (no page).
    if (engine::Scene* page = KXMiniGameEntry::createMainPage(kMiniGamePageGames, true)) {
        engine::Director::getInstance()->pushScene(page);
    }
    ZBAD::logFlurryEvent("MiniGamesFromStart");
    ZBAD::logFlurryTimedEvent("MiniGames");
}

// Works from the new state throughout: with music stored as on, nowOn is false, the track stops,
// the pictures become "anniu2_2.png" and "anniu2_3.png", and false is stored. The stored flag
// changes last, so nothing before that line may expect it to hold the new value.
void VO_StartScene::toMusic(engine::Ref*) {
    shell::playClickEffect();
    GameSharedService* shared = GameSharedService::getGameInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    const bool nowOn = !shared->getIsPlayMusic();
    if (nowOn) {
        audio->playBackgroundMusic("game.mp3", true);
    } else {
        audio->stopBackgroundMusic();
    }
    if (musicItem_ != nullptr) {
        musicItem_->setNormalImage(engine::Sprite::create(musicNormalPicture(nowOn)));
        musicItem_->setSelectedImage(engine::Sprite::create(musicSelectedPicture(nowOn)));
    }
    shared->setIsPlayMusic(nowOn);
}
