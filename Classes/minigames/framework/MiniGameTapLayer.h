#pragma once
// The tap-to-start overlay of bird fly and tilt jump: a half-transparent black veil (a modal pop
// layer that swallows every touch) with a pointing hand. In the frame whose input held the first
// touch it calls the delegate's goStart() and removes itself; the touch itself never reaches the
// game. The delegate is borrowed (the game layer outlives it).
#include "minigames/framework/MiniGameDelegates.h"
#include "minigames/framework/MiniGamePopLayer.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class MiniGameTapLayer : public engine::Layer {
public:
    // Null when the hand's picture is missing.
    static MiniGameTapLayer* create(MiniGameTapLayerFinishedDelegate* delegate);
    // An empty scene used as a plain container holding create(null) at z 1, whose delegate is
    // then set; null when the overlay cannot be built.
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);

    MiniGameTapLayer() = default;

    bool init() override;
    // Once the pop layer has taken a touch: goStart() of the delegate, when set, then close().
    void update(float dt) override;
    // Removes the overlay from its parent with clean-up.
    void close();

    void setDelegate(MiniGameTapLayerFinishedDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return popLayer_; }

private:
    MINIGAMEUI::MiniGamePopLayer* popLayer_ = nullptr; // child
    MiniGameTapLayerFinishedDelegate* delegate_ = nullptr;
};
