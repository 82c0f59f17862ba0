/*
 * A 10 x 10 scroll view over a 10 x 40 container is driven by injected touches and by direct
 * offset calls, then checked through its offset, the frame's pixels and what its delegate heard.
 * The offset is the container's position in the view, so vertically it runs from 10 - 40 = -30
 * (top end showing) to 0 (bottom end showing). Touches are only queued by touch(); they reach the
 * view in the next frame().
 */
#include "RenderFixture.h"

#include "engine/render/LayerColor.h"
#include "engine/render/ScrollView.h"

using namespace engine;
using rendertest::RenderTest;
using Code = EventTouch::EventCode;

namespace {

// Samples the view's state inside the callback, because a look after the frame could not tell what
// a listener sees during a drag. Both lists grow together, so equal indices belong to the same
// report.
class RecordingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override {
        offsets.push_back(view->getContentOffset());
        dragging.push_back(view->isDragging());
    }
    void scrollViewDidZoom(ScrollView*) override {}
    std::vector<Vec2> offsets;
    std::vector<bool> dragging;
};

class ScrollViewTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The larger frame leaves room beside and above the 10 x 10 view, for pixels and touches
        // outside it. It is set before the scene starts.
        useFrame(20, 20);
        scene = runScene();
        container = LayerColor::create(Color4B(255, 0, 0, 255), 10.f, 40.f);
        view = ScrollView::create(Size(10.f, 10.f), container);
        view->setDirection(ScrollView::Direction::VERTICAL);
        // The view gets the address of a member of the test object, which lives until after
        // TearDown.
        view->setDelegate(&delegate);
        view->setTouchEnabled(true);
        scene->addChild(view);
    }
    Scene* scene = nullptr;
    LayerColor* container = nullptr;
    ScrollView* view = nullptr;
    RecordingDelegate delegate;
};

TEST_F(ScrollViewTest, ChildrenAreClippedToTheView) {
    frame();
    EXPECT_EQ(pixel(5, 5), (Color4B{255, 0, 0, 255}));
    // Unclipped, the container would reach up to y = 40 and colour this pixel red.
    EXPECT_EQ(pixel(5, 15), Color4B::BLACK) << "the container's part outside the view is not drawn";
    EXPECT_EQ(pixel(15, 5), Color4B::BLACK);
}

TEST_F(ScrollViewTest, DraggingMovesTheContainerAlongItsDirectionWithinItsLimits) {
    // Starting at the lower limit gives the upward drag its full range of 30.
    view->setContentOffset({0.f, -30.f});
    EXPECT_EQ(view->minContainerOffset(), Vec2(0.f, -30.f));
    touch(Code::BEGAN, {5.f, 5.f});
    touch(Code::MOVED, {8.f, 9.f});
    frame();
    EXPECT_TRUE(view->isDragging());
    // The finger moved by (3, 4): -30 + 4 = -26, and the 3 is dropped. The next move adds 10 and
    // gives -16.
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, -26.f)) << "only the vertical part of the drag counts";
    touch(Code::MOVED, {8.f, 19.f});
    frame();
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, -16.f));
    // A further 31 would give 15, which is cut to 0. The finger has left the view and even the
    // frame, yet the drag goes on.
    touch(Code::MOVED, {8.f, 50.f});
    frame();
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, 0.f)) << "kept at the maximum offset";
    touch(Code::ENDED, {8.f, 50.f});
    frame();
    EXPECT_FALSE(view->isDragging());
    ASSERT_FALSE(delegate.dragging.empty());
    EXPECT_TRUE(delegate.dragging.back()) << "scroll reports during the drag see the dragging state";
}

TEST_F(ScrollViewTest, TouchOutsideTheViewIsNotTaken) {
    touch(Code::BEGAN, {15.f, 15.f});
    frame();
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, AnimatedOffsetSlidesThereReportingEachStep) {
    view->setContentOffset({0.f, -30.f}, true);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    // 20 steps of 1/60 s make a third of a second, enough for the slide to finish.
    frames(20, 1.f / 60.f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, -30.f));
    EXPECT_GT(delegate.offsets.size(), 3u);
    view->setContentOffset({0.f, -10.f});
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, -10.f)) << "without animation at once";
}

} // namespace

namespace {

TEST_F(ScrollViewTest, UpdatingInsetsLeavesAnOffsetOutsideTheLimitsWhereItIs) {
    // A grid shorter than the view is shown from the view's top: its offset lies above 0.
    container->setContentSize(Size(10.f, 6.f));
    // 4 + 6 = 10 puts the container's top edge at the view's top. Limiting the offset to 0 would
    // drop the grid to the bottom.
    view->setContentOffset({0.f, 4.f});
    view->updateInset();
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, 4.f));
}

TEST_F(ScrollViewTest, RemovingAllChildrenForgetsTheContainerUntilANewOneIsSet) {
    view->setContentOffset({0.f, -30.f});
    // The fixture's container pointer is not used after this, since the view no longer keeps the
    // node.
    view->removeAllChildren();
    EXPECT_EQ(view->getContainer(), nullptr);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(view->minContainerOffset(), Vec2::ZERO);
    touch(Code::BEGAN, {5.f, 5.f});
    frame();
    EXPECT_FALSE(view->isDragging()) << "no content, nothing to drag";
    // Ends the touch so that no open one is carried into the second half.
    touch(Code::ENDED, {5.f, 5.f});
    frame();

    auto* next = LayerColor::create(Color4B(0, 255, 0, 255), 10.f, 20.f);
    view->setContainer(next);
    EXPECT_EQ(view->getContainer(), next);
    // The limits follow the new container's height: 10 - 20 = -10.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0.f, -10.f));
    frame();
    EXPECT_EQ(pixel(5, 5), (Color4B{0, 255, 0, 255}));

    next->removeFromParent();
    EXPECT_EQ(view->getContainer(), nullptr) << "removal through the child forgets it too";
}

} // namespace
