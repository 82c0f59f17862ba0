#pragma once
// Plays the cake's make scene like a player, gesture by gesture, on a frame driver: drags a tool
// onto its target arrow, tilts, shakes, turns the stirring dial, strokes the spatula slider, taps
// the batter and the oven's dial, and waits for each step to end (see DishPlayer for what every
// dish's player shares).
#include "DishPlayer.h"
#include "dishes/VO_MakeCakeScene.h"

#include <gtest/gtest.h>

namespace cooktest {

class CakePlayer : public DishPlayer<VO_MakeCakeScene> {
public:
    using DishPlayer::DishPlayer;

    [[nodiscard]] engine::Vec2 boneInWorld(const char* bone, engine::Vec2 offset = {0.f, 0.f}) const {
        return scene_->getCook()->convertToWorldSpace(scene_->bonePosition(bone) + offset);
    }
    bool shakeSugar() { return shakeOnce(&VO_MakeCakeScene::getSugarShake); }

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
        ASSERT_NO_FATAL_FAILURE(
            shakeStep(VO_MakeCakeScene::kSugar, "05-sugar", &VO_MakeCakeScene::getSugarShake, done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kCheese, "06-cheese", done));
        ASSERT_NO_FATAL_FAILURE(
            pourStep(VO_MakeCakeScene::kWaterCup, "07-water", &VO_MakeCakeScene::getWaterPour, done));

        ASSERT_TRUE(waitForLiveTool(VO_MakeCakeScene::kStirringRod));
        dragToolOntoArrow(VO_MakeCakeScene::kStirringRod);
        ASSERT_TRUE(waitUntil([&] { return scene_->getDialHandle() != nullptr; }));
    }

    // Steps 1 to 10 and the spatula's drag, ending with the spatula slider open.
    void playToSpatulaSlider(const StepDone& done = nullptr) {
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
        if (done) {
            wait(1.3f); // a picture taken now would show the black flash over the baked cake
        }
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kCreamSpoon, "13-cream", done));

        ASSERT_TRUE(waitForLiveTool(VO_MakeCakeScene::kSpatula));
        dragToolOntoArrow(VO_MakeCakeScene::kSpatula);
        ASSERT_TRUE(waitUntil([&] { return scene_->getSliderHandle() != nullptr; }));
    }

    // Every step from the apron to the jam, ending with the eat layer open.
    void playToEatLayer(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToSpatulaSlider(done));
        strokeSlider(8);
        notify(done, "14-spatula-slider");
        strokeSlider(8);
        ASSERT_TRUE(waitForStepDone(VO_MakeCakeScene::kSpatula));

        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeCakeScene::kJam, "15-jam", done));
        ASSERT_TRUE(waitUntil([&] { return scene_->getEatLayer() != nullptr; }));
        notify(done, "16-eat-layer");
    }

private:
    // The cake reports a simple step as soon as its tool has been dropped.
    void simpleStep(int index, const char* name, const StepDone& done) { dragStep(index, name, done, 0.f); }
};

} // namespace cooktest
