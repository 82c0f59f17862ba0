/*
 * Checks how a menu turns touches into item selection and callbacks, and how it lays its items
 * out. The fixture gives each item three pictures in different colours, so a pixel tells which
 * state is shown, and records each callback's sender. A second listener behind the menu counts the
 * touches the menu let through, which shows whether a touch was claimed. Tests press, move and
 * release with touch(), or do it all with tap(), and draw a frame where they need to see the
 * result.
 */
#include "RenderFixture.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/render/Menu.h"

using namespace engine;
using rendertest::RenderTest;
using Code = EventTouch::EventCode;

namespace {

const Color4B kNormal{255, 0, 0, 255};
const Color4B kSelected{0, 255, 0, 255};
const Color4B kDisabled{0, 0, 255, 255};

// A menu that keeps a pressed item selected when it leaves the screen, as a subclass may choose.
class StickyMenu : public Menu {
public:
    static StickyMenu* create(MenuItem* item) {
        Vector<MenuItem*> items;
        items.pushBack(item);
        return createWithInit<StickyMenu>([&](StickyMenu& m) { return m.initWithArray(items); });
    }
    // Calls the base of Menu directly, skipping what Menu does on leaving the screen, which is
    // where a pressed item gets unselected.
    void onExit() override { Node::onExit(); }
};

class MenuTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        useFrame(100, 100);
        writeSolidPicture("normal.png", 20, 10, kNormal);
        writeSolidPicture("selected.png", 20, 10, kSelected);
        writeSolidPicture("disabled.png", 20, 10, kDisabled);
        scene = runScene();
        // Below the menu: a listener that records the touches nobody above took.
        auto* below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            // Counts touches that begin, so a whole tap the menu ignores adds one, and a tap the
            // menu claims adds none.
            ++touchesBelow;
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    }

    MenuItemImage* makeItem(Vec2 position) {
        // The pictures are 20 x 10 and the item is centred on its position: at (30, 40) it covers
        // x from 20 to 40 and y from 35 to 45.
        MenuItemImage* item = MenuItemImage::create("normal.png", "selected.png", "disabled.png",
                                                    [this](Ref* sender) { activations.push_back(sender); });
        item->setPosition(position);
        return item;
    }

    Scene* scene = nullptr;
    int touchesBelow = 0;
    std::vector<Ref*> activations;
};

TEST_F(MenuTest, ReleaseOverThePressedItemActivatesItWithItselfAsSender) {
    MenuItemImage* item = makeItem({30.f, 40.f});
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);

    touch(Code::BEGAN, {35.f, 42.f});
    frame();
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(pixel(30, 40), kSelected) << "the selected picture shows while pressed";
    // The press only selects; the callback waits for the release.
    EXPECT_TRUE(activations.empty());
    touch(Code::ENDED, {35.f, 42.f});
    frame();
    EXPECT_FALSE(item->isSelected());
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0], item);
    EXPECT_EQ(touchesBelow, 0) << "the menu swallows the touch it claims";
}

