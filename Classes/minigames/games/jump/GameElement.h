#pragma once
// One element of tilt jump in the play layer: a platform (z 1) that is consumed when the jumper's
// picture touches it and renews the jumper's bounce, or is dropped once it lies far below; or a
// cloud (z 0) that drifts with the jumper and is moved ahead again when it falls out of view. The
// node shows nothing; its picture is a child sprite. Its parent is the JumpGameLayer, whose
// parent is the MiniGameJumpScene; both outlive it.
#include "engine/render/Sprite.h"

class JumpGameLayer;
class MiniGameJumpScene;

class GameElement : public engine::Sprite {
public:
    // Element kinds.
    static constexpr int kPlatform = 0;
    static constexpr int kCloud = 1;

    static GameElement* create();

    bool init() override;
    // Platforms: propUpdate(); clouds: cloudUpdate().
    void update(float dt) override;
    // While the game runs with the jumper jumping: dropped 0.8 window heights below the jumper;
    // on a touch of the two pictures' boxes consumed, raising the jumper's speed to its bounce
    // speed, with the landing animation and sound.
    void propUpdate();
    // While the game runs with the jumper jumping: moved ahead when 0.6 window heights below the
    // jumper, else drifting by half the jumper's speed once the jumper is above half the window.
    void cloudUpdate();

    void setPicture(engine::Sprite* picture) { picture_ = picture; }
    [[nodiscard]] engine::Sprite* getPicture() const { return picture_; }
    void setKind(int kind) { kind_ = kind; }
    [[nodiscard]] int getKind() const { return kind_; }

protected:
    GameElement() = default;
    friend struct engine::Construction;

private:
    // The play layer and its scene while the game runs with the jumper jumping, else null.
    [[nodiscard]] JumpGameLayer* activeLayer() const;
    [[nodiscard]] engine::Size pictureSize() const;

    engine::Sprite* picture_ = nullptr; // child
    int kind_ = kPlatform;
};
