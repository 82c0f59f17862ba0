#pragma once
// The donut's make scene (dish 3): the cook at her work top, a shelf of twelve tools on three
// pages of which only the next is live, a blinking target arrow on the cook, and a step machine
// driven by the cook skeleton's animation-complete events. Pouring, shaking, a stirring dial, a
// rolling swipe, the oil-pot tap and frying against a cook bar are the steps' gestures; after the
// glaze the eat layer, the balloons and the display scene follow, and the donut's pass flag is
// stored.
//
// Parts it uses (it gives them its numbers and adds the rest):
// - DishMakeScene: the frame: sub-layers, cook and listeners, blink, shelf and arrow, hint finger
//   (shown, swiped, tapped), mini-game button, the sticky banner at 5 on entering and 2 on leaving,
//   and the finish chain; the donut marks the scene when the eat layer ends, before the balloons.
// - StirringDial (step 9): eight circles fill the bar at 0.852 of the window height, bar and dial on
//   the overlay layer; the donut adds the gated "roll_flour.mp3" and the page flash after it.
// - PourHandOff, ShakeHandOff (steps 3, 5, 8): the flour bag, the sugar and the milk; the donut adds
//   its streams, its cook animations 0.4 s later and the milk's sound.
// - CookListeners: its step machine's rows; EffectSlot: one id for all its loop sounds.
// - DishToolShelf: the twelve tools with their homes and done flags, the live pulse, the page turns
//   after the eggs and the milk, and the white flash the oil pot and the fried donut come behind.
// - DishTargetArrow: the arrow on the tool layer, placed by kArrowPlaces; a carried tool hits it
//   with its position, shown or not.
// - DishCookBar: the frying bar on the tool layer, its raw, done and burnt windows, the replay
//   alert on the overlay layer and the flash the frying starts again behind.
// - DishFinishChain: eat layer, balloons, the third pass flag and the display scene.
// Its own: the rolling swipe, the mould and the frying, its gesture boxes on the cook's bones.
//
// Ownership: createScene puts the layer at z 4 and its six sub-layers (bottom 0, spare 2, tool 3,
// mini-game button 5, ad strip 6, overlay 7) on the scene itself; the layer holds the sub-layers
// only until then and holds the tool array until it is destroyed. Every other node is owned by its
// parent; the pointers below are cleared when their node is removed. Frame loop only.
//
// The step-busy flag is set from a tool's hit on its target until the step is over; while it is
// set no tool can be picked up or hit, and the touches on the cook and the dial's grab are ignored.
#include "dishes/DishCookBar.h"
#include "dishes/DishMakeScene.h"
#include "dishes/EffectSlot.h"
#include "dishes/GestureHandOff.h"
#include "dishes/StirringDial.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

#include <array>

namespace engine {
class Scene;
}

// The direction argument of the stirring dial's hint arrows; the donut passes 0, and the value
// changes nothing that is shown.
enum FitnessSliderMoveState : int;

class VO_MakeTianTianQuanScene : public DishMakeScene {
public:
    static constexpr int kDishNumber = 3;
    // The sticky banner enters at 5 and leaves at 2.
    static constexpr Frame kFrame{
        "VO_MakeTianTianQuanScene", kDishNumber, &GameSharedService::setIsPassLevelThird, 5, 2,
        SceneMark::WhenEatingEnds};
    static constexpr int kToolCount = 12;
    // Tool indices in the tool array, in step order.
    enum ToolIndex : int {
        kApron = 0,
        kBowl,
        kFlourBag,
        kEggs,
        kSugar,
        kButter,
        kVanilla,
        kMilk,
        kWhisk,
        kRollingPin,
        kMould,
        kGlaze,
    };
    // Frying phases (the mould's steps 12 and 13).
    enum FryingPhase : int {
        kNoFrying = -1,
        kOilPotShown = 0,
        kAwaitingDrop = 1,
        kDropping = 2,
        kFrying = 3,
        kTakenOut = 4,
    };
    // Cook states of the cook bar.
    enum CookState : int {
        kRaw = 0,
        kDone = 2,
        kBurnt = 3,
    };
    static constexpr float kDialRadius = dishes::StirringDial::kRadius;
    static constexpr float kShelfY = 75.f;
    // The twelve tools in step order; those of pages 2 and 3 wait right of the screen.
    static const std::array<ShelfTool, kToolCount> kTools;

