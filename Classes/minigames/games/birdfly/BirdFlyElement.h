#pragma once
// One sprite of bird fly: a pick-up in the game layer (heart, white balloon, black balloon, storm
// cloud) that rises, is passed or is caught with its effect on the clock and the bird; or a piece
// of scenery in the scenery layer (cloud, ground scenery) that is put back ahead of the others
// when it leaves the window on the left. The node shows nothing; its picture is a child sprite.
// Its parent is the game layer or the scenery layer, whose parent is the MiniGameBirdFlyScene.
#include "engine/render/Sprite.h"

class BirdFlyGameLayer;
class MiniGameBirdFlyScene;

class BirdFlyElement : public engine::Sprite {
public:
    // Bird element kinds.
    static constexpr int kHeart = 0;
    static constexpr int kWhiteBalloon = 1;
    static constexpr int kBlackBalloon = 2;
    static constexpr int kStormCloud = 3;
    static constexpr int kCloud = 4;
    static constexpr int kGroundScenery = 5;

    // Frame-limit changes of the catches, in frames.
    static constexpr int kHeartFrames = 180;
    static constexpr int kWhiteBalloonFrames = 60;
    static constexpr int kBlackBalloonFrames = -180;

    static BirdFlyElement* create();

    bool init() override;
    // Scenery: CloudAndGrassProcess(); pick-ups: the pick-up step (rise, pass, catch).
    void update(float dt) override;
    // Rising of balloons once they are within 1.4 window widths of the window's left edge.
    void MoveProcess();
    // Puts scenery that has left the window on the left back behind the last piece placed.
    void CloudAndGrassProcess();

    void setPicture(engine::Sprite* picture) { picture_ = picture; }
    [[nodiscard]] engine::Sprite* getPicture() const { return picture_; }
    void setKind(int kind) { kind_ = kind; }
    [[nodiscard]] int getKind() const { return kind_; }
    void setRisingSpeed(float speed) { risingSpeed_ = speed; }
    [[nodiscard]] float getRisingSpeed() const { return risingSpeed_; }

protected:
    BirdFlyElement() = default;
    friend struct engine::Construction;

private:
    void pickUpStep(BirdFlyGameLayer& layer, MiniGameBirdFlyScene& scene);
    void catchBy(BirdFlyGameLayer& layer, MiniGameBirdFlyScene& scene);
    void showCatchPicture(MiniGameBirdFlyScene& scene, const char* picture);
    [[nodiscard]] engine::Size pictureSize() const;

    engine::Sprite* picture_ = nullptr; // child
    int kind_ = kHeart;
    float risingSpeed_ = 0.f;
};
