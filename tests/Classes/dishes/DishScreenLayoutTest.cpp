// What a player sees of the make scenes' gestures, read from the running scene graph (never from
// the scenes' members, so it holds wherever the dial and the slider live): the stirring dials'
// hint arrows point along the counter-clockwise turn the dial counts, the spatula slider's arrows
// point at the end its handle must go to, and the bars at the top stand on the window and clear
// of the mini-game button.
#include "BurgerSceneFixture.h"
#include "CakeSceneFixture.h"
#include "DonutSceneFixture.h"
#include "MilkShakeSceneFixture.h"
#include "ScreenLayout.h"

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using cooktest::directionOnScreen;
using cooktest::spriteShowing;
using cooktest::spritesShowing;

const std::vector<std::string> kArrowPictures{"ui_hdt_n1.png", "ui_hdt_n2.png"};
constexpr const char* kDialPicture = "ui_lmdc_0.png";
constexpr const char* kSliderTrackPicture = "ui_hdt.png";
constexpr const char* kSliderHandlePicture = "ui_ht.png";
// The arrows light one after the other in a round of 1.5 s; looking every quarter second over a
// round sees each arrow unlit and lit.
constexpr int kChaseLooks = 6;
constexpr int kFramesBetweenLooks = 15;

float degreesBetween(engine::Vec2 a, engine::Vec2 b) {
    const float cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
    return std::fabs(std::atan2(cross, dot)) * 57.29578f;
}

// `arrow` points within `degrees` of `wanted` on the window.
void expectPointing(const engine::Sprite* arrow, engine::Vec2 wanted, float degrees) {
    const engine::Vec2 shown = directionOnScreen(arrow);
    ASSERT_FALSE(shown.x == 0.f && shown.y == 0.f) << "the picture is no arrow";
    EXPECT_LE(degreesBetween(shown, wanted), degrees)
        << "points (" << shown.x << ", " << shown.y << ") instead of along (" << wanted.x << ", " << wanted.y
        << ")";
}

// Looks at the arrows on the screen over a round of their light chase: there are three, and each
// points where `wanted` (given the arrow) says, within `degrees`. Both pictures must have been seen.
void expectArrowsOverTheChase(engine::testing::FrameDriver& driver,
                              const std::function<engine::Vec2(const engine::Sprite*)>& wanted,
                              float degrees) {
    std::set<const engine::Texture2D*> pictures;
    for (int look = 0; look < kChaseLooks; ++look) {
        const std::vector<engine::Sprite*> arrows = spritesShowing(driver.runningScene(), kArrowPictures);
        ASSERT_EQ(arrows.size(), 3u) << "look " << look;
        for (const engine::Sprite* arrow : arrows) {
            SCOPED_TRACE("look " + std::to_string(look) + ", arrow " + std::to_string(arrow->getTag()));
            pictures.insert(arrow->getTexture());
            expectPointing(arrow, wanted(arrow), degrees);
        }
        driver.step(kFramesBetweenLooks);
    }
    EXPECT_EQ(pictures.size(), 2u) << "the arrows were seen unlit and lit";
}

// The dial counts only a counter-clockwise turn in its own space. Each arrow stands on a circle
// about the dial's centre and leans up to 15 degrees off that circle's tangent.
void expectDialArrowsAlongTheCountedTurn(engine::testing::FrameDriver& driver) {
    const engine::Sprite* dial = spriteShowing(driver.runningScene(), kDialPicture);
    ASSERT_NE(dial, nullptr);
    const engine::Size size = dial->getContentSize();
    const engine::Vec2 centre(size.width / 2.f, size.height / 2.f);
    expectArrowsOverTheChase(
        driver,
        [&](const engine::Sprite* arrow) {
            const engine::Size box = arrow->getContentSize();
            const engine::Vec2 at = dial->convertToNodeSpace(
                arrow->convertToWorldSpace(engine::Vec2(box.width / 2, box.height / 2)));
            const engine::Vec2 radius = at - centre;
            return dial->getNodeToWorldTransform().applyToVector(engine::Vec2(-radius.y, radius.x));
        },
        30.f);
}

// The mini-game button pulses up to this scale.
constexpr float kPulsePeak = 1.2f;

