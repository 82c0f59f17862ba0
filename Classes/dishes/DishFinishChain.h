#pragma once
// The end every make scene comes to: the eat layer over the finished dish, the balloons, the dish's
// pass flag and the display scene, and the bobbing arrow under a scene's done button. The layers
// made here are owned by the scene they are added to; this object points at the eat layer, which
// the display scene takes over. Frame loop only.
#include "shell/GameSharedService.h"

namespace engine {
class MenuItemImage;
class Node;
class Sprite;
} // namespace engine

class UI_CheerfulBalloon;
class UI_CheerfulBalloonDelegate;
class VO_EatAndDrinkLayer;
class VO_EatAndDrinkLayerDelegate;

class DishFinishChain {
public:
    // The shared service's setter of one dish's pass flag.
    using PassFlagSetter = void (GameSharedService::*)(bool passed, int person);

    DishFinishChain(int dishNumber, PassFlagSetter passFlag) : dishNumber_(dishNumber), passFlag_(passFlag) {}

    // Tells the shared service that this dish is the scene being made (the display scene's
    // background follows it).
    void markScene() const;

    // The eat layer with `delegate` on the running scene at z 160, remembered for the display
    // scene. Null (with a log line, nothing remembered) without a running scene or a layer.
    VO_EatAndDrinkLayer* openEatLayer(VO_EatAndDrinkLayerDelegate* delegate);
    [[nodiscard]] VO_EatAndDrinkLayer* eatLayer() const { return eatLayer_; }

    // The balloons with `delegate` on `parent` (the running scene when null) at z 160. Null (with
    // a log line) when there is nowhere to put them or they cannot be made.
    static UI_CheerfulBalloon* releaseBalloons(UI_CheerfulBalloonDelegate* delegate,
                                               engine::Node* parent = nullptr);

    // Stores the dish's pass flag for the current person and replaces the running scene with the
    // display scene showing `cookLayer` and the eat layer. When the display scene cannot be built
    // the flag stays stored and the running scene stays, with a log line.
    void storePassAndShowDisplay(engine::Node* cookLayer) const;

    // "common/jiantou 2.png" hanging under `done` (z 5), bobbing 15 points down and up every 0.4 s;
    // null when the picture is missing.
    static engine::Sprite* addDoneArrow(engine::MenuItemImage* done);

private:
    int dishNumber_;
    PassFlagSetter passFlag_;
    VO_EatAndDrinkLayer* eatLayer_ = nullptr;
};
