#pragma once
// A fish of the fishing game: swims across the sea by its speed (the sign is the direction) and
// is replaced by a new one once it is more than two widths past the far edge. It is hooked when
// its box overlaps the hook's while the hook shoots or reels and nothing else is on it; it then
// hangs below the hook until the hook is back at rest, flies into the boat and scores there
// (kinds 1 to 5: 2 points, 6 to 16: 5 points). A special fish puts 300 frames back on the clock
// when hooked. Whatever the play state, it keeps swimming, and a catch in flight still lands.
// Its parent is the MiniGameFishingScene that created it.
#include "engine/render/Sprite.h"

#include <string>

class MiniGameFishingScene;

class FishTag : public engine::Sprite {
public:
    enum CatchState { kSwimming = 0, kOnHook = 1, kFlying = 2 };

    // Null when the picture is missing.
    static FishTag* create(const std::string& picture);

    void update(float dt) override;

    // Points of a landed fish of the kind: 2 for kinds 1 to 5, 5 for the others.
    [[nodiscard]] static int pointsOfKind(int kind);
    // Line speed (before the scale factor) while a fish of the kind is reeled in: 1 or 0.5.
    [[nodiscard]] static float reelSpeedOfKind(int kind);

    [[nodiscard]] int getKind() const { return kind_; }
    void setKind(int kind) { kind_ = kind; }
    [[nodiscard]] bool isSpecial() const { return special_; }
    void setSpecial(bool special) { special_ = special; }
    [[nodiscard]] float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // Content size of its kind's "y%d.png", taken at spawning.
    [[nodiscard]] const engine::Size& getSize() const { return size_; }
    void setSize(const engine::Size& size) { size_ = size; }
    [[nodiscard]] int getCatchState() const { return catchState_; }

private:
    FishTag() = default;
    friend struct engine::Construction;

    void swim(MiniGameFishingScene* layer);
    void hook(MiniGameFishingScene* layer);
    void hang(MiniGameFishingScene* layer);
    // Lands the catch in the boat once: a new fish, the fish removed, its points, the pop-up and
    // the sound. The fish is released by its removal; nothing of it is touched afterwards.
    void land(MiniGameFishingScene* layer);

    int kind_ = 0;
    bool special_ = false;
    float speed_ = 0.f;
    engine::Size size_;
    int catchState_ = kSwimming;
    bool flightEnded_ = false; // the flight's last action has run
    bool landed_ = false;
};
