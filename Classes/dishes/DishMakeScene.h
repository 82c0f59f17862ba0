#pragma once
// The frame every dish's make layer stands in: the widgets' delegate callbacks it answers, the
// sub-layers it builds before there is a scene, the cook and her listeners, the tool shelf and
// its target arrow, the hint finger, the mini-game button, the blink and the finish chain. A dish
// derives from it, gives its numbers in a Frame and adds its steps; what the dishes do alike
// (entering and leaving the screen, a cancelled touch, a tool let go off its target, the pour
// angle reports, the eat layer, the balloons and the scene mark) is done here once and can be
// overridden.
//
// Ownership: the sub-layers are held until sceneOf puts them on the new scene; every other node
// is owned by its parent, and the pointers here are cleared when the dish removes their node.
// The cook is held (she moves on to the display scene) and her listeners are cleared before she
// is let go. Frame loop only.
#include "dishes/CookListeners.h"
#include "dishes/DishFinishChain.h"
#include "dishes/DishSubLayers.h"
#include "dishes/DishTargetArrow.h"
#include "dishes/DishToolShelf.h"
#include "engine/Log.h"
#include "engine/Types.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItem.h"
#include "engine/spine/SkeletonAnimation.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_EatAndDrinkLayer.h"
#include "template/KXIAPScene.h"
#include "template/LMPourOutAccelerateSprite.h"
#include "template/LMShakeAccelerateSprite.h"
#include "template/LMTouchableSprite.h"

#include <array>

class VO_PromptSp;

class DishMakeScene : public KXIAPScene,
                      public LMTouchableSpriteDelegate,
                      public LMPourOutAccelerateSpriteDelegate,
                      public LMShakeAccelerateSpriteDelegate,
                      public UI_CheerfulBalloonDelegate,
                      public VO_EatAndDrinkLayerDelegate {
public:
    // When the dish is marked as the scene being made (the display scene's background follows it).
    enum class SceneMark { WhenBalloonsEnd, WhenEatingEnds, WhenEatLayerOpens };
    // What a dish gives the frame.
    struct Frame {
        const char* name; // the class, for log lines
        int dishNumber;   // the scene id the display scene follows
        DishFinishChain::PassFlagSetter passFlag;
        int stickeeOnEnter; // the sticky banner's position asked for on entering
        int stickeeOnExit;  // and on leaving, when it is hidden
        SceneMark sceneMark = SceneMark::WhenBalloonsEnd;
    };
    // What the cook's pose gets before her next animation.
    enum class CookPrep { Keep, ClearTracks, SetupPose, Reset };
    // One shelf tool: picture, tag, start and home x as shares of the screen width, and what its
    // hit starts on the cook: the step animation (null for a tool that hands over to a gesture
    // sprite) and whether the cook's tracks are cleared and her pose reset first.
    struct ShelfTool {
        const char* picture;
        int tag;
        float startX;
        float homeX;
        const char* hitAnimation;
        bool resetOnHit;
    };

    // Unschedules the blink.
    ~DishMakeScene() override;

    // KXIAPScene's entering, the inmobi banner and the sticky banner at the enter position.
    void onEnter() override;
    // The node's leaving, then the sticky banner hidden with the exit position.
    void onExit() override;
    // Ends the touch as onTouchEnded does.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // A shelf tool let go off its target: the arrow hidden, the tool sent home, then
    // toolMoveBackDesk. A sprite that is not on the shelf (a slider's handle) is left as it is.
    void didEndMovingSprite(LMTouchableSprite* sprite) override;
    // A tool back home; nothing, for a dish that sends its tools home its own way.
    virtual void toolMoveBackDesk(engine::Node* tool);

    // Changes nothing: only startPourOut starts a pour.
    void didCheckPourOutSpriteAngle(float angle) override;
    // Nothing, for a dish without a shaker.
    void startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) override;
    // The balloons on the running scene, after the scene mark when it comes as eating ends.
    void makeFinish() override;
    // The scene mark when it comes as the balloons end, then the dish's pass flag stored and the
    // display scene shown with the cook's layer and the eat layer.
    void CheerfulBalloonActionEnd() override;

    // The blink: "G_zhayan" on track 2, once; nothing without a cook.
    void Schedule_Zhayan(float dt);
    // The live tool's pulse.
    void playToolAnimation(engine::Node* tool);
    // Removes the hint finger; nothing when none is shown.
    void HomeChangePrompt();
    // A new hint finger "common/ui_finger.png" on `parent` at `z` in place of the one shown; null
    // (with a log line, no finger shown) when the picture is missing.
    VO_PromptSp* showNewFinger(engine::Node* parent, int z);
    // The shown finger, anchored at its top-left corner, swiping from `start` to `end` for ever:
    // tilt 15 degrees in 0.2 s, move in 0.3 s, spring back in 0.05 s, with 0.1 s pauses.
    void swipeFinger(engine::Vec2 start, engine::Vec2 end);
    // A tap for ever where a finger stands: tilt 15 degrees in 0.2 s, hold 1 s, straighten in 0.05 s.
    [[nodiscard]] static engine::Action* fingerTap();
    // The handle's grab box in its own space: its bounds grown to at least m x m about its centre
    // (m = 100 with high-resolution pictures, else 50).
    [[nodiscard]] static engine::Rect getSliderRect(engine::Sprite* handle);
    [[nodiscard]] static bool shouldShowHighRetinaImages();

    // ---- State for tests and the display scene -------------------------------------------------
    // The layer the cook stands on, which the display scene receives.
    [[nodiscard]] engine::Layer* getBottomLayer() const { return cookLayer_; }
    [[nodiscard]] engine::spine::SkeletonAnimation* getCook() const { return cook_.get(); }
    [[nodiscard]] bool isStepBusy() const { return busy_; }
    [[nodiscard]] int getCurrentToolIndex() const { return currentTool_; }
    [[nodiscard]] LMTouchableSprite* getTool(int index) const { return shelf_.tool(index); }
    [[nodiscard]] int getToolCount() const { return shelf_.count(); }
    [[nodiscard]] bool isToolDone(int index) const { return shelf_.isDone(index); }
    [[nodiscard]] engine::Vec2 getHomePosition(int index) const { return shelf_.home(index); }
    [[nodiscard]] engine::Sprite* getTargetArrow() const { return targetArrow_.sprite(); }
    [[nodiscard]] VO_PromptSp* getHintFinger() const { return finger_; }
    [[nodiscard]] VO_EatAndDrinkLayer* getEatLayer() const { return finish_.eatLayer(); }
    [[nodiscard]] float getBlinkInterval() const { return blinkInterval_; }
    [[nodiscard]] engine::MenuItemImage* getMiniGameButton() const { return miniGameButton_; }
    // The world position of a cook bone in the skeleton's space; (0, 0) with a log line when the
    // skeleton has no such bone or there is no cook.
    [[nodiscard]] engine::Vec2 bonePosition(const char* bone) const;

