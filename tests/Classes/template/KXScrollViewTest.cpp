/*
 * Checks the scroll grid twice over: its layout in a view filled by hand through reloadData, and
 * its behaviour as an open popup driven by simulated touches and frames. A stub data source feeds
 * the cells and records the presses and closes it is told of, so the tests can compare what a
 * finger did with what the source heard. The popup tests share one geometry, three rows of three
 * cells in a grid taller than the window. Their touch points are worked out from that geometry and
 * the current scroll offset, so a change of cell size or window size shifts them.
 */
#include "template/KXScrollView.h"
#include "WidgetTestSupport.h"
#include "template/KXMenu.h"

#include "engine/render/MenuItem.h"

#include <array>
#include <vector>

namespace {

using templatetest::WidgetTest;

// A grid of picture cells (100 x 100 points) that records presses and the close.
class GridSource : public KXScrollViewDelegate {
public:
    GridSource(int cells, int perRow, engine::Size cellSize)
        : cells_(cells), perRow_(perRow), cellSize_(cellSize) {}

    int numberOfCellInScrollView(KXScrollView*) override { return cells_; }
    int numberOfCellInARow(KXScrollView*) override { return perRow_; }
    engine::Size sizeOfCellInScrollView(KXScrollView*) override { return cellSize_; }
    engine::MenuItem* itemInScrollViewAtIndex(KXScrollView*, int index) override {
        asked.push_back(index);
        // A cell's button is a picture of 100 x 100 points.
        return engine::MenuItemImage::create("common/ui_share_1.png", "common/ui_share_1.png",
                                             [this, index](engine::Ref*) { pressed.push_back(index); });
    }
    void scrollViewDidClose() override { ++closes; }

    std::vector<int> asked;
    std::vector<int> pressed;
    int closes = 0;

private:
    int cells_;
    int perRow_;
    engine::Size cellSize_;
};

// Looks through the popup's direct children only and returns the first one that is a scroll view.
// It returns null when there is none, which the caller has to check before use.
KXScrollView* viewIn(engine::Layer* pop) {
    for (engine::Node* child : pop->getChildren()) {
        if (auto* view = dynamic_cast<KXScrollView*>(child)) {
            return view;
        }
    }
    return nullptr;
}

class ScrollGridTest : public WidgetTest {};

TEST_F(ScrollGridTest, RowsAreFilledLeftToRightFromTheTopBelowAHeaderRow) {
    struct Case {
        int cells;
        int perRow;
        int rows;
    };
    // A row of fewer than one cell would divide by zero: it holds one.
    const std::array<Case, 4> cases{{{7, 3, 3}, {6, 3, 2}, {3, 0, 3}, {0, 2, 0}}};
    const engine::Size cell(200.f, 150.f);
    KXScrollView* view = KXScrollView::createWithSize({640.f, 960.f}, nullptr);
    scene->addChild(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        GridSource source(c.cells, c.perRow, cell);
        // Each pass has its own source, so the view must be pointed at the new one before
        // reloadData asks it for counts, sizes and cells.
        view->setKXDelegate(&source);
        view->reloadData();
        // Mirrors the clamp expected of the view. Without it the row and column sums below would
        // themselves divide by zero for the case with 0 per row.
        const int perRow = std::max(1, c.perRow);
        ASSERT_NE(view->getCellMenu(), nullptr);
        ASSERT_EQ(view->getCellMenu()->getChildrenCount(), static_cast<std::size_t>(c.cells));
        for (int k = 0; k < c.cells; ++k) {
            engine::Node* item = view->getCellMenu()->getChildren().at(k);
            const int row = k / perRow;
            const int column = k % perRow;
            // The y value is a cell's top edge, as the anchor is top middle. With 7 cells in rows
            // of 3, cell 4 is in row 1, column 1, so it hangs from (300, (3 - 1) * 150) = (300,
            // 300). The bottom row hangs from 150 and the header fills the strip above the top
            // row.
            EXPECT_EQ(item->getPosition(), engine::Vec2(column * 200.f + 100.f, (c.rows - row) * 150.f)) << k;
            EXPECT_EQ(item->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
            // A reload leaves the cells small. Growing to full size belongs to the opening of the
            // popup, which the open grid tests check.
            EXPECT_FLOAT_EQ(item->getScale(), 0.1f);
        }
        // The header counts as one more row: 3 rows of cells give 4 * 150 = 600 points and an
        // offset of 960 - 600 = 360. A source with no cells still has a grid one row high.
        const float gridHeight = (c.rows + 1) * 150.f;
        EXPECT_EQ(view->getContainer()->getContentSize().height, gridHeight);
        EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.f, 960.f - gridHeight)) << "header at the top";
        EXPECT_FALSE(view->isScrollingAllowed()) << "the grid fits";
        EXPECT_EQ(view->getChildrenCount(), 1u) << "the previous grid is gone";
    }
}

// Nine cells of 200 x 300 in rows of 3: 4 rows with the header, 1200 points, taller than the view.
class OpenGridTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pop = KXScrollView::showPopupScrollViewWithDelegate(&source);
        ASSERT_NE(pop, nullptr);
        view = viewIn(pop);
        ASSERT_NE(view, nullptr);
        // Lets the opening animation run out, so that every test in this group starts with cells
        // at full scale.
        driver->stepSeconds(0.35f);
    }
    // A member rather than a local of SetUp, because the view calls back into it for presses and
    // for the close while the test body runs.
    GridSource source{9, 3, {200.f, 300.f}};
    engine::Layer* pop = nullptr;
    KXScrollView* view = nullptr;
};

