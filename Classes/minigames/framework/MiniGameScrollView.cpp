/*
 * Lays out the cells of a source as a scrolling grid and tells drags from taps. The popup builder
 * creates the view, gives it the source and then calls reloadData(), in that order, because
 * creation clears the source and the layout reads it. reloadData() also decides whether the grid
 * scrolls at all, and the touch handlers obey that flag. During a drag the engine reports each
 * scroll to the view itself, which compares the offset with the one saved at touch start and
 * switches the cells off.
 */
#include "minigames/framework/MiniGameScrollView.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItem.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

#include <cmath>

namespace {

using engine::Size;
using engine::Vec2;

// A drag that moves the content by more than this many points is no tap.
constexpr float kTapSlop = 5.f;

Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

engine::Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr || source == nullptr) {
        engine::log("MiniGameScrollView: no running scene or no cell source for the grid");
        return nullptr;
    }
    ZBAD::showAD(false);
    engine::Layer* grid = engine::Layer::create();
    MiniGameUtil::scaleLayerToLeftbottom(grid, kMiniGameSizeDevice);
    running->addChild(grid, 1);
    const Size window = windowSize();
    const float width = kMiniGameSizeDevice.width;
    // The view takes the design width and a height in the window's proportions: with a design
    // width of 640, a 320 by 480 window gives 640 by 960.
    MiniGameScrollView* view = createWithSize(Size(width, width * window.height / window.width), nullptr);
    // The grid layer is already on the running scene here, so the caller gets it back even without
    // a view in it.
    if (view == nullptr) {
        return grid;
    }
    view->setKXDelegate(source);
    view->setAnchorPoint(Vec2(0.f, 0.f));
    view->setPosition(0.f, 0.f);
    view->reloadData();
    grid->addChild(view);
    return grid;
}

MiniGameScrollView* MiniGameScrollView::createWithSize(const Size& viewSize, engine::Node* container) {
    return engine::createWithInit<MiniGameScrollView>([&](MiniGameScrollView& view) {
        if (!view.initWithViewSize(viewSize, container)) {
            return false;
        }
        view.initScrollView();
        return true;
    });
}

// Runs at creation, so a source set earlier would be lost. listening_ is left alone, as it records
// a listener that may already be registered.
void MiniGameScrollView::initScrollView() {
    source_ = nullptr;
    cellCount_ = 0;
    touchStartOffset_ = 0.f;
    cellSize_ = Size();
    scrollingOn_ = true;
    setDelegate(this);
}

