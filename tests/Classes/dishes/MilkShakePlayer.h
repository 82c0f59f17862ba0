#pragma once
// Plays the milk shake's make scene like a player, gesture by gesture, on a frame driver: drags a
// tool onto its target arrow, taps the scoop three times, tilts the milk, shakes the sugar, taps
// the blender's hint finger, turns the stirring dial and waits for each step to end. The scene and
// the driver are borrowed; `step` advances frames (the frame driver's own, or the whole-game
// driver's, which also ticks the SDK). Every wait is bounded, so a broken step fails instead of
// hanging.
#include "dishes/VO_MakeMilkShake.h"
#include "engine/testing/FrameDriver.h"
#include "shell/VO_PromptSp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace cooktest {

class MilkShakePlayer {
public:
    using Stepper = std::function<void(int frames)>;
    // Called after each step's gesture, with the step's name ("01-apron"...).
    using StepDone = std::function<void(const std::string& step)>;

    MilkShakePlayer(engine::testing::FrameDriver& input, Stepper step, VO_MakeMilkShake* scene)
        : input_(input), step_(std::move(step)), scene_(scene) {}

    [[nodiscard]] static engine::Vec2 worldPosition(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    [[nodiscard]] static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    void step(int frames = 1) { step_(frames); }
    void wait(float seconds) { step(static_cast<int>(std::ceil(seconds * 60.f)) + 1); }
    // Steps until `done` holds; false after `seconds` without it.
    bool waitUntil(const std::function<bool()>& done, float seconds = 10.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }
    // The tool is live, resting at its home, and no step is busy.
    bool waitForLiveTool(int index, float seconds = 10.f) {
        return waitUntil(
            [&] {
                LMTouchableSprite* tool = scene_->getTool(index);
                if (tool == nullptr || !tool->isTouchEnabled() || scene_->isStepBusy()) {
                    return false;
                }
                const engine::Vec2 home = scene_->getHomePosition(index);
                return std::fabs(tool->getPositionX() - home.x) < 0.5f &&
                       std::fabs(tool->getPositionY() - home.y) < 0.5f;
            },
            seconds);
    }

    // Picks the tool up, then moves it to `to` (world points) in `moves` steps and lets go.
    void dragToolTo(int index, const std::function<engine::Vec2()>& to, int moves = 8) {
        LMTouchableSprite* tool = scene_->getTool(index);
        const engine::Vec2 from = worldPosition(tool);
        input_.touchBegan(from);
        step();
        const engine::Vec2 target = to();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            input_.touchMoved(from + (target - from) * t);
            step();
        }
        input_.touchEnded(target);
        step();
    }
    // The centre of the target arrow's box, which the pick-up has placed on the cook.
    [[nodiscard]] engine::Vec2 arrowCentre() const {
        const engine::Rect box = scene_->getTargetArrow()->getBoundingBox();
        return scene_->getCook()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    void dragToolOntoArrow(int index) {
        dragToolTo(index, [this] { return arrowCentre(); });
    }
    void tap(engine::Vec2 point) {
        input_.touchBegan(point);
        step();
        input_.touchEnded(point);
        step();
    }
    // A point of the scoop's tap box, given as a fraction of it (0, 0 its lower left corner).
    [[nodiscard]] engine::Vec2 scoopBoxPoint(float fx = 0.5f, float fy = 0.5f) const {
        const engine::Vec2 bone = scene_->slotBonePosition("shaozi");
        return scene_->getCook()->convertToWorldSpace(bone +
                                                      engine::Vec2(-100.f + 100.f * fx, -250.f + 250.f * fy));
    }
    [[nodiscard]] engine::Vec2 fingerCentre() const {
        const engine::Rect box = scene_->getHintFinger()->getBoundingBox();
        return scene_->getShelfLayer()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    bool waitForScoopFinger() {
        return waitUntil([&] { return scene_->getHintFinger() != nullptr && !scene_->isScoopTapPending(); });
    }

    // Readings tilting the device to the left until the milk carton pours.
    bool tiltUntilPoured() {
        if (!waitUntil([&] {
                return scene_->getPourSprite() != nullptr && scene_->getPourSprite()->getAccelerometerStatu();
            })) {
            return false;
        }
        return waitUntil([&] {
            LMPourOutAccelerateSprite* sprite = scene_->getPourSprite();
            if (sprite == nullptr || !sprite->getAccelerometerStatu()) {
                return true;
            }
            input_.accelerate(-0.6, 0.0, 0.0);
            return false;
        });
    }
    bool shakeSugar() {
        if (!waitUntil([&] {
                return scene_->getShaker() != nullptr && scene_->getShaker()->getAccelerometerStatu();
            })) {
            return false;
        }
        input_.accelerate(2.0, 0.0, 0.0);
        step(2);
        input_.accelerate(0.0, 0.0, 0.0);
        return true;
    }

    // Turns the dial's handle counter-clockwise by `degrees` (clockwise when negative) in steps of
    // `stepDegrees`, in one touch.
    void turnDial(float degrees, float stepDegrees = 10.f) {
        engine::Sprite* dial = scene_->getDial();
        engine::Sprite* handle = scene_->getDialHandle();
        ASSERT_NE(handle, nullptr);
        const engine::Vec2 centre = worldCentre(dial);
        engine::Vec2 point = worldPosition(handle);
        const float radius = std::hypot(point.x - centre.x, point.y - centre.y);
        float angle = std::atan2(point.y - centre.y, point.x - centre.x);
        input_.touchBegan(point);
        step();
        const int count = static_cast<int>(std::fabs(degrees / stepDegrees) + 0.5f);
        for (int i = 0; i < count && scene_->isStirringActive(); ++i) {
            angle += std::copysign(stepDegrees, degrees) / 57.29578f;
            point = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
            input_.touchMoved(point);
            step();
        }
        input_.touchEnded(point);
        step();
    }

    // Steps 1 to 4: the apron, the ice-cream box, the blender and the three scoop taps.
    void playToMilk(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeMilkShake::kApron, "01-apron", done));
        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kIceCreamBox)) << "the second page";
        notify(done, "02-second-page");
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeMilkShake::kIceCreamBox, "03-ice-cream-box", done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeMilkShake::kBlender, "04-blender", done));
        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kScoop));
        dragToolOntoArrow(VO_MakeMilkShake::kScoop);
        for (int taps = 1; taps <= 3; ++taps) {
            ASSERT_TRUE(waitForScoopFinger()) << "tap " << taps;
            if (taps == 1) {
                notify(done, "05-scoop-finger");
            }
            tap(scoopBoxPoint());
            ASSERT_EQ(scene_->getTapCount(VO_MakeMilkShake::kScoop), taps);
        }
        wait(0.5f);
        notify(done, "06-scooping");
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(VO_MakeMilkShake::kScoop); }));
    }

    // Steps 5 to 7: the milk poured, the sugar shaken and the blender tapped, up to the cup.
    void playToCup(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToMilk(done));
        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kMilk));
        dragToolOntoArrow(VO_MakeMilkShake::kMilk);
        ASSERT_TRUE(waitUntil([&] {
            return scene_->getPourSprite() != nullptr && scene_->getPourSprite()->getAccelerometerStatu();
        }));
        notify(done, "07-milk-carton");
        ASSERT_TRUE(tiltUntilPoured());
        wait(0.5f);
        notify(done, "08-milk-pouring");
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(VO_MakeMilkShake::kMilk); }));

        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kSugar));
        dragToolOntoArrow(VO_MakeMilkShake::kSugar);
        ASSERT_TRUE(shakeSugar());
        wait(0.6f);
        notify(done, "09-sugar");
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(VO_MakeMilkShake::kSugar); }));
        ASSERT_TRUE(waitUntil([&] { return scene_->getHintFinger() != nullptr; }));
        notify(done, "10-blender-finger");
        tap(fingerCentre());
        ASSERT_EQ(scene_->getHintFinger(), nullptr) << "the blender tap";
        wait(1.f);
        notify(done, "11-blending");
    }

    // Steps 8 and 9 up to the open stirring dial.
    void playToStirringDial(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToCup(done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeMilkShake::kCup, "12-cup", done));
        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kStirringRod));
        dragToolOntoArrow(VO_MakeMilkShake::kStirringRod);
        ASSERT_TRUE(waitUntil([&] { return scene_->isStirringActive(); }));
    }

    // Every step from the apron to the straw, ending with the eat layer open.
    void playToEatLayer(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToStirringDial(done));
        for (int turn = 0; turn < VO_MakeMilkShake::kTurnsToFill && scene_->isStirringActive(); ++turn) {
            turnDial(360.f);
            if (turn == 1) {
                notify(done, "13-stirring-dial");
            }
        }
        ASSERT_TRUE(waitUntil([&] { return scene_->getDial() == nullptr; }));
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeMilkShake::kCream, "14-cream", done));
        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kStraw));
        dragToolOntoArrow(VO_MakeMilkShake::kStraw);
        wait(0.5f);
        notify(done, "15-straw");
        ASSERT_TRUE(waitUntil([&] { return scene_->getEatLayer() != nullptr; }));
        notify(done, "16-eat-layer");
    }

private:
    static void notify(const StepDone& done, const char* step) {
        if (done) {
            done(step);
        }
    }
    // A tool dragged onto its arrow whose step ends without a gesture of its own.
    void simpleStep(int index, const char* name, const StepDone& done) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(scene_->isStepBusy()) << name;
        wait(0.5f);
        notify(done, name);
        ASSERT_TRUE(waitUntil([&] { return !scene_->isStepBusy(); })) << name;
    }

    engine::testing::FrameDriver& input_;
    Stepper step_;
    VO_MakeMilkShake* scene_;
};

} // namespace cooktest
