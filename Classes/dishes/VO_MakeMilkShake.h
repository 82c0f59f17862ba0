#pragma once
// The milk shake's make scene (dish 4): the cook behind her work top, a shelf of ten tools on two
// pages (the apron alone, then nine icons after a grey page flash) of which only the next is live,
// a blinking target arrow on the cook, and a step machine driven by the cook skeleton's
// animation-complete events. The scoop takes three taps (the cook pauses at the scoop events),
// the milk is poured by tilting, the sugar shaken, the blending started by a tap on the blender's
// hint finger and the shake stirred by five turns of a dial; after the straw the eat layer, the
// balloons and the display scene follow, and the milk shake's pass flag is stored.
//
// Parts it uses (it gives them its numbers and adds the rest):
// - DishMakeScene: the delegates, the sub-layers (its cook layer is the frame's), the cook and her
//   listeners, the shelf and the arrow, the hint finger's removal, the mini-game button, entering
//   and leaving (sticky banner 5, then 2), a cancelled touch, the ignored pour angle and the
//   balloons. The milk shake adds its own swallowing touch listener on the main layer at z 1, the
//   cook on a plain holder node updating herself, and no blink.
// - StirringDial (step 8): five circles fill the bar at 0.852 of the screen height, bar and dial on
//   the dial layer; the milk shake adds "mix.mp3" repeating every 3 s while the handle turns.
// - PourHandOff, ShakeHandOff (steps 5, 6): the milk carton and the sugar shaker; the milk shake
//   adds its streams, the shaker's own bounce and the sounds.
// - CookListeners: its step machine's rows; EffectSlot: one slot per sound.
// - DishToolShelf: the ten tools with their homes and done flags, the live pulse, and the grey
//   flash the second page comes behind. The milk shake places its dark, untagged tools through its
//   own factories and adds its scoop tap count and the one-by-one slides of the cup and of the
//   last three tools.
// - DishTargetArrow: the arrow on the cook skeleton, made at the first drag and placed by the
//   tool table (a bone, or a slot's bone); a carried tool hits it when the tool's box meets it.
// - DishFinishChain: eat layer, the done button's arrow, the fourth pass flag and the display
//   scene; the milk shake empties its drink slots before the balloons and before the display
//   scene, and sets its scene id only when the eat layer opens.
// Its own: the scoop taps and the blender tap.
//
// Ownership: scene() puts the main layer at z 1 and its six sub-layers (background 0, cook 2,
// button 3, shelf 5, dial 6, ad 8) on the scene itself; the layer holds the sub-layers only until
// then and holds the tool array until it is destroyed. Every other node is owned by its parent;
// the pointers below are cleared when their node is removed. Frame loop only.
//
// The step busy flag is set by a tool's hit on its target and cleared whenever any cook animation
// completes (a looping one at each loop end); while it is set no tool can hit its target.
#include "dishes/DishMakeScene.h"
#include "dishes/EffectSlot.h"
#include "dishes/GestureHandOff.h"
#include "dishes/StirringDial.h"
#include "dishes/VO_Element.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "template/KXBgLayer.h"

#include <array>

// The make scenes' slider-direction argument (dishes/VO_MakeCakeScene.h).
enum FitnessSliderMoveState : int;

class VO_MakeMilkShake : public DishMakeScene {
public:
    static constexpr int kDishNumber = 4;
    static constexpr Frame kFrame{
        "VO_MakeMilkShake",          kDishNumber, &GameSharedService::setIsPassLevelFourth, 5, 2,
        SceneMark::WhenEatLayerOpens};
    static constexpr int kToolCount = 10;
    // Tool indices in the tool array, in step order.
    enum ToolIndex : int {
        kApron = 0,
        kIceCreamBox,
        kBlender,
        kScoop,
        kMilk,
        kSugar,
        kCup,
        kStirringRod,
        kCream,
        kStraw,
    };
    static constexpr int kFlashTag = 1030;
    static constexpr int kTipTag = 1000;
    // The turns of the dial that fill the progress bar.
    static constexpr int kTurnsToFill = 5;
    static constexpr float kMixInterval = 3.f;