    // The make scene at z 4 and its six layers on a new scene; null (with a log line) when the make
    // scene cannot be created.
    static engine::Scene* createScene();
    static VO_MakeTianTianQuanScene* create() { return engine::createWithInit<VO_MakeTianTianQuanScene>(); }

    bool init() override;

    // ---- Widget callbacks ---------------------------------------------------------------------
    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void startPourOut(LMPourOutAccelerateSprite* sprite) override;
    // Acts on the first report of a sugar step only: the shaker can report again (its 3 s check
    // after a touch or a shake), and a second report must not rerun the sprinkle.
    void startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) override;

    // ---- Touches: frying gestures, the rolling swipe and the stirring dial ------------------------
    // Always true, busy or not, so that every touch delivers its moves.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Lets the dial go (a cancelled touch too).
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // ---- Assembly and life cycle (loop sounds, first tool) -------------------------------------
    void initScene_2();
    void womanSpeakFinish();
    void playDaoShuiMusic(float dt);
    void playJiaoBanMusic(float dt);
    void playJianZhaMusic(float dt);
    void playTangFenMusic();
    void playJiaoBanCallBack();

    // ---- Tool shelf, dragging and hints --------------------------------------------------------
    void initTools();
    void showToolTip(int tag);
    void hiddenToolTip(int) { targetArrow_.hide(); }
    void toolMoveToTargetCallback(engine::Node* node);
    void toolMoveBackDesk(engine::Node* node) override;
    void moveInPageTool(int page);
    void moveInPageCallBack(engine::Node* node);
    void HomeShowPrompt(engine::Node* tool);

    // ---- Step machine --------------------------------------------------------------------------
    void Skeleton_2_AnimationStartListener(int) {}
    void Skeleton_2_AnimationEndListener(int) {}
    void Skeleton_2_AnimationCompleteListener(int track, int loopCount);
    void Skeleton_2_AnimationEventListener(int track, const engine::spine::Event& event);

    // ---- Pouring and shaking -------------------------------------------------------------------
    void startPourMianFeiAnimation();
    void startPourWaterAnimation();
    void mianFeiSpineStartSchedule(float dt);
    void waterSpineStartSchedule(float dt);
    void tangFeiSpineStartSchedule(float dt);
    void mianFeiPourEndCallback(engine::Node* stream);
    void waterPourEndCallback(engine::Node* stream);
    void tangFeiPourEndCallback(engine::Node* tool);

    // ---- Stirring dial -------------------------------------------------------------------------
    void initProcessBar() { stir_.openBar(overlayLayer_, screen_); }
    void initAnimationSliderController();
    void showSliderMovingTip(FitnessSliderMoveState, bool) { stir_.showHints(); }
    void changeSliderMovingTipLight(engine::Ref* arrow) { dishes::StirringDial::lightHint(arrow); }
    void changeSliderMovingTipNormal(engine::Ref* arrow) { dishes::StirringDial::dimHint(arrow); }
    void spinAnimationComplete();
    void spinAnimationCompleteCallBack();
    void mianTuanDisplay();
    void removPhotoLightLayer(engine::Ref* ref);

    // ---- Rolling, cutting and frying -----------------------------------------------------------
    void youGuoDisplay();
    void initZhaTianTianQunProgress();
    void BarPositionToOkCooking();
    void BarPositionToBadCooking();
    void BarEndBadCooking();
    void AlertToReplay();
    void ClickBtToReplay(engine::Ref* sender);
    void cookSucessDisplay();
    void cookFailedResetDisplay();
    void StartNewCooking() {}

    // ---- State for tests and the display scene ---------------------------------------------------
    [[nodiscard]] engine::Layer* getToolLayer() const { return toolLayer_; }
    [[nodiscard]] engine::Layer* getOverlayLayer() const { return overlayLayer_; }
    [[nodiscard]] engine::Layer* getButtonLayer() const { return buttonLayer_; }
    [[nodiscard]] int getFryingPhase() const { return fryingPhase_; }
    [[nodiscard]] int getCookState() const { return cookState_; }
    [[nodiscard]] bool isRolled() const { return rolled_; }
    [[nodiscard]] engine::LayerColor* getPageFlash() const { return pageFlash_; }
    [[nodiscard]] LMPourOutAccelerateSprite* getFlourPour() const { return flourPour_.sprite(); }
    [[nodiscard]] LMPourOutAccelerateSprite* getMilkPour() const { return milkPour_.sprite(); }
    [[nodiscard]] LMShakeAccelerateSprite* getSugarShake() const { return sugarShake_.sprite(); }
    // The stirring bar's frame while it stands, else the cook bar's.
    [[nodiscard]] engine::Sprite* getBarFrame() const {
        return stir_.barFrame() != nullptr ? stir_.barFrame() : cookBar_.frame();
    }
    [[nodiscard]] engine::ProgressTimer* getStirProgress() const { return stir_.bar(); }
    [[nodiscard]] engine::Sprite* getDial() const { return stir_.dial(); }
    [[nodiscard]] engine::Sprite* getDialHandle() const { return stir_.handle(); }
    [[nodiscard]] bool isDialActive() const { return stir_.isActive(); }
    [[nodiscard]] engine::Sprite* getHintArrow(int i) const { return stir_.hint(i); }
    [[nodiscard]] float getTurnDuration() const { return turnDuration_; }
    [[nodiscard]] engine::Sprite* getCookBarMarker() const { return cookBar_.marker(); }
    [[nodiscard]] engine::MenuItemImage* getReplayButton() const { return replayButton_; }
    // The bone's world position plus `offset` (skeleton space) in the tool layer's space, where the
    // make scene tests its gestures. A bone the cook lacks stands at her origin, with a log line;
    // without a cook the offset alone is answered.
    [[nodiscard]] engine::Vec2 bonePoint(const char* bone, engine::Vec2 offset = {0.f, 0.f}) const;

