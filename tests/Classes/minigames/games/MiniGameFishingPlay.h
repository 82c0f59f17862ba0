#pragma once
// The scripted player of the fishing game: while the hook swings it looks ahead along the line's
// direction and shoots when the hook, shot now, would meet a swimming fish (or a shell that will
// be open) on its way out. It keeps a tally of what it hooked and of what landed.
#include "GameDriver.h"

#include "minigames/games/fishing/FishTag.h"
#include "minigames/games/fishing/MiniGameFishingScene.h"
#include "minigames/games/fishing/ShellTag.h"

#include "engine/core/Ref.h"
#include "template/KXDesignSize.h"

#include <cmath>
#include <vector>

namespace gamestest {

class FishingPlayer {
public:
    struct Tally {
        int shots = 0;
        int hooked = 0;
        int specialsHooked = 0;
        int bonusesSeen = 0; // a special hooked moved the frames back by exactly 300
        int landedTwo = 0;
        int landedFive = 0;
        int landedShells = 0;
        int landedPoints = 0; // the points of every landed catch, by what it was
    };

    FishingPlayer(cooktest::GameDriver& game, MiniGameFishingScene* layer) : game_(game), layer_(layer) {}

    // One frame of play: a shot when it would hit, then the frame, then the tally of the frame.
    void playFrame() {
        if (touching_) {
            game_.frames().touchEnded(kTouchPoint);
            touching_ = false;
        }
        if (layer_->getPlayState() == MiniGameFishingScene::kRunning &&
            layer_->getHookState() < MiniGameFishingScene::kShooting && !layer_->isCatching() && wouldHit()) {
            game_.frames().touchBegan(kTouchPoint);
            touching_ = true;
            ++tally_.shots;
        }
        const int framesBefore = layer_->getFrames();
        game_.step();
        noteCatches(framesBefore);
    }
    // Plays until the game has ended (play state 1) or maxFrames; answers the frames played.
    int playToEnd(int maxFrames) {
        int frames = 0;
        while (layer_->getPlayState() == MiniGameFishingScene::kRunning && frames < maxFrames) {
            playFrame();
            ++frames;
        }
        release();
        return frames;
    }
    // Frames without shooting, still keeping the tally (catches in flight land).
    void watch(int frames) {
        release();
        for (int i = 0; i < frames; ++i) {
            game_.step();
            noteCatches(layer_->getFrames());
        }
    }
    void release() {
        if (touching_) {
            game_.frames().touchEnded(kTouchPoint);
            touching_ = false;
        }
    }
    [[nodiscard]] const Tally& tally() const { return tally_; }

private:
    static constexpr engine::Vec2 kTouchPoint{320.f, 300.f};

    struct Catch {
        engine::RefPtr<engine::Sprite> node;
        int points = 0;
        bool counted = false;
    };

    // Follows the hook's way out frame by frame from the next frame on (the angle holds, the
    // stretch grows by the line speed) and tests it against where each fish will be then.
    [[nodiscard]] bool wouldHit() const {
        const float W = kMiniGameSizeDevice.width;
        const engine::Vec2 origin = layer_->getLineOrigin();
        const float a = layer_->getSwingAngle() * 0.017453292f;
        const engine::Vec2 along{-std::sin(a), -std::cos(a)};
        const float unit = layer_->getLineSize().height;
        const float reach = layer_->getHookSize().height / 2.f;
        for (int t = 1; t < 300; ++t) {
            const float length =
                unit * (layer_->getLineStretch() + static_cast<float>(t) * layer_->getLineSpeed());
            const engine::Vec2 tip{origin.x + along.x * length, origin.y + along.y * length};
            if (tip.x < 0.f || tip.x > W || tip.y < 0.f) {
                return false;
            }
            // The middle of the hook, half its height further along the line.
            const engine::Vec2 hook{tip.x + along.x * reach, tip.y + along.y * reach};
            for (FishTag* fish : layer_->getFish()) {
                if (fish->getCatchState() != FishTag::kSwimming) {
                    continue;
                }
                engine::Rect box = fish->getBoundingBox();
                box.origin.x += fish->getSpeed() * static_cast<float>(t);
                if (inside(box, hook, 8.f)) {
                    return true;
                }
            }
            for (ShellTag* shell : layer_->getShells()) {
                const int counter = shell->getCounter() + t;
                if (shell->getState() == ShellTag::kLying && counter > ShellTag::kOpenFrame &&
                    counter < shell->getLifetime() && inside(shell->getBoundingBox(), hook, 0.f)) {
                    return true;
                }
            }
        }
        return false;
    }
    [[nodiscard]] static bool inside(const engine::Rect& box, const engine::Vec2& p, float margin) {
        return p.x > box.getMinX() + margin && p.x < box.getMaxX() - margin && p.y > box.getMinY() + margin &&
               p.y < box.getMaxY() - margin;
    }

    // New catches on the hook, the special's bonus, and catches that have landed.
    void noteCatches(int framesBefore) {
        for (FishTag* fish : layer_->getFish()) {
            if (fish->getCatchState() == FishTag::kOnHook && !known(fish)) {
                catches_.push_back(
                    {engine::RefPtr<engine::Sprite>(fish), FishTag::pointsOfKind(fish->getKind())});
                ++tally_.hooked;
                if (fish->isSpecial()) {
                    ++tally_.specialsHooked;
                    if (layer_->getFrames() == framesBefore + 1 - MiniGameFishingScene::kSpecialBonusFrames) {
                        ++tally_.bonusesSeen;
                    }
                }
            }
        }
        for (ShellTag* shell : layer_->getShells()) {
            if (shell->getState() == ShellTag::kOnHook && !known(shell)) {
                catches_.push_back({engine::RefPtr<engine::Sprite>(shell), ShellTag::kPoints});
                ++tally_.hooked;
            }
        }
        for (Catch& c : catches_) {
            if (c.counted || c.node->getParent() != nullptr) {
                continue;
            }
            c.counted = true;
            tally_.landedPoints += c.points;
            if (dynamic_cast<ShellTag*>(c.node.get()) != nullptr) {
                ++tally_.landedShells;
            } else if (c.points == 2) {
                ++tally_.landedTwo;
            } else {
                ++tally_.landedFive;
            }
        }
    }
    [[nodiscard]] bool known(const engine::Sprite* node) const {
        for (const Catch& c : catches_) {
            if (c.node.get() == node) {
                return true;
            }
        }
        return false;
    }

    cooktest::GameDriver& game_;
    MiniGameFishingScene* layer_;
    bool touching_ = false;
    std::vector<Catch> catches_;
    Tally tally_;
};

} // namespace gamestest
