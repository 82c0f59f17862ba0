// The selection page: its scene, the grid attached on the first update, the nine cells and what
// a cell and the close button do.
#include "minigames/framework/MiniGameMainPage.h"

#include "FrameworkFixture.h"

#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameScrollView.h"

#include "template/KXMiniGameEntry.h"

#include <array>

namespace {

using frameworktest::FrameworkTest;

// Opens the mini-game selection page over the fixture's opener scene and checks its layers, its
// grid and its buttons. A test pushes the page and steps the driver before it looks up cells,
// because the grid is attached in the first running frame and not while the scene is built. The
// scene stack is the measure of navigation: the opener alone counts one, the page two, the
// instruction screen three.
class MiniGameMainPageTest : public FrameworkTest {
protected:
    // Pushes the page over the opener the way the scene base's gift button does.
    MiniGameMainPage* openPage() {
        director()->pushScene(KXMiniGameEntry::createMainPage(4, false));
        driver->step();
        return find<MiniGameMainPage>();
    }
    [[nodiscard]] engine::MenuItemImage* cell(int id) const {
        return find<engine::MenuItemImage>(nullptr,
                                           [&](engine::MenuItemImage* item) { return item->getTag() == id; });
    }
};

TEST_F(MiniGameMainPageTest, EveryOpenerGetsTheSamePageWithTheGridFromTheFirstFrame) {
    struct Opener {
        int games;
        bool flag;
    };
    for (const Opener o : {Opener{4, true}, Opener{4, false}, Opener{6, false}}) {
        SCOPED_TRACE(std::to_string(o.games) + (o.flag ? " true" : " false"));
        engine::Scene* scene = MiniGameMainPage::scene(o.games, o.flag);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildrenCount(), 3u) << "background, page, bar layer";
        auto* page = dynamic_cast<MiniGameMainPage*>(scene->getChildren().at(1));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getLocalZOrder(), 1);
        EXPECT_EQ(scene->getChildren().at(2)->getLocalZOrder(), 4);
        EXPECT_EQ(page->getBarLayer(), nullptr) << "the scene holds the bar layer now";
        EXPECT_EQ(page->numberOfCellInScrollView(nullptr), 9);
        EXPECT_NE(findButton("guanbi1.png", scene), nullptr);
        EXPECT_EQ(page->getGridLayer(), nullptr) << "not while the scene is being built";

        director()->pushScene(scene);
        driver->step();
        ASSERT_NE(page->getGridLayer(), nullptr) << "attached in the first frame the page runs";
        EXPECT_EQ(page->getGridLayer()->getParent(), scene);
        EXPECT_EQ(page->getGridLayer()->getLocalZOrder(), 1) << "above the page, below the bar layer";
        // The pointer is kept so that a second attach in a later frame would show up as a
        // different layer.
        engine::Layer* grid = page->getGridLayer();
        driver->step(3);
        EXPECT_EQ(page->getGridLayer(), grid) << "once";
        backToOpener();
    }
}

TEST_F(MiniGameMainPageTest, NineCellsInFiveRowsScrolledToTheTop) {
    openPage();
    auto* view = find<MiniGameScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getCellSize(), engine::Size(304.f, 304.f));
    EXPECT_TRUE(view->isScrollingOn());
    // Five rows plus one spare make (5 + 1) x 304 = 1824 points of content. The window is 960
    // high, so 1824 - 960 = 864 points do not fit, and an offset of -864 brings the top row into
    // view.
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.f, -864.f));
    EXPECT_EQ(view->getContainer()->getContentSize().height, 1824.f);
    constexpr std::array<float, 5> tops{1712.f, 1408.f, 1104.f, 800.f, 496.f};
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        engine::MenuItemImage* item = cell(id);
        ASSERT_NE(item, nullptr);
        const int index = id - 1;
        EXPECT_FLOAT_EQ(item->getPositionX(), index % 2 == 0 ? 164.8f : 468.8f);
        // Id 9 has index 8: even, so the left column, and 8 / 2 = 4 picks the last top, 496. The
        // tops lie one cell height, 304, apart, and the anchor at the upper edge makes y the top
        // of the picture.
        EXPECT_FLOAT_EQ(item->getPositionY(), tops[static_cast<std::size_t>(index / 2)]);
        EXPECT_EQ(item->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
    }
    EXPECT_EQ(view->getCellMenu()->getChildrenCount(), 9u) << "the whack alone in the last row, at the left";
}

TEST_F(MiniGameMainPageTest, ACellChoosesItsGameAndTheCloseButtonPopsOnce) {
    openPage();
    engine::Scene* page = driver->runningScene();
    // Forgets earlier sounds, so the single button.wav counted below belongs to this press.
    driver->clearAudioCalls();
    press(cell(2));
    EXPECT_EQ(globle_GameId, 2);
    EXPECT_EQ(effectsPlayed("button.wav"), 1);
    ASSERT_EQ(director()->getSceneStackSize(), 3u);
    auto* reminder = find<MiniGameReminder>();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->getMiniGameId(), 2);
    director()->popScene();
    driver->step();
    ASSERT_EQ(driver->runningScene(), page);

    engine::MenuItemImage* close = findButton("guanbi1.png");
    ASSERT_NE(close, nullptr);
    press(close);
    // The first press disables the button, so the second one cannot start another delayed pop.
    EXPECT_FALSE(close->isEnabled());
    press(close);
    // At 60 frames a second 0.6 s is 36 frames. The second press has used two of them, so 33 more
    // stay just short and the next three pass the mark.
    driver->step(33);
    EXPECT_EQ(driver->runningScene(), page) << "not before 0.6 s";
    driver->step(3);
    EXPECT_EQ(driver->runningScene(), opener);
    EXPECT_EQ(director()->getSceneStackSize(), 1u) << "popped once";
}

} // namespace