protected:
    explicit DishMakeScene(const Frame& frame);

    // A new scene holding the dish's make layer at `makeLayerZ` and its held sub-layers; null,
    // with a log line, when the make layer cannot be created.
    template <class Dish> static engine::Scene* sceneOf(int makeLayerZ) {
        engine::RefPtr<Dish> layer = Dish::create();
        if (layer == nullptr) {
            engine::logFormat("%s: the make scene could not be created", Dish::kFrame.name);
            return nullptr;
        }
        return layer->subLayers_.placeOnNewScene(layer.get(), makeLayerZ);
    }

    // KXIAPScene's creation step, the inmobi banner and the window size; false when the first fails.
    bool initFrame();
    // The make layer's own touches, one by one, not swallowed: the tools under it take their drags.
    void listenToTouches();
    // The mini-game button on `layer`, its menu placed at `sizeShare` of the button's size plus
    // `offset`; false (with a log line) when there is no button.
    bool placeMiniGameButton(engine::Layer* layer, engine::Vec2 sizeShare, engine::Vec2 offset);
    // The cook's four listeners bound to those members of the dish.
    template <class Dish>
    void listenToCook(void (Dish::*start)(int), void (Dish::*end)(int), void (Dish::*complete)(int, int),
                      void (Dish::*event)(int, const engine::spine::Event&)) {
        cookListeners_.attach(cook_.get(), static_cast<Dish*>(this), start, end, complete, event);
    }
    // `tools` in their order on `layer` at height `y`, dark, through the shelf; false at the first
    // whose picture is missing (the tools before it stand, the rest are not placed).
    template <std::size_t N>
    bool placeShelfTools(engine::Node* layer, const std::array<ShelfTool, N>& tools, float y) {
        for (const ShelfTool& entry : tools) {
            if (!placeShelfTool(layer, entry, y)) {
                return false;
            }
        }
        return true;
    }
    bool placeShelfTool(engine::Node* layer, const ShelfTool& entry, float y);
    // The eat layer on the running scene, after the scene mark when it comes as the layer opens.
    void openEatLayer();
    // The blink every `interval` seconds.
    void startBlinking(float interval);
    // 4, 5 or 6 seconds, drawn from the game's random source.
    [[nodiscard]] static float drawBlinkInterval();
    // A cook bone's point plus `offset` (skeleton space) in `space`'s space.
    [[nodiscard]] engine::Vec2 boneIn(const char* bone, engine::Vec2 offset, const engine::Node* space) const;
    // Sets `animation` on `track`, after `prep`, and applies it at once; nothing without a cook.
    void setCookAnimation(int track, const char* animation, bool loop, CookPrep prep = CookPrep::Keep);

    const char* name_;
    DishSubLayers subLayers_; // until sceneOf
    engine::Layer* cookLayer_ = nullptr;
    engine::Size screen_;
    // Held: the cook moves on to the display scene with her layer.
    engine::RefPtr<engine::spine::SkeletonAnimation> cook_;
    dishes::CookListeners cookListeners_;
    VO_PromptSp* finger_ = nullptr;
    engine::MenuItemImage* miniGameButton_ = nullptr;
    bool busy_ = false;
    int currentTool_ = -1;
    DishToolShelf shelf_;
    DishTargetArrow targetArrow_;
    float blinkInterval_ = 4.f;
    DishFinishChain finish_;

private:
    Frame frame_;
};
