#pragma once
// The play layer of tilt jump: the jumper, the platforms laid out in ready-made patterns above the
// pattern mark as the jumper climbs, the clouds, the accelerometer steering and the camera it
// runs. A child of the MiniGameJumpScene at z 1 (its parent outlives it). All heights (jumper,
// platforms, pattern mark) are in this layer's own coordinates, which the camera shifts down as
// the jumper rises.
#include "engine/core/Event.h"
#include "engine/core/Layer.h"

class BRFollow;
class Jumper;

class JumpGameLayer : public engine::Layer {
public:
    // Patterns are chosen from wider ranges once the pattern mark reaches these heights.
    static constexpr float kSecondStageHeight = 3840.f;
    static constexpr float kThirdStageHeight = 8640.f;

    // Constructs, initialises and builds the level; null when either step fails.
    static JumpGameLayer* createLevel();

    // Fits the layer, registers its frame step and switches the accelerometer on (1/60 s) with
    // a listener that keeps the last reading.
    bool init() override;
    // The jumper bouncing in place, the camera placed once, the first patterns and the clouds.
    // False when a picture is missing.
    bool loadLevel();
    // Steering (didOperate), then the pattern step (MatrixUpdate).
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event) override;

    // The jumper's horizontal speed from the last reading's x: clamped to -0.6..0.6, times 25.
    void didOperate();
    // One pattern chosen by the pattern mark once the platforms reach less than a window height
    // above the jumper (at most one a frame).
    void MatrixUpdate();
    // The pattern for the pattern mark: 0 to 5 below the second stage; then each of 6 to 11 at
    // 1 in 7 (0 to 5 share the rest); from the third stage each of 12 to 20 at 1 in 10 (6 to 11
    // share the rest).
    [[nodiscard]] int choosePattern() const;
    // Patterns 0 to 5 until the platforms reach a window height above the jumper.
    void InitMatrix();
    // Places pattern p (0 to 20) at the pattern mark and moves the mark past it; a pattern
    // outside 0 to 20 is refused with a log line.
    void InitOneMatrix(int pattern);
    // The cell (1 platform, 0 none) of the pattern's grid; 0 outside the grid.
    [[nodiscard]] int getMatrixInfo(int pattern, int row, int column) const;

    [[nodiscard]] Jumper* getJumper() const { return jumper_; }
    [[nodiscard]] BRFollow* getCamera() const { return camera_; }
    [[nodiscard]] const engine::Size& getDesignSize() const { return designSize_; }
    [[nodiscard]] const engine::Acceleration& getReading() const { return reading_; }
    [[nodiscard]] float getPatternMark() const { return patternMark_; }
    void setPatternMark(float mark) { patternMark_ = mark; }

protected:
    JumpGameLayer() = default;
    friend struct engine::Construction;

private:
    [[nodiscard]] bool loadClouds();

    BRFollow* camera_ = nullptr; // run by this layer
    engine::Size designSize_;
    engine::Acceleration reading_;
    Jumper* jumper_ = nullptr; // child at z 2
    float patternMark_ = 0.f;
};
