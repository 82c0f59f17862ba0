#pragma once
// The cheese burger's make scene (dish 1): the cook at her work top and a shelf of fifteen tools
// in three phases swapped behind a white page flash. Cooking: apron, pan (a tap lights the
// stove), oil (poured by tilting), patty and cheese fried against the cook bar and taken off by a
// tap inside its done window; a burnt patty or cheese brings the replay alert. Vegetables: board,
// knife, and a tomato and an onion cut three times each in a close-up. Assembly: bun, plate and
// the ingredients dropped on the cook while one long animation stops at three of its events,
// then the sauce; the eat layer, the balloons and the display scene follow, and dish 1's pass
// flag is stored.
//
// Parts it uses (it gives them its numbers and adds the rest):
// - DishMakeScene: the sub-layers, the cook and her listeners, the shelf, the target arrow, the
//   mini-game button, the finish chain, entering and leaving (sticky banner 2 both ways), the pour
//   angle report and the shared getters. The shake report is answered with nothing: the burger has
//   no shaker. The burger keeps its own blink (track 5, every 5 s), its own tool pulse from each
//   tool's scale and its own pointing fingers (anchored at the tip: the tap fingers press by
//   scaling, the guide and cutting fingers swipe), not the frame's tilting hint finger.
// - CookListeners: its step machine's rows, each with the animation it plays next.
// - EffectSlot: one slot per sound (the pour, the frying and the patty loops), back to kNoSound
//   when stopped.
// - DishToolShelf: the fifteen tools of the three phases with their homes and done flags, the live
//   pulse from each tool's own scale, and the white flash the phases change behind. The burger adds
//   the ingredient icons that stand in for its transparent tools and the assembly's one-screen slide.
// - DishTargetArrow: the arrow on the cook skeleton, placed by its table; a carried tool hits it
//   with its position, the cheese and the tomato with a box a fifth larger than their pictures.
// - dishes::startStream: the oil falling from the bottle, turned and played four times.
// - DishCookBar: the frying bar on the button layer, its raw, done and burnt windows, the replay
//   alert on the top layer and the flash the frying starts again behind.
// - DishFinishChain: eat layer, the done button's arrow, balloons, the first pass flag and the
//   display scene.
// Its own: the stove, the frying taps, the cutting close-up and the assembly's stops on the cook's
// events.
//
// Ownership: createScene puts the layer at z 4 and its six sub-layers (bottom 0, talk 2, shelf 3,
// button 5, ad 6, top 7) on the scene itself; the layer holds the sub-layers only until then and
// holds the tool array until it is destroyed. Every other node is owned by its parent; the
// pointers below are cleared when their node is removed, and the close-up's pointers are used
// only while the close-up is open. Frame loop only.
//
// Unlike the cake, the frying taps work only while the step busy flag is set, and the target
// arrow is a child of the cook skeleton, tested even while hidden (the patty and the cheese).
#include "dishes/DishCookBar.h"
#include "dishes/DishMakeScene.h"
#include "dishes/EffectSlot.h"
#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>

namespace engine {
class Scene;
}

class VO_MakeCheeseBurgerScene : public DishMakeScene {
public:
    static constexpr int kDishNumber = 1;
    static constexpr Frame kFrame{"VO_MakeCheeseBurgerScene", kDishNumber,
                                  &GameSharedService::setIsPassLevelFirst, 2, 2};
    // Tools of the cooking and vegetable phases, then of the assembly phase.
    static constexpr int kFirstShelfToolCount = 9;
    static constexpr int kToolCount = 15;
    static constexpr int kFirstToolTag = 100;
    // An effect id that stopping ignores: the sound ids hold it while no sound plays.
    static constexpr std::uint32_t kNoSound = static_cast<std::uint32_t>(-1);
    // Tool indices in the tool array; a tool's tag is kFirstToolTag + its index.
    enum ToolIndex : int {
        kApron = 0,
        kPan,
        kOilBottle,
        kPatty,
        kCheese,
        kBoard,
        kKnife,
        kTomato,
        kOnion,
        kBun,
        kPlate,
        kTomatoSlices,
        kOnionSlices,
        kLettuce,
        kSauce,
    };
    // Which vegetable the cutting close-up shows.
    enum CloseUpKind : int {
        kNoCloseUp = 0,
        kTomatoCloseUp = 1,
        kOnionCloseUp = 2,
    };

    // The main layer at z 4 and the six sub-layers on a new scene; null when creation fails.
    static engine::Scene* createScene();
    static VO_MakeCheeseBurgerScene* create() { return engine::createWithInit<VO_MakeCheeseBurgerScene>(); }

    // Unschedules the blink and the sound loops.
    ~VO_MakeCheeseBurgerScene() override;

    bool init() override;

