// The eat layer over a running scene: the scale-in, the dish pictures per dish, the bite canvas
// checked in pixels (a bite clears the canvas under the brush and nowhere else), the hint arrow,
// the milk shake that is only shown, and Done.
#include "shell/VO_EatAndDrinkLayer.h"

#include "ShellSceneTest.h"

#include "engine/render/Menu.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "shell/GameSharedService.h"
#include "shell/VO_PromptSp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using shelltest::kOverlayZ;

// Opens the eat layer over a running scene and checks its bites by reading the canvas's pixels,
// not just its state. The fixture stores the dish number in the shared service, creates the layer
// and, for most tests, steps past the scale-in, because canvas, arrow and Done button do not exist
// before. Taps then go through the driver, and their effect is read from the canvas image, the
// sounds played, the crumbs on the close-up and the count of touches that reached the scene below.
// This recorder counts how often Done reports to the delegate.
struct FinishRecorder : VO_EatAndDrinkLayerDelegate {
    void makeFinish() override { ++calls; }
    int calls = 0;
};

// Dish 1 (burger, 300 x 220) in its close-up (640 x 720 at (320, 432)): centre (302, 491) on
// screen, bounding box x 152..452, y 381..601.
const engine::Vec2 kBurgerCentre{302.f, 491.f};
constexpr float kBrushRadius = 32.f; // "wide.png" is 64 x 64 points, opaque within half its radius

// The sizes are compared first, and the && stops there if they differ, so std::equal never reads
// past the end of the smaller image.
bool samePixels(const engine::Image& a, const engine::Image& b) {
    const std::size_t count = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + count, b.data());
}

// Offers the layer in two stages: open leaves it at the start of its scale-in, openReady steps
// past it. Tests of the opening itself need the first, tests of bites and Done the second.
class EatLayerTest : public shelltest::ShellSceneTest {
protected:
    // The layer for the dish on the running scene at z 160, not yet scaled in.
    VO_EatAndDrinkLayer* open(int dish, VO_EatAndDrinkLayerDelegate* delegate) {
        // Has to precede create, since the layer takes its dish from the shared service and not
        // from an argument.
        GameSharedService::getGameInstance()->setCurrentUnlockLevelId(dish);
        VO_EatAndDrinkLayer* eat = VO_EatAndDrinkLayer::create(delegate);
        scene->addChild(eat, kOverlayZ);
        return eat;
    }
    // The same, scaled in (the Done button, canvas and arrow are there).
    VO_EatAndDrinkLayer* openReady(int dish, VO_EatAndDrinkLayerDelegate* delegate = nullptr) {
        VO_EatAndDrinkLayer* eat = open(dish, delegate);
        driver->stepSeconds(0.3f);
        // Drops sounds recorded so far, so a test counts only those its own taps cause.
        driver->clearAudioCalls();
        return eat;
    }

    // The canvas pixel under a screen point (the canvas covers the window, 2 points a pixel).
    static engine::Color4B canvasPixel(const engine::RenderTexture* canvas, engine::Vec2 point) {
        const engine::Image& image = canvas->getImage();
        // Pixels per point, 0.5 here. Image rows run downwards while points run upwards, hence the
        // flip: the burger's centre (302, 491) is read at column 151 and row (960 - 491) * 0.5 =
        // 234.5, cut to 234.
        const float f = image.width() / canvas->getContentSize().width;
        const float top = canvas->getContentSize().height;
        return image.pixelAt(static_cast<int>(point.x * f), static_cast<int>((top - point.y) * f));
    }

