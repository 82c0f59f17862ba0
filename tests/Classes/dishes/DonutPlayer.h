#pragma once
// Plays the donut's make scene like a player, gesture by gesture, on a frame driver: drags a tool
// onto its target arrow, tilts, shakes, turns the stirring dial, swipes over the dough, taps the
// cook's hand, drops the donut into the oil and takes it out, and waits for each step to end. The
// scene and the driver are borrowed; `step` advances frames (the frame driver's own, or the
// whole-game driver's, which also ticks the SDK). Every wait is bounded, so a broken step fails
// instead of hanging.
#include "dishes/VO_MakeTianTianQuanScene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace cooktest {

class DonutPlayer {
public:
    using Scene = VO_MakeTianTianQuanScene;
    using Stepper = std::function<void(int frames)>;
    // Called while each step's gesture or animation runs, with the step's name ("01-apron"...).
    using StepDone = std::function<void(const std::string& step)>;

    DonutPlayer(engine::testing::FrameDriver& input, Stepper step, Scene* scene)
        : input_(input), step_(std::move(step)), scene_(scene) {}

    [[nodiscard]] static engine::Vec2 worldPosition(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    [[nodiscard]] static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A bone point as the scene tests it (tool layer), in world points.
    [[nodiscard]] engine::Vec2 bone(const char* name, engine::Vec2 offset = {0.f, 0.f}) const {
        return scene_->getToolLayer()->convertToWorldSpace(scene_->bonePoint(name, offset));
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
        return scene_->getTargetArrow()->getParent()->convertToWorldSpace(
            engine::Vec2(box.getMidX(), box.getMidY()));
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
    // One touch from `from` to `to` in `moves` move events, a frame after each.
    void swipe(engine::Vec2 from, engine::Vec2 to, int moves = 6) {
        input_.touchBegan(from);
        step();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            input_.touchMoved(from + (to - from) * t);
            step();
        }
        input_.touchEnded(to);
        step();
    }

    // Readings tilting the device to the left until the pour sprite pours.
    bool tiltUntilPoured(LMPourOutAccelerateSprite* (Scene::*pour)() const) {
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
        for (int i = 0; i < count && scene_->isDialActive(); ++i) {
            angle += std::copysign(stepDegrees, degrees) / 57.29578f;
            point = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
            input_.touchMoved(point);
            step();
        }
        input_.touchEnded(point);
        step();
    }

    // The gestures on the cook, at the points the scene's boxes expect.
    void swipeOverDough() {
        const engine::Vec2 box = bone("bone4", engine::Vec2(25.f, 20.f));
        swipe(box + engine::Vec2(0.f, 80.f), box);
    }
    void tapHand() { tap(bone("nv1_shou2_1", engine::Vec2(-10.f, -10.f))); }
    void swipeDonutIntoPot() {
        const engine::Vec2 box = bone("bone5", engine::Vec2(0.f, -50.f));
        swipe(box + engine::Vec2(-100.f, 0.f), box);
    }
    void swipeDonutOut() {
        const engine::Vec2 box = bone("bone2", engine::Vec2(36.f, -10.f));
        swipe(box + engine::Vec2(0.f, 100.f), box);
    }

    // Steps 1 to 8 and the whisk's drag, ending with the stirring dial open.
    void playToStirringDial(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kApron, "01-apron", done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kBowl, "02-bowl", done));
        ASSERT_NO_FATAL_FAILURE(pourStep(Scene::kFlourBag, "03-flour", &Scene::getFlourPour, done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kEggs, "04-eggs", done));

