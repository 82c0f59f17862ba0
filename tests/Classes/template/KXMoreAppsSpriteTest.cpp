/*
 * Checks that the more-games button is hidden from creation on, and that its scheduled poll hides
 * it again after something else has shown it.
 */
#include "template/KXMoreAppsSprite.h"
#include "WidgetTestSupport.h"

namespace {

using templatetest::WidgetTest;

class MoreAppsButtonTest : public WidgetTest {};

TEST_F(MoreAppsButtonTest, StaysHiddenWhileNoMoreGamesListIsOffered) {
    KXMoreAppsSprite* more = KXMoreAppsSprite::create();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->getContentSize(), more->getItem()->getContentSize());
    scene->addChild(more);
    EXPECT_FALSE(more->getItem()->isVisible());
    EXPECT_TRUE(more->isScheduled(&KXMoreAppsSprite::setMoreAppsMenu));
    // Shown by hand, so that only the poll can be what hides it.
    more->getItem()->setVisible(true);
    driver->stepSeconds(0.5f);
    EXPECT_FALSE(more->getItem()->isVisible()) << "the poll hides it within 0.5 s";
}

} // namespace