    // One tool: its shelf picture, its picture while carried (null: unchanged), where it starts and
    // rests (fractions of the screen width; y 100 on the second page), the animation its hit starts
    // (null for the milk and the sugar, which hand over to their gesture sprites), whether the hit
    // sets its done flag, and where the target arrow stands (a bone, or the bone of the slot
    // `arrowBone` names when `arrowOnSlot`, plus an offset in the skeleton's space).
    struct Tool {
        const char* picture;
        const char* carriedPicture;
        float startX;
        float homeX;
        const char* hitAnimation;
        bool doneOnHit;
        const char* arrowBone;
        bool arrowOnSlot;
        engine::Vec2 arrowOffset;
    };
    static const std::array<Tool, kToolCount> kTools;

    // The main layer at z 1 and the six sub-layers on a new scene; null when creation fails.
    static engine::Scene* scene() { return sceneOf<VO_MakeMilkShake>(1); }
    static VO_MakeMilkShake* create() { return engine::createWithInit<VO_MakeMilkShake>(); }

    bool init() override;

    // ---- Widget callbacks ---------------------------------------------------------------------
    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void didEndMovingSprite(LMTouchableSprite* sprite) override;
    // Empties the drink slots, stores the pass flag and shows the display scene; the scene id was
    // set when the eat layer opened.
    void CheerfulBalloonActionEnd() override;
    void startPourOut(LMPourOutAccelerateSprite* sprite) override;
    // Acts on the first report of the shaker only: a shaker can report again (its 3 s check after
    // a touch started the sugar), and a later report would rerun the sugar on a shaker already
    // emptied and forgotten.
    void startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) override;
    // Empties the drink slots, then the balloons.
    void makeFinish() override;

    // ---- Touches (scoop taps, blender tap, stirring handle); the listener swallows -------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event*) override { stir_.turn(touch); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // ---- Cook skeleton listeners ---------------------------------------------------------------
    void SkeletonAnimationStartListener(int track);
    void SkeletonAnimationEndListener(int) {}
    // The step machine.
    void SkeletonAnimationCompleteListener(int track, int loopCount);
    // "Shaozi01" and "Shaozi02" pause the cook for the next scoop tap.
    void SkeletonAnimationEventListener(int track, const engine::spine::Event& event);

    // ---- Factories: add to the parent at z (when there is one), tag only above 0 ---------------
    LMTouchableSprite* lmtouchableSpriteInitFunc(engine::Node* parent, const char* file,
                                                 engine::Vec2 position, int z, int tag, float scale,
                                                 engine::Vec2 anchor);
    engine::Sprite* spriteInitFunc(engine::Node* parent, const char* file, engine::Vec2 position, int z,
                                   int tag, float scale, engine::Vec2 anchor);
    VO_PromptSp* promptInitFunc(engine::Node* parent, const char* file, engine::Vec2 position, int z, int tag,
                                float scale, engine::Vec2 anchor);
    // Offered, not called by the flow.
    VO_Element* elementInitFunc(engine::Node* parent, const char* file, engine::Vec2 position, int z, int tag,
                                float scale, engine::Vec2 anchor);

    // ---- Start-up and pages ----------------------------------------------------------------------
    void initBodyAnimation();
    void afterTalk();
    void initTool();
    void sceneChange();
    void afterSceneChange();
    void clearFlashLayer(engine::Ref* flash);

    // ---- Shelf ---------------------------------------------------------------------------------
    void setToolStatus(engine::Ref* tool) { DishToolShelf::makeLive(dynamic_cast<LMTouchableSprite*>(tool)); }
    void showToolTip(LMTouchableSprite* tool);
    void moveInTool(engine::Ref* tool);
    void afterMoveTool(engine::Ref* tool);
    void afterToolEndMove(engine::Ref* tool);
    // Empty: no icon picture is ever set in this scene.
    void replaceIconPicture(engine::Sprite*) {}
    void removeIconPicture() {}
    void HomeShowPrompt(engine::Ref* tool);
    void celebrateOut();
    void doneItemCallBack(engine::Ref* sender);

    // ---- Pour, shake, stir -------------------------------------------------------------------------
    void startPourMilkAnimation();
    void milkPourEndCallback(engine::Node* stream);
    void milkSpineStartSchedule(float) {
        setCookAnimation(0, "G_daoniunai01_5", false, CookPrep::ClearTracks);
    }
    void startSugarShakeAnimation();
    void tangFeiPourEndCallback(engine::Node* sugar);
    void sugarCompleteCallBack(float dt);
    void initProcessBar() { stir_.openBar(dialLayer_, screen_); }
    void initAnimationSliderController();
    // Both arguments are ignored: the three tips always light up counter-clockwise.
    void showSliderMovingTip(FitnessSliderMoveState, bool) { stir_.showHints(); }
    void changeSliderMovingTipLight(engine::Ref* tip) { dishes::StirringDial::lightHint(tip); }
    void changeSliderMovingTipNormal(engine::Ref* tip) { dishes::StirringDial::dimHint(tip); }
    void spinAnimationComplete();
    void spinAnimationCompleteCallBack();

    // ---- Sound loops (each keeps its own effect id) ---------------------------------------------
    void playIceCreamMusic(float) { iceMakerSound_.play("icemaker.mp3"); }
    void playDaoShuiMusic(float) { pourSound_.play("pour_water.mp3"); }
    void stopDaoShuiMusic(float) { pourSound_.stopLoop(this, &VO_MakeMilkShake::playDaoShuiMusic); }
    void playSugarMusic(float) { sugarSound_.play("shake_salt.mp3"); }
    void playJiaoBanMusic(float) { mixSound_.play("mix.mp3"); }

    // ---- Offered, not called by the flow ---------------------------------------------------------
    using DishMakeScene::HomeChangePrompt;
    // Type 0 with a finger removes it (and forgets it when it is the hint finger shown); the five
    // finger slots that type 1 to 5, or 0 without a finger, would clear are never filled.
    void HomeChangePrompt(int type, engine::Ref* finger);
    void showTalk();
    void playSceneReplaceAnimation();
    void afterPlayplaySceneReplaceAnimation() { tangSugarStartSchedule(0.f); }
    void tangSugarStartSchedule(float) {}
    void afterMoveToolCallBack(engine::Ref*) { removeIconPicture(); }
    void playShowerMusic(float) { otherSound_.play("shower.mp3"); }
    void playShowerMusic2() { otherSound_.play("shower.mp3"); }
    void scheduleXiangshuiSound(float) { otherSound_.play("penwu.mp3"); }
    void playChuiFengMusic(float) { otherSound_.play("chuifeng.mp3"); }

    // ---- State for tests and the display scene ---------------------------------------------------
    [[nodiscard]] engine::Layer* getCookLayer() const { return cookLayer_; }
    [[nodiscard]] engine::Layer* getShelfLayer() const { return shelfLayer_; }
    [[nodiscard]] engine::Layer* getDialLayer() const { return dialLayer_; }
    [[nodiscard]] KXBgLayer* getBackgroundLayer() const { return backgroundLayer_; }
    [[nodiscard]] engine::Layer* getButtonLayer() const { return buttonLayer_; }
    [[nodiscard]] engine::Layer* getAdLayer() const { return adLayer_; }
    [[nodiscard]] bool isScoopTapPending() const { return scoopTapped_; }
    [[nodiscard]] int getTapCount(int index) const { return index == kScoop ? scoopTaps_ : 0; }
    [[nodiscard]] engine::Sprite* getBlenderPart(int which) const {
        return which == 0 ? blenderJug_ : blenderLid_;
    }
    [[nodiscard]] LMPourOutAccelerateSprite* getPourSprite() const { return pour_.sprite(); }
    [[nodiscard]] LMShakeAccelerateSprite* getShaker() const { return shaker_.sprite(); }
    [[nodiscard]] engine::Sprite* getDial() const { return stir_.dial(); }
    [[nodiscard]] engine::Sprite* getDialHandle() const { return stir_.handle(); }
    [[nodiscard]] engine::Sprite* getProgressFrame() const { return stir_.barFrame(); }
    [[nodiscard]] engine::ProgressTimer* getBar() const { return stir_.bar(); }
    [[nodiscard]] bool isStirringActive() const { return stir_.isActive(); }
    [[nodiscard]] float getHalfDuration() const { return halfDuration_; }
    [[nodiscard]] engine::Sprite* getTip(int index) const { return stir_.hint(index); }
    [[nodiscard]] engine::MenuItemImage* getDoneButton() const { return doneItem_; }
    [[nodiscard]] engine::Sprite* getDoneArrow() const { return doneArrow_; }
    // The world position of the bone a slot is attached to, in the skeleton's space; (0, 0) with a
    // log line when the skeleton has no such slot.
    [[nodiscard]] engine::Vec2 slotBonePosition(const char* slot) const {
        return DishTargetArrow::slotBonePoint(cook_.get(), slot, name_);
    }

