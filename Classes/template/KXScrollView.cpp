/*
 * Opens, fills, scrolls and closes a grid of menu items on a dimmed pop-up layer. Opening creates
 * the layer and the view, hands over source_ and calls reloadData, which asks the source for its
 * cells and builds a new container with header, cancel button and cell menu. Touches reach the
 * engine view only while scrollingAllowed_ is set; scrollViewDidScroll switches the cells off
 * during a drag and onTouchEnded switches them on. Closing goes from removeScrollView through
 * removePopScrollView to removeCallFunc, which takes the layer away together with the view.
 */
#include "template/KXScrollView.h"

#include "template/KXDesignSize.h"
#include "template/KXMenu.h"
#include "template/KXPopLayer.h"
#include "template/ZBAD.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"

#include <cmath>

namespace {

constexpr float kAnimationSeconds = 0.3f;
constexpr float kCellStartScale = 0.1f;
constexpr uint8_t kDimOpacity = 150;

} // namespace

engine::Layer* KXScrollView::showPopupScrollViewWithDelegate(KXScrollViewDelegate* source) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("KXScrollView: no running scene to open the grid on");
        return nullptr;
    }
    ZBAD::showAD(false);
    KXUI::KXPopLayer* pop = KXUI::KXPopLayer::create();
    if (!pop) {
        return nullptr;
    }
    pop->setIsSelfDismiss(false);
    scene->addChild(pop, 10);
    pop->setColor(engine::Color3B::BLACK);
    pop->setOpacity(0);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The height keeps the window's proportions at the design width: with a design width of 640, a
    // 320 x 480 window gives 640 * 480 / 320 = 960.
    const engine::Size viewSize(kSizeDevice.width, kSizeDevice.width * window.height / window.width);
    KXScrollView* view = createWithSize(viewSize, nullptr);
    if (!view) {
        pop->removeFromParent();
        return nullptr;
    }
    // The source must be set after creation, because initScrollView resets source_ to null, and
    // before reloadData, which builds nothing without it.
    view->setKXDelegate(source);
    view->setAnchorPoint(engine::Vec2::ZERO);
    view->setPosition(engine::Vec2::ZERO);
    view->reloadData();
    pop->addChild(view);

    pop->runAction(engine::FadeTo::create(kAnimationSeconds, kDimOpacity));
    if (view->cellMenu_) {
        for (engine::Node* cell : view->cellMenu_->getChildren()) {
            cell->runAction(engine::ScaleTo::create(kAnimationSeconds, 1.f));
        }
    }
    return pop;
}

KXScrollView* KXScrollView::createWithSize(const engine::Size& viewSize, engine::Node* container) {
    return engine::createWithInit<KXScrollView>(viewSize, container);
}

bool KXScrollView::init(const engine::Size& viewSize, engine::Node* container) {
    if (!initWithViewSize(viewSize, container)) {
        return false;
    }
    initScrollView();
    return true;
}