        ASSERT_TRUE(waitForLiveTool(Scene::kSugar));
        dragToolOntoArrow(Scene::kSugar);
        ASSERT_TRUE(shakeSugar());
        wait(0.5f);
        notify(done, "05-sugar");
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(Scene::kSugar) && !scene_->isStepBusy(); }));

        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kButter, "06-butter", done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kVanilla, "07-vanilla", done));
        ASSERT_NO_FATAL_FAILURE(pourStep(Scene::kMilk, "08-milk", &Scene::getMilkPour, done));

        ASSERT_TRUE(waitForLiveTool(Scene::kWhisk));
        dragToolOntoArrow(Scene::kWhisk);
        ASSERT_TRUE(waitUntil([&] { return scene_->isDialActive(); }));
    }

    // From the open dial through the rolling and the cutting to the oil pot awaiting its tap.
    void playToOilPot(const StepDone& done = nullptr) {
        for (int turn = 0; turn < 9 && scene_->isDialActive(); ++turn) {
            turnDial(360.f);
            if (turn == 2) {
                notify(done, "09-stirring-dial");
            }
        }
        ASSERT_FALSE(scene_->isDialActive());
        ASSERT_TRUE(
            waitUntil([&] { return scene_->isToolDone(Scene::kWhisk) && scene_->getDial() == nullptr; }));
        // The next tool is live under the white page flash; a player waits until it has faded.
        ASSERT_TRUE(waitUntil([&] { return scene_->getPageFlash() == nullptr; }));

        ASSERT_TRUE(waitForLiveTool(Scene::kRollingPin));
        dragToolOntoArrow(Scene::kRollingPin);
        ASSERT_TRUE(waitUntil([&] { return scene_->getHintFinger() != nullptr; }));
        notify(done, "10-rolling-hint");
        swipeOverDough();
        ASSERT_TRUE(scene_->isRolled());
        ASSERT_TRUE(
            waitUntil([&] { return scene_->isToolDone(Scene::kRollingPin) && !scene_->isStepBusy(); }));

        ASSERT_TRUE(waitForLiveTool(Scene::kMould));
        dragToolOntoArrow(Scene::kMould);
        wait(1.5f);
        notify(done, "11-mould-cut");
        ASSERT_TRUE(waitUntil([&] { return scene_->getFryingPhase() == Scene::kOilPotShown; }));
        ASSERT_TRUE(waitUntil([&] { return scene_->getPageFlash() == nullptr; }));
        notify(done, "12-oil-pot");
    }

    // Taps the hand and drops the donut into the oil; ends with the cook bar running.
    void startFrying() {
        if (scene_->getFryingPhase() == Scene::kOilPotShown) {
            tapHand();
            ASSERT_EQ(scene_->getFryingPhase(), Scene::kAwaitingDrop);
        }
        swipeDonutIntoPot();
        ASSERT_EQ(scene_->getFryingPhase(), Scene::kDropping);
        ASSERT_TRUE(waitUntil([&] { return scene_->getFryingPhase() == Scene::kFrying; }));
    }

    // Every step from the apron to the glaze, ending with the eat layer open.
    void playToEatLayer(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToStirringDial(done));
        ASSERT_NO_FATAL_FAILURE(playToOilPot(done));
        ASSERT_NO_FATAL_FAILURE(startFrying());
        ASSERT_TRUE(waitUntil([&] { return scene_->getCookState() == Scene::kDone; }));
        wait(0.5f);
        notify(done, "13-frying-done");
        swipeDonutOut();
        ASSERT_EQ(scene_->getFryingPhase(), Scene::kTakenOut);
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(Scene::kMould) && !scene_->isStepBusy(); }));
        ASSERT_TRUE(waitUntil([&] { return scene_->getPageFlash() == nullptr; }));

        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kGlaze, "14-glaze", done));
        ASSERT_TRUE(waitUntil([&] { return scene_->getEatLayer() != nullptr; }));
        notify(done, "15-eat-layer");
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
        wait(0.4f);
        notify(done, name);
        ASSERT_TRUE(waitUntil([&] { return scene_->isToolDone(index) && !scene_->isStepBusy(); })) << name;
    }
    void pourStep(int index, const char* name, LMPourOutAccelerateSprite* (Scene::*pour)() const,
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
    Scene* scene_;
};

} // namespace cooktest