protected:
    VO_MakeMilkShake() : DishMakeScene(kFrame) {}
    friend struct engine::Construction;

private:
    // One row of the step machine: the animation whose completion it answers; the animation the
    // cook goes on with on `track` after the setup pose (none when null); the tool it marks done and
    // the tool it makes live (-1: none); and what else it does (may be null). They act in that order.
    struct StepRule {
        const char* animation;
        int track;
        const char* next;
        bool loop;
        int doneTool;
        int liveTool;
        void (*then)(VO_MakeMilkShake& dish);
    };
    static const StepRule kStepRules[];

    // Sets an animation on a track after the setup pose (and, when asked, clearing every track),
    // leaving the pose to the cook's own update.
    void playCook(int track, const char* animation, bool loop, bool clear);
    void listenToOwnTouches();
    // `flash` over the shelf layer at z 1, tagged kFlashTag: `atPeak` runs when it is full, and it
    // removes itself when it has faded.
    void flashShelf(const DishToolShelf::Flash& flash, void (VO_MakeMilkShake::*atPeak)());
    // The done button, hidden, on the ad layer with its arrow, hidden too.
    void addDoneButton(float adHeight);
    void emptyFinishedDrinkSlots();
    void carryToCook(LMTouchableSprite* tool, engine::Vec2 offset);
    void tapScoop(engine::Touch* touch);
    void tapBlender(engine::Touch* touch);
    void startMixSound();
    void stopMixSound();

    // The stirring step opens: the cook's own update off, the half duration taken from track 2,
    // the bar, the dial and its tips up.
    void openStirring();

    // ---- Frame state ----
    KXBgLayer* backgroundLayer_ = nullptr;
    engine::Layer* shelfLayer_ = nullptr;
    engine::Layer* adLayer_ = nullptr;
    engine::Layer* buttonLayer_ = nullptr;
    engine::Layer* dialLayer_ = nullptr;
    engine::Sprite* blenderJug_ = nullptr; // "jiaobanji2.png" on the carried blender
    engine::Sprite* blenderLid_ = nullptr; // "jiaobanji3.png" on the jug
    dishes::PourHandOff pour_;
    dishes::ShakeHandOff shaker_;
    // The taps on the ice cream; the other tools count none.
    int scoopTaps_ = 0;
    // One slot per sound; each id starts at 0, which stopping ignores.
    dishes::EffectSlot pourSound_;
    dishes::EffectSlot iceMakerSound_;
    dishes::EffectSlot mixSound_;
    dishes::EffectSlot sugarSound_;
    dishes::EffectSlot otherSound_;
    engine::MenuItemImage* doneItem_ = nullptr;
    engine::Sprite* doneArrow_ = nullptr;

    // ---- Stirring ----
    dishes::StirringDial stir_{
        {0.852f, kTurnsToFill, {{kTipTag, kTipTag, kTipTag}}, dishes::TinyAngles::AsZero}};
    float halfDuration_ = 0.f;

    bool scoopTapped_ = false;
    bool mixPlaying_ = false;
};