    static engine::Vec2 centreOnScreen(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
};

TEST_F(EatLayerTest, ScalesTheCloseUpInThenShowsDoneTheWholeDishOnTheCanvasAndTheArrow) {
    FinishRecorder recorder;
    VO_EatAndDrinkLayer* eat = open(1, &recorder);
    // Read before any frame has run, so these are the values the scale-in starts from.
    EXPECT_FLOAT_EQ(eat->getCloseUp()->getScale(), 0.3f);
    EXPECT_EQ(eat->getCloseUp()->getPosition(), engine::Vec2(320.f, 432.f));
    EXPECT_EQ(eat->getDoneItem(), nullptr);
    EXPECT_EQ(eat->getBiteCanvas(), nullptr);
    ASSERT_NE(eat->getBiteBrush(), nullptr);
    EXPECT_EQ(eat->getBiteBrush()->getParent(), nullptr) << "the brush is never on screen";
    // A zero source factor means the brush adds no colour of its own; drawing it only takes away
    // from the canvas in proportion to the brush's alpha.
    EXPECT_EQ(eat->getBiteBrush()->getBlendFunc(), (engine::BlendFunc{0, 0x0303}));

    driver->stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(eat->getCloseUp()->getScale(), 1.f);
    engine::MenuItemImage* done = eat->getDoneItem();
    ASSERT_NE(done, nullptr);
    // Top-right: (640 - 70, 960 - 100 - 40 - 12) for the 140 x 80 button.
    EXPECT_EQ(centreOnScreen(done), engine::Vec2(570.f, 808.f));
    EXPECT_EQ(done->getParent()->getLocalZOrder(), 12);

    engine::RenderTexture* canvas = eat->getBiteCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), engine::Size(640.f, 960.f));
    EXPECT_EQ(canvas->getPosition(), engine::Vec2(320.f, 480.f));
    EXPECT_EQ(canvas->getParent(), eat->getCloseUp()->getParent());
    EXPECT_EQ(canvas->getLocalZOrder(), 12);
    EXPECT_FALSE(eat->getDishPicture()->isVisible()) << "the dish is seen only through the canvas";
    // The dish drawn once where it stands: opaque inside, nothing outside its box.
    EXPECT_EQ(canvasPixel(canvas, kBurgerCentre).a, 255);
    // 14 points above the lower edge of the box and still opaque. The next two points lie 12
    // points left of the box and 19 above it, where the canvas must be empty.
    EXPECT_EQ(canvasPixel(canvas, {302.f, 395.f}).a, 255);
    EXPECT_EQ(canvasPixel(canvas, {140.f, 491.f}).a, 0);
    EXPECT_EQ(canvasPixel(canvas, {302.f, 620.f}).a, 0);

    VO_PromptSp* arrow = eat->getHintArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), eat);
    EXPECT_EQ(arrow->getLocalZOrder(), 30);
    EXPECT_EQ(arrow->getAnchorPoint(), engine::Vec2::ZERO);
    // The arrow's anchor is its lower left corner, so its own origin is the point that must fall
    // on the burger's centre.
    EXPECT_EQ(arrow->convertToWorldSpace(engine::Vec2::ZERO), kBurgerCentre);
    EXPECT_EQ(recorder.calls, 0);
}

TEST_F(EatLayerTest, EachDishHasItsCloseUpAndDishPicture) {
    struct Case {
        int dish;
        const char* closeUp;
        const char* picture;
        engine::Vec2 position;
        float scale;
        bool bitten;
    };
    // Positions are in the close-up's space, whose lower left corner is at (0, 72) on screen for
    // dish 1, so (302, 419) is the burger's centre (302, 491). Dishes 1 to 3 are bitten at full
    // size and 4 is only shown. Numbers outside 1 to 4, here 0 and 7, borrow dish 4's pictures but
    // stand elsewhere and can be bitten.
    const std::array<Case, 6> cases = {{
        {1, "texieren2.png", "hanbao.png", {302.f, 419.f}, 1.f, true},
        {2, "texieren1.png", "dangao.png", {302.f, 370.f}, 1.f, true},
        {3, "texieren3.png", "bigdomuts.png", {302.f, 369.f}, 1.f, true},
        {4, "texieren4.png", "chengpin1.png", {312.f, 540.f}, 0.75f, false},
        {0, "texieren4.png", "chengpin1.png", {302.f, 369.f}, 0.75f, true},
        {7, "texieren4.png", "chengpin1.png", {302.f, 369.f}, 0.75f, true},
    }};
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE("dish " + std::to_string(c.dish));
        VO_EatAndDrinkLayer* eat = openReady(c.dish);
        EXPECT_EQ(eat->getDishNumber(), c.dish);
        EXPECT_EQ(eat->getCloseUp()->getTexture(), cache->addImage(c.closeUp));
        EXPECT_EQ(eat->getDishPicture()->getTexture(), cache->addImage(c.picture));
        EXPECT_EQ(eat->getDishPicture()->getParent(), eat->getCloseUp());
        EXPECT_EQ(eat->getDishPicture()->getLocalZOrder(), 3);
        EXPECT_EQ(eat->getDishPicture()->getPosition(), c.position);
        EXPECT_FLOAT_EQ(eat->getDishPicture()->getScale(), c.scale);
        // Canvas and arrow exist exactly for dishes that can be bitten. There the canvas takes the
        // place of the picture, so the picture is visible only in the other case.
        EXPECT_EQ(eat->getBiteCanvas() != nullptr, c.bitten);
        EXPECT_EQ(eat->getHintArrow() != nullptr, c.bitten);
        EXPECT_EQ(eat->getDishPicture()->isVisible(), !c.bitten);
        EXPECT_NE(eat->getDoneItem(), nullptr);
        // Taken off so that the next dish's layer does not open on top of this one.
        eat->removeFromParent();
    }
}

