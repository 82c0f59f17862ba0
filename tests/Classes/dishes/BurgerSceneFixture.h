#pragma once
// The cheese burger's make scene as the level tip builds it, with a player for its gestures.
#include "BurgerPlayer.h"
#include "DishSceneFixture.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"

#include <string>

namespace cooktest {

class BurgerSceneTest : public DishSceneTest<VO_MakeCheeseBurgerScene, BurgerPlayer> {
protected:
    using Burger = VO_MakeCheeseBurgerScene;

    // Clears the scene id, which the burger's make scene sets itself.
    void prepareGame() override { GameSharedService::getGameInstance()->setSceneId(0); }
    [[nodiscard]] std::string currentAnimation(int track) const {
        engine::spine::TrackEntry* entry = scene->getCook()->getCurrent(track);
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
};

} // namespace cooktest
