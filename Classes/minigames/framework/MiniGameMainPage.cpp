/*
 * Acts as both the selection page and the cell source of its own grid. scene() builds the page and
 * passes its separate bar layer to the new scene; the first update then creates the scroll view,
 * with the page as its delegate for cell count, row length, cell size and buttons. Each button
 * carries its game id as a tag, and a press brings that tag back to choose the instruction screen.
 * Closing runs through a timer to goBack.
 */
#include "minigames/framework/MiniGameMainPage.h"

#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameScrollView.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

namespace {

constexpr int kGames = 9;
constexpr int kCellsInARow = 2;
constexpr float kCellSide = 152.f;

} // namespace

engine::Scene* MiniGameMainPage::scene(int /*games*/, bool /*keepPropInfo*/) {
    MiniGameMainPage* page = create();
    if (page == nullptr) {
        return nullptr;
    }
    page->cellCount_ = kGames;
    return MiniGameSceneAssembly::createMenuScene(MiniGameUtil::getUICommonPath("bg.png"), page,
                                                  page->barLayer_);
}

MiniGameMainPage* MiniGameMainPage::create() {
    return engine::createWithInit<MiniGameMainPage>();
}

bool MiniGameMainPage::init() {
    ZBAD::showAD(false);
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    ZBAD::showStickee(false, 1);
    designSize_ = kMiniGameSizeDevice;
    barLayer_ = createBarLayer();
    engine::Sprite* topBar =
        MiniGameUtil::createTitleBar("bar1.png", designSize_, "guanbi1.png", "guanbi2.png", this,
                                     engine::menuSelector(&MiniGameMainPage::closeMainPage));
    engine::Sprite* ornament = MiniGameUtil::createCommonSprite("hua2.png");
    if (topBar == nullptr || ornament == nullptr) {
        return false;
    }
    // Anchored at the middle of its left edge, the ornament sits flush with the bar's left end and
    // is centred on its height.
    ornament->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    ornament->setPosition(0.f, topBar->getContentSize().height / 2.f);
    topBar->addChild(ornament);
    barLayer_->addChild(topBar, 5);
    // The grid is attached over the running scene, and during init this page's scene is not yet
    // running, so the work is left to update.
    scheduleUpdate();
    return true;
}

void MiniGameMainPage::update(float /*dt*/) {
    if (gridShown_) {
        return;
    }
    gridLayer_ = MiniGameScrollView::showPopupScrollViewWithDelegate(this);
    // The flag, not gridLayer_, records the attempt, so it is made once whatever the call returns.
    gridShown_ = true;
}

void MiniGameMainPage::closeMainPage(engine::Ref* sender) {
    // Disabled so that the button takes no second press during the 0.6 s before goBack.
    if (auto* button = dynamic_cast<engine::MenuItem*>(sender)) {
        button->setEnabled(false);
    }
    MiniGameUtil::playButtonSound();
    scheduleOnce(&MiniGameMainPage::goBack, 0.6f);
}

void MiniGameMainPage::goBack(float /*dt*/) {
    engine::Director::getInstance()->popScene();
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (cell == nullptr) {
        return;
    }
    MiniGameUtil::playButtonSound();
    // Must be set before the instruction screen is created, because that screen reads the global
    // while it is being built. The tag is the id given in itemInScrollViewAtIndex.
    globle_GameId = cell->getTag();
    if (engine::Scene* reminder = MiniGameReminder::scene(globle_GameId)) {
        engine::Director::getInstance()->pushScene(reminder);
    }
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView* /*view*/) {
    return cellCount_;
}

int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView* /*view*/) {
    // Nine cells at two to a row make five rows, the last with a single cell.
    return kCellsInARow;
}

engine::Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView* /*view*/) {
    return engine::Size(kCellSide, kCellSide);
}

engine::MenuItemImage* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView* /*view*/, int index) {
    // Ids start at 1 while grid indexes start at 0: index 0 gives id 1 and "game1.png", index 8
    // gives id 9 and "game9.png".
    const int id = index + 1;
    engine::MenuItemImage* item = MiniGameUtil::createCommonButton(
        "gbar1.png", "gbar2.png", this,
        engine::menuSelector(&MiniGameMainPage::selectCellInScrollItemMenuCallFunc));
    if (item == nullptr) {
        return nullptr;
    }
    item->setTag(id);
    // A missing game picture only leaves the button plain; it still works and keeps its tag. A
    // missing button picture, above, gives no item at all.
    if (engine::Sprite* picture =
            MiniGameUtil::createCommonSprite("game" + MiniGameUtil::convertIntToString(id) + ".png")) {
        const engine::Size size = item->getContentSize();
        picture->setPosition(size.width / 2.f, size.height / 2.f);
        item->addChild(picture);
    }
    return item;
}
