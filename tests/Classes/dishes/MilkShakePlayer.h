#pragma once
// Plays the milk shake's make scene like a player, gesture by gesture, on a frame driver: drags a
// tool onto its target arrow, taps the scoop three times, tilts the milk, shakes the sugar, taps
// the blender's hint finger, turns the stirring dial and waits for each step to end (see
// DishPlayer for what every dish's player shares).
#include "DishPlayer.h"
#include "dishes/VO_MakeMilkShake.h"
#include "shell/VO_PromptSp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cooktest {

class MilkShakePlayer : public DishPlayer<VO_MakeMilkShake> {
public:
    MilkShakePlayer(engine::testing::FrameDriver& input, Stepper step, VO_MakeMilkShake* scene)
        : DishPlayer(input, std::move(step), scene, &VO_MakeMilkShake::isStirringActive) {}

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
    bool tiltUntilPoured() { return DishPlayer::tiltUntilPoured(&VO_MakeMilkShake::getPourSprite); }
    // One shake, then the device at rest again.
    bool shakeSugar() {
        if (!shakeOnce(&VO_MakeMilkShake::getShaker)) {
            return false;
        }
        input_.accelerate(0.0, 0.0, 0.0);
        return true;
    }

    // Steps 1 to 3 and the scoop's drag, up to its first hint finger.
    void playToScoopFinger() {
        for (int index : {VO_MakeMilkShake::kApron, VO_MakeMilkShake::kIceCreamBox,
                          VO_MakeMilkShake::kBlender, VO_MakeMilkShake::kScoop}) {
            ASSERT_TRUE(waitForLiveTool(index)) << "tool " << index;
            dragToolOntoArrow(index);
        }
        ASSERT_TRUE(waitForScoopFinger());
    }

    // Steps 1 to 4: the apron, the ice-cream box, the blender and the three scoop taps.
    void playToMilk(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(VO_MakeMilkShake::kApron, "01-apron", done));
        ASSERT_TRUE(waitForLiveTool(VO_MakeMilkShake::kIceCreamBox)) << "the second page";
        if (done) {
            wait(0.7f); // the page's flash fades out after its tools are live
        }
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
    // A tool dragged onto its arrow whose step ends without a gesture of its own.
    void simpleStep(int index, const char* name, const StepDone& done) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(scene_->isStepBusy()) << name;
        wait(0.5f);
        notify(done, name);
        ASSERT_TRUE(waitUntil([&] { return !scene_->isStepBusy(); })) << name;
    }
};

} // namespace cooktest
