#pragma once
// Plays the cheese burger's make scene like a player, gesture by gesture, on a frame driver:
// drags a tool onto its target arrow (hidden or not), taps the stove and the pan's tap fingers,
// tilts the oil bottle, swipes the close-up's knife and waits for each step to end (see
// DishPlayer for what every dish's player shares).
#include "DishPlayer.h"
#include "dishes/VO_MakeCheeseBurgerScene.h"

#include <gtest/gtest.h>

#include <string>

namespace cooktest {

class BurgerPlayer : public DishPlayer<VO_MakeCheeseBurgerScene> {
public:
    using Scene = VO_MakeCheeseBurgerScene;
    using DishPlayer::DishPlayer;

    [[nodiscard]] engine::Vec2 boneInWorld(const char* bone, engine::Vec2 offset = {0.f, 0.f}) const {
        return scene_->getCook()->convertToWorldSpace(scene_->bonePosition(bone) + offset);
    }

    // Picks the tool up, then moves the finger so that the tool (which the pick-up may have
    // moved) comes to `to` (world points) in `moves` steps, and lets go.
    void dragToolTo(int index, const std::function<engine::Vec2()>& to, int moves = 8) override {
        LMTouchableSprite* tool = scene_->getTool(index);
        ASSERT_NE(tool, nullptr);
        const engine::Vec2 from = worldPosition(tool);
        touchAlong(
            from, [&] { return to() - (worldPosition(tool) - from); }, moves);
    }
    bool tapWhenShown(engine::Sprite* (Scene::*finger)() const) {
        if (!waitUntil([&] { return (scene_->*finger)() != nullptr; })) {
            return false;
        }
        tap(boxCentre((scene_->*finger)()));
        return (scene_->*finger)() == nullptr;
    }
    // Readings tilting the device to the left until the oil bottle pours.
    bool tiltUntilPoured() {
        if (!waitUntil([&] { return scene_->getPourSprite() != nullptr; })) {
            return false;
        }
        return tiltWhilePouring(&Scene::getPourSprite);
    }
    // One downward swipe along the close-up's arrow, once it shows.
    bool swipeKnife() {
        if (!waitUntil([&] {
                return scene_->getCloseUpArrow() != nullptr && scene_->getCloseUpArrow()->isVisible();
            })) {
            return false;
        }
        engine::Sprite* arrow = scene_->getCloseUpArrow();
        const engine::Rect box = arrow->getBoundingBox();
        const auto at = [&](float y) {
            return arrow->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), y));
        };
        input_.touchBegan(at(box.getMaxY() + 20.f));
        step();
        for (int i = 1; i <= 6; ++i) {
            input_.touchMoved(
                at(box.getMaxY() + 20.f - (box.size.height + 40.f) * static_cast<float>(i) / 6.f));
            step();
        }
        input_.touchEnded(at(box.getMinY() - 20.f));
        step();
        return true;
    }

    // The cooking phase up to the patty on the pan with the cook bar running.
    void playToPattyOnPan(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kApron, "01-apron", done));
        ASSERT_TRUE(waitForLiveTool(Scene::kPan));
        dragToolOntoArrow(Scene::kPan);
        ASSERT_TRUE(waitUntil([&] { return scene_->getStoveTapFinger() != nullptr; }));
        notify(done, "02-pan");
        ASSERT_TRUE(tapWhenShown(&Scene::getStoveTapFinger));
        wait(0.3f);
        notify(done, "03-stove-lit");
        ASSERT_TRUE(waitForStepDone(Scene::kPan));

        ASSERT_TRUE(waitForLiveTool(Scene::kOilBottle));
        dragToolOntoArrow(Scene::kOilBottle);
        ASSERT_TRUE(tiltUntilPoured());
        wait(0.6f);
        notify(done, "04-oil");
        ASSERT_TRUE(waitForStepDone(Scene::kOilBottle));

        ASSERT_TRUE(waitForLiveTool(Scene::kPatty));
        wait(0.5f);
        notify(done, "05-hot-oil");
        dragToolOntoArrow(Scene::kPatty);
        ASSERT_TRUE(scene_->isStepBusy());
        ASSERT_TRUE(waitUntil([&] { return scene_->getCookBar() != nullptr; }));
    }
    // From the patty on the pan: the flip in the done window, the cheese and its serving, up to
    // the vegetable shelf with the board live.
    void playFryingToVegetables(const StepDone& done = nullptr) {
        wait(1.f);
        notify(done, "06-patty-frying");
        ASSERT_TRUE(waitUntil([&] { return scene_->getFlipTapFinger() != nullptr; }));
        notify(done, "07-done-window");
        ASSERT_TRUE(tapWhenShown(&Scene::getFlipTapFinger));
        ASSERT_TRUE(waitForStepDone(Scene::kPatty));

        ASSERT_TRUE(waitForLiveTool(Scene::kCheese));
        dragToolOntoArrow(Scene::kCheese);
        ASSERT_TRUE(scene_->isStepBusy());
        wait(1.f);
        notify(done, "08-cheese-melting");
        ASSERT_TRUE(tapWhenShown(&Scene::getCheeseTapFinger));
        wait(0.4f);
        notify(done, "09-patty-on-plate");
        ASSERT_TRUE(waitForLiveTool(Scene::kBoard));
    }
    void playCloseUp(int index, const char* name, const StepDone& done) {
        ASSERT_TRUE(waitForLiveTool(index)) << name;
        dragToolOntoArrow(index);
        ASSERT_TRUE(waitUntil([&] { return scene_->isCloseUpOpen(); })) << name;
        for (int cut = 0; cut < 3; ++cut) {
            ASSERT_TRUE(swipeKnife()) << name << " cut " << cut;
            if (cut == 0) {
                wait(0.3f);
                notify(done, std::string(name) + "-close-up");
            }
        }
        ASSERT_TRUE(waitUntil([&] { return !scene_->isCloseUpOpen(); })) << name;
    }
    // The vegetable phase up to the assembly shelf with the bun live.
    void playVegetablesToAssembly(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kBoard, "10-board", done));
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kKnife, "11-knife", done));
        ASSERT_NO_FATAL_FAILURE(playCloseUp(Scene::kTomato, "12-tomato", done));
        ASSERT_NO_FATAL_FAILURE(playCloseUp(Scene::kOnion, "13-onion", done));
        ASSERT_TRUE(waitForLiveTool(Scene::kBun));
        notify(done, "14-assembly-shelf");
    }
    // The assembly phase up to the eat layer.
    void playAssemblyToEatLayer(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(simpleStep(Scene::kBun, "15-bun", done));
        const char* names[] = {"16-plate", "17-tomato-slices", "18-onion-slices", "19-lettuce"};
        for (int index = Scene::kPlate; index <= Scene::kLettuce; ++index) {
            const char* name = names[index - Scene::kPlate];
            ASSERT_TRUE(waitForLiveTool(index)) << name;
            dragToolOntoArrow(index);
            ASSERT_TRUE(scene_->isToolDone(index)) << name;
            wait(0.5f);
            notify(done, name);
        }
        ASSERT_TRUE(waitForLiveTool(Scene::kSauce));
        dragToolOntoArrow(Scene::kSauce);
        wait(1.5f);
        notify(done, "20-sauce");
        ASSERT_TRUE(waitUntil([&] { return scene_->getEatLayer() != nullptr; }));
        notify(done, "21-eat-layer");
    }
    void playToEatLayer(const StepDone& done = nullptr) {
        ASSERT_NO_FATAL_FAILURE(playToPattyOnPan(done));
        ASSERT_NO_FATAL_FAILURE(playFryingToVegetables(done));
        ASSERT_NO_FATAL_FAILURE(playVegetablesToAssembly(done));
        ASSERT_NO_FATAL_FAILURE(playAssemblyToEatLayer(done));
    }

    // A tool dragged onto its arrow whose step ends without a gesture of its own, reported while
    // its animation runs.
    void simpleStep(int index, const char* name, const StepDone& done) { dragStep(index, name, done, 0.5f); }
};

} // namespace cooktest
