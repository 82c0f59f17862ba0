#pragma once
// The cake's make scene as the level tip builds it, with a player for its gestures.
#include "CakePlayer.h"
#include "DishSceneFixture.h"
#include "dishes/VO_MakeCakeScene.h"

namespace cooktest {

class CakeSceneTest : public DishSceneTest<VO_MakeCakeScene, CakePlayer> {};

} // namespace cooktest
