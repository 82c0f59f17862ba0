#pragma once
// The cell source of the mini-game scroll view: how many cells, how many in a row, their size
// before the grid scales it, and each cell. The view asks only while it lays its cells out and
// does not own the source.
#include "engine/Types.h"

namespace engine {
class MenuItemImage;
}

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    // At least 1.
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    // A new cell for the index (0-based, row by row from the top left); the view places it.
    virtual engine::MenuItemImage* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};