// Every picture of the bars at the top (the progress bar, the cook bar with its marker) stands
// inside the window and clear of the mini-game button at the peak of its pulse; the button stands
// inside the window at rest.
void expectBarsClearOfTheButton(engine::Node* screen) {
    const engine::Sprite* gift = spriteShowing(screen, "common/ui_gift.png");
    ASSERT_NE(gift, nullptr);
    const auto* button = dynamic_cast<const engine::MenuItem*>(gift->getParent());
    ASSERT_NE(button, nullptr);
    const engine::Rect rest = cooktest::worldBoxAtScale(button, 1.f);
    const engine::Rect peak = cooktest::worldBoxAtScale(button, kPulsePeak);
    EXPECT_TRUE(cooktest::liesInside(rest, cooktest::windowBox()))
        << "the button at " << cooktest::describe(rest);

    const std::vector<engine::Sprite*> bars =
        spritesShowing(screen, {"jindutiao1_1.png", "jindutiao1.png", "jindutiao2.png"});
    ASSERT_FALSE(bars.empty());
    for (engine::Sprite* bar : bars) {
        for (engine::Node* part : cooktest::nodesBelow(bar, [](engine::Node* node) {
                 return cooktest::isShown(node) && node->getContentSize().width > 0.f;
             })) {
            const engine::Rect box = cooktest::worldBox(part);
            SCOPED_TRACE("a part of the bar at " + cooktest::describe(box));
            EXPECT_TRUE(cooktest::liesInside(box, cooktest::windowBox()));
            EXPECT_FALSE(cooktest::overlap(box, peak)) << "under the button at " << cooktest::describe(peak);
        }
    }
}

// The three dishes that are stirred on a dial, each on its own make scene and player.
template <class Dish> class StirringDialLayoutTest : public Dish {};
struct DishName {
    template <class Dish> static std::string GetName(int) {
        if constexpr (std::is_same_v<Dish, cooktest::CakeSceneTest>) {
            return "Cake";
        } else if constexpr (std::is_same_v<Dish, cooktest::DonutSceneTest>) {
            return "Donut";
        } else {
            return "MilkShake";
        }
    }
};
using StirredDishes =
    ::testing::Types<cooktest::CakeSceneTest, cooktest::DonutSceneTest, cooktest::MilkShakeSceneTest>;
TYPED_TEST_SUITE(StirringDialLayoutTest, StirredDishes, DishName);

TYPED_TEST(StirringDialLayoutTest, ArrowsPointAlongTheCountedTurnAndTheBarClearsTheButton) {
    ASSERT_NO_FATAL_FAILURE(this->player->playToStirringDial());
    expectBarsClearOfTheButton(this->driver->runningScene());
    expectDialArrowsAlongTheCountedTurn(*this->driver);
}

class CakeLayoutTest : public cooktest::CakeSceneTest {};
class DonutLayoutTest : public cooktest::DonutSceneTest {};
class BurgerLayoutTest : public cooktest::BurgerSceneTest {};

// The handle starts at one end of the track and must go to the other, then back, and so on; the
// arrows lie along the track and point at the end it goes to now.
TEST_F(CakeLayoutTest, SpatulaSliderArrowsPointAtTheEndTheHandleMustGoTo) {
    ASSERT_NO_FATAL_FAILURE(player->playToSpatulaSlider());
    expectBarsClearOfTheButton(driver->runningScene());
    engine::Sprite* track = spriteShowing(driver->runningScene(), kSliderTrackPicture);
    ASSERT_NE(track, nullptr);
    engine::Sprite* handle = spriteShowing(track, kSliderHandlePicture);
    ASSERT_NE(handle, nullptr);
    const auto handleInTrack = [&] {
        return track->convertToNodeSpace(handle->getParent()->convertToWorldSpace(handle->getPosition()));
    };
    // The ends in the track's space: where the handle starts, and its mirror image across the
    // track's middle.
    const engine::Vec2 start = handleInTrack();
    const engine::Vec2 far(track->getContentSize().width - start.x, start.y);

    struct Stage {
        const char* name;
        float moveTo; // from the handle to this fraction of the way from the start to the far end
        bool farEndIsTheGoal;
    };
    const std::array<Stage, 4> stages{{
        {"just opened", -1.f, true},
        {"pushed half way", 0.5f, true},
        {"at the far end", 1.f, false},
        {"half way back", 0.5f, false},
    }};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        if (stage.moveTo >= 0.f) {
            player->swipe(track->convertToWorldSpace(handleInTrack()),
                          track->convertToWorldSpace(start + (far - start) * stage.moveTo));
        }
        const engine::Vec2 goal = stage.farEndIsTheGoal ? far : start;
        const engine::Vec2 toGoal = goal - handleInTrack();
        ASSERT_GT(std::hypot(toGoal.x, toGoal.y), 1.f) << "the handle is not at its goal yet";
        const engine::Vec2 way = track->getNodeToWorldTransform().applyToVector(toGoal);
        expectArrowsOverTheChase(
            *driver, [&](const engine::Sprite*) { return way; }, 1.f);
    }
}

TEST_F(DonutLayoutTest, CookBarAndItsMarkerClearTheButtonFromTheStart) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    ASSERT_NO_FATAL_FAILURE(player->playToOilPot());
    ASSERT_NO_FATAL_FAILURE(player->startFrying());
    expectBarsClearOfTheButton(driver->runningScene());
}

TEST_F(BurgerLayoutTest, CookBarAndItsMarkerClearTheButtonFromTheStart) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    expectBarsClearOfTheButton(driver->runningScene());
}

} // namespace