    // ---- Widget callbacks ---------------------------------------------------------------------
    void didStartMovingSprite(LMTouchableSprite* sprite) override;
    void didMoveSprite(LMTouchableSprite* sprite) override;
    void didEndMovingSprite(LMTouchableSprite* sprite) override;
    // The background music resumed and every effect stopped, then the frame's finish.
    void CheerfulBalloonActionEnd() override;
    void startPourOut(LMPourOutAccelerateSprite* sprite) override;
    // The cook back in "G_mianbao03_11", then the balloons.
    void makeFinish() override;

    // ---- Cook skeleton listeners ---------------------------------------------------------------
    void SkeletonAnimationStartListener(int) {}
    void SkeletonAnimationEndListener(int track);
    // The step machine.
    void SkeletonAnimationCompleteListener(int track, int loopCount);
    // "G_fanniurou" marks the flipped patty done; "G_niurou", "G_fanqie" and "G_chongtou" of the
    // assembly pause the cook and send the next ingredient.
    void SkeletonAnimationEventListener(int track, const engine::spine::Event& event);

    // ---- Touches: the frying taps (began) and the cutting swipe (moved) ---------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    // ---- Frame --------------------------------------------------------------------------------
    void InitGirl();
    void initTools();
    void WomanZhayanSchedule(float dt);
    void playToolAnimation(engine::Node* tool);
    void showToolTip(int tag);
    void toolMoveBackDesk(engine::Node* tool) override;
    void doneMenuItemCallback(engine::Ref* sender);

    // ---- Frying ---------------------------------------------------------------------------------
    void StartguoyouSpine();
    void EnddaoyouAction();
    void TipMoveToCooking(engine::Sprite* tool);
    void PutNewNR();
    void ShowCookingStatusBar();
    void BarPositionToOkCooking();
    void BarPositionToBadCooking();
    void AlertToReplay();
    void ClickBtToReplay(engine::Ref* sender);
    void ResetGirlStatus();
    void StartNewCooking();
    void ReadyToVegetables();
    void SoundJianzha_Schedule(float dt);
    void SoundJianniurou_Schedule(float dt);

    // ---- Vegetables, close-up and assembly --------------------------------------------------------
    void InitMyVegetablesTools();
    void StartCookingVegetables();
    void ShowPopLayer(int kind);
    void SoundQiecaiAction();
    void QieshucaiAction();
    void MoveLeftHand();
    void NewCutAction();
    void CutEndAction();
    void EndTxAction();
    void ReadyToHamburger();
    void InitMyHamburgerTools();
    void StartCookingHamburger();

    // Offered, not called by the flow.
    void PutNewZS() {}
    void showDoneButton(bool shown);

    // ---- State for tests and the display scene ---------------------------------------------------
    [[nodiscard]] engine::Layer* getShelfLayer() const { return shelfLayer_; }
    [[nodiscard]] engine::Layer* getButtonLayer() const { return buttonLayer_; }
    [[nodiscard]] engine::Layer* getTopLayer() const { return topLayer_; }
    [[nodiscard]] bool isBurnt() const { return burnt_; }
    [[nodiscard]] bool isCloseUpOpen() const { return closeUpOpen_; }
    [[nodiscard]] engine::Sprite* getCheeseIcon() const { return iconOf(kCheese); }
    [[nodiscard]] engine::Sprite* getStoveTapFinger() const { return stoveFinger_; }
    [[nodiscard]] engine::Sprite* getFlipTapFinger() const { return flipFinger_; }
    [[nodiscard]] engine::Sprite* getCheeseTapFinger() const { return cheeseFinger_; }
    [[nodiscard]] engine::Sprite* getGuideFinger() const { return guideFinger_; }
    [[nodiscard]] LMPourOutAccelerateSprite* getPourSprite() const { return pour_; }
    [[nodiscard]] engine::Sprite* getCookBar() const { return cookBar_.frame(); }
    [[nodiscard]] engine::Sprite* getBarMarker() const { return cookBar_.marker(); }
    [[nodiscard]] LMTouchableSprite* getPlate() const { return plate_; }
    [[nodiscard]] engine::Sprite* getCookedPatty() const { return cookedPatty_; }
    [[nodiscard]] engine::Sprite* getCloseUpVegetable() const { return closeUpOpen_ ? vegetable_ : nullptr; }
    [[nodiscard]] engine::Sprite* getCloseUpKnife() const { return closeUpOpen_ ? knife_ : nullptr; }
    [[nodiscard]] engine::Sprite* getCloseUpArrow() const { return closeUpOpen_ ? cutArrow_ : nullptr; }
    [[nodiscard]] int getCutCount() const { return cutCount_; }
    [[nodiscard]] engine::MenuItemImage* getDoneItem() const { return doneItem_; }
    [[nodiscard]] std::uint32_t getPourSoundId() const { return pourSound_.id(); }
    [[nodiscard]] std::uint32_t getFryingSoundId() const { return fryingSound_.id(); }
    [[nodiscard]] std::uint32_t getPattySoundId() const { return pattySound_.id(); }

protected:
    VO_MakeCheeseBurgerScene() : DishMakeScene(kFrame) {}
    friend struct engine::Construction;

private:
    // One row of the step machine: the animation whose completion it answers, whether it applies
    // only while the busy flag is set, the follow-up set on the finished track (none: the action
    // sets its own), what it does then (may be null) and the tool whose step it ends (-1 for
    // none), which is marked done and sent home 0.2 s later.
    struct StepRule {
        const char* animation;
        bool onlyWhileBusy;
        const char* next;
        bool loop;
        void (VO_MakeCheeseBurgerScene::*action)() = nullptr;
        int doneTool = -1;
    };
    static const StepRule kStepRules[];

