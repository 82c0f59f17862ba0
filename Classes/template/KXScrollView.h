#pragma once
// The template's pop-up grid: a vertically scrolling view that fills a modal pop-up layer with a
// header bar, a cancel button and a grid of menu items given by a data source. Cells grow in when
// the grid opens and shrink out when it closes; a drag that moves the grid (also one that starts on
// a cell) disables the cells until the finger is lifted, so a drag is not taken for a press. A grid whose
// rows fit in the view does not scroll. The data source is not owned and must outlive the view. Frame loop
// only.
#include "engine/render/ScrollView.h"

#include "engine/core/Layer.h"
#include "engine/render/MenuItem.h"

class KXMenu;
class KXScrollView;

// What the grid shows, asked for at each load in the order: cell size, cell count, cells per row,
// then each cell's item.
class KXScrollViewDelegate {
public:
    virtual ~KXScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(KXScrollView* view) = 0;
    // At least 1; a smaller answer counts as 1.
    virtual int numberOfCellInARow(KXScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(KXScrollView* view) = 0;
    // The menu item of the cell (from 0); the view takes it into its cell menu. Null leaves the cell
    // empty.
    virtual engine::MenuItem* itemInScrollViewAtIndex(KXScrollView* view, int index) = 0;
    // The grid was closed with its cancel button.
    virtual void scrollViewDidClose() = 0;
};

class KXScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // Strictly more than this many points between two scroll reports of a drag disables the cells.
    static constexpr float kDragThreshold = 5.f;

    // Opens a grid of the source's cells on a new pop-up layer at z 10 of the running scene (the
    // whole window in design points), fading the pop-up in and growing the cells over 0.3 s.
    // Returns the pop-up layer (null without a running scene).
    static engine::Layer* showPopupScrollViewWithDelegate(KXScrollViewDelegate* source);
    // The view with the engine's container (a null container gets an empty one); null when the
    // engine view cannot be initialised.
    static KXScrollView* createWithSize(const engine::Size& viewSize, engine::Node* container);
    bool init(const engine::Size& viewSize, engine::Node* container);
    using engine::ScrollView::init;
    // The view's own defaults and its swallowing touch listener.
    void initScrollView();

    void setKXDelegate(KXScrollViewDelegate* source) { source_ = source; }
    // Rebuilds the grid from the data source: the header row on top, then the rows of cells;
    // shows the header and the first row at the top of the view.
    void reloadData();
    // The cancel button: the click sound, the data source told, then the closing.
    void removeScrollView(engine::Ref* sender);
    // Shrinks the cells, fades the view out over 0.3 s, then removes the pop-up layer.
    void removePopScrollView();
    virtual void removeCallFunc();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    [[nodiscard]] KXMenu* getCellMenu() const { return cellMenu_; }
    [[nodiscard]] int getCellCount() const { return cellCount_; }
    [[nodiscard]] bool isScrollingAllowed() const { return scrollingAllowed_; }

private:
    void setCellsEnabled(bool enabled);

    KXScrollViewDelegate* source_ = nullptr;
    int cellCount_ = 0;
    engine::Size cellSize_;
    KXMenu* cellMenu_ = nullptr; // in the container
    float lastOffsetY_ = 0.f;
    bool scrollingAllowed_ = true;
};