TEST_F(OpenGridTest, OpensOnADimmedPopupWithGrownCells) {
    EXPECT_EQ(pop->getParent(), scene);
    EXPECT_EQ(pop->getLocalZOrder(), 10);
    EXPECT_EQ(pop->getOpacity(), 150);
    EXPECT_TRUE(view->isScrollingAllowed());
    EXPECT_EQ(view->getViewSize(), engine::Size(640.f, 960.f));
    // 960 - 1200 = -240 lines the top of the grid up with the top of the window, so the header
    // shows first and the bottom row starts partly below the edge.
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.f, -240.f));
    for (engine::Node* cell : view->getCellMenu()->getChildren()) {
        EXPECT_FLOAT_EQ(cell->getScale(), 1.f);
    }
    saveScreenshot("scroll_grid_open");
}

TEST_F(OpenGridTest, DragDisablesTheCellsUntilTheFingerIsLiftedAndATapPressesACell) {
    auto cell = [this](int index) {
        return dynamic_cast<engine::MenuItem*>(view->getCellMenu()->getChildren().at(index));
    };
    struct Case {
        const char* start;
        engine::Vec2 from;
    };
    // Cell 4 (row 1, column 1) spans x 250 to 350 and, at offset -240, y 260 to 360; column gaps
    // lie at x = 200 and 400.
    const std::array<Case, 2> cases{{{"on a cell", {300.f, 300.f}}, {"between cells", {200.f, 300.f}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The drag of the previous pass left the grid at -177, so the offset is put back for both
        // passes to start from the same place.
        view->setContentOffset({0.f, -240.f});
        driver->touchBegan(c.from);
        driver->step();
        driver->touchMoved(c.from + engine::Vec2(0.f, 3.f));
        driver->step();
        EXPECT_TRUE(cell(4)->isEnabled()) << "3 points is no drag";
        // The distance is measured from where the finger went down, not from the last move: -240 +
        // 63 = -177, with the first 3 points included once the drag counts as one.
        driver->touchMoved(c.from + engine::Vec2(0.f, 63.f));
        driver->step();
        EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.f, -177.f));
        EXPECT_FALSE(view->getCellMenu()->isEnabled());
        EXPECT_FALSE(cell(4)->isEnabled());
        driver->touchEnded(c.from + engine::Vec2(0.f, 63.f));
        driver->step();
        EXPECT_TRUE(view->getCellMenu()->isEnabled());
        EXPECT_TRUE(cell(4)->isEnabled());
        EXPECT_EQ(source.pressed, std::vector<int>{}) << "a drag presses nothing";
    }

    // Cell 4 now spans y 323 to 423.
    driver->tap({300.f, 373.f});
    // In the grid, cell 4 reaches from y 500 to 600. At offset -177 the tap at 373 is grid y 550,
    // the middle of the cell. Exactly one entry also shows that neither drag left a late press
    // behind.
    EXPECT_EQ(source.pressed, std::vector<int>{4});
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.f, -177.f)) << "a tap does not scroll";
}

TEST_F(OpenGridTest, CancelTellsTheSourceShrinksTheCellsAndRemovesThePopupAfterTheFade) {
    // The popup leaves the scene during this test. These references keep both nodes alive so that
    // their opacity and parent can still be read afterwards.
    engine::RefPtr<KXScrollView> held(view);
    engine::RefPtr<engine::Layer> heldPop(pop);
    // Drops the sounds recorded so far, so that the count below covers the cancel tap alone.
    driver->clearAudioCalls();
    // The cancel button stands at (640 - 80, header centre) = (560, 1150) in the grid, offset -240.
    driver->tap({560.f, 910.f});
    // The source hears of the close at the tap itself, before the fade has run, and the cells are
    // disabled from then on so that a fading grid takes no presses.
    EXPECT_EQ(source.closes, 1);
    const std::vector<engine::AudioCall> calls = driver->audioCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "sub_button.wav");
    EXPECT_FALSE(view->getCellMenu()->isEnabled());

    // Stops in the middle of the fade, where the opacity must lie strictly between its two ends.
    // The second step then carries the total to 0.35 seconds, past the end.
    driver->stepSeconds(0.15f);
    EXPECT_GT(view->getOpacity(), 0);
    EXPECT_LT(view->getOpacity(), 255);
    EXPECT_LT(view->getCellMenu()->getChildren().at(0)->getDisplayedOpacity(), 255)
        << "the fade reaches the cells";
    EXPECT_EQ(pop->getParent(), scene);
    driver->stepSeconds(0.2f);
    EXPECT_EQ(pop->getParent(), nullptr) << "removed once the fade ended";
    EXPECT_EQ(source.pressed, std::vector<int>{});
}

TEST_F(OpenGridTest, PopupKeepsTouchesFromTheScreenBelow) {
    int pressedBelow = 0;
    auto* below = engine::MenuItemImage::create("common/ui_gift.png", "common/ui_gift.png",
                                                [&pressedBelow](engine::Ref*) { ++pressedBelow; });
    // Order 5 puts the button under the popup, which sits at 10. The tap at y 480 is grid y 720,
    // between cell 4 (500 to 600) and cell 1 (800 to 900), so no cell takes the touch and only the
    // popup itself can stop it.
    scene->addChild(engine::Menu::create(below), 5);
    driver->tap({320.f, 480.f}); // a gap between the grid's cells, over the button below
    EXPECT_EQ(pressedBelow, 0);
}

} // namespace
