#pragma once
// A shell of the fishing game, lying on the sea floor: it fades in, lies closed until frame 90
// of its life, then opens and closes until its lifetime (240, 300 or 360 frames) ends, fades out
// and is gone 90 frames later. While it opens and closes and the game runs it can be hooked; it
// is then reeled in at full speed, flies into the boat and scores 10 there. Each end of a shell
// lowers the layer's count of shells on screen by one. Its parent is the MiniGameFishingScene
// that created it.
#include "engine/render/Sprite.h"

#include <string>

class MiniGameFishingScene;

class ShellTag : public engine::Sprite {
public:
    enum State { kLying = 0, kOnHook = 1, kFlying = 2, kFading = 3 };
    static constexpr int kPoints = 10;
    static constexpr int kOpenFrame = 90;
    static constexpr int kFadeFrames = 90;

    // Null when the picture is missing.
    static ShellTag* create(const std::string& picture);

    void update(float dt) override;

    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] int getLifetime() const { return lifetime_; }
    void setLifetime(int frames) { lifetime_ = frames; }
    [[nodiscard]] int getCounter() const { return counter_; }
    [[nodiscard]] const engine::Size& getSize() const { return size_; }
    void setSize(const engine::Size& size) { size_ = size; }

private:
    ShellTag() = default;
    friend struct engine::Construction;

    void lie(MiniGameFishingScene* layer);
    void hang(MiniGameFishingScene* layer);
    // Lands the catch in the boat once (see FishTag::land).
    void land(MiniGameFishingScene* layer);

    int state_ = kLying;
    int lifetime_ = 0;
    int counter_ = 0;
    engine::Size size_;
    bool flightEnded_ = false; // the flight's last action has run
    bool landed_ = false;
};
