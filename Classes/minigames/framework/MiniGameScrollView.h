#pragma once
// The vertically scrolling grid of the selection page: an engine scroll view that lays out the
// menu-item cells of a cell source in rows (the cell size scaled by window width / 320), starts
// scrolled to its top row, and keeps a drag from counting as a tap: once a drag has moved the
// content by more than 5 points every cell is disabled until the finger is lifted. A grid that
// fits into the view does not scroll and leaves touches to its cells. The container (local z -1,
// so the view hears a touch before the cells do) and the cell menu are children of the view.
#include "minigames/framework/MiniGameScrollViewDelegate.h"

#include "engine/core/Layer.h"
#include "engine/render/Menu.h"
#include "engine/render/ScrollView.h"

class MiniGameScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // Builds a grid for the source over the running scene: a window-sized grid layer added to the
    // running scene at z 1, holding a full-window view with the cells laid out. Returns the grid
    // layer; null (nothing added) without a running scene or a source.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source);
    // The engine view of the size (a null container: the engine makes one), its members reset.
    static MiniGameScrollView* createWithSize(const engine::Size& viewSize, engine::Node* container);

    // Resets the members and makes the view its own scroll delegate.
    void initScrollView();
    void setKXDelegate(MiniGameScrollViewDelegate* source) { source_ = source; }
    // Lays out the cells of the source (once per view): the view's touch listener, the container
    // of (rows + 1) cell heights, the cells in rows, the offset at the top row. A null cell from
    // the source is left out with a log line.
    void reloadData();

    // Refused while the grid does not scroll; otherwise remembers the offset and drags.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The drag's end, then every cell enabled again.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The drag's end; the cells stay as they are.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // While dragging: a move of the content by more than 5 points from where the touch began
    // disables the cell menu and every cell.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    [[nodiscard]] engine::Menu* getCellMenu() const { return cellMenu_; }
    [[nodiscard]] const engine::Size& getCellSize() const { return cellSize_; }
    [[nodiscard]] bool isScrollingOn() const { return scrollingOn_; }

protected:
    MiniGameScrollView() = default;
    friend struct engine::Construction;

private:
    void registerCellTouchListener();
    void setCellsEnabled(bool enabled);

    MiniGameScrollViewDelegate* source_ = nullptr;
    int cellCount_ = 0;
    engine::Size cellSize_;
    engine::Menu* cellMenu_ = nullptr; // child of the container
    float touchStartOffset_ = 0.f;
    bool scrollingOn_ = true;
    bool listening_ = false;
};
