#pragma once
// A sample screen with a balloon skeleton (slot outlines drawn), a state machine over the skeleton's
// animations read from "StateChange.plist" (state -> {condition: next state, "loop",
// "animation_name"}), a touch hit test on the slot "one_balloon_body" that only logs, and one
// draggable sprite. The scene never moves its state machine itself: changeStateWithCondition is
// public for whoever drives it. Nothing in the game opens it; the desktop host does with
// --scene HelloWorld2.
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/services/Value.h"
#include "template/LMTouchableSprite.h"

#include <string>

namespace engine {
class Scene;
class Touch;
class Event;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

class HelloWorld2 : public engine::Layer, public LMTouchableSpriteDelegate {
public:
    static engine::Scene* createScene();
    static HelloWorld2* create() { return engine::createWithInit<HelloWorld2>(); }

    bool init() override;
    void update(float dt) override;

    // Moves the state machine along `condition` from the current state: the target state's
    // animation starts on track 0, and the state becomes current when that animation starts. An
    // unknown state or condition changes nothing; a target state missing from the table only
    // becomes the pending state.
    void changeStateWithCondition(std::string condition);

    [[nodiscard]] engine::Vec2 getLocationByTouchesInNode(engine::Touch* touch, engine::Node* node) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void menuCloseCallback(engine::Ref* sender);

    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void didEndMovingSprite(LMTouchableSprite* sprite) override;

    [[nodiscard]] engine::spine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }
    [[nodiscard]] const std::string& getCurrentState() const { return currentState_; }
    [[nodiscard]] const std::string& getPendingState() const { return pendingState_; }
    [[nodiscard]] LMTouchableSprite* getDraggableSprite() const { return draggable_; }

private:
    engine::spine::SkeletonAnimation* skeletonNode_ = nullptr;
    std::string currentState_;
    std::string pendingState_;
    engine::ValueMap stateTable_;
    LMTouchableSprite* draggable_ = nullptr;
};
