// The cheese burger's cook skeleton as the pack ships it: every animation, bone, slot and event
// the burger scene names is there, and the timings its step machine, cook bar and assembly rely
// on hold.
#include "DishCookSkeletonFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// The slots the scene empties; the setup pose must leave them empty, since the flip, the knife,
// both shelf phases and the end of the dish reset the cook to it.
constexpr std::array<const char*, 7> kEmptiedSlots{
    {"reyou1", "reyou2", "reyou3", "zhishi3", "niurou1", "niurouyan1", "niurouyan2"}};

class BurgerCookSkeletonTest : public cooktest::DishCookSkeletonTest {
protected:
    BurgerCookSkeletonTest()
        : DishCookSkeletonTest("Skeletal_animation/HANBAOZHIZUO/HANBAOZHIZUO.json",
                               "Skeletal_animation/HANBAOZHIZUO/HANBAOZHIZUO.atlas", 1.f) {}

    [[nodiscard]] bool slotShows(const char* slot) {
        return cook->findSlot(slot)->getAttachment() != nullptr;
    }
    // Plays the animation once on a track from its start, recording its events and their times.
    std::vector<std::pair<std::string, float>> eventsOf(const char* name, int track, bool& completed) {
        std::vector<std::pair<std::string, float>> fired;
        float time = 0.f;
        completed = false;
        cook->setEventListener(
            [&](int, const engine::spine::Event& event) { fired.emplace_back(event.getName(), time); });
        cook->setCompleteListener([&](int, int) { completed = true; });
        cook->setAnimation(track, name, false);
        while (!completed && time < 10.f) {
            cook->update(kFrame);
            time += kFrame;
        }
        cook->setEventListener(nullptr);
        cook->setCompleteListener(nullptr);
        return fired;
    }
};

TEST_F(BurgerCookSkeletonTest, HoldsEveryAnimationBoneAndSlotTheSceneNames) {
    const std::array<const char*, 41> animations{{
        "G_wenqun03_1",         "G_zhayan",
        "G_wenqun01_1",         "G_wenqun02_1",
        "G_pingpan01_2",        "G_pingpan02_2",
        "G_dianhuo01_3",        "G_dianhuo02_3",
        "G_daoyou01_4",         "G_daoyou02_4",
        "G_daoyou03_4",         "G_shenniuroubing01_5",
        "G_shenniuroubing02_5", "G_shenniuroubing02_6",
        "G_shenniuroubing04_6", "G_shenniuroubing03_5",
        "G_shenniuroubing04_5", "G_shenniuroubing05_5",
        "G_shenniuroubing06_5", "G_zhishipian06_6",
        "G_zhishipian02_6",     "G_zhishipian03_6",
        "G_zhishipian04_6",     "G_zhishipian05_6",
        "G_anban03_7",          "G_anban01_7",
        "G_anban02_7",          "G_daozi01_8",
        "G_daozi02_8",          "G_fanqie01_9",
        "G_fanqie02_9",         "G_chongtou01_10",
        "G_chongtou02_10",      "G_mianbao03_11",
        "G_mianbao01_11",       "G_mianbao02_11",
        "G_shengcai01_12",      "G_shengcai02_12",
        "G_shalajiang01_13",    "G_shalajiang02_13",
        "G_shalajiang03_13",
    }};
    ASSERT_NO_FATAL_FAILURE(expectAnimationsLast(animations));
    expectBones({"nv2_shen", "GUO", "anniu", "SL", "SHUCAI", "MB3"});
    for (const char* slot : kEmptiedSlots) {
        EXPECT_NE(cook->findSlot(slot), nullptr) << slot;
    }
}

// Emptied slots come back only when an animation keys them in, never from the setup pose.
TEST_F(BurgerCookSkeletonTest, EmptiedSlotsHaveNoSetupAttachmentAndTheirAnimationsKeyThemIn) {
    cook->setToSetupPose();
    for (const char* slot : kEmptiedSlots) {
        EXPECT_FALSE(slotShows(slot)) << slot;
    }
    struct Case {
        const char* animation;
        std::vector<const char*> slots;
    };
    const std::array<Case, 3> cases{{
        {"G_daoyou03_4", {"reyou1", "reyou2", "reyou3"}},
        {"G_shenniuroubing02_5", {"niurou1", "niurouyan1", "niurouyan2"}},
        {"G_zhishipian06_6", {"zhishi3", "niurou1", "niurouyan1", "niurouyan2"}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        cook->clearTracks();
        cook->setToSetupPose();
        cook->setAnimation(2, c.animation, true);
        cook->update(0.f);
        for (const char* slot : c.slots) {
            EXPECT_TRUE(slotShows(slot)) << slot;
        }
    }
}

// The tap finger appears only once the done-window animations have completed, so they must end
// well inside the 3.0 s window; the flip's event fires before the flip ends.
TEST_F(BurgerCookSkeletonTest, DoneWindowAnimationsEndWellInsideTheWindowAndTheFlipFiresItsEvent) {
    for (const char* name : {"G_shenniuroubing02_6", "G_zhishipian02_6"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(animation(name), nullptr);
        EXPECT_LT(animation(name)->getDuration(), 1.5f);
    }
    bool completed = false;
    const auto fired = eventsOf("G_shenniuroubing03_5", 2, completed);
    EXPECT_TRUE(completed);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, "G_fanniurou");
    EXPECT_LT(fired[0].second, animation("G_shenniuroubing03_5")->getDuration());
}

// The oil's two animations play out in about the 1.2 s stream plus the bottle's way home.
TEST_F(BurgerCookSkeletonTest, OilAnimationsFitThePourStream) {
    ASSERT_NE(animation("G_daoyou01_4"), nullptr);
    ASSERT_NE(animation("G_daoyou02_4"), nullptr);
    const float poured = 0.3f + animation("G_daoyou01_4")->getDuration();
    EXPECT_NEAR(poured, 1.2f, 0.15f);
    EXPECT_LT(poured + animation("G_daoyou02_4")->getDuration(), 2.5f);
}

// Each assembly event pauses the cook: the three must fire in the order of the shelf, more than
// a frame apart and before the animation ends, or a pause is skipped.
TEST_F(BurgerCookSkeletonTest, AssemblyEventsFireInShelfOrderAFrameApartBeforeTheEnd) {
    bool completed = false;
    const auto fired = eventsOf("G_shengcai01_12", 1, completed);
    EXPECT_TRUE(completed);
    ASSERT_EQ(fired.size(), 3u);
    const std::array<const char*, 3> order{{"G_niurou", "G_fanqie", "G_chongtou"}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(fired[i].first, order[i]);
        if (i > 0) {
            EXPECT_GT(fired[i].second - fired[i - 1].second, 2 * kFrame);
        }
    }
    EXPECT_GT(fired[0].second, 2 * kFrame);
    EXPECT_LT(fired[2].second + 2 * kFrame, animation("G_shengcai01_12")->getDuration());
}

// The cook is drawn: her head, body and work top differ from the empty frame around her.
TEST_F(BurgerCookSkeletonTest, CookIsDrawnWhereTheSceneStandsHer) {
    drawCook(engine::Vec2(320.f, 20.f), "G_wenqun03_1");
    // Head (skin), body (dress) and work top.
    expectDrawnAt({engine::Vec2(320.f, 665.f), engine::Vec2(320.f, 470.f), engine::Vec2(100.f, 310.f)},
                  "COOK_BURGER_COOK_PNG");
}

} // namespace
