// The home-screen shortcut offer against the Java stand-ins in the real JVM (its analytics events
// and the shortcut request reach Java).
#include "template/KXAddShortcut.h"
#include "JvmFixture.h"
#include "WidgetTestSupport.h"
#include "template/KXAddShortcutSprite.h"

#include "androidhost/Jvm.h"
#include "engine/render/LayerColor.h"
#include "engine/services/UserDefault.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The frame (560 x 620) stands at the window's centre once grown: its lower left corner is at
// (40, 170), the close button at (40 + 280 + 236, 170 + 310 + 268), OK at (320, 170 + 310 - 165).
const engine::Vec2 kClosePoint{556.f, 748.f};
const engine::Vec2 kOkPoint{320.f, 315.f};

// The tests work on the one shared KXAddShortcut instance. The request count is read from the
// key-value store rather than from the object, so a test can also set it there.
class ShortcutOfferTest : public templatetest::WidgetTestOn<JvmTest> {
protected:
    static KXAddShortcut* offer() { return KXAddShortcut::getInstance(); }
    static int count() {
        return engine::UserDefault::getInstance()->getIntegerForKey(KXAddShortcut::kResumeCountKey);
    }

    // Asks `times` times without force, a frame after each; returns the Java calls made.
    std::vector<std::string> askAutomatically(int times) {
        (void)androidhost::takeCalls();
        // The frame after each request gives a dialog the chance to appear, since showDialog()
        // leaves the building to the next frame.
        for (int i = 0; i < times; ++i) {
            offer()->showDialog(false);
            driver->step();
        }
        return androidhost::takeCalls();
    }

    // The tap points hold only for the dialog at full size, so it is given 0.25 s to grow first;
    // an earlier tap could miss the button.
    void tapAfterGrowing(const engine::Vec2& point) {
        driver->stepSeconds(0.25f);
        driver->tap(point);
    }
};

TEST_F(ShortcutOfferTest, EveryFifthAutomaticRequestShowsTheOfferOnTheNotificationNode) {
    EXPECT_THAT(askAutomatically(4), IsEmpty());
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(offer()->getDialog(), nullptr);

    // The fifth request sends its event within the call, but the dialog node comes only with the
    // next frame, so the checks stand on both sides of the step.
    offer()->showDialog(false);
    EXPECT_EQ(offer()->getDialog(), nullptr) << "built on the next frame";
    EXPECT_THAT(androidhost::takeCalls(),
                ElementsAre("ZBJni.logFlurryEvent(\"AutoDisplay3344qInterstitial\")"));
    driver->step();
    KXAddShortcutLayer* dialog = offer()->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent()->getParent(), notificationNode);
    EXPECT_EQ(dialog->getFrame()->getGlobalZOrder(), std::numeric_limits<float>::max());
    EXPECT_TRUE(dialog->isRunning());

    // Counted on from 5, seven requests would reach 12 and pass the tenth, which would log the
    // event again.
    EXPECT_THAT(askAutomatically(7), IsEmpty());
    EXPECT_EQ(count(), 5) << "no counting while the dialog is shown";
    EXPECT_EQ(notificationNode->getChildrenCount(), 1u);
    driver->stepSeconds(0.25f);
    saveScreenshot("shortcut_offer");
}

TEST_F(ShortcutOfferTest, CloseKeepsTheOfferForTheNextFifthCount) {
    // A stored 4 makes the next request the fifth without asking four times.
    engine::UserDefault::getInstance()->setIntegerForKey(KXAddShortcut::kResumeCountKey, 4);
    offer()->showDialog(false);
    driver->step();
    ASSERT_NE(offer()->getDialog(), nullptr);
    tapAfterGrowing(kClosePoint);
    EXPECT_EQ(offer()->getDialog(), nullptr);
    EXPECT_EQ(notificationNode->getChildrenCount(), 0u);
    EXPECT_FALSE(offer()->hasShortcut());

    // The count stands at 5 after the closed offer: four requests bring it to 9 in silence, and
    // the next makes 10.
    EXPECT_THAT(askAutomatically(4), IsEmpty());
    EXPECT_THAT(askAutomatically(1), ElementsAre("ZBJni.logFlurryEvent(\"AutoDisplay3344qInterstitial\")"));
    EXPECT_NE(offer()->getDialog(), nullptr) << "the 10th count offers again";
}