protected:
    VO_MakeTianTianQuanScene() : DishMakeScene(kFrame) {}
    friend struct engine::Construction;

private:
    // What a step-machine row does after the cook's next animation: nothing more, finish its tool
    // (done and home at once), send the tool home with its step done, clearing the step-busy flag
    // first (Release) or leaving it set until the tool is home (Return), show the tool's hint
    // finger (Hint), or start a page flash whose peak runs the row's action (Flash).
    enum class StepEnd { None, Finish, Release, Return, Hint, Flash };
    // One row of the step machine: the animation whose completion it answers, whether it runs only
    // while the step-busy flag is set, the cook's next animation on track 0 (null for none), looped
    // or not, after `prep`, then its `end` with `tool`, then `action` (null for none) unless the
    // end is a page flash.
    struct StepRule {
        const char* animation;
        bool needsBusy;
        const char* next;
        bool loop;
        CookPrep prep;
        int tool;
        StepEnd end;
        void (VO_MakeTianTianQuanScene::*action)();
    };
    static const StepRule kStepRules[];
    static const std::array<DishTargetArrow::Place, 6> kArrowPlaces;

    void finishTool(int index);
    void returnTool(int index);
    void startPageFlash(void (VO_MakeTianTianQuanScene::*peak)());
    void startGestureStep(int index);
    // The dial turns only between the milk and the whisk.
    [[nodiscard]] bool dialCounts() const;
    void creditStirring(float fraction);

    // Step-machine actions of the rows that do more than set the cook's next animation.
    void openStirringDial();
    void startFrying();

    // ---- Assembly ----
    engine::Layer* adLayer_ = nullptr;
    engine::Layer* buttonLayer_ = nullptr;
    engine::Layer* toolLayer_ = nullptr;
    engine::Layer* overlayLayer_ = nullptr;
    engine::LayerColor* pageFlash_ = nullptr;
    int fryingPhase_ = kNoFrying;
    dishes::PourHandOff flourPour_;
    dishes::PourHandOff milkPour_;
    dishes::ShakeHandOff sugarShake_;
    // Every loop sound of the donut; its id starts at 0, which stopping ignores.
    dishes::EffectSlot sound_;
    float turnDuration_ = 0.f;
    bool rollSoundGate_ = false;

    // ---- Stirring dial: eight circles fill its bar ----
    dishes::StirringDial stir_{{0.852f, 8, {{1001, 1002, 1003}}, dishes::TinyAngles::AsZero}};

    // ---- Rolling and frying ----
    bool rolled_ = false;
    int cookState_ = kRaw;
    DishCookBar cookBar_;
    engine::MenuItemImage* replayButton_ = nullptr;
};