TEST_F(EatLayerTest, BitesClearTheCanvasUnderTheBrushAndNowhereElse) {
    VO_EatAndDrinkLayer* eat = openReady(1);
    engine::RenderTexture* canvas = eat->getBiteCanvas();
    ASSERT_NE(canvas, nullptr);
    // A copy, because the bites change the canvas's image and the reference taken later shows the
    // new state.
    const engine::Image before = canvas->getImage();
    // The centres are at least 87 points apart, more than two brush radii (64), so the discs do
    // not overlap and each point is still opaque just before its own tap.
    const std::vector<engine::Vec2> bites = {kBurgerCentre, {220.f, 460.f}, {390.f, 530.f}};
    for (const engine::Vec2& point : bites) {
        EXPECT_EQ(canvasPixel(canvas, point).a, 255);
        driver->tap(point);
    }
    EXPECT_EQ(eat->getHintArrow(), nullptr) << "the first touch takes the arrow away";
    EXPECT_EQ(effectsPlayed("bite.mp3"), 3);
    EXPECT_EQ(touchesBelow, 0);

    const engine::Image& after = canvas->getImage();
    ASSERT_EQ(after.width(), before.width());
    const float pointsPerPixel = canvas->getContentSize().width / static_cast<float>(after.width());
    int erased = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // Goes from a pixel to the screen point at its centre, the reverse of canvasPixel:
            // pixel (151, 234) gives (303, 491) at 2 points a pixel.
            const engine::Vec2 point((x + 0.5f) * pointsPerPixel, 960.f - (y + 0.5f) * pointsPerPixel);
            // Any real distance is smaller than this start value, so the first bite always
            // replaces it.
            float nearest = 1e9f;
            for (const engine::Vec2& bite : bites) {
                nearest = std::min(nearest, point.distance(bite));
            }
            const engine::Color4B was = before.pixelAt(x, y);
            const engine::Color4B is = after.pixelAt(x, y);
            // One pixel of margin on either side absorbs rounding: beyond 34 points nothing may
            // change, and within 14 points the canvas must be clear. The soft ring between is only
            // required not to gain. ASSERT leaves the test at the first wrong pixel instead of
            // reporting thousands.
            if (nearest > kBrushRadius + pointsPerPixel) {
                ASSERT_EQ(is, was) << "untouched at (" << point.x << ", " << point.y << ")";
                continue;
            }
            // Under the brush each pixel keeps (1 - brush alpha) of itself: never more.
            ASSERT_LE(is.a, was.a);
            ASSERT_LE(is.r, was.r);
            if (nearest < kBrushRadius / 2.f - pointsPerPixel) {
                ASSERT_EQ(is.a, 0) << "cleared at (" << point.x << ", " << point.y << ")";
            }
            // Counts partly faded pixels too, not only cleared ones.
            erased += is.a < was.a ? 1 : 0;
        }
    }
    // Guards against bites that erase nothing, which the upper bounds above would let through
    // outside the clear cores. A radius of 32 points is 16 pixels, or about 800 pixels a disc, so
    // 200 for each bite is a low floor.
    EXPECT_GT(erased, 3 * 200) << "three discs of about 32 points' radius";

    // Crumbs for each bite on the close-up, removing themselves.
    int crumbs = 0;
    for (engine::Node* child : eat->getCloseUp()->getChildren()) {
        // The dish picture is a child of the close-up as well, so crumbs are told apart by their
        // tag before the cast.
        if (child->getTag() == VO_EatAndDrinkLayer::kCrumbsTag) {
            ++crumbs;
            EXPECT_EQ(child->getLocalZOrder(), 50);
            EXPECT_TRUE(static_cast<engine::ParticleSystem*>(child)->isAutoRemoveOnFinish());
        }
    }
    EXPECT_EQ(crumbs, 3);
    // Three children share this tag. The one returned belongs to the first bite, as the expected
    // burger centre shows; the last bite was at (390, 530).
    const engine::Node* lastCrumbs = eat->getCloseUp()->getChildByTag(VO_EatAndDrinkLayer::kCrumbsTag);
    EXPECT_EQ(eat->getCloseUp()->convertToWorldSpace(lastCrumbs->getPosition()), kBurgerCentre);
}

