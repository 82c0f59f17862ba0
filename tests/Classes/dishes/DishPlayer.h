#pragma once
// What every dish's player does the same way on its make scene (the dish's own player derives
// from this and adds the gestures of its steps): steps and bounded waits, touches in world points
// (taps, drags along a line, a tool dragged onto the target arrow), tilting a pour sprite, shaking
// a shaker, and turning a stirring dial. The scene and the driver are borrowed; `step` advances
// frames (the frame driver's own, or the whole-game driver's, which also ticks the SDK). Every
// wait is bounded, so a broken step fails instead of hanging.
//
// `Scene` is the dish's make layer; a member used here needs the scene functions it names
// (getTool, isStepBusy, isToolDone, getTargetArrow, getDial, getDialHandle).
#include "engine/testing/FrameDriver.h"
#include "template/LMPourOutAccelerateSprite.h"
#include "template/LMShakeAccelerateSprite.h"
#include "template/LMTouchableSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace cooktest {

template <class Scene> class DishPlayer {
public:
    using Stepper = std::function<void(int frames)>;
    // Called as each step is under way or done, with the step's name ("01-apron"...).
    using StepDone = std::function<void(const std::string& step)>;
    using PourGetter = LMPourOutAccelerateSprite* (Scene::*)() const;
    using ShakeGetter = LMShakeAccelerateSprite* (Scene::*)() const;
    using DialTest = bool (Scene::*)() const;

    // `dialTurning` says whether the stirring dial still takes the turn (null: while the dial has
    // a handle).
    DishPlayer(engine::testing::FrameDriver& input, Stepper step, Scene* scene,
               DialTest dialTurning = nullptr)
        : input_(input), step_(std::move(step)), scene_(scene), dialTurning_(dialTurning) {}
    virtual ~DishPlayer() = default;

    [[nodiscard]] static engine::Vec2 worldPosition(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    [[nodiscard]] static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // The centre of a node's box in its parent, in world points.
    [[nodiscard]] static engine::Vec2 boxCentre(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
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
    // The tool is live and no step is busy.
    bool waitForLiveTool(int index, float seconds = 10.f) {
        return waitUntil(
            [&] {
                LMTouchableSprite* tool = scene_->getTool(index);
                return tool != nullptr && tool->isTouchEnabled() && !scene_->isStepBusy();
            },
            seconds);
    }
    bool waitForStepDone(int index) {
        return waitUntil([&] { return scene_->isToolDone(index) && !scene_->isStepBusy(); });
    }

    // One touch from `from` to where `to` says once the touch has begun (world points), in
    // `moves` move events, a frame after each.
    void touchAlong(engine::Vec2 from, const std::function<engine::Vec2()>& to, int moves) {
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
    void swipe(engine::Vec2 from, engine::Vec2 to, int moves = 6) {
        touchAlong(
            from, [to] { return to; }, moves);
    }
    // Picks the tool up, then moves it to `to` (world points) in `moves` steps and lets go. A dish
    // whose pick-up moves the tool aims the drag its own way (the same default `moves`).
    virtual void dragToolTo(int index, const std::function<engine::Vec2()>& to, int moves = 8) {
        touchAlong(worldPosition(scene_->getTool(index)), to, moves);
    }
    // The centre of the target arrow's box, which the pick-up has placed (shown or not).
    [[nodiscard]] engine::Vec2 arrowCentre() const { return boxCentre(scene_->getTargetArrow()); }
    void dragToolOntoArrow(int index) {
        dragToolTo(index, [this] { return arrowCentre(); });
    }
    void tap(engine::Vec2 point) {
        input_.touchBegan(point);
        step();
        input_.touchEnded(point);
        step();
    }

    // Readings tilting the device to the left until the pour sprite (once it reads the
    // accelerometer) pours.
    bool tiltUntilPoured(PourGetter pour) {
        if (!waitUntil(
                [&] { return (scene_->*pour)() != nullptr && (scene_->*pour)()->getAccelerometerStatu(); })) {
            return false;
        }
        return tiltWhilePouring(pour);
    }
    // Readings tilting the device to the left for as long as the pour sprite reads them.
    bool tiltWhilePouring(PourGetter pour) {
        return waitUntil([&] {
            LMPourOutAccelerateSprite* sprite = (scene_->*pour)();
            if (sprite == nullptr || !sprite->getAccelerometerStatu()) {
                return true;
            }
            input_.accelerate(-0.6, 0.0, 0.0);
            return false;
        });
    }
    // One hard reading to the right once the shaker reads the accelerometer, then two frames.
    bool shakeOnce(ShakeGetter shaker) {
        if (!waitUntil([&] {
                return (scene_->*shaker)() != nullptr && (scene_->*shaker)()->getAccelerometerStatu();
            })) {
            return false;
        }
        input_.accelerate(2.0, 0.0, 0.0);
        step(2);
        return true;
    }

    // Turns the dial's handle counter-clockwise by `degrees` (clockwise when negative) in steps of
    // `stepDegrees`, in one touch, moving on only while the dial takes the turn.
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
        const auto turning = [&] {
            return dialTurning_ != nullptr ? (scene_->*dialTurning_)() : scene_->getDialHandle() != nullptr;
        };
        for (int i = 0; i < count && turning(); ++i) {
            angle += std::copysign(stepDegrees, degrees) / 57.29578f;
            point = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
            input_.touchMoved(point);
            step();
        }
        input_.touchEnded(point);
        step();
    }

    static void notify(const StepDone& done, const std::string& step) {
        if (done) {
            done(step);
        }
    }

protected:
    // A tool dragged onto its arrow whose step ends without a gesture of its own; the report
    // comes `pause` seconds after the drag (at once when 0).
    void dragStep(int index, const char* name, const StepDone& done, float pause) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(scene_->isStepBusy() || scene_->isToolDone(index)) << name;
        if (pause > 0.f) {
            wait(pause);
        }
        notify(done, name);
        ASSERT_TRUE(waitForStepDone(index)) << name;
    }
    // A tool dragged onto its arrow that pours when the device is tilted.
    void pourStep(int index, const char* name, PourGetter pour, const StepDone& done) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(tiltUntilPoured(pour)) << name;
        wait(1.f);
        notify(done, name);
        ASSERT_TRUE(waitForStepDone(index)) << name;
    }
    // A tool dragged onto its arrow that pours when the device is shaken.
    void shakeStep(int index, const char* name, ShakeGetter shaker, const StepDone& done) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(shakeOnce(shaker)) << name;
        wait(0.5f);
        notify(done, name);
        ASSERT_TRUE(waitForStepDone(index)) << name;
    }

    engine::testing::FrameDriver& input_;
    Stepper step_;
    Scene* scene_;

private:
    DialTest dialTurning_;
};

} // namespace cooktest
