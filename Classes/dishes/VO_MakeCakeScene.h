#pragma once
// The cake's make scene (dish 2): the cook at her work top, a shelf of twelve tools of which only
// the next is live, a blinking target arrow on the cook, and a step machine driven by the cook
// skeleton's animation-complete events. Pour, shake, a stirring dial, a spatula slider, the
// batter tap and the oven are the steps' gestures; after the last tool the eat layer, the
// balloons and the display scene follow, and the cake's pass flag is stored.
//
// Parts it uses (it gives them its numbers and adds the rest):
// - DishMakeScene, the frame it stands in: the delegates' default answers, the sub-layers, the
//   cook with her listeners and blink, the shelf, the target arrow, the hint finger, the mini-game
//   button and the finish chain; the cake gives it kFrame, its layers and its blink drawn once.
// - StirringDial (step 8): six circles fill the bar at 0.812 of the screen height on the shelf layer,
//   the dial on the top layer; the cake adds the gated "roll_flour.mp3" and page 3 after it. Its bar
//   also serves the spatula slider, which the cake adds with its own arrows.
// - PourHandOff, ShakeHandOff (steps 3, 5, 7): the flour bag, the sugar box and the water cup; the
//   cake adds its streams, its cook animations 0.4 s later and the water's sound.
// - CookListeners: its step machine's rows; EffectSlot: one id for all its loop sounds.
// - DishToolShelf: the twelve tools (and the cake tin) with their homes and done flags, the live
//   pulse, the page turns after the eggs and the stirring, and the oven's black flash. The cake
//   adds the cream bowl that goes live for the invisible cream spoon.
// - DishTargetArrow: the arrow on the shelf layer, placed by kArrowPlaces; a carried tool hits it
//   with its position while it is shown. The cake tin hits the oven instead.
// - DishFinishChain: eat layer, balloons, the second pass flag and the display scene.
// Its own: the step table, the spatula slider, the batter tap, the mould and the oven.
//
// Ownership: createScene puts the layer at z 4 and its six sub-layers (bottom 0, talk 2, shelf 3,
// button 5, ad 6, top 7) on the scene itself; the layer holds the sub-layers only until then and
// holds the tool array until it is destroyed. Every other node is owned by its parent; the
// pointers below are cleared when their node is removed. Frame loop only.
//
// The step busy flag is set from a tool's hit on its target until that tool is back home; while
// it is set no tool can be picked up or moved, and the dial, batter and oven taps are ignored.
#include "dishes/DishMakeScene.h"
#include "dishes/EffectSlot.h"
#include "dishes/GestureHandOff.h"
#include "dishes/StirringDial.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

#include <array>

// Which way the spatula slider's handle must go next.
enum FitnessSliderMoveState : int {
    kFitnessSliderMoveToMaximum = 0,
    kFitnessSliderMoveToMinimum = 1,
};

class VO_MakeCakeScene : public DishMakeScene {
public:
    static constexpr int kDishNumber = 2;
    static constexpr Frame kFrame{"VO_MakeCakeScene", kDishNumber, &GameSharedService::setIsPassLevelSecond,
                                  2, 2};
    static constexpr int kToolCount = 12;
    // Tool indices in the tool array (step number - 1); the cake tin is appended in step 9.
    enum ToolIndex : int {
        kApron = 0,
        kCakePan,
        kFlourBag,
        kEggs,
        kSugar,
        kCheese,
        kWaterCup,
        kStirringRod,
        kHeartMould,
        kCreamSpoon,
        kSpatula,
        kJam,
        kCakeTin,
    };
    static constexpr int kCakeTinTag = 122;
    static constexpr std::array<int, 3> kArrowTags{{1001, 1002, 1003}};
    static constexpr float kSliderLength = 350.f;
    static constexpr float kShelfY = 75.f;

    // The shelf in step order; the pour and shake tools name no hit animation.
    static const std::array<ShelfTool, kToolCount> kTools;

    // The main layer at z 4 and the six sub-layers on a new scene; null when creation fails.
    static engine::Scene* createScene();
    static VO_MakeCakeScene* create() { return engine::createWithInit<VO_MakeCakeScene>(); }

    bool init() override;
    // Empty: the scene never schedules it.
    void update(float) override {}

