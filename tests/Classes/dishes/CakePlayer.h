#pragma once
// Plays the cake's make scene like a player, gesture by gesture, on a frame driver: drags a tool
// onto its target arrow, tilts, shakes, turns the stirring dial, strokes the spatula slider, taps
// the batter and the oven's dial, and waits for each step to end. The scene and the driver are
// borrowed; `step` advances frames (the frame driver's own, or the whole-game driver's, which
// also ticks the SDK). Every wait is bounded, so a broken step fails instead of hanging.
#include "dishes/VO_MakeCakeScene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace cooktest {

class CakePlayer {
public:
    using Stepper = std::function<void(int frames)>;
    // Called after each step's gesture has ended, with the step's name ("01-apron"...).
    using StepDone = std::function<void(const std::string& step)>;

    CakePlayer(engine::testing::FrameDriver& input, Stepper step, VO_MakeCakeScene* scene)
        : input_(input), step_(std::move(step)), scene_(scene) {}

    [[nodiscard]] static engine::Vec2 worldPosition(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    [[nodiscard]] static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    [[nodiscard]] engine::Vec2 boneInWorld(const char* bone, engine::Vec2 offset = {0.f, 0.f}) const {
        return scene_->getCook()->convertToWorldSpace(scene_->bonePosition(bone) + offset);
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
    bool waitForLiveTool(int index) {
        return waitUntil([&] { return scene_->getTool(index)->isTouchEnabled() && !scene_->isStepBusy(); });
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
    // The centre of the target arrow's box, which the pick-up has placed.
    [[nodiscard]] engine::Vec2 arrowCentre() const {
        const engine::Rect box = scene_->getTargetArrow()->getBoundingBox();
        return scene_->getShelfLayer()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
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

    // Readings tilting the device to the left until the pour sprite pours.
    bool tiltUntilPoured(LMPourOutAccelerateSprite* (VO_MakeCakeScene::*pour)() const) {
        if (!waitUntil(
                [&] { return (scene_->*pour)() != nullptr && (scene_->*pour)()->getAccelerometerStatu(); })) {
            return false;
        }
        return waitUntil([&] {
            LMPourOutAccelerateSprite* sprite = (scene_->*pour)();
            if (sprite == nullptr || !sprite->getAccelerometerStatu()) {
                return true;
            }
            input_.accelerate(-0.6, 0.0, 0.0);
            return false;
        });
    }
    bool shakeSugar() {
        if (!waitUntil([&] {
                return scene_->getSugarShake() != nullptr && scene_->getSugarShake()->getAccelerometerStatu();
            })) {
            return false;
        }
        input_.accelerate(2.0, 0.0, 0.0);
        step(2);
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
        for (int i = 0; i < count && scene_->getDialHandle() != nullptr; ++i) {
            angle += std::copysign(stepDegrees, degrees) / 57.29578f;
            point = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
            input_.touchMoved(point);
            step();
        }
        input_.touchEnded(point);
        step();
    }
    // Full strokes of the slider's handle from end to end, starting at its minimum, one touch.
    void strokeSlider(int strokes, int movesPerStroke = 6) {
        engine::Sprite* track = scene_->getSliderTrack();
        ASSERT_NE(track, nullptr);
        const float row = scene_->getSliderHandle()->getPositionY();
        const float minimum = scene_->getSliderMinimum();
        const auto at = [&](float progress) {
            return track->convertToWorldSpace(
                engine::Vec2(minimum + VO_MakeCakeScene::kSliderLength * progress, row));
        };
        input_.touchBegan(at(0.f));
        step();
        for (int s = 0; s < strokes; ++s) {
            for (int i = 1; i <= movesPerStroke; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(movesPerStroke);
                input_.touchMoved(at(s % 2 == 0 ? t : 1.f - t));
                step();
            }
        }
        input_.touchEnded(at(strokes % 2 == 0 ? 0.f : 1.f));
        step();
    }
    [[nodiscard]] engine::Vec2 batterPoint() const {
        return boneInWorld("nv1_ygebo2", engine::Vec2(30.f, 0.f));
    }
    [[nodiscard]] engine::Vec2 ovenDialPoint() const {
        return scene_->getOven()->convertToWorldSpace(scene_->getOvenDial()->getPosition() +
                                                      engine::Vec2(25.f, 25.f));
    }

    // Steps 1 to 7 and the stirring rod's drag, ending with the stirring dial open. Fails the test
    // (and stops) at the first step that does not end as it should.
    void playToStirringDial(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kApron, "01-apron", done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kCakePan, "02-cake-pan", done));
        ASSERT_NO_FATAL_FAILURE(
            pourStep(VO_MakeCakeScene::kFlourBag, "03-flour", &VO_MakeCakeScene::getFlourPour, done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kEggs, "04-eggs", done));

        ASSERT_TRUE(waitForLiveTool(VO_MakeCakeScene::kSugar));
        dragToolOntoArrow(VO_MakeCakeScene::kSugar);
        ASSERT_TRUE(shakeSugar());
        wait(0.5f);
        notify(done, "05-sugar");
        ASSERT_TRUE(
            waitUntil([&] { return scene_->isToolDone(VO_MakeCakeScene::kSugar) && !scene_->isStepBusy(); }));

        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kCheese, "06-cheese", done));
        ASSERT_NO_FATAL_FAILURE(
            pourStep(VO_MakeCakeScene::kWaterCup, "07-water", &VO_MakeCakeScene::getWaterPour, done));

        ASSERT_TRUE(waitForLiveTool(VO_MakeCakeScene::kStirringRod));
        dragToolOntoArrow(VO_MakeCakeScene::kStirringRod);
        ASSERT_TRUE(waitUntil([&] { return scene_->getDialHandle() != nullptr; }));
    }

