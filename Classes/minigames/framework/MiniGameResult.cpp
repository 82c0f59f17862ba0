/*
 * Shows the result panel over a finished game and leads back to the selection page. scene() stores
 * the two numbers before initResultLayer() draws them, because the labels are set once and do not
 * follow later changes. The panel hangs under the modal layer made in init(), so init() has to
 * succeed first. Meanwhile update() counts frames, and Quit() reads that count to decide whether a
 * press is accepted.
 */
#include "minigames/framework/MiniGameResult.h"

#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/MenuItem.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

namespace {

using engine::Vec2;

// A shared-folder picture on the panel at the given fractions of the panel's size.
bool addOnPanel(engine::Node* panel, engine::Node* node, float fx, float fy) {
    // Taking null here lets callers pass a freshly created node unchecked and chain the calls with
    // &&.
    if (node == nullptr) {
        return false;
    }
    const engine::Size size = panel->getContentSize();
    node->setPosition(size.width * fx, size.height * fy);
    panel->addChild(node);
    return true;
}

// A centred digit label of the value, on the panel.
MiniGameImageLabelSprite* addNumber(engine::Node* panel, int value, float fy) {
    // A label that could not be created is caught by addOnPanel, so the number is set only on a
    // label that is already on the panel.
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::createTimeDigits();
    if (!addOnPanel(panel, label, 0.5f, fy)) {
        return nullptr;
    }
    label->setNumber(value, kImageLabelAlignCenter);
    return label;
}

} // namespace

MiniGameResult* MiniGameResult::create() {
    return engine::createWithInit<MiniGameResult>();
}

engine::Scene* MiniGameResult::scene(int score, int best) {
    MiniGameResult* screen = create();
    if (screen == nullptr) {
        return nullptr;
    }
    screen->score_ = score;
    screen->best_ = best;
    if (!screen->initResultLayer()) {
        return nullptr;
    }
    return MiniGameSceneAssembly::containOverlay(screen, 0);
}

bool MiniGameResult::init() {
    ZBAD::showAD(false);
    if (!Layer::init()) {
        return false;
    }
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::createModal();
    if (popLayer_ == nullptr) {
        return false;
    }
    scheduleUpdate();
    addChild(popLayer_);
    return true;
}

bool MiniGameResult::initResultLayer() {
    engine::Sprite* panel = MiniGameUtil::createCommonSprite("gfbar.png");
    if (panel == nullptr) {
        return false;
    }
    panel->setPosition(kMiniGameSizeDevice.width / 2.f, kMiniGameSizeDevice.height / 2.f);
    engine::MenuItemImage* quit = MiniGameUtil::createCommonButton(
        "quit1.png", "quit2.png", this, engine::menuSelector(&MiniGameResult::Quit));
    // The chain stops at the first missing piece. The panel joins the pop layer only at the end of
    // the method, so a failed build leaves nothing on the screen.
    const bool built = addOnPanel(panel, MiniGameUtil::createCommonSprite("sc.png"), 0.5f, 0.76f) &&
                       (scoreLabel_ = addNumber(panel, score_, 0.65f)) != nullptr &&
                       addOnPanel(panel, MiniGameUtil::createCommonSprite("hs.png"), 0.5f, 0.56f) &&
                       (bestLabel_ = addNumber(panel, best_, 0.45f)) != nullptr && quit != nullptr;
    if (!built) {
        return false;
    }
    // The content size ignores the node's scale, so these fractions stay right although the panel
    // starts at 0.3 and grows to full size in 0.3 s.
    const engine::Size size = panel->getContentSize();
    quit->setPosition(size.width * 0.5f, size.height * 0.283f);
    MiniGameUtil::addInMenu(panel, quit);
    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.3f, 1.f));
    popLayer_->addChild(panel);
    return true;
}

void MiniGameResult::update(float /*dt*/) {
    ++frameCounter_;
    // At the 30th update the count falls back to 29, the 31st makes it 30 and the 32nd makes it
    // 31, the first value Quit() accepts. armed_ keeps the step back from happening twice.
    if (!armed_ && frameCounter_ == 30) {
        armed_ = true;
        frameCounter_ = 29;
    }
}

void MiniGameResult::Quit(engine::Ref* /*sender*/) {
    if (!armed_ || frameCounter_ <= 30) {
        return;
    }
    MiniGameUtil::playButtonSound();
    // Leaving the parent may drop the last reference while this handler is still running; the
    // local hold delays destruction until it returns.
    engine::RefPtr<MiniGameResult> keepAlive(this);
    removeFromParent();
    engine::Director* director = engine::Director::getInstance();
    // The new page is built before the pop. If it is null, only the pop happens and the selection
    // page already on the stack is shown again.
    engine::Scene* page = MiniGameMainPage::scene(6, false);
    // The pop has to come first: it puts the scene under the game on top, and that is the one
    // replaceScene then exchanges.
    director->popScene();
    if (page != nullptr) {
        director->replaceScene(page);
    }
}