    [[nodiscard]] engine::Vec2 shelfPlace(float fx, float fy) const;
    // The icon standing in for transparent tool `index` (the cheese and the assembly's slices and
    // lettuce); null for the other tools and before the icon is made.
    [[nodiscard]] engine::Sprite* iconOf(int index) const {
        return index >= 0 && index < kToolCount ? icons_[static_cast<std::size_t>(index)] : nullptr;
    }
    // Tool `index` of the shelf table at its start, dark, or transparent over its dark icon when it
    // has one; null (with a log line) when its picture is missing. Not for the plate.
    LMTouchableSprite* addTool(int index);
    void makeToolLive(engine::Node* tool);
    void pulseIconInstead(int toolIndex);
    // Clears `track`, then sets `animation` on it and applies it at once.
    void playOnClearedTrack(int track, const char* animation, bool loop);
    void homeAfter(int index, float seconds);
    void startTool(LMTouchableSprite* tool, int index);
    // Whether `tool`, tool `index` on the shelf, is dropped on the target arrow.
    [[nodiscard]] bool hitsTarget(LMTouchableSprite* tool, int index) const;
    // Replaces `finger` with a new pointing finger turned `rotation` degrees at `at` on `parent` at
    // `z`, running `gesture`.
    void putFinger(engine::Sprite*& finger, engine::Node* parent, engine::Vec2 at, int z,
                   engine::Action* gesture, float rotation = -70.f);
    void removeFinger(engine::Sprite*& finger);
    void addFlash(void (VO_MakeCheeseBurgerScene::*behind)(), void (VO_MakeCheeseBurgerScene::*after)());
    void startFryingLoop();
    void stopPattyLoop();
    void emptySlots(std::initializer_list<const char*> slots);
    void startOilStep();
    void startPattyStep(LMTouchableSprite* patty);
    void startCheeseStep(LMTouchableSprite* cheese);
    void serveCheese();
    void cut();
    void sendNextIngredient(int doneIndex);

    // Step-machine actions of kStepRules; openCloseUp opens the cutting close-up of kind `Kind`.
    template <int Kind> void openCloseUp();
    void addStoveTapFinger();
    void oilHot();
    // The flip tap finger for the patty, the cheese tap finger for the cheese.
    void addPanTapFinger();
    void pattyFlipped();
    void sauceDone();

    // ---- Frame state ----
    engine::Layer* adLayer_ = nullptr;
    engine::Layer* buttonLayer_ = nullptr;
    engine::Layer* shelfLayer_ = nullptr;
    engine::Layer* topLayer_ = nullptr;
    engine::Sprite* adStrip_ = nullptr;
    engine::MenuItemImage* doneItem_ = nullptr;
    bool closeUpOpen_ = false;
    float shelfHeight_ = 0.f;
    // By tool index: the icons of the transparent tools (the cheese, then the assembly's).
    std::array<engine::Sprite*, kToolCount> icons_{};

    // ---- Frying ----
    engine::Sprite* stoveFinger_ = nullptr;
    LMPourOutAccelerateSprite* pour_ = nullptr;
    engine::Sprite* guideFinger_ = nullptr;
    // One slot per sound, back to kNoSound when stopped.
    dishes::EffectSlot pourSound_{kNoSound, dishes::EffectSlot::AfterStop::Forget};
    dishes::EffectSlot fryingSound_{kNoSound, dishes::EffectSlot::AfterStop::Forget};
    dishes::EffectSlot pattySound_{kNoSound, dishes::EffectSlot::AfterStop::Forget};
    DishCookBar cookBar_;
    bool burnt_ = false;
    engine::Sprite* cheeseFinger_ = nullptr;
    engine::Sprite* flipFinger_ = nullptr;
    LMTouchableSprite* plate_ = nullptr;
    engine::Sprite* cookedPatty_ = nullptr;
    engine::Sprite* cheeseOnPatty_ = nullptr;

    // ---- Close-up ----
    int closeUpKind_ = kNoCloseUp;
    int cutCount_ = -1;
    engine::Sprite* vegetable_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* knife_ = nullptr;
    engine::Sprite* cutArrow_ = nullptr;
    engine::Sprite* cutFinger_ = nullptr;
    std::array<engine::Vec2, 2> handPlaces_;
    std::array<engine::Vec2, 2> knifePlaces_;
};