TEST_F(ShortcutOfferTest, ForcedRequestShowsAtOnceAndCountsWithoutTheAutomaticEvent) {
    (void)androidhost::takeCalls();
    // Requests are held back only once the dialog exists. Before the first frame it does not, so
    // the second call counts as well, yet the frame must build a single dialog.
    offer()->showDialog(true);
    offer()->showDialog(true);
    driver->step();
    EXPECT_THAT(androidhost::takeCalls(), IsEmpty());
    EXPECT_EQ(count(), 2) << "both calls came before the dialog existed";
    EXPECT_EQ(notificationNode->getChildrenCount(), 1u) << "one dialog";
}

TEST_F(ShortcutOfferTest, AcceptingAddsTheShortcutOnceAndRetiresOfferAndButtons) {
    KXAddShortcutSprite* button = KXAddShortcutSprite::create();
    ASSERT_NE(button, nullptr);
    button->setPosition(100.f, 100.f);
    scene->addChild(button);
    driver->stepSeconds(1.f);
    EXPECT_FLOAT_EQ(button->getItem()->getScale(), 1.f) << "grown in";
    saveScreenshot("shortcut_button");

    (void)androidhost::takeCalls();
    driver->clearAudioCalls();
    // The button does not wait for a fifth request, and it logs an event name of its own instead
    // of the automatic one.
    driver->tap({100.f, 100.f});
    ASSERT_EQ(driver->audioCalls().size(), 1u);
    EXPECT_EQ(driver->audioCalls()[0].file, "sub_button.mp3");
    EXPECT_THAT(androidhost::takeCalls(), ElementsAre("ZBJni.logFlurryEvent(\"Display3344qInterstitial\")"));
    driver->step();
    ASSERT_NE(offer()->getDialog(), nullptr);

    tapAfterGrowing(kOkPoint);
    EXPECT_THAT(androidhost::takeCalls(),
                ElementsAre("ZBJni.logFlurryEvent(\"Click3344qOK\")", "ZBJni.addToScreen()"));
    EXPECT_EQ(offer()->getDialog(), nullptr);
    EXPECT_TRUE(offer()->hasShortcut());
    // Reopening the store shows that the flag was written out when OK was tapped and not just held
    // in memory.
    driver->reopenKeyValueStore();
    EXPECT_TRUE(offer()->hasShortcut()) << "flushed";

    driver->stepSeconds(0.35f);
    EXPECT_FLOAT_EQ(button->getItem()->getScale(), 0.f) << "the button on screen shrank away";
    const int before = count();
    // Ten counted requests would cross two multiples of five from whatever number they start, so
    // silence and an unchanged count show that requests stop before the counting. Force makes no
    // difference.
    EXPECT_THAT(askAutomatically(10), IsEmpty());
    offer()->showDialog(true);
    driver->step();
    EXPECT_EQ(count(), before);
    EXPECT_EQ(offer()->getDialog(), nullptr);
    // A button made after the shortcut was added has its item hidden from the start, with no
    // shrinking to wait for.
    KXAddShortcutSprite* later = KXAddShortcutSprite::create();
    EXPECT_FALSE(later->getItem()->isVisible());
}

TEST_F(ShortcutOfferTest, DialogSwallowsTouchesBelowAndOutlivesASceneChange) {
    int pressedBelow = 0;
    auto* below = engine::MenuItemImage::create("common/ui_gift.png", "common/ui_gift.png",
                                                [&pressedBelow](engine::Ref*) { ++pressedBelow; });
    below->setPosition(-300.f, -450.f); // near the window's lower left corner, outside the frame
    scene->addChild(engine::Menu::create(below));
    offer()->showDialog(true);
    driver->step();
    driver->stepSeconds(0.25f);
    // The menu's origin is the window centre, so the item lies at (320 - 300, 480 - 450) = (20,
    // 30). The tap would press it if the dialog swallowed touches only over its own frame.
    driver->tap({20.f, 30.f});
    EXPECT_EQ(pressedBelow, 0);

    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)));
    // The dialog hangs under the notification node and not in the scene, so it survives the
    // replacement. The plain blue layer makes a pixel of another colour at the centre proof that
    // the dialog is drawn.
    driver->director()->replaceScene(next);
    driver->step(2);
    ASSERT_NE(offer()->getDialog(), nullptr);
    EXPECT_NE(framePixel(320.f, 480.f), (engine::Color4B{0, 0, 255, 255})) << "drawn above the new scene";
    tapAfterGrowing(kClosePoint);
    EXPECT_EQ(offer()->getDialog(), nullptr);
}

} // namespace
