#pragma once
// The play layer of bird fly: the ground strip repeated along the whole world, the bird, the
// pick-ups it spawns by the distance flown, the finger hold that makes the bird climb, and the
// camera it runs. A child of the MiniGameBirdFlyScene at z 2 (its parent outlives it). All x
// values (bird, pick-ups, bands, spawn mark) are in this layer's own coordinates, which the
// camera shifts to the left as the bird advances.
#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"

class Bird;
class BirdFollow;

class BirdFlyGameLayer : public engine::Layer {
public:
    // Constructs, initialises and builds the level; null when either step fails.
    static BirdFlyGameLayer* createLevel();

    bool init() override;
    // The ground strip, the bird with its wing animation, and the camera placed once.
    bool loadLevel();
    // While the game runs and the bird flies: spawning, then the finger hold lifts the bird.
    void update(float dt) override;
    // A group of pick-ups 0.8 window widths ahead once the bird passes the spawn mark.
    void CreatWhiteBalloon_BlackBalloon();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    [[nodiscard]] Bird* getBird() const { return bird_; }
    [[nodiscard]] BirdFollow* getCamera() const { return camera_; }
    [[nodiscard]] engine::Sprite* getGroundStrip() const { return groundStrip_; }
    [[nodiscard]] const engine::Size& getBirdPictureSize() const { return birdPictureSize_; }
    void setTouching(bool touching) { touching_ = touching; }
    [[nodiscard]] bool isTouching() const { return touching_; }
    void setControl(bool control) { control_ = control; }
    [[nodiscard]] bool hasControl() const { return control_; }
    [[nodiscard]] float getDistanceBand(int band) const;
    [[nodiscard]] float getSpawnMark() const { return spawnMark_; }
    void setSpawnMark(float x) { spawnMark_ = x; }
    // Adds the wait's displacement to the spawn mark and the three bands (the start).
    void shiftDistancesBy(float offset);

protected:
    BirdFlyGameLayer() = default;
    friend struct engine::Construction;

private:
    [[nodiscard]] int chooseGroupKind(float birdX) const;

    engine::Sprite* groundStrip_ = nullptr; // child at z -1
    BirdFollow* camera_ = nullptr;          // run by this layer
    engine::Size designSize_;
    engine::Size birdPictureSize_;
    Bird* bird_ = nullptr; // child at z 2
    bool touching_ = false;
    bool control_ = true;
    float bands_[3] = {4000.f, 6000.f, 10000.f};
    float spawnMark_ = 800.f;
};
