#pragma once
// Plays the donut's make scene like a player, gesture by gesture, on a frame driver: drags a tool
// onto its target arrow, tilts, shakes, turns the stirring dial, swipes over the dough, taps the
// cook's hand, drops the donut into the oil and takes it out, and waits for each step to end (see
// DishPlayer for what every dish's player shares).
#include "DishPlayer.h"
#include "dishes/VO_MakeTianTianQuanScene.h"

#include <gtest/gtest.h>

namespace cooktest {

class DonutPlayer : public DishPlayer<VO_MakeTianTianQuanScene> {
public:
    using Scene = VO_MakeTianTianQuanScene;
    DonutPlayer(engine::testing::FrameDriver& input, Stepper step, Scene* scene)
        : DishPlayer(input, std::move(step), scene, &Scene::isDialActive) {}

    // A bone point as the scene tests it (tool layer), in world points.
    [[nodiscard]] engine::Vec2 bone(const char* name, engine::Vec2 offset = {0.f, 0.f}) const {
        return scene_->getToolLayer()->convertToWorldSpace(scene_->bonePoint(name, offset));
    }
    bool shakeSugar() { return shakeOnce(&Scene::getSugarShake); }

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
        ASSERT_NO_FATAL_FAILURE(shakeStep(Scene::kSugar, "05-sugar", &Scene::getSugarShake, done));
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
        ASSERT_TRUE(waitForStepDone(Scene::kRollingPin));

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
        ASSERT_TRUE(waitForStepDone(Scene::kMould));
        ASSERT_TRUE(waitUntil([&] { return scene_->getPageFlash() == nullptr; }));

        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kGlaze, "14-glaze", done));
        ASSERT_TRUE(waitUntil([&] { return scene_->getEatLayer() != nullptr; }));
        notify(done, "15-eat-layer");
    }

private:
    // The donut reports a simple step while its animation runs.
    void simpleStep(int index, const char* name, const StepDone& done) { dragStep(index, name, done, 0.4f); }
};

} // namespace cooktest
