/*
 * Shows the pause menu as a scene of its own on top of the game, with three ways out that differ
 * in what they do to the director's scene stack. Closing pops the pause scene and uncovers the
 * game as it was. Restart also replaces the game underneath with a new one, while Quit removes
 * both and puts a new selection page in place of the scene below them.
 */
#include "minigames/framework/MiniGamePause.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

namespace {

using engine::Vec2;

engine::Director* director() {
    return engine::Director::getInstance();
}

} // namespace

engine::Scene* MiniGamePause::scene() {
    MiniGamePause* pause = create();
    if (pause == nullptr) {
        return nullptr;
    }
    return MiniGameSceneAssembly::createMenuScene(MiniGameUtil::getUICommonPath("gamebg.png"), pause,
                                                  pause->barLayer_);
}

MiniGamePause* MiniGamePause::create() {
    return engine::createWithInit<MiniGamePause>();
}

// The id is copied at construction, so Restart rebuilds the game that was current when the pause
// screen opened, even if the global changes later.
MiniGamePause::MiniGamePause() : gameId_(globle_GameId) {}

bool MiniGamePause::init() {
    ZBAD::showAD(false);
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    barLayer_ = createBarLayer();
    // Both steps use designSize_, and initGameBar also fills barLayer_, so these must be set
    // first. The panel is skipped when the bar fails.
    return initGameBar() && initPanel();
}

bool MiniGamePause::initGameBar() {
    engine::Sprite* gameBar = MiniGameUtil::createTopBar("gamebar1.png", designSize_);
    engine::Sprite* tab = MiniGameUtil::createCommonSprite("dbar.png");
    engine::Sprite* title = MiniGameUtil::createCommonSprite("pause.png");
    engine::MenuItemImage* close = MiniGameUtil::createCommonButton(
        "x1.png", "x2.png", this, engine::menuSelector(&MiniGamePause::closePause));
    if (gameBar == nullptr || tab == nullptr || title == nullptr || close == nullptr) {
        return false;
    }
    const engine::Size bar = gameBar->getContentSize();
    const engine::Size tabSize = tab->getContentSize();
    // With the sprite's centred anchor, a tab 100 high has its centre at 90 and spans 40 to 140
    // above the bar's lower edge.
    tab->setPosition(bar.width * 0.5f, tabSize.height * 0.9f);
    title->setPosition(tabSize.width / 2.f, tabSize.height / 2.f);
    tab->addChild(title);
    gameBar->addChild(tab);
    const engine::Size closeSize = close->getContentSize();
    // The right edges line up: on a bar 640 wide, a button 80 wide is centred at 600 and ends at
    // 640.
    close->setPosition(bar.width - closeSize.width * 0.5f, closeSize.height * 0.85f);
    MiniGameUtil::addInMenu(gameBar, close);
    barLayer_->addChild(gameBar, 5);
    return true;
}

bool MiniGamePause::initPanel() {
    engine::Sprite* panel = MiniGameUtil::createCommonSprite("pbar.png");
    engine::MenuItemImage* restart = MiniGameUtil::createCommonButton(
        "re1.png", "re2.png", this, engine::menuSelector(&MiniGamePause::Restart));
    engine::MenuItemImage* quit = MiniGameUtil::createCommonButton(
        "quit1.png", "quit2.png", this, engine::menuSelector(&MiniGamePause::Quit));
    if (panel == nullptr || restart == nullptr || quit == nullptr) {
        return false;
    }
    const engine::Size size = panel->getContentSize();
    panel->setPosition(designSize_.width * 0.5f, designSize_.height * 0.5f);
    restart->setPosition(size.width * 0.5f, size.height * 0.65f);
    quit->setPosition(size.width * 0.5f, size.height * 0.35f);
    // The null ends the variable argument list. The menu is then put at the panel's origin, so the
    // button positions, worked out from the panel's size, hold in the panel's coordinates.
    engine::Menu* menu = engine::Menu::create(restart, quit, nullptr);
    menu->setPosition(Vec2(0.f, 0.f));
    panel->addChild(menu);
    addChild(panel, 5);
    return true;
}

void MiniGamePause::closePause(engine::Ref* /*sender*/) {
    MiniGameUtil::playButtonSound();
    // The pop waits half a second in closePage, whereas Restart and Quit change scenes within the
    // press itself.
    scheduleOnce(&MiniGamePause::closePage, 0.5f);
}

void MiniGamePause::closePage(float /*dt*/) {
    // init passed false for the pause screen; the game coming back gets true.
    ZBAD::showAD(true);
    director()->popScene();
}

void MiniGamePause::Restart(engine::Ref* /*sender*/) {
    MiniGameUtil::playButtonSound();
    // Built before the stack is touched: if there is no scene for the id, the pause screen simply
    // stays up.
    engine::Scene* game = MiniGameSceneTable::createScene(gameId_);
    if (game == nullptr) {
        return;
    }
    // From a stack of page, game, pause, the pop leaves page, game, and the replacement gives
    // page, new game, so the depth does not grow with repeated restarts.
    director()->popScene();
    director()->replaceScene(game);
}

void MiniGamePause::Quit(engine::Ref* /*sender*/) {
    MiniGameUtil::playButtonSound();
    engine::Scene* page = MiniGameMainPage::scene(6, false);
    // The first pop removes the pause scene, the second the game. The new page then replaces the
    // scene that lay beneath the game; if the page could not be built, that older scene is shown
    // instead.
    director()->popScene();
    director()->popScene();
    if (page != nullptr) {
        director()->replaceScene(page);
    }
}
