#pragma once
// One step of the ladder climb: an invisible sprite of a cloud picture that only gives the step
// its size, with the visible cloud (wobbling for ever) and, on most steps, a prop picture or a
// pulsing bomb as children. The step owns its two children through the scene graph.
#include "engine/render/Sprite.h"

class LadderProp : public engine::Sprite {
public:
    static constexpr int kPlainCloud = 0;
    static constexpr int kBombKind = 11;
    static constexpr int kPropKinds = 10;

    // A bomb cloud (kind 11), or a safe one: kind 0 gives a plain cloud, a negative kind a cloud
    // carrying the prop "daoju<n>.png" of a drawn kind n from 1 to 10. Draws, in this order, the
    // step's own picture (safe steps), the cloud's picture and the prop's kind through
    // MiniGameJumpLadderScene::random(). Null when the step's own picture cannot be loaded.
    static LadderProp* create(bool bomb, int kind);

    LadderProp() = default;

    bool init(bool bomb, int kind);
    // The landing dip: the prop fades out in 0.1 s; the cloud drops 10 points and comes back in
    // 0.05 s each way.
    void propFadeOut();
    // Lengths of the step are used as given.
    [[nodiscard]] static float dynamicValue(float x) { return x; }

    [[nodiscard]] int getKind() const { return kind_; }
    [[nodiscard]] bool isBomb() const { return kind_ == kBombKind; }
    [[nodiscard]] engine::Sprite* getCloudSprite() const { return cloud_; }
    [[nodiscard]] engine::Sprite* getItemSprite() const { return item_; }

private:
    engine::Sprite* item_ = nullptr;  // child at z 1, or none
    engine::Sprite* cloud_ = nullptr; // child at z 0
    int kind_ = kPlainCloud;
};