    // ---- Widget callbacks ---------------------------------------------------------------------
    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void startPourOut(LMPourOutAccelerateSprite* sprite) override;
    // Acts on the first report of a shaker only: a shaker can report again (its 3 s check), and a
    // second report must not rerun the sugar or send the box home twice.
    void startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) override;

    // ---- Touches (dial, batter tap, oven dial) -----------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // ---- Cook skeleton listeners ---------------------------------------------------------------
    void Skeleton_2_AnimationStartListener(int) {}
    void Skeleton_2_AnimationEndListener(int) {}
    // The step machine.
    void Skeleton_2_AnimationCompleteListener(int track, int loopCount);
    void Skeleton_2_AnimationEventListener(int track, const engine::spine::Event& event);

    // ---- Frame --------------------------------------------------------------------------------
    void initScene_2();
    void initTools();
    void womanSpeakSchedule(float dt);
    void womanSpeakFinish();
    void showToolTip(int tag);
    void toolMoveBackDesk(engine::Node* tool) override;
    void HomeShowPrompt(engine::Node* tool);

    // ---- Steps --------------------------------------------------------------------------------
    void moveInPageTool(int page);
    void moveInPageCallBack(engine::Node* node);
    void toolMoveToTargetCallback(engine::Node* node);
    void mianFeiSpineStartSchedule(float dt);
    void waterSpineStartSchedule(float dt);
    void tangFeiSpineStartSchedule(float dt);
    void mianFeiPourEndCallback(engine::Node* node);
    void waterPourEndCallback(engine::Node* node);
    void tangFeiPourEndCallback(engine::Node* node);
    void playDaoShuiMusic(float dt);
    void playTangFenMusic();
    void playJiaoBanMusic();
    void playJiaoBanCallBack();

    // Offered, not called by the flow.
    void tool_Scene1_MoveDesk(engine::Node* node);
    void showScene2();
    void clearFlashLayer();
    void clearFlashLayer3() { clearFlashLayer(); }
    void showScene3() {}
    void showJiMaoDanZiTip() {}
    void showTuoBaTip() {}
    void showLaJiTongTip() {}
    void removeLaJiTongTip() {}
    void yaoShuiFinishBackDesk(engine::Node* node);
    void laJiMoveBackDesk(engine::Node* node);
    void tailCompletedEffect(float dt);

    // ---- Dial and slider ------------------------------------------------------------------------
    void initProcessBar();
    void initAnimationSliderController();
    void initMoDaoAnimationSliderController();
    void showArcMovingTip(FitnessSliderMoveState state, bool changed);
    void showSliderMovingTip(FitnessSliderMoveState state, bool changed);
    void changeSliderMovingTipLight(engine::Node* node) { dishes::StirringDial::lightHint(node); }
    void changeSliderMovingTipNormal(engine::Node* node) { dishes::StirringDial::dimHint(node); }
    void spinAnimationComplete();
    void spinAnimationCompleteCallBack();
    void initPageThirdSchedule(float dt);

    // ---- Mould and oven -------------------------------------------------------------------------
    void initKaoXiang();
    void initMoveCake();
    void cakeMoveEnd(engine::Node* node);
    void timeEnd(engine::Node* node);
    void cakeDisplay();
    void removPhotoLightLayer(engine::Ref* ref);

    // ---- State for tests and the display scene ---------------------------------------------------
    [[nodiscard]] engine::Layer* getShelfLayer() const { return shelfLayer_; }
    [[nodiscard]] engine::Layer* getTopLayer() const { return topLayer_; }
    [[nodiscard]] int getStepPhase() const { return phase_; }
    [[nodiscard]] LMPourOutAccelerateSprite* getFlourPour() const { return flourPour_.sprite(); }
    [[nodiscard]] LMPourOutAccelerateSprite* getWaterPour() const { return waterPour_.sprite(); }
    [[nodiscard]] LMShakeAccelerateSprite* getSugarShake() const { return sugarShake_.sprite(); }
    [[nodiscard]] engine::Sprite* getDial() const { return stir_.dial(); }
    [[nodiscard]] engine::Sprite* getDialHandle() const { return stir_.handle(); }
    [[nodiscard]] engine::ProgressTimer* getBar() const { return stir_.bar(); }
    [[nodiscard]] engine::Sprite* getSliderTrack() const { return track_; }
    [[nodiscard]] LMTouchableSprite* getSliderHandle() const { return sliderHandle_; }
    [[nodiscard]] float getSliderMinimum() const { return sliderMinimum_; }
    [[nodiscard]] FitnessSliderMoveState getSliderDirection() const { return sliderDirection_; }
    [[nodiscard]] engine::Sprite* getOven() const { return oven_; }
    [[nodiscard]] engine::Sprite* getOvenDial() const { return ovenDial_; }