void KXScrollView::initScrollView() {
    source_ = nullptr;
    setDelegate(this);
    cellCount_ = 0;
    lastOffsetY_ = 0.f;
    cellSize_ = engine::Size::ZERO;
    scrollingAllowed_ = true;

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void KXScrollView::reloadData() {
    setDelegate(this);
    cellCount_ = 0;
    cellSize_ = engine::Size::ZERO;
    // cellMenu_ is a plain pointer into the old container, so it is cleared before the children
    // go; setCellsEnabled and the closing code treat null as no cells.
    cellMenu_ = nullptr;
    removeAllChildren();
    if (!source_) {
        engine::log("KXScrollView: reloadData without a data source");
        return;
    }

    cellSize_ = source_->sizeOfCellInScrollView(this);
    cellCount_ = std::max(0, source_->numberOfCellInScrollView(this));
    // Fewer than one cell per row would divide by zero: a row holds at least one.
    const int perRow = std::max(1, source_->numberOfCellInARow(this));
    // Division rounded up: 7 cells at 3 per row make (7 + 2) / 3 = 3 rows with 7 % 3 = 1 cell in
    // the last, while 6 cells make 2 full rows. No cells make 0 rows, and the loop over the rows
    // does not run.
    const int rows = (cellCount_ + perRow - 1) / perRow;
    const int lastRowCells = cellCount_ % perRow == 0 ? perRow : cellCount_ % perRow;

    const float width = kSizeDevice.width;
    const float cellHeight = cellSize_.height;
    // One extra cell height on top is kept for the header: 3 rows of 100 give 400, the first row's
    // top edge lies at 300 and the last row's at 100.
    const float gridHeight = static_cast<float>(rows + 1) * cellHeight;
    engine::Layer* container = engine::Layer::create();
    container->setAnchorPoint(engine::Vec2::ZERO);
    container->setPosition(engine::Vec2::ZERO);
    container->setContentSize(engine::Size(getViewSize().width, gridHeight));
    setContainer(container);
    scrollingAllowed_ = gridHeight > getViewSize().height;

    float headerY = gridHeight;
    if (engine::Sprite* header = engine::Sprite::create("ui_slt.png")) {
        headerY = gridHeight - header->getContentSize().height / 2.f;
        header->setPosition(width / 2.f, headerY);
        header->setScale(width / header->getContentSize().width);
        container->addChild(header);
    }
    if (engine::Sprite* title = engine::Sprite::create("ui_choose.png")) {
        title->setPosition(width / 2.f, headerY);
        container->addChild(title);
    }
    setDirection(Direction::VERTICAL);

    if (auto* cancel = engine::MenuItemImage::create("ui_cancel.png", "ui_cancel.png", this,
                                                     engine::menuSelector(&KXScrollView::removeScrollView))) {
        engine::Vector<engine::MenuItem*> buttons;
        buttons.pushBack(cancel);
        if (KXMenu* menu = KXMenu::createWithArray(buttons)) {
            menu->setPosition(width - cancel->getContentSize().width, headerY);
            menu->alignItemsHorizontallyWithPadding(width / 4.f);
            container->addChild(menu);
        }
    }

    engine::Vector<engine::MenuItem*> cells;
    for (int row = 0; row < rows; ++row) {
        const int inRow = row == rows - 1 ? lastRowCells : perRow;
        for (int column = 0; column < inRow; ++column) {
            // The index counts row by row: row 2, column 0 at 3 per row asks for cell 6. The
            // position comes from row and column, not from the number of cells added, so a null
            // item leaves a gap and moves no other cell.
            engine::MenuItem* cell = source_->itemInScrollViewAtIndex(this, row * perRow + column);
            if (!cell) {
                continue;
            }
            // Anchored at the middle of its top edge, a cell keeps that point in place while it is
            // scaled.
            cell->setAnchorPoint({0.5f, 1.f});
            cell->setPosition(static_cast<float>(column) * cellSize_.width + cellSize_.width / 2.f,
                              static_cast<float>(rows - row) * cellHeight);
            cell->setScale(kCellStartScale);
            cells.pushBack(cell);
        }
    }
    cellMenu_ = KXMenu::createWithArray(cells);
    if (cellMenu_) {
        // The cell menu passes the touches it takes on to the view, so a drag that starts on a
        // cell still scrolls the grid; the drag disables the cells, so lifting the finger then
        // presses nothing.
        cellMenu_->setSwallowsTouches(false);
        cellMenu_->setAnchorPoint(engine::Vec2::ZERO);
        cellMenu_->setPosition(engine::Vec2::ZERO);
        container->addChild(cellMenu_);
    }

    // Puts the container's top edge at the view's top edge: a view of 300 and a grid of 400 give
    // -100, a view of 600 gives 200.
    setContentOffset({0.f, getViewSize().height - gridHeight}, false);
    updateInset();
}

void KXScrollView::setCellsEnabled(bool enabled) {
    if (!cellMenu_) {
        return;
    }
    cellMenu_->setEnabled(enabled);
    for (engine::Node* child : cellMenu_->getChildren()) {
        if (auto* cell = dynamic_cast<engine::MenuItem*>(child)) {
            cell->setEnabled(enabled);
        }
    }
}

void KXScrollView::removeScrollView(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect("sub_button.wav", false, 1.f, 0.f, 1.f);
    if (source_) {
        source_->scrollViewDidClose();
    }
    removePopScrollView();
}

void KXScrollView::removePopScrollView() {
    ZBAD::showAD(true);
    setCellsEnabled(false);
    if (cellMenu_) {
        for (engine::Node* cell : cellMenu_->getChildren()) {
            cell->runAction(engine::ScaleTo::create(kAnimationSeconds, kCellStartScale));
        }
    }
    // The fade reaches the whole grid through the opacity cascade.
    setCascadeOpacityEnabled(true);
    // The removal follows the fade in one sequence, so the layer goes only once the fade has
    // ended; the cells shrink over the same time.
    runAction(engine::Sequence::create(engine::FadeTo::create(kAnimationSeconds, 0),
                                       engine::CallFunc::create([this] { removeCallFunc(); })));
}

void KXScrollView::removeCallFunc() {
    // Whatever node holds the view is removed, not the view alone, so the view must sit directly
    // on its own pop-up layer.
    if (engine::Node* pop = getParent()) {
        pop->removeFromParentAndCleanup(true);
    }
}

void KXScrollView::scrollViewDidScroll(engine::ScrollView*) {
    const float offsetY = getContentOffset().y;
    // The threshold applies to the step since the last report, not to the whole drag: -100 to -94
    // is a step of 6 and disables the cells, two steps of 4 do not. lastOffsetY_ is also updated
    // outside a drag, so movement between drags does not count towards the first step of the next.
    if (isDragging() && std::fabs(offsetY - lastOffsetY_) > kDragThreshold) {
        setCellsEnabled(false);
    }
    lastOffsetY_ = offsetY;
}

void KXScrollView::scrollViewDidZoom(engine::ScrollView*) {}

bool KXScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return scrollingAllowed_ && engine::ScrollView::onTouchBegan(touch, event);
}

void KXScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (scrollingAllowed_) {
        engine::ScrollView::onTouchMoved(touch, event);
    }
}

void KXScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (scrollingAllowed_) {
        engine::ScrollView::onTouchEnded(touch, event);
        // The cells can be pressed again after the engine view has handled the end of the touch. A
        // grid that does not scroll skips this, since no touch reached the engine view to start a
        // drag.
        setCellsEnabled(true);
    }
}

void KXScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (scrollingAllowed_) {
        engine::ScrollView::onTouchCancelled(touch, event);
    }
}
