// The pop-up layer: a modal backdrop that claims every touch while it and its ancestors are
// visible, lets the menus drawn above it go first, dismisses itself when asked, tells its target
// when it enters and leaves, and takes a background placed in another parent along.
#include "template/KXPopLayer.h"

#include "TemplateFixture.h"
#include "template/KXDesignSize.h"

#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"

#include <array>
#include <string>
#include <vector>

namespace {

using KXUI::KXPopLayer;
using templatetest::TemplateTest;

// Receives the pop-up's enter and exit selectors.
class SelectorTarget : public engine::Node {
public:
    static SelectorTarget* create() { return engine::createWithInit<SelectorTarget>(); }
    void entered(engine::Node* node) { calls.push_back({"enter", node}); }
    void left(engine::Node* node) { calls.push_back({"exit", node}); }
    // Calls in the order they arrived. The node pointers are kept for comparison only and hold no
    // reference, so they must not be followed later.
    std::vector<std::pair<std::string, engine::Node*>> calls;
};

// A pop-up that looks at itself after its own touch handler removed it, and tells when it dies.
class ProbingPopLayer : public KXPopLayer {
public:
    // Both flags belong to the caller and are written through raw pointers, the second one from
    // the destructor, so they must outlive the pop-up.
    static ProbingPopLayer* create(bool* detachedInHandler, bool* destroyed) {
        ProbingPopLayer* pop = engine::createWithInit<ProbingPopLayer>();
        pop->detachedInHandler_ = detachedInHandler;
        pop->destroyed_ = destroyed;
        return pop;
    }
    ~ProbingPopLayer() override { *destroyed_ = true; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
        // The base handler may take the pop-up out of its parent. Reading members after it returns
        // is the point of this class: it works only if the object is still alive.
        const bool claimed = KXPopLayer::onTouchBegan(touch, event);
        *detachedInHandler_ = getParent() == nullptr && getIsSelfDismiss();
        return claimed;
    }

private:
    bool* detachedInHandler_ = nullptr;
    bool* destroyed_ = nullptr;
};

class KXPopLayerTest : public TemplateTest {};

TEST_F(KXPopLayerTest, AnEmptyPopUpClaimsEveryTouchWhileItAndItsAncestorsAreVisible) {
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    KXPopLayer* pop = KXPopLayer::create();
    ASSERT_NE(pop, nullptr);
    // With self-dismiss on, the first tap would remove the pop-up and the other points would test
    // nothing.
    pop->setIsSelfDismiss(false);
    holder->addChild(pop);
    driver().step();

    // Two points near opposite corners, the centre and one near the lower right edge of the 640 x
    // 960 area, to show that the claim is not limited to some rectangle in the middle.
    const std::array<engine::Vec2, 4> points = {{{1.f, 1.f}, {320.f, 480.f}, {639.f, 959.f}, {600.f, 20.f}}};
    for (const engine::Vec2& point : points) {
        SCOPED_TRACE(testing::Message() << "touch at " << point.x << ", " << point.y);
        driver().tap(point);
    }
    // The counter is never reset in this test, so the later checks expect 1, 2 and 3, one more for
    // each touch let through.
    EXPECT_EQ(touchesBelow, 0) << "no touch reaches the screen below the pop-up";
    EXPECT_EQ(pop->getOpacity(), 0) << "the backdrop itself stays transparent";
    EXPECT_EQ(pop->getParent(), holder) << "self-dismiss off keeps it up";
    // The log lines show that the pop-up's own handlers took the touches, so the zero above does
    // not come from touches that were never delivered.
    EXPECT_TRUE(driver().logContains("testScene:: onTouchBegan event"));
    EXPECT_TRUE(driver().logContains("testScene:: onTouchEnded event"));

    pop->setVisible(false);
    driver().tap({320.f, 480.f});
    EXPECT_EQ(touchesBelow, 1) << "an invisible pop-up lets the touch through";

    pop->setVisible(true);
    // The pop-up itself is visible again here, so its own flag is not enough: the handler has to
    // look at its ancestors as well.
    holder->setVisible(false);
    driver().tap({320.f, 480.f});
    EXPECT_EQ(touchesBelow, 2) << "a hidden ancestor lets the touch through";

    holder->setVisible(true);
    // The pop-up may be destroyed by this, so the pointer is not used again.
    pop->removeFromParent();
    driver().tap({320.f, 480.f});
    EXPECT_EQ(touchesBelow, 3) << "a removed pop-up blocks nothing";
}

TEST_F(KXPopLayerTest, SelfDismissRemovesThePopUpOnTheFirstTouchWhichDoesNotReachBelow) {
    // The scene is the pop-up's only owner: removing itself inside its own handler must not end
    // its life before the handler has returned.
    bool detachedInHandler = false;
    bool destroyed = false;
    // No RefPtr is kept here on purpose, since it would keep the pop-up alive and hide a release
    // that comes too early.
    scene->addChild(ProbingPopLayer::create(&detachedInHandler, &destroyed));
    driver().step();

    driver().touchBegan({100.f, 100.f});
    // The release is held back until the frame has run, which is why the destroyed flag is read
    // only after this step.
    driver().step();
    EXPECT_TRUE(detachedInHandler) << "the handler ran on after the pop-up removed itself";
    EXPECT_TRUE(destroyed) << "and the pop-up was released once the frame was over";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The end of a touch whose claimer is already gone must not reach the screen either.
    driver().touchEnded({100.f, 100.f});
    driver().step();
    EXPECT_EQ(touchesBelow, 0) << "the dismissing touch is claimed and swallowed";

    driver().tap({100.f, 100.f});
    EXPECT_EQ(touchesBelow, 1) << "the next touch reaches the screen";
}

TEST_F(KXPopLayerTest, MenusDrawnAboveThePopUpGetTheirTouchesFirst) {
    writePicture("ok.png", 100, 60);
    KXPopLayer* pop = KXPopLayer::create();
    pop->setIsSelfDismiss(false);
    scene->addChild(pop);
    int pressed = 0;
    // The callbacks capture local counters by reference, which is fine because the menus are
    // tapped only within this test.
    engine::MenuItemImage* ok =
        engine::MenuItemImage::create("ok.png", "ok.png", [&](engine::Ref*) { ++pressed; });
    ok->setPosition(320.f, 300.f);
    engine::Menu* menu = engine::Menu::create(ok, nullptr);
    // With the menu at zero, the button's position can be read as a scene position.
    menu->setPosition(engine::Vec2::ZERO);
    pop->addChild(menu);
    // A menu of the screen below the pop-up gets nothing.
    int pressedBelow = 0;
    engine::MenuItemImage* under =
        engine::MenuItemImage::create("ok.png", "ok.png", [&](engine::Ref*) { ++pressedBelow; });
    under->setPosition(320.f, 600.f);
    engine::Menu* screenMenu = engine::Menu::create(under, nullptr);
    screenMenu->setPosition(engine::Vec2::ZERO);
    // Drawn below the pop-up, which sits at order 0, so the pop-up is asked before this menu.
    scene->addChild(screenMenu, -1);
    driver().step();

    // Off centre but inside the button: 100 x 60 around (320, 300) covers x from 270 to 370 and y
    // from 270 to 330.
    driver().tap({330.f, 310.f});
    EXPECT_EQ(pressed, 1) << "the dialog's own button works";
    // The exact centre of the lower button, so only the pop-up can be the reason that it is not
    // pressed.
    driver().tap({320.f, 600.f});
    EXPECT_EQ(pressedBelow, 0) << "the screen's button under the pop-up is blocked";
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(KXPopLayerTest, EnterAndExitSelectorsReachTheTargetOnlyWhenBothAreSet) {
    struct Case {
        const char* name;
        bool withTarget;
        bool withEnter;
        bool withExit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"target and both selectors", true, true, true, {"enter", "exit"}},
        {"target, enter only", true, true, false, {"enter"}},
        {"target, no selector", true, false, false, {}},
        {"selectors, no target", false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held for the whole case, because the target is in no scene and its record is read after
        // the pop-up has closed.
        engine::RefPtr<SelectorTarget> target(SelectorTarget::create());
        KXPopLayer* pop = KXPopLayer::create();
        if (c.withTarget) {
            pop->setTarget(target.get());
        }
        if (c.withEnter) {
            pop->setOnEnterSelector(engine::callfuncNSelector(&SelectorTarget::entered));
        }
        if (c.withExit) {
            pop->setOnExitSelector(engine::callfuncNSelector(&SelectorTarget::left));
        }
        // The scene is already running, so adding the pop-up enters it at once and the enter
        // selector is called without a frame step.
        scene->addChild(pop);
        // Closes the pop-up as a button would, but without a sender. Removing it calls the exit
        // selector, again before any frame has run.
        pop->closeView(nullptr);
        std::vector<std::string> seen;
        for (const auto& [what, node] : target->calls) {
            seen.push_back(what);
            EXPECT_EQ(node, pop) << "the selector gets the pop-up";
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(KXPopLayerTest, ABackgroundPlacedInTheSceneCoversTheWindowAndLeavesWithThePopUp) {
    writePicture("dialog/bg.png", 320, 320);
    // The second argument is the node that receives the background; when it is null, as in the
    // titled dialog below, the pop-up holds the background itself.
    KXPopLayer* pop =
        KXPopLayer::create("dialog/bg.png", scene, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(pop, nullptr);
    scene->addChild(pop);
    engine::Sprite* background = pop->getBackgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), scene) << "the background goes into the scene, not the pop-up";
    // Built without pictures and never added to the scene, it still has its touch listener. The
    // listener therefore comes with creation, not with entering a scene.
    KXPopLayer* bare =
        KXPopLayer::create(nullptr, scene, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(driver().director()->getEventDispatcher()->getListenersForTarget(bare).size() == 1u)
        << "eight null arguments still build a dialog that takes touches";
    EXPECT_EQ(background->getPosition(), engine::Vec2(320.f, 480.f));
    EXPECT_FLOAT_EQ(background->getScale(), 1.f) << "the fill scale of the design size on its own window";
    // No close button was given, so a touch remains the way to close the dialog.
    EXPECT_TRUE(pop->getIsSelfDismiss());

    pop->closeView(nullptr);
    // Nothing but closeView ties the two together here: the background is a sibling of the pop-up,
    // so removing the pop-up alone would leave it standing in the scene.
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), nullptr) << "the background leaves the scene with the pop-up";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(KXPopLayerTest, ATitledDialogPutsItsBarAtTheTopWithButtonsAtBothEndsThatCloseIt) {
    writePicture("dialog/bg.png", 300, 200);
    writePicture("dialog/title.png", 640, 100);
    writePicture("dialog/back.png", 80, 60);
    writePicture("dialog/done.png", 120, 60);
    writePicture("dialog/icon.png", 40, 40);
    // The RefPtr keeps the pop-up alive after its button has closed it, so that its parent can
    // still be read at the end.
    engine::RefPtr<KXPopLayer> pop(KXPopLayer::create("dialog/bg.png", nullptr, "dialog/title.png",
                                                      "dialog/back.png", "dialog/back.png", "dialog/done.png",
                                                      nullptr, "dialog/icon.png"));
    ASSERT_NE(pop, nullptr);
    scene->addChild(pop.get());
    driver().step();
    EXPECT_FALSE(pop->getIsSelfDismiss()) << "a close button switches self-dismiss off";
    EXPECT_EQ(pop->getBackgroundSprite()->getParent(), pop.get());
    EXPECT_EQ(pop->getBackgroundSprite()->getPosition(), engine::Vec2(320.f, 480.f));

    // Bar: top-left corner at the top-left of the design area; its children are the two menus
    // and the icon at its centre.
    engine::Node* bar = nullptr;
    // The bar has no getter, so it is found as the child that is not the background; the check
    // after the loop stops the test if there is none.
    for (engine::Node* child : pop->getChildren()) {
        if (child != pop->getBackgroundSprite()) {
            bar = child;
        }
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.f, 1.f));
    // The anchor is the top-left corner, so the bar of 640 x 100 fills the heights from 860 to
    // 960.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0.f, kSizeDevice.height));
    ASSERT_EQ(bar->getChildrenCount(), 3u);
    // Each menu sits half a button's width from its end of the bar and at half the bar's height:
    // 80 / 2 = 40 on the left, 640 - 120 / 2 = 580 on the right, and 100 / 2 = 50 for y.
    EXPECT_EQ(bar->getChildren().at(0)->getPosition(), engine::Vec2(40.f, 50.f)) << "left button menu";
    EXPECT_EQ(bar->getChildren().at(1)->getPosition(), engine::Vec2(580.f, 50.f)) << "right button menu";
    EXPECT_EQ(bar->getChildren().at(2)->getPosition(), engine::Vec2(320.f, 50.f)) << "icon";

    // The left button's centre in scene coordinates: the bar's lower edge at 860 plus 50 gives
    // 910.
    driver().tap({40.f, 910.f});
    EXPECT_EQ(pop->getParent(), nullptr) << "the left button closes the dialog";
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(KXPopLayerTest, AnIconNeedsATitleBarAndAMissingBarIgnoresTheButtons) {
    writePicture("dialog/back.png", 80, 60);
    writePicture("dialog/icon.png", 40, 40);
    // A back button and an icon are given, but no title picture, so there is no bar to hold them.
    KXPopLayer* pop = KXPopLayer::create(nullptr, nullptr, nullptr, "dialog/back.png", nullptr, nullptr,
                                         nullptr, "dialog/icon.png");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getChildrenCount(), 0u);
    // The button that was not built must not switch self-dismiss off, or the dialog would be left
    // without a way to close.
    EXPECT_TRUE(pop->getIsSelfDismiss());
    pop->setIcon("dialog/icon.png");
    EXPECT_EQ(pop->getChildrenCount(), 0u) << "setIcon before setTitleBackground does nothing";
}

TEST_F(KXPopLayerTest, APopUpMadeWithChildrenShowsThemAndLetsTouchesThrough) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* ignored = engine::Node::create();
    // The list ends at the first null, so a null node in the middle also drops the nodes behind
    // it.
    KXPopLayer* pop = KXPopLayer::create(first, second, nullptr, ignored);
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->getChildrenCount(), 2u) << "children up to the first null";
    EXPECT_EQ(pop->getChildren().at(0), first);
    EXPECT_EQ(pop->getChildren().at(1), second);
    scene->addChild(pop);
    driver().step();
    driver().tap({320.f, 480.f});
    // Unlike the pop-up from the plain create(), this one has no backdrop that claims touches; a
    // caller who needs a modal dialog has to use another form.
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_EQ(pop->getParent(), scene) << "no listener, so no self-dismiss";
}

} // namespace