protected:
    VO_MakeCakeScene() : DishMakeScene(kFrame) {}
    friend struct engine::Construction;

private:
    // One row of the step machine: the animation whose completion it answers, whether it is
    // compared while the busy flag is clear, and what it does: the next animation on track 0 (none
    // when null) with its loop flag and the pose it starts from, the rest of the step (may be
    // null), and the tool it finishes (-1 for none), at once or moving home in `homeSeconds` when
    // that is above 0. A row leaves out what it does not do.
    struct StepRule {
        const char* animation;
        bool whateverBusy;
        const char* next;
        bool loop;
        CookPrep prep;
        void (VO_MakeCakeScene::*action)() = nullptr;
        int tool = -1;
        float homeSeconds = 0.f;
    };
    static const StepRule kStepRules[];
    static const std::array<DishTargetArrow::Place, 4> kArrowPlaces;

    void makeToolLive(engine::Node* tool);
    void finishToolMovingHome(int index, float seconds);
    // The step of the shelf tool at `index` (the hit test passes only shelf tools).
    void startStep(int index);
    // The flour bag, the water cup or the sugar box carried beside the arrow, its gesture sprite
    // waiting there.
    void startGestureStep(int index);
    void startPourMianFeiAnimation();
    void startPourWaterAnimation();
    // The cook stops updating herself and plays `animation` as far as the player's strokes take
    // it; the half duration is half its length.
    void driveCookByHand(const char* animation, CookPrep prep);
    void endPour(dishes::PourHandOff& pour, engine::Node* falling);
    // The stream of `first` and `second` in turn falling on `parent`, then `end` (may be null).
    void addFallingPicture(const char* first, const char* second, engine::Node* parent, engine::Vec2 position,
                           engine::Vec2 anchor, void (VO_MakeCakeScene::*end)(engine::Node*));
    void cakeTinHit();
    // The dial turns only between the water and the stirring rod.
    [[nodiscard]] bool dialCounts() const;
    void creditStirring(float fraction);
    // Stops the stirring sound; false when none was playing.
    bool stopStirSound();
    void fillStirring();
    void moveSliderHandle();
    void tapBatter(engine::Touch* touch);
    void tapOvenDial(engine::Touch* touch);

    // The steps' own actions in kStepRules.
    void restoreTimeScale();
    void openStirring();
    void mouldOnCook();
    void batterPoured();
    void openSpatula();
    void spatulaFollowUp();

    // ---- Frame state ----
    engine::Layer* adLayer_ = nullptr;
    engine::Layer* buttonLayer_ = nullptr;
    engine::Layer* shelfLayer_ = nullptr;
    engine::Layer* talkLayer_ = nullptr;
    engine::Layer* topLayer_ = nullptr;
    int phase_ = -1;
    engine::Sprite* creamBowl_ = nullptr; // an empty sprite when its picture is missing
    // Every loop sound of the cake; its id starts at 0, which stopping ignores.
    dishes::EffectSlot sound_;

    // ---- Steps ----
    dishes::PourHandOff flourPour_;
    dishes::PourHandOff waterPour_;
    dishes::ShakeHandOff sugarShake_;
    KXUI::KXPopLayer* flashPopLayer_ = nullptr;

    // ---- Dial and slider ----
    float halfDuration_ = 0.f;
    // Six circles fill the bar, which the spatula slider fills too.
    dishes::StirringDial stir_{{0.812f, 6, kArrowTags, dishes::TinyAngles::Count}};
    float handleRow_ = 0.f;
    engine::Sprite* track_ = nullptr; // the slider track
    LMTouchableSprite* sliderHandle_ = nullptr;
    engine::Vec2 lastSliderPosition_;
    float sliderMinimum_ = 0.f;
    FitnessSliderMoveState sliderDirection_ = kFitnessSliderMoveToMaximum;
    float sliderProgress_ = 0.f;
    float advancedTime_ = 0.f;
    std::array<engine::Sprite*, 3> arrows_{}; // the slider's
    bool fourthAnimation_ = false;
    bool stirSoundPlaying_ = false;

    // ---- Mould and oven ----
    LMTouchableSprite* cakeTin_ = nullptr;
    engine::Sprite* oven_ = nullptr;
    engine::Sprite* ovenDial_ = nullptr;
    engine::Sprite* ovenTimer_ = nullptr;
    engine::Sprite* needle_ = nullptr;
    engine::LayerColor* flashLayer_ = nullptr;
};
