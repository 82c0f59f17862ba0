#pragma once
// A bubble of the fishing game, scenery only: it rises (moved by the action started at its
// spawning) until its top y, then fades out and is removed 60 frames later. Nothing catches it.
// Its parent is the MiniGameFishingScene that created it.
#include "engine/render/Sprite.h"

#include <string>

class BubbleTag : public engine::Sprite {
public:
    enum State { kRising = 0, kFading = 1 };
    static constexpr int kFadeFrames = 60;

    // Null when the picture is missing.
    static BubbleTag* create(const std::string& picture);

    void update(float dt) override;

    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] float getTopY() const { return topY_; }
    void setTopY(float y) { topY_ = y; }

private:
    BubbleTag() = default;
    friend struct engine::Construction;

    int state_ = kRising;
    int counter_ = 0;
    float topY_ = 0.f;
};
