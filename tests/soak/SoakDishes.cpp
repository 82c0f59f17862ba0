// The dishes the soak makes, in the order of the hall. A dish joins with one row: its number, its
// name and a function that plays its running make scene to the eat layer with the dish's own
// player from its tests (tests/Classes/dishes), stepping through the soak.
#include "SoakPlayer.h"

#include "CakePlayer.h"
#include "dishes/VO_MakeCakeScene.h"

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

bool playCake(SoakPlayer& soak) {
    auto* cake = soak.find<VO_MakeCakeScene>();
    if (cake == nullptr) {
        return false;
    }
    const int before = failuresSoFar();
    cooktest::CakePlayer player(
        soak.input(), [&soak](int frames) { soak.playFrames(frames); }, cake);
    player.playToEatLayer();
    return failuresSoFar() == before && cake->getEatLayer() != nullptr;
}

} // namespace

const std::vector<SoakDish>& soakDishes() {
    static const std::vector<SoakDish> dishes = {
        {VO_MakeCakeScene::kDishNumber, "cake", &playCake},
    };
    return dishes;
}

} // namespace soak
