// The scroll grid's tap rule: a drag of more than 5 points disables the cells until the finger is
// lifted (a cancelled touch leaves them off), and a grid that fits does not scroll.
#include "minigames/framework/MiniGameScrollView.h"

#include "FrameworkFixture.h"

#include "engine/render/MenuItem.h"

namespace {

using frameworktest::FrameworkTest;

// A cell source of `count` cells of `side` points, recording the cells that act.
class CellSource : public MiniGameScrollViewDelegate {
public:
    CellSource(int count, float side) : count_(count), side_(side) {}
    int numberOfCellInScrollView(MiniGameScrollView*) override { return count_; }
    int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {side_, side_}; }
    engine::MenuItemImage* itemInScrollViewAtIndex(MiniGameScrollView*, int index) override {
        indices.push_back(index);
        engine::MenuItemImage* item =
            MiniGameUtil::createCommonButton("gbar1.png", "gbar2.png", nullptr, nullptr);
        item->setCallback([this, index](engine::Ref*) { pressed.push_back(index); });
        return item;
    }
    std::vector<int> indices;
    std::vector<int> pressed;

private:
    int count_;
    float side_;
};

class MiniGameScrollViewTest : public FrameworkTest {
protected:
    MiniGameScrollView* showGrid(CellSource& source) {
        engine::Layer* grid = MiniGameScrollView::showPopupScrollViewWithDelegate(&source);
        driver->step();
        return find<MiniGameScrollView>(grid);
    }
    // The window point of a cell's centre.
    engine::Vec2 cellCentre(MiniGameScrollView* view, int index) {
        return centreOf(view->getCellMenu()->getChildren().at(static_cast<std::size_t>(index)));
    }
};

TEST_F(MiniGameScrollViewTest, ADragOfMoreThanFivePointsIsNoTap) {
    CellSource source(9, 152.f);
    MiniGameScrollView* view = showGrid(source);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(source.indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    struct Case {
        float drag;
        bool acts;
    };
    for (const Case c : {Case{5.f, true}, Case{6.f, false}, Case{0.f, true}}) {
        SCOPED_TRACE(c.drag);
        source.pressed.clear();
        const engine::Vec2 from = cellCentre(view, 2);
        driver->drag(from, from + engine::Vec2(0.f, c.drag), 5);
        EXPECT_EQ(source.pressed, c.acts ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_TRUE(view->getCellMenu()->isEnabled()) << "enabled again once the finger is lifted";
    }

    // A cancelled drag leaves the cells off; the next touch that ends enables them.
    const engine::Vec2 from = cellCentre(view, 2);
    driver->touchBegan(from);
    driver->step();
    driver->touchMoved(from + engine::Vec2(0.f, 20.f));
    driver->step();
    driver->touchCancelled(from + engine::Vec2(0.f, 20.f));
    driver->step();
    EXPECT_FALSE(view->getCellMenu()->isEnabled());
    source.pressed.clear();
    driver->tap(cellCentre(view, 3));
    EXPECT_TRUE(view->getCellMenu()->isEnabled());
    EXPECT_TRUE(source.pressed.empty()) << "that touch began while the cells were off";
    driver->tap(cellCentre(view, 3));
    EXPECT_EQ(source.pressed, std::vector<int>{3});
}

TEST_F(MiniGameScrollViewTest, AGridThatFitsDoesNotScrollButItsCellsStillAct) {
    // Four cells of 152 x 152 in a 640 x 960 window: (2 + 1) x 304 = 912 fits into 960.
    CellSource fits(4, 152.f);
    MiniGameScrollView* view = showGrid(fits);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isScrollingOn());
    const engine::Vec2 offset = view->getContentOffset();
    const engine::Vec2 from = cellCentre(view, 0);
    driver->drag(from, from + engine::Vec2(0.f, 40.f), 4);
    EXPECT_EQ(view->getContentOffset(), offset) << "it refuses touches";
    driver->tap(cellCentre(view, 1));
    EXPECT_EQ(fits.pressed, (std::vector<int>{0, 1})) << "the drag on a grid that does not scroll is a press";
}

} // namespace
