// The scroll grid's banner requests against the Java stand-ins in the real JVM: the banner is
// hidden while the grid is open and asked back at once when it is cancelled.
#include "JvmFixture.h"
#include "WidgetTestSupport.h"
#include "template/KXScrollView.h"

#include "androidhost/Jvm.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class OneCellSource : public KXScrollViewDelegate {
public:
    int numberOfCellInScrollView(KXScrollView*) override { return 1; }
    int numberOfCellInARow(KXScrollView*) override { return 1; }
    engine::Size sizeOfCellInScrollView(KXScrollView*) override { return {640.f, 200.f}; }
    engine::MenuItem* itemInScrollViewAtIndex(KXScrollView*, int) override {
        return engine::MenuItemImage::create("common/ui_gift.png", "common/ui_gift.png");
    }
    void scrollViewDidClose() override {}
};

using ScrollGridJavaTest = templatetest::WidgetTestOn<JvmTest>;

TEST_F(ScrollGridJavaTest, BannerIsHiddenWhileTheGridIsOpenAndAskedBackOnCancel) {
    OneCellSource source;
    (void)androidhost::takeCalls();
    ASSERT_NE(KXScrollView::showPopupScrollViewWithDelegate(&source), nullptr);
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.showAD(false)"));
    driver->stepSeconds(0.35f);
    // The grid (400 points with its header) fits, so it sits above offset 0: its top row, the
    // header, is at the window's top, with the cancel button at (560, 910).
    driver->tap({560.f, 910.f});
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.showAD(true)"));
}

} // namespace
