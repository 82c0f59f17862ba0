#pragma once
// The milk shake's make scene as the level tip builds it, with a player for its gestures and taps.
#include "DishSceneFixture.h"
#include "MilkShakePlayer.h"
#include "dishes/VO_MakeMilkShake.h"

namespace cooktest {

class MilkShakeSceneTest : public DishSceneTest<VO_MakeMilkShake, MilkShakePlayer> {};

} // namespace cooktest