TEST_F(EatLayerTest, OnlyTapsInsideTheDishBoxBiteAndTheArrowDoesNotComeBack) {
    VO_EatAndDrinkLayer* eat = openReady(1);
    engine::RenderTexture* canvas = eat->getBiteCanvas();
    struct Case {
        const char* where;
        engine::Vec2 point;
        bool bites;
    };
    // The box corner lies outside the drawn oval: it still bites (and erases what is there).
    const std::array<Case, 4> cases = {{
        {"left of the dish", {140.f, 491.f}, false},
        {"above the dish", {302.f, 610.f}, false},
        {"transparent corner of the box", {158.f, 387.f}, true},
        {"dish centre", kBurgerCentre, true},
    }};
    // The order of the cases matters: crumbs stay on the close-up for a while, so the two misses
    // must come before the bites or their check for no crumbs would find earlier ones. The corner
    // point is 6 points inside the box, which shows that the box decides and not the picture's
    // opaque pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const engine::Image before = canvas->getImage();
        driver->clearAudioCalls();
        driver->tap(c.point);
        // Holds from the first case on, which is a miss: a touch takes the arrow away whether or
        // not it bites.
        EXPECT_EQ(eat->getHintArrow(), nullptr);
        EXPECT_EQ(effectsPlayed("bite.mp3"), c.bites ? 1 : 0);
        EXPECT_EQ(eat->getCloseUp()->getChildByTag(VO_EatAndDrinkLayer::kCrumbsTag) != nullptr, c.bites);
        if (!c.bites) {
            EXPECT_TRUE(samePixels(canvas->getImage(), before));
        }
        EXPECT_EQ(touchesBelow, 0) << "every touch is claimed";
    }
    eat->HomeShowPrompt();
    EXPECT_NE(eat->getHintArrow(), nullptr) << "shown again only when asked";
}

TEST_F(EatLayerTest, TapsDuringTheScaleInBiteNothingButAreClaimed) {
    VO_EatAndDrinkLayer* eat = open(1, nullptr);
    // A few frames in, the close-up is still growing and there is no canvas to bite.
    driver->step(3);
    driver->tap(kBurgerCentre);
    EXPECT_EQ(effectsPlayed("bite.mp3"), 0);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(eat->getCloseUp()->getChildByTag(VO_EatAndDrinkLayer::kCrumbsTag), nullptr);
    driver->stepSeconds(0.2f);
    ASSERT_NE(eat->getBiteCanvas(), nullptr);
    // The early tap was not kept for later: the canvas starts with the whole dish.
    EXPECT_EQ(canvasPixel(eat->getBiteCanvas(), kBurgerCentre).a, 255);
}

TEST_F(EatLayerTest, TheMilkShakeIsOnlyShownAndDoneStillFinishes) {
    FinishRecorder recorder;
    VO_EatAndDrinkLayer* eat = openReady(4, &recorder);
    // The picture's position is relative to the close-up, so the close-up does the conversion to
    // the screen.
    const engine::Vec2 shake = eat->getCloseUp()->convertToWorldSpace(eat->getDishPicture()->getPosition());
    driver->tap(shake);
    EXPECT_EQ(effectsPlayed("bite.mp3"), 0);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(eat->getDishPicture()->isVisible());
    // The dish that cannot be bitten must still have a way to finish, and it is the same Done
    // button.
    driver->tap(centreOnScreen(eat->getDoneItem()));
    EXPECT_EQ(recorder.calls, 1);
}

TEST_F(EatLayerTest, DoneTellsTheDelegateOnceAndLaterTapsAreClaimedButBiteNothing) {
    FinishRecorder recorder;
    VO_EatAndDrinkLayer* eat = openReady(1, &recorder);
    engine::MenuItemImage* done = eat->getDoneItem();
    // Kept for the second tap on the same spot, after the button has been hidden and disabled.
    const engine::Vec2 donePoint = centreOnScreen(done);
    driver->tap(donePoint);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(effectsPlayed("main_button.mp3"), 1);
    EXPECT_TRUE(eat->isDone());
    EXPECT_FALSE(done->isEnabled());
    EXPECT_FALSE(done->isVisible());
    EXPECT_EQ(eat->getHintArrow(), nullptr);

    const engine::Image before = eat->getBiteCanvas()->getImage();
    // Would have bitten before Done. With the layer done it changes neither canvas nor sounds, yet
    // the touch still goes no further down.
    driver->tap(kBurgerCentre);
    driver->tap(donePoint);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(effectsPlayed("bite.mp3"), 0);
    EXPECT_TRUE(samePixels(eat->getBiteCanvas()->getImage(), before));
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(eat->getParent(), scene) << "the layer stays for the display scene";
}

TEST_F(EatLayerTest, WithoutADelegateDoneOnlyHidesItself) {
    VO_EatAndDrinkLayer* eat = openReady(2);
    driver->tap(centreOnScreen(eat->getDoneItem()));
    // The item is hidden and disabled but not destroyed, so it can still be read. Without a
    // delegate the layer reaches the same done state and simply tells nobody.
    EXPECT_FALSE(eat->getDoneItem()->isVisible());
    EXPECT_FALSE(eat->getDoneItem()->isEnabled());
    EXPECT_TRUE(eat->isDone());
}

} // namespace