    // Every step from the apron to the jam, ending with the eat layer open.
    void playToEatLayer(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToStirringDial(done));
        for (int circle = 0; circle < 6 && scene_->getDialHandle() != nullptr; ++circle) {
            turnDial(360.f);
            if (circle == 2) {
                notify(done, "08-stirring-dial");
            }
        }
        ASSERT_TRUE(waitUntil([&] { return scene_->getDial() == nullptr; }));

        ASSERT_TRUE(waitForLiveTool(VO_MakeCakeScene::kHeartMould));
        dragToolOntoArrow(VO_MakeCakeScene::kHeartMould);
        ASSERT_TRUE(waitUntil([&] { return scene_->getStepPhase() == 0; }));
        notify(done, "09-heart-mould");
        tap(batterPoint());
        ASSERT_EQ(scene_->getStepPhase(), 1);
        ASSERT_TRUE(waitUntil([&] { return scene_->getStepPhase() == 2; }));
        notify(done, "10-batter-poured");
        ASSERT_TRUE(waitUntil([&] { return scene_->getToolCount() == VO_MakeCakeScene::kToolCount + 1; }));
        dragToolTo(VO_MakeCakeScene::kCakeTin, [this] { return worldCentre(scene_->getOven()); });
        ASSERT_TRUE(waitUntil([&] { return scene_->getStepPhase() == 3; }));
        notify(done, "11-tin-in-oven");
        tap(ovenDialPoint());
        ASSERT_EQ(scene_->getStepPhase(), 4);
        wait(1.f);
        notify(done, "12-baking");
        ASSERT_TRUE(waitUntil([&] { return scene_->getOven() == nullptr; }));

        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kCreamSpoon, "13-cream", done));

        ASSERT_TRUE(waitForLiveTool(VO_MakeCakeScene::kSpatula));
        dragToolOntoArrow(VO_MakeCakeScene::kSpatula);
        ASSERT_TRUE(waitUntil([&] { return scene_->getSliderHandle() != nullptr; }));
        strokeSlider(8);
        notify(done, "14-spatula-slider");
        strokeSlider(8);
        ASSERT_TRUE(waitUntil(
            [&] { return scene_->isToolDone(VO_MakeCakeScene::kSpatula) && !scene_->isStepBusy(); }));

        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kJam, "15-jam", done));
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
        ASSERT_TRUE(scene_->isStepBusy() || scene_->isToolDone(index)) << name;
        notify(done, name);
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(index) && !scene_->isStepBusy(); })) << name;
    }
    void pourStep(int index, const char* name, LMPourOutAccelerateSprite* (VO_MakeCakeScene::*pour)() const,
                  const StepDone& done) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(tiltUntilPoured(pour)) << name;
        wait(1.f);
        notify(done, name);
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(index) && !scene_->isStepBusy(); })) << name;
    }

    engine::testing::FrameDriver& input_;
    Stepper step_;
    VO_MakeCakeScene* scene_;
};

} // namespace cooktest
