// The dishes the soak makes, in the order of the hall. A dish joins with one row: its number, its
// name and a function that plays its running make scene to the eat layer with the dish's own
// player from its tests (tests/Classes/dishes), stepping through the soak.
#include "SoakPlayer.h"

#include "BurgerPlayer.h"
#include "CakePlayer.h"
#include "DonutPlayer.h"
#include "MilkShakePlayer.h"
#include "dishes/VO_MakeCakeScene.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"
#include "dishes/VO_MakeMilkShake.h"
#include "dishes/VO_MakeTianTianQuanScene.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

// Test failures recorded so far in the running test (the dish players report through gtest).
int failuresSoFar() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) {
        return 0;
    }
    const ::testing::TestResult* result = info->result();
    int failures = 0;
    for (int i = 0; i < result->total_part_count(); ++i) {
        failures += result->GetTestPartResult(i).failed() ? 1 : 0;
    }
    return failures;
}

// The dish's own player from the start of its make scene to the eat layer.
template <class Scene, class Player> bool playWith(SoakPlayer& soak) {
    auto* scene = soak.find<Scene>();
    if (scene == nullptr) {
        return false;
    }
    const int before = failuresSoFar();
    Player player(
        soak.input(), [&soak](int frames) { soak.playFrames(frames); }, scene);
    player.playToEatLayer();
    return failuresSoFar() == before && scene->getEatLayer() != nullptr;
}

} // namespace

const std::vector<SoakDish>& soakDishes() {
    static const std::vector<SoakDish> dishes = {
        {VO_MakeCheeseBurgerScene::kDishNumber, "cheese burger",
         &playWith<VO_MakeCheeseBurgerScene, cooktest::BurgerPlayer>},
        {VO_MakeCakeScene::kDishNumber, "cake", &playWith<VO_MakeCakeScene, cooktest::CakePlayer>},
        {VO_MakeTianTianQuanScene::kDishNumber, "donut",
         &playWith<VO_MakeTianTianQuanScene, cooktest::DonutPlayer>},
        {VO_MakeMilkShake::kDishNumber, "milk shake", &playWith<VO_MakeMilkShake, cooktest::MilkShakePlayer>},
    };
    return dishes;
}

} // namespace soak