TEST_F(MenuTest, MenuClaimsOnlyTouchesOverAnEnabledVisibleItem) {
    MenuItemImage* item = makeItem({30.f, 40.f});
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    // prepare changes the shared item, menu or scene just before the tap; activates says whether
    // the tap should reach the callback.
    struct Case {
        const char* name;
        Vec2 point;
        std::function<void()> prepare;
        bool activates;
    };
    const std::vector<Case> cases = {
        {"outside every item", {80.f, 80.f}, [] {}, false},
        {"on the item's edge", {40.f, 45.f}, [] {}, true},
        {"over a disabled item", {30.f, 40.f}, [item] { item->setEnabled(false); }, false},
        {"over an invisible item", {30.f, 40.f}, [item] { item->setVisible(false); }, false},
        {"in a disabled menu", {30.f, 40.f}, [menu] { menu->setEnabled(false); }, false},
        {"under an invisible parent", {30.f, 40.f}, [this] { scene->setVisible(false); }, false},
        {"in a menu scaled to nothing over the item at its origin",
         {30.f, 40.f},
         [menu, item] {
             // Scale zero squeezes the whole menu into the point (30, 40), exactly where the tap
             // lands. The item has no area there, and the scale cannot be inverted to bring the
             // touch into the menu's space.
             item->setPosition(Vec2::ZERO);
             menu->setPosition(30.f, 40.f);
             menu->setScale(0.f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one item, menu and scene, so whatever an earlier case changed is put
        // back first. The reset has to come before prepare, or it would undo the case.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        scene->setVisible(true);
        item->setPosition(30.f, 40.f);
        menu->setPosition(Vec2::ZERO);
        menu->setScale(1.f);
        activations.clear();
        touchesBelow = 0;
        c.prepare();
        tap(c.point);
        EXPECT_EQ(activations.size(), c.activates ? 1u : 0u);
        // A tap ends up in exactly one place: with the item, or with the listener below.
        EXPECT_EQ(touchesBelow, c.activates ? 0 : 1) << "an unclaimed touch goes on below";
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPicture) {
    MenuItemImage* item = makeItem({50.f, 50.f});
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    frame();
    // Drawn once while enabled, so the second frame proves that the picture changes on a menu
    // already shown.
    EXPECT_EQ(pixel(50, 50), kNormal);
    item->setEnabled(false);
    frame();
    EXPECT_EQ(pixel(50, 50), kDisabled);
}

TEST_F(MenuTest, MovingOffTheItemBeforeReleaseDoesNotActivateIt) {
    MenuItemImage* left = makeItem({20.f, 50.f});
    MenuItemImage* right = makeItem({60.f, 50.f});
    Menu* menu = Menu::create(left, right, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    touch(Code::BEGAN, {20.f, 50.f});
    // The finger slides from one item to the other without lifting, and the selection follows it.
    touch(Code::MOVED, {60.f, 50.f});
    frame();
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected()) << "the item under the finger is the selected one";
    touch(Code::MOVED, {90.f, 90.f});
    // Released over empty space, so neither the item first pressed nor the one passed over may be
    // activated.
    touch(Code::ENDED, {90.f, 90.f});
    frame();
    EXPECT_TRUE(activations.empty());
    EXPECT_FALSE(right->isSelected());
}

TEST_F(MenuTest, AlignmentLinesItemsUpAboutTheMenuOriginWithPadding) {
    MenuItemImage* a = makeItem({});
    MenuItemImage* b = makeItem({});
    MenuItemImage* c = makeItem({});
    Menu* menu = Menu::create(a, b, c, nullptr);
    menu->alignItemsHorizontallyWithPadding(10.f);
    // Three widths of 20 and two gaps of 10 make 80, so the row runs from -40 to 40 and the first
    // centre is at -30.
    EXPECT_EQ(a->getPosition(), Vec2(-30.f, 0.f));
    EXPECT_EQ(b->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(c->getPosition(), Vec2(30.f, 0.f));
    menu->alignItemsVerticallyWithPadding(5.f);
    // The column is 3 x 10 + 2 x 5 = 40 high and the first item goes on top, its centre at 20 - 5
    // = 15.
    EXPECT_EQ(a->getPosition(), Vec2(0.f, 15.f));
    EXPECT_EQ(c->getPosition(), Vec2(0.f, -15.f));
    EXPECT_EQ(menu->getPosition(), Vec2(50.f, 50.f)) << "a new menu stands at the window's centre";
}

TEST_F(MenuTest, LeavingTheScreenUnselectsThePressedItemUnlessASubclassBypassesIt) {
    MenuItemImage* plainItem = makeItem({30.f, 30.f});
    Menu* plain = Menu::create(plainItem, nullptr);
    plain->setPosition(Vec2::ZERO);
    scene->addChild(plain);
    touch(Code::BEGAN, {30.f, 30.f});
    frame();
    ASSERT_TRUE(plainItem->isSelected());
    // The finger is still down here, so the unselecting must come from leaving the scene and not
    // from a release.
    plain->removeFromParent();
    EXPECT_FALSE(plainItem->isSelected());
    // Ends the first finger's touch after its menu has gone. The single activation counted at the
    // end also shows that this release triggered nothing.
    touch(Code::ENDED, {30.f, 30.f});
    frame();

    MenuItemImage* stickyItem = makeItem({30.f, 30.f});
    StickyMenu* sticky = StickyMenu::create(stickyItem);
    sticky->setPosition(Vec2::ZERO);
    scene->addChild(sticky);
    // The second part uses finger 2, which keeps its touches apart from those of the first menu.
    touch(Code::BEGAN, {30.f, 30.f}, 2);
    frame();
    ASSERT_TRUE(stickyItem->isSelected());
    // Holds the menu while it has no parent; without this reference the removal could destroy it
    // and its item before they are checked.
    RefPtr<StickyMenu> offScreen(sticky);
    sticky->removeFromParent();
    EXPECT_TRUE(stickyItem->isSelected());
    // The menu is off the screen and does not see this release, so it returns later with a press
    // that never ended.
    touch(Code::ENDED, {30.f, 30.f}, 2);
    frame();

    // Back on the screen, the next press of that finger is served again.
    scene->addChild(sticky);
    // The scene owns the menu again, so the extra reference can go.
    offScreen = nullptr;
    tap({30.f, 30.f}, 2);
    // One activation in the whole test, from this last tap: the stale press neither fired nor
    // blocked the new one.
    EXPECT_EQ(activations.size(), 1u);
}

TEST_F(MenuTest, CallbackThatRemovesTheMenuIsSafe) {
    MenuItemImage* item = MenuItemImage::create("normal.png", "selected.png", [&](Ref* sender) {
        // The sender's parent is the menu, which is thus taken off the scene while it is still
        // handling the release that led here.
        static_cast<Node*>(sender)->getParent()->removeFromParent();
        // The pointer is only counted afterwards and not followed, as the item may be gone by
        // then.
        activations.push_back(sender);
    });
    item->setPosition(50.f, 50.f);
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    tap({50.f, 50.f});
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Draws once more so that anything still referring to the removed menu would show up.
    frame();
}

TEST_F(MenuTest, ImageItemWithoutItsNormalPictureIsNotCreated) {
    EXPECT_EQ(MenuItemImage::create("missing.png", "selected.png"), nullptr);
    EXPECT_TRUE(logged("missing.png"));
}

TEST_F(MenuTest, LabelItemTakesItsLabelSizeAndGreysOutWhenDisabled) {
    Label* label = Label::createWithSystemFont("01", "", 20.f);
    MenuItemLabel* item = MenuItemLabel::create(label, [this](Ref* s) { activations.push_back(s); });
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    item->setEnabled(false);
    // The grey is set on the label itself, and enabling the item again must bring back the label's
    // earlier white.
    EXPECT_EQ(label->getColor(), Color3B(126, 126, 126));
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B::WHITE);
}

} // namespace
