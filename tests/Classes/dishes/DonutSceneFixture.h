#pragma once
// The donut's make scene as the level tip builds it, with a player for its gestures.
#include "DishSceneFixture.h"
#include "DonutPlayer.h"
#include "dishes/VO_MakeTianTianQuanScene.h"

namespace cooktest {

class DonutSceneTest : public DishSceneTest<VO_MakeTianTianQuanScene, DonutPlayer> {};

} // namespace cooktest
