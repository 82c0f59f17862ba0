// The cook's listeners bound to a dish for as long as the binding lives, and the step-machine row
// that answers the animation current on a track.
#include "dishes/CookListeners.h"
#include "DishPartsFixture.h"
#include "dishes/DishSceneParts.h"
#include "engine/core/Layer.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kCookJson = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.atlas";

struct Dish {
    int completions = 0;
    void started(int) {}
    void ended(int) {}
    void completed(int, int) { ++completions; }
    void fired(int, const engine::spine::Event&) {}
};

// findRule compares only `animation` with what plays on a track; `row` is the payload the test
// reads back from the returned pointer.
struct Rule {
    const char* animation;
    int row;
};
// The idle SetUp starts, G_wenqun03_1, is left out on purpose, so it can stand for an animation
// that no row answers.
const Rule kRules[] = {{"G_wenqun01_1", 0}, {"G_dangaopen01_2", 1}, {"G_jiaoban02_8", 2}};

class CookListenersTest : public DishPartsFixture {
protected:
    void SetUp() override {
        DishPartsFixture::SetUp();
        cook = dishes::standCook(kCookJson, kCookAtlas, 0.9f, layer.get(), engine::Vec2(0.f, 0.f), 0,
                                 "G_wenqun03_1");
        ASSERT_NE(cook, nullptr);
        // Taken off the scheduler, she moves only through the update calls in playToTheEnd, so a
        // completion can come only from a playback the test asked for.
        cook->unscheduleUpdate();
    }
    // Plays once, without looping, and runs 0.1 s past the duration so that rounding in the summed
    // frame times can't stop short of the end: an animation of 1 s gets about 66 updates.
    void playToTheEnd(const char* animation) {
        cook->setAnimation(0, animation, false);
        const float duration = cook->getCurrent(0)->getDuration();
        for (float t = 0.f; t < duration + 0.1f; t += 1.f / 60.f) {
            cook->update(1.f / 60.f);
        }
    }

    engine::spine::SkeletonAnimation* cook = nullptr;
};

TEST_F(CookListenersTest, TheRowNamingTheCurrentAnimationAnswersAndOthersNone) {
    dishes::CookListeners listeners;
    Dish dish;
    EXPECT_EQ(listeners.findRule(0, kRules), nullptr) << "no cook bound";
    listeners.attach(cook, &dish, &Dish::started, &Dish::ended, &Dish::completed, &Dish::fired);

    struct Case {
        int track;
        const char* animation; // null: the track is cleared
        std::optional<int> row;
    };
    // The cases share one cook and nothing is reset between them. In the third, track 0 still
    // holds G_jiaoban02_8, so a lookup that ignored the track would give row 2 instead of 0.
    const std::array<Case, 5> cases{{
        {0, "G_dangaopen01_2", 1},
        {0, "G_jiaoban02_8", 2},
        {2, "G_wenqun01_1", 0},
        {0, "G_wenqun03_1", std::nullopt},
        {3, nullptr, std::nullopt},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation != nullptr ? c.animation : "(empty)");
        if (c.animation != nullptr) {
            cook->setAnimation(c.track, c.animation, false);
            ASSERT_NE(listeners.currentAnimation(c.track), nullptr);
            EXPECT_EQ(*listeners.currentAnimation(c.track), c.animation);
        } else {
            cook->clearTrack(c.track);
            EXPECT_EQ(listeners.currentAnimation(c.track), nullptr);
        }
        const Rule* rule = listeners.findRule(c.track, kRules);
        // Wrapping the row in an optional keeps row 0 apart from no row at all.
        EXPECT_EQ(rule != nullptr ? std::optional<int>(rule->row) : std::nullopt, c.row);
    }
}

TEST_F(CookListenersTest, ListenersReachTheDishUntilTheBindingGoes) {
    Dish dish;
    {
        // The inner block ends the binding while the cook and the dish both live on, so the second
        // playback has a valid dish it could still wrongly reach.
        dishes::CookListeners listeners;
        listeners.attach(cook, &dish, &Dish::started, &Dish::ended, &Dish::completed, &Dish::fired);
        playToTheEnd("G_dangaopen01_2");
        EXPECT_EQ(dish.completions, 1);
    }
    // The cook lives on, as she does in the display scene; nothing may reach the dish.
    playToTheEnd("G_dangaopen01_2");
    EXPECT_EQ(dish.completions, 1);

    dishes::CookListeners unbound;
    // The cast gives the null a cook's type. Binding to no cook must leave the track lookup
    // answering null.
    unbound.attach(static_cast<engine::spine::SkeletonAnimation*>(nullptr), &dish, &Dish::started,
                   &Dish::ended, &Dish::completed, &Dish::fired);
    EXPECT_EQ(unbound.currentAnimation(0), nullptr);
}

} // namespace