void MiniGameScrollView::registerCellTouchListener() {
    // Keeps a repeated reloadData() from setting up the listener again.
    if (listening_) {
        return;
    }
    listening_ = true;
    // The layer's own one-by-one listener at scene-graph priority, routed to the handlers
    // below; it does not swallow, so the cells hear the touch after the view.
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void MiniGameScrollView::reloadData() {
    registerCellTouchListener();
    setDelegate(this);
    cellCount_ = 0;
    cellSize_ = Size();
    // The old cells go before the source is checked, so a reload without a source leaves no cells.
    // The menu pointer is cleared with them because the view does not own the menu through it.
    removeAllChildrenWithCleanup(true);
    cellMenu_ = nullptr;
    if (source_ == nullptr) {
        engine::log("MiniGameScrollView: reloadData without a cell source");
        return;
    }

    const Size window = windowSize();
    const Size design = kMiniGameSizeDevice;
    const Size given = source_->sizeOfCellInScrollView(this);
    // For a window 640 wide, a given cell of 100 by 120 becomes 200 by 240.
    cellSize_ = Size(given.width * window.width / 320.f, given.height * window.width / 320.f);
    cellCount_ = source_->numberOfCellInScrollView(this);
    int perRow = source_->numberOfCellInARow(this);
    // perRow is a divisor below, so zero must not get through.
    if (perRow < 1) {
        engine::logFormat("MiniGameScrollView: %d cells in a row, using 1", perRow);
        perRow = 1;
    }
    const int count = cellCount_ > 0 ? cellCount_ : 0;
    // Rounds up: 7 cells at 3 per row make (7 + 2) / 3 = 3 rows, the last with 7 % 3 = 1 cell.
    // With 6 cells the remainder is 0, so the last row is a full 3. With none there are 0 rows and
    // the loop is skipped.
    const int rows = (count + perRow - 1) / perRow;
    const int last = count % perRow == 0 ? perRow : count % perRow;
    // One cell height more than the rows need, so 3 rows give a container 4 cells high.
    const float containerHeight = static_cast<float>(rows + 1) * cellSize_.height;

    engine::Layer* container = engine::Layer::create();
    container->setAnchorPoint(Vec2(0.f, 0.f));
    container->setPosition(0.f, 0.f);
    container->setContentSize(Size(window.width, containerHeight));
    container->setLocalZOrder(-1);
    setContainer(container);
    // A container exactly as high as the view counts as fitting, too.
    if (containerHeight <= getViewSize().height) {
        scrollingOn_ = false;
    }
    setDirection(Direction::VERTICAL);

    engine::Vector<engine::MenuItem*> cells;
    for (int r = 0; r < rows; ++r) {
        const int inRow = r == rows - 1 ? last : perRow;
        for (int k = 0; k < inRow; ++k) {
            engine::MenuItemImage* item = source_->itemInScrollViewAtIndex(this, r * perRow + k);
            if (item == nullptr) {
                engine::logFormat("MiniGameScrollView: no cell for index %d", r * perRow + k);
                continue;
            }
            // Anchored at the top centre, so the position below names the middle of the cell's
            // upper edge. y grows upwards, hence rows - r: of 3 rows, row 0 sits at 3 cell heights
            // and row 2 at 1, each raised by a fifth of the design height.
            item->setAnchorPoint(Vec2(0.5f, 1.f));
            item->setPosition(static_cast<float>(k) * cellSize_.width + cellSize_.width / 2.f +
                                  0.02f * design.width,
                              static_cast<float>(rows - r) * cellSize_.height + 0.2f * design.height);
            cells.pushBack(item);
        }
    }
    cellMenu_ = engine::Menu::createWithArray(cells);
    cellMenu_->setAnchorPoint(Vec2(0.f, 0.f));
    cellMenu_->setPosition(0.f, 0.f);
    container->addChild(cellMenu_);
    // The offset is the container's lower edge, so this lines its top up with the view's top: a
    // view 960 high and a container of 1200 give -240.
    setContentOffset(Vec2(0.f, getViewSize().height - containerHeight), false);
    updateInset();
}

bool MiniGameScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!scrollingOn_) {
        return false;
    }
    // Saved before the engine handles the touch, so the whole drag is measured from where it
    // began.
    touchStartOffset_ = getContentOffset().y;
    return ScrollView::onTouchBegan(touch, event);
}

void MiniGameScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (scrollingOn_) {
        ScrollView::onTouchMoved(touch, event);
    }
}

void MiniGameScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (scrollingOn_) {
        ScrollView::onTouchEnded(touch, event);
        // Comes after the engine's handling, so a disabling caused by that last step is undone as
        // well.
        setCellsEnabled(true);
    }
}

void MiniGameScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // The engine's end of the drag, not this view's, which would enable the cells again.
    if (scrollingOn_) {
        ScrollView::onTouchEnded(touch, event);
    }
}

void MiniGameScrollView::scrollViewDidScroll(engine::ScrollView* /*view*/) {
    // Offset changes outside a drag must not disable the cells, because no lifted finger would
    // follow to enable them.
    if (!isDragging()) {
        return;
    }
    // Counts in both directions: from -200, an offset of -204 is still a tap, while -206 or -194
    // is a drag. Moving back within the limit does not enable the cells again.
    if (std::fabs(touchStartOffset_ - getContentOffset().y) > kTapSlop) {
        setCellsEnabled(false);
    }
}

void MiniGameScrollView::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

void MiniGameScrollView::setCellsEnabled(bool enabled) {
    // There is no menu until reloadData() has built one.
    if (cellMenu_ == nullptr) {
        return;
    }
    cellMenu_->setEnabled(enabled);
    for (engine::Node* child : cellMenu_->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
            item->setEnabled(enabled);
        }
    }
}
