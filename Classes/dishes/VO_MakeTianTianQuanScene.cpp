/*
 * Runs the donut dish from its first tool to the eat layer, with a cook skeleton whose finished
 * animations move the work on. A carried tool that reaches the target arrow sets busy_ and either
 * starts a cook animation or hands over to a pour or shake sprite. Each completed animation is
 * looked up in kStepRules, whose row may start the next animation, send a tool home or run an
 * extra action. toolMoveBackDesk closes a tool's step: it clears busy_, turns the page when due
 * and makes the next tool live. Rolling, stirring and frying are driven by touches instead, gated
 * by the done flags, fryingPhase_ and cookState_.
 */
#include "dishes/VO_MakeTianTianQuanScene.h"

#include "dishes/DishSceneParts.h"

// The dial's direction enum is shared with the cake's scene, which defines it.
#include "dishes/VO_MakeCakeScene.h"
#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Scene.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_PromptSp.h"
#include "template/KXUtilities.h"

#include <string>

namespace {

constexpr const char* kCookJson = "Skeletal_animation/QIANQIANQUANZHIZUO/TIANTIANQUANZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/QIANQIANQUANZHIZUO/TIANTIANQUANZHIZUO.atlas";
constexpr float kCookScale = 0.9f;
constexpr const char* kIdleAnimation = "G_daiji02";
// A stream lists four pictures, so one round lasts 4 * 0.2 = 0.8 s and the three rounds of
// kStreamLoops last 2.4 s.
constexpr float kPourFrameDelay = 0.2f;
constexpr unsigned int kStreamLoops = 3;
// The white flash the oil pot and the fried donut are shown behind.
constexpr DishToolShelf::Flash kPageFlash{
    {255, 255, 255, 0}, 0.2f, 1.f, 0.2f, DishToolShelf::FlashAnchor::BottomLeft};

// A touch gesture's box: the point of `bone` plus `offset` (skeleton space), and the box's
// corner and size about that point, in the tool layer's space.
struct TouchBox {
    const char* bone;
    engine::Vec2 offset;
    // If the bone point lands at (300, 200) in the tool layer, kTakeOutBox covers x 296 to 376 and
    // y 160 to 240: the origin is added to the point, and the size is counted from there.
    engine::Rect box;
};
// The origin is zero, so the bone point is this box's lower left corner; the hand and drop boxes
// are centred on theirs.
constexpr TouchBox kRollingBox{"bone4", {0.f, -20.f}, {0.f, 0.f, 50.f, 80.f}};
constexpr TouchBox kHandBox{"nv1_shou2_1", {-10.f, -10.f}, {-30.f, -30.f, 60.f, 60.f}};
constexpr TouchBox kDropBox{"bone5", {0.f, -50.f}, {-60.f, -60.f, 120.f, 120.f}};
constexpr TouchBox kTakeOutBox{"bone2", {0.f, -10.f}, {-4.f, -40.f, 80.f, 80.f}};

// The bone is read anew at each call, so the box follows the cook's current pose. Box and touch
// are both brought into the tool layer's space before they are compared.
bool touchIn(const VO_MakeTianTianQuanScene& scene, engine::Touch* touch, const TouchBox& box) {
    const engine::Vec2 p = scene.bonePoint(box.bone, box.offset);
    return engine::Rect(p.x + box.box.origin.x, p.y + box.box.origin.y, box.box.size.width,
                        box.box.size.height)
        .containsPoint(KXUtilities::getPointInParentNode(touch, scene.getToolLayer()));
}

// The registration the level tip reaches the donut through.
const bool kRegistered = [] {
    // This runs during static initialisation; the bool exists to give the call a place at
    // namespace scope.
    VO_MakeSceneEntry::setSceneBuilder(VO_MakeTianTianQuanScene::kDishNumber,
                                       &VO_MakeTianTianQuanScene::createScene);
    return true;
}();

} // namespace

// The order is the step order and has to match the tool indices, because toolMoveBackDesk makes
// index + 1 live. The tags need not ascend: vanilla is 123 between 115 and 116. A start above 1
// lies beyond the right screen edge until the tool's page comes in. A null animation (flour,
// sugar, milk) sends the hit to startGestureStep, and the last flag asks for a reset before the
// hit animation.
const std::array<VO_MakeTianTianQuanScene::ShelfTool, VO_MakeTianTianQuanScene::kToolCount>
    VO_MakeTianTianQuanScene::kTools{{
        {"tbweiqun.png", 110, 0.15f, 0.15f, "G_wenqun01_1", false},
        {"tbdangaopen.png", 111, 0.38f, 0.38f, "G_dangaopen01_2", false},
        {"tbmianfendai.png", 112, 0.62f, 0.62f, nullptr, false},
        {"tbjidan.png", 113, 0.85f, 0.85f, "G_dajidan01_4", true},
        {"tbtangfen.png", 114, 1.25f, 0.15f, nullptr, false},
        {"butter.png", 115, 1.38f, 0.38f, "G_naillao01_6", true},
        {"xiangcaojingD.png", 123, 1.38f, 0.62f, "G_xiangcaojing01_7", true},
        {"niunaiD.png", 116, 1.38f, 0.85f, nullptr, false},
        {"jiaobanbangD.png", 117, 1.25f, 0.15f, "G_jiaoban01_9", false},
        {"ganmianzhangD.png", 124, 1.38f, 0.38f, "G_miantuan02_10", true},
        {"mojuD.png", 118, 1.62f, 0.62f, "G_moju01_11", false},
        {"qiaokelijiang.png", 121, 1.38f, 0.85f, "G_mojiang02_14", false},
    }};

// Where the target arrow stands for each tool (tag 110 keeps the arrow's turn).
const std::array<DishTargetArrow::Place, 6> VO_MakeTianTianQuanScene::kArrowPlaces{{
    {110, 110, "nv3_shen2", {0.f, 10.f}, false, 0.f, true},
    {111, 111, "bone4", {0.f, 0.f}, true, 180.f, true},
    {112, 114, "bone4", {0.f, 0.f}, true, 0.f, true},
    {115, 118, "bone4", {10.f, -10.f}, true, 0.f, true},
    {121, 121, "bone4", {10.f, -10.f}, true, 0.f, true},
    {123, 124, "bone4", {10.f, -10.f}, true, 0.f, true},
}};

// The step machine, compared in this order; the first row naming the animation acts, when its
// busy condition holds.
using Donut = VO_MakeTianTianQuanScene;
// The eggs show the usual path: their hit starts G_dajidan01_4, whose completion starts
// G_dajidan02_4 looping and finishes kEggs. An animation that a row starts looping has no row of
// its own, so its loop ends do nothing. The rows of the frying part do not ask for busy_, since
// youGuoDisplay has cleared it by then. A tool of -1 means that the row touches no tool.
const Donut::StepRule Donut::kStepRules[] = {
    {"G_wenqun01_1", true, "G_wenqun02_1", true, CookPrep::Keep, kApron, StepEnd::Finish, nullptr},
    {"G_dangaopen01_2", true, "G_dangaopen02_2", true, CookPrep::Reset, kBowl, StepEnd::Finish, nullptr},
    {"G_daomianfen01_3", true, "G_daomianfen02_3", true, CookPrep::Reset, -1, StepEnd::None, nullptr},
    {"G_dajidan01_4", true, "G_dajidan02_4", true, CookPrep::Reset, kEggs, StepEnd::Finish, nullptr},
    {"G_naillao01_6", true, "G_naillao02_6", true, CookPrep::Reset, kButter, StepEnd::Finish, nullptr},
    {"G_xiangcaojing01_7", true, "G_naillao02_6", true, CookPrep::Reset, kVanilla, StepEnd::Release, nullptr},
    {"G_daoniunai01_8", true, "G_daoniunai02_8", true, CookPrep::Reset, -1, StepEnd::None, nullptr},
    {"G_jiaoban01_9", true, "G_jiaoban02_9", false, CookPrep::Reset, -1, StepEnd::None,
     &Donut::openStirringDial},
    {"G_jiaoban02_9", false, "G_jiaoban03_9", true, CookPrep::ClearTracks, -1, StepEnd::None, nullptr},
    {"G_miantuan02_10", true, "G_miantuan07_10", true, CookPrep::ClearTracks, kRollingPin, StepEnd::Hint,
     nullptr},
    {"G_miantuan03_10", true, "G_miantuan04_10", false, CookPrep::Keep, -1, StepEnd::None, nullptr},
    {"G_miantuan04_10", false, "G_miantuan05_10", true, CookPrep::Reset, kRollingPin, StepEnd::Finish,
     nullptr},
    {"G_moju01_11", true, "G_moju02_11", false, CookPrep::Reset, -1, StepEnd::None, nullptr},
    {"G_moju02_11", true, "G_moju03_11", false, CookPrep::Reset, -1, StepEnd::None, nullptr},
    {"G_moju03_11", true, nullptr, false, CookPrep::Keep, -1, StepEnd::Flash, &Donut::youGuoDisplay},
    {"G_youguo03_2_1_13", false, "G_youguo03_1_2_13", true, CookPrep::Keep, -1, StepEnd::None,
     &Donut::startFrying},
    {"G_youguo03_1_1_13", false, "G_youguo03_1_4_13", true, CookPrep::Keep, -1, StepEnd::None, nullptr},
    {"G_youguo03_1_5_13", false, "G_youguo03_1_3_13", true, CookPrep::Keep, -1, StepEnd::None, nullptr},
    {"G_youguo03_2_2_13", false, nullptr, false, CookPrep::Keep, -1, StepEnd::Flash,
     &Donut::cookSucessDisplay},
    {"G_youguo03_2_3_13", false, nullptr, false, CookPrep::Keep, -1, StepEnd::None, &Donut::AlertToReplay},
    {"G_mojiang02_14", true, "G_mojiang03_14", false, CookPrep::Reset, -1, StepEnd::None, nullptr},
    {"G_mojiang03_14", true, "G_mojiang04_14", true, CookPrep::Reset, kGlaze, StepEnd::Return, nullptr},
};

// ---- Assembly and life cycle -------------------------------------------------------------------

engine::Scene* VO_MakeTianTianQuanScene::createScene() {
    return sceneOf<VO_MakeTianTianQuanScene>(4);
}

bool VO_MakeTianTianQuanScene::init() {
    if (!initFrame()) {
        return false;
    }
    // The layers must be held before initScene_2, which puts the background and cook on cookLayer_
    // and the shelf on toolLayer_.
    cookLayer_ = subLayers_.hold(0);
    adLayer_ = subLayers_.hold(6);
    buttonLayer_ = subLayers_.hold(5);
    overlayLayer_ = subLayers_.hold(7);
    subLayers_.hold(2); // the spare layer, which stays empty
    toolLayer_ = subLayers_.hold(3);
    listenToTouches();

    const engine::Sprite* ad = dishes::addAdStrip(adLayer_, screen_);
    if (ad == nullptr) {
        engine::log("VO_MakeTianTianQuanScene: no ad strip picture");
    }
    const float adHeight = dishes::stripHeight(ad);
    initScene_2();
    placeMiniGameButton(buttonLayer_, engine::Vec2(0.55f, -1.f),
                        engine::Vec2(0.f, screen_.height - adHeight));
    return true;
}

void VO_MakeTianTianQuanScene::initScene_2() {
    if (dishes::addScreenBackground("beijing3.png", cookLayer_, screen_, -1) == nullptr) {
        engine::log("VO_MakeTianTianQuanScene: no background picture");
    }
    cook_ = dishes::standCook(kCookJson, kCookAtlas, kCookScale, cookLayer_,
                              engine::Vec2(0.4f * screen_.width, 80.f), 0, kIdleAnimation);
    if (cook_ != nullptr) {
        listenToCook(&VO_MakeTianTianQuanScene::Skeleton_2_AnimationStartListener,
                     &VO_MakeTianTianQuanScene::Skeleton_2_AnimationEndListener,
                     &VO_MakeTianTianQuanScene::Skeleton_2_AnimationCompleteListener,
                     &VO_MakeTianTianQuanScene::Skeleton_2_AnimationEventListener);
    } else {
        engine::log("VO_MakeTianTianQuanScene: no cook skeleton; the steps cannot run");
    }
    // The blink period is drawn once per visit.
    startBlinking(drawBlinkInterval());
    // The tools have to stand on the shelf before womanSpeakFinish, which fetches the apron and
    // makes it live. That starts the chain in which each finished tool brings on the next.
    initTools();
    womanSpeakFinish();
}

void VO_MakeTianTianQuanScene::womanSpeakFinish() {
    DishToolShelf::makeLive(getTool(kApron));
}

// Pouring, rolling, frying and sugar sounds share the one slot sound_, so a stop through it cannot
// choose between them. The steps that play them come one after another.
void VO_MakeTianTianQuanScene::playDaoShuiMusic(float) {
    sound_.play("pour_water.mp3");
}

void VO_MakeTianTianQuanScene::playJiaoBanMusic(float) {
    sound_.play("roll_flour.mp3");
}

void VO_MakeTianTianQuanScene::playJianZhaMusic(float) {
    sound_.play("jianzha.mp3");
}

void VO_MakeTianTianQuanScene::playTangFenMusic() {
    sound_.play("shake_salt.mp3");
}

void VO_MakeTianTianQuanScene::playJiaoBanCallBack() {
    rollSoundGate_ = false;
}

// ---- Helpers -----------------------------------------------------------------------------------

engine::Vec2 VO_MakeTianTianQuanScene::bonePoint(const char* bone, engine::Vec2 offset) const {
    // Tool spots, touch boxes and hint fingers are all reckoned in the tool layer's space, so bone
    // points are handed out in it too.
    return boneIn(bone, offset, toolLayer_);
}

// ---- Tool shelf, dragging and hints --------------------------------------------------------------

void VO_MakeTianTianQuanScene::initTools() {
    if (engine::Sprite* board = engine::Sprite::create("diban.png")) {
        board->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // The board stands on its lower edge, 40 points below the layer's bottom, so that much of
        // the picture is out of view.
        board->setPosition(0.5f * screen_.width, -40.f);
        toolLayer_->addChild(board, 0);
    } else {
        engine::log("VO_MakeTianTianQuanScene: no shelf board picture");
    }
    // The shelf ends before a tool it cannot show; the steps before it still run.
    placeShelfTools(toolLayer_, kTools, kShelfY);
    targetArrow_.create(toolLayer_, 5, 1.f);
}

void VO_MakeTianTianQuanScene::didStartMovingSprite(LMTouchableSprite* sprite) {
    if (busy_ || sprite == nullptr) {
        return;
    }
    DishToolShelf::pickUp(sprite, 10);
    // The milk is carried under another picture; toolMoveBackDesk puts "niunaiD.png" back when the
    // carton is home again.
    if (sprite == getTool(kMilk)) {
        sprite->setTexture("milk2.png");
    }
    showToolTip(sprite->getTag());
}

void VO_MakeTianTianQuanScene::showToolTip(int tag) {
    // The tag ranges of kArrowPlaces cover all the tags in kTools. A tool added with a tag outside
    // them would get no arrow placed for it.
    if (const DishTargetArrow::Place* place = DishTargetArrow::placeFor(tag, kArrowPlaces)) {
        targetArrow_.show(*place, bonePoint(place->bone, place->offset), toolLayer_);
    }
}

void VO_MakeTianTianQuanScene::didMoveSprite(LMTouchableSprite* sprite) {
    if (busy_ || sprite == nullptr) {
        return;
    }
    const int index = shelf_.indexOf(sprite);
    // The tool's centre has to lie on the arrow, and an arrow that is hidden at that moment still
    // counts as a target.
    if (index < 0 || !targetArrow_.holdsCentreOf(sprite, DishTargetArrow::WhenHidden::StillHits)) {
        return;
    }
    // Disabling the touch and setting busy_ before anything else makes the hit count once: further
    // moves of the same drag return at the top.
    sprite->setTouchEnabled(false);
    busy_ = true;
    targetArrow_.hide();
    currentTool_ = index;
    const ShelfTool& entry = kTools[static_cast<std::size_t>(index)];
    if (entry.hitAnimation == nullptr) {
        startGestureStep(index);
        return;
    }
    // The shelf picture disappears while the cook works with the tool in her animation.
    sprite->setVisible(false);
    setCookAnimation(0, entry.hitAnimation, false, entry.resetOnHit ? CookPrep::Reset : CookPrep::Keep);
}

void VO_MakeTianTianQuanScene::startGestureStep(int index) {
    LMTouchableSprite* tool = getTool(index);
    engine::Sprite* arrow = getTargetArrow();
    // The arrow has just been hidden but keeps its position, which still marks the target. It is
    // converted from the space of its parent to that of the tool layer.
    const engine::Vec2 a = dishes::nodePointIn(arrow->getParent(), arrow->getPosition(), toolLayer_);
    engine::Vec2 lift;
    if (index == kSugar) {
        // The sugar's spot is measured with the flour bag's height; the shelf stands it before the sugar.
        lift = engine::Vec2(0.f, getTool(kFlourBag)->getContentSize().height);
    } else {
        const engine::Size size = tool->getContentSize();
        // The spot lies up and to the right of the arrow by a share of the tool's own size. For a
        // 100 by 120 picture the flour bag is lifted by (60, 288) and the milk by (60, 150).
        lift = engine::Vec2(0.6f * size.width, (index == kFlourBag ? 2.4f : 1.25f) * size.height);
    }
    const engine::Vec2 spot = a + lift;
    // The tool flies for 0.4 s while its gesture sprite is already being placed at the same spot;
    // toolMoveToTargetCallback wakes that sprite when the tool arrives.
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.4f, spot),
        engine::CallFuncN::create(this, &VO_MakeTianTianQuanScene::toolMoveToTargetCallback)));
    if (index == kSugar) {
        sugarShake_.place("tbtangfen.png", this, toolLayer_, 2, spot, "VO_MakeTianTianQuanScene");
        return;
    }
    (index == kFlourBag ? flourPour_ : milkPour_)
        .place(index == kFlourBag ? "mianfendai2.png" : "milk2.png", this, toolLayer_, 4, spot,
               "VO_MakeTianTianQuanScene");
}

void VO_MakeTianTianQuanScene::toolMoveToTargetCallback(engine::Node* node) {
    // Only the flour bag, the milk and the sugar fly to a spot.
    dishes::PourHandOff& pour = node == getTool(kFlourBag) ? flourPour_ : milkPour_;
    // For the sugar the pour picked above is the milk's, but it is not used, because the shaker is
    // asked instead.
    if (!(node == getTool(kSugar) ? sugarShake_.wake(node) : pour.wake(node))) {
        // Without its gesture sprite the step is taken as done, so that the dish goes on.
        engine::log("VO_MakeTianTianQuanScene: no gesture sprite; the tool goes home");
        returnTool(shelf_.indexOf(node));
    }
}

// Both ways of ending a tool meet here: finishTool calls it directly, returnTool when the flight
// home has landed. Clearing busy_ first lets the next drag and touch through.
void VO_MakeTianTianQuanScene::toolMoveBackDesk(engine::Node* node) {
    busy_ = false;
    currentTool_ = -1;
    const int index = shelf_.standHome(node, 2);
    // A negative index means that the node is no shelf tool, so there is no step to close.
    if (index < 0) {
        return;
    }
    if (index == kMilk) {
        getTool(index)->setTexture("niunaiD.png");
    }
    // When settle answers false, the step is not advanced: no page turns and no further tool
    // becomes live.
    if (!shelf_.settle(index)) {
        return;
    }
    // The eggs are the last tool of the first page and the milk the last of the second, so their
    // return brings in the next four.
    if (index == kEggs) {
        moveInPageTool(2);
    } else if (index == kMilk) {
        moveInPageTool(3);
    }
    // With twelve tools the mould (10) still makes the glaze (11) live, while the glaze itself
    // fails 11 < 11 and opens the eat layer.
    if (index < kToolCount - 1) {
        DishToolShelf::makeLive(getTool(index + 1));
        return;
    }
    openEatLayer();
}

void VO_MakeTianTianQuanScene::moveInPageTool(int page) {
    engine::CallFuncN* arrived =
        engine::CallFuncN::create(this, &VO_MakeTianTianQuanScene::moveInPageCallBack);
    if (page == 2) {
        // The first pair of indices bounds the tools that leave and the second pair those that
        // come in: 1 to 3 give way to 4 to 7 here, and 4 to 7 to 8 to 11 on page 3.
        shelf_.turnPage(kBowl, kEggs, kSugar, kMilk, screen_.width, 0.3f, arrived);
    } else if (page == 3) {
        shelf_.turnPage(kSugar, kMilk, kWhisk, kGlaze, screen_.width, 0.3f, arrived);
    }
}

void VO_MakeTianTianQuanScene::moveInPageCallBack(engine::Node* node) {
    // Of an incoming page, the first tool alone may become live on arrival; the others wait until
    // the tool before them is done.
    if (node == getTool(kSugar) || node == getTool(kWhisk)) {
        DishToolShelf::makeLive(node);
    }
}

void VO_MakeTianTianQuanScene::HomeShowPrompt(engine::Node* tool) {
    // Rolling and the mould's frying part are the steps with a finger, so a call for another tool
    // leaves the present finger alone.
    if (tool == nullptr || (tool != getTool(kRollingPin) && tool != getTool(kMould))) {
        return;
    }
    // One finger at a time: a new hint replaces the one on screen.
    if (showNewFinger(toolLayer_, 30) == nullptr) {
        return;
    }
    if (tool == getTool(kRollingPin)) {
        finger_->setAnchorPoint(engine::Vec2(0.f, 1.f));
        // The finger runs between 20 above and 50 below the bone, a path that passes the point
        // kRollingBox is measured from.
        const engine::Vec2 a = bonePoint("bone4", engine::Vec2(0.f, 20.f));
        const engine::Vec2 b = bonePoint("bone4", engine::Vec2(0.f, -50.f));
        finger_->setPosition(a);
        finger_->promptPlayMoveAnimaton(b, a);
        return;
    }
    finger_->setRotation(0.f);
    const engine::Vec2 dropStart = bonePoint(kDropBox.bone, kDropBox.offset);
    const engine::Vec2 dropEnd = bonePoint(kTakeOutBox.bone, kTakeOutBox.offset);
    // One tool, the mould, covers three gestures, so fryingPhase_ picks the hint. Callers must
    // therefore set the phase before they ask for the finger.
    if (fryingPhase_ == kOilPotShown) {
        finger_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Vec2 hand = bonePoint(kHandBox.bone, kHandBox.offset);
        const engine::Size size = finger_->getContentSize();
        finger_->setPosition(hand.x + 0.5f * size.width, hand.y - 0.35f * size.height);
        finger_->runAction(fingerTap());
    } else if (fryingPhase_ == kAwaitingDrop) {
        // The first point given here is that of kDropBox, where onTouchMoved looks for the touch
        // in this phase; the frying hint swaps the points because there kTakeOutBox counts.
        swipeFinger(dropStart, dropEnd);
    } else if (fryingPhase_ == kFrying) {
        swipeFinger(dropEnd, dropStart);
    }
}

// ---- Step machine ------------------------------------------------------------------------------

void VO_MakeTianTianQuanScene::Skeleton_2_AnimationCompleteListener(int track, int) {
    // The rule is found by the animation now on the track. The busy check drops completions that
    // arrive after their step has been closed.
    const StepRule* rule = cookListeners_.findRule(track, kStepRules);
    if (rule == nullptr || (rule->needsBusy && !busy_)) {
        return;
    }
    // The next animation is set before the tool and the action are dealt with. openStirringDial
    // relies on this: it reads the duration of the animation started here.
    if (rule->next != nullptr) {
        setCookAnimation(0, rule->next, rule->loop, rule->prep);
    }
    // Vanilla is the one row with this ending: it frees the scene before its flight home, whereas
    // the glaze (Return) keeps busy_ set until it has landed.
    if (rule->end == StepEnd::Release) {
        busy_ = false;
    }
    if (rule->end == StepEnd::Finish) {
        finishTool(rule->tool);
    } else if (rule->end == StepEnd::Release || rule->end == StepEnd::Return) {
        returnTool(rule->tool);
    } else if (rule->end == StepEnd::Hint) {
        HomeShowPrompt(getTool(rule->tool));
    } else if (rule->end == StepEnd::Flash) {
        // The action is handed to the flash, which runs it at its peak so that the change of
        // picture is covered. Returning here keeps it from also running at once.
        startPageFlash(rule->action);
        return;
    }
    if (rule->action != nullptr) {
        (this->*rule->action)();
    }
}

void VO_MakeTianTianQuanScene::Skeleton_2_AnimationEventListener(int track,
                                                                 const engine::spine::Event& event) {
    // There may be no animation on the track, hence the null check. The cutting sound belongs to
    // the "moju" event of this one animation.
    const std::string* animation = cookListeners_.currentAnimation(track);
    if (animation != nullptr && *animation == "G_moju02_11" && event.getName() == "moju") {
        dishes::playEffectOnce("cut.mp3");
    }
}

// Used where the tool can be put back without a flight. The done flag is set first, so that it
// already holds when toolMoveBackDesk settles the tool and moves on.
void VO_MakeTianTianQuanScene::finishTool(int index) {
    shelf_.setDone(index);
    toolMoveBackDesk(getTool(index));
}

// The tool flies home for 0.2 s and toolMoveBackDesk runs on landing, so the next tool waits for
// the flight.
void VO_MakeTianTianQuanScene::returnTool(int index) {
    shelf_.sendDoneToolHome(index, 0.2f,
                            engine::CallFuncN::create(this, &VO_MakeTianTianQuanScene::toolMoveBackDesk));
}

void VO_MakeTianTianQuanScene::startPageFlash(void (VO_MakeTianTianQuanScene::*peak)()) {
    pageFlash_ = DishToolShelf::flash(
        buttonLayer_, 30, engine::Vec2(0.f, 0.f), screen_, kPageFlash, engine::CallFunc::create(this, peak),
        engine::CallFuncN::create([this](engine::Node* node) { removPhotoLightLayer(node); }));
}

void VO_MakeTianTianQuanScene::removPhotoLightLayer(engine::Ref*) {
    // The pointer is cleared with the removal, so a second call finds null and does nothing.
    if (pageFlash_ != nullptr) {
        pageFlash_->removeFromParent();
        pageFlash_ = nullptr;
    }
}

// Runs when the first whisking animation has completed. busy_ must be cleared, because
// onTouchBegan returns before it grabs the dial's handle while it is set.
void VO_MakeTianTianQuanScene::openStirringDial() {
    // The dial drives the whisking animation's time from here on.
    busy_ = false;
    cook_->unscheduleUpdate();
    engine::spine::TrackEntry* entry = cook_->getCurrent(0);
    // Half the length of the animation just started, so a 2 s animation gives 1 s; zero when the
    // track is empty. It has to be known before initAnimationSliderController passes it to the
    // dial.
    turnDuration_ = entry != nullptr ? entry->getDuration() / 2 : 0.f;
    initProcessBar();
    initAnimationSliderController();
    showSliderMovingTip(kFitnessSliderMoveToMaximum, true);
}

// Called when the drop animation has ended. The phase changes here and not at the swipe, so the
// donut cannot be taken out while it is still falling.
void VO_MakeTianTianQuanScene::startFrying() {
    fryingPhase_ = kFrying;
    initZhaTianTianQunProgress();
    sound_.startLoop(this, "jianzha.mp3", &VO_MakeTianTianQuanScene::playJianZhaMusic, 2.f);
}

// ---- Pouring and shaking -----------------------------------------------------------------------

void VO_MakeTianTianQuanScene::startPourOut(LMPourOutAccelerateSprite* sprite) {
    // Both pour sprites report through this one call, and each hand-off is asked whether the
    // report is its own.
    if (flourPour_.takeReport(sprite)) {
        startPourMianFeiAnimation();
    } else if (milkPour_.takeReport(sprite)) {
        startPourWaterAnimation();
    }
}

void VO_MakeTianTianQuanScene::startPourMianFeiAnimation() {
    // The point (12, 255) is measured in the bag's picture and converted, so the flour starts at
    // the opening wherever the bag stands.
    const engine::Vec2 spout =
        dishes::nodePointIn(flourPour_.sprite(), engine::Vec2(12.f, 255.f), toolLayer_);
    dishes::startStream("mianfendai3.png", toolLayer_, 5, engine::Vec2(spout.x - 86.f, spout.y),
                        engine::Vec2(0.f, 0.8761905f),
                        {"mianfendai3.png", "mianfendai4.png", "mianfendai3.png", "mianfendai4.png"},
                        kPourFrameDelay, kStreamLoops,
                        engine::CallFuncN::create(this, &VO_MakeTianTianQuanScene::mianFeiPourEndCallback));
    // The cook reacts 0.4 s after the stream has begun, so the flour is already falling when her
    // animation starts.
    scheduleOnce(&VO_MakeTianTianQuanScene::mianFeiSpineStartSchedule, 0.4f);
}

void VO_MakeTianTianQuanScene::startPourWaterAnimation() {
    const engine::Vec2 spout = dishes::nodePointIn(milkPour_.sprite(), engine::Vec2(30.f, 194.f), toolLayer_);
    dishes::startStream("milk2_1.png", toolLayer_, 5, engine::Vec2(spout.x + 4.f, spout.y),
                        engine::Vec2(1.f, 1.f), {"milk2_2.png", "milk2_3.png", "milk2_2.png", "milk2_3.png"},
                        kPourFrameDelay, kStreamLoops,
                        engine::CallFuncN::create(this, &VO_MakeTianTianQuanScene::waterPourEndCallback));
    scheduleOnce(&VO_MakeTianTianQuanScene::waterSpineStartSchedule, 0.4f);
    sound_.startLoop(this, "pour_water.mp3", &VO_MakeTianTianQuanScene::playDaoShuiMusic, 4.f);
}

void VO_MakeTianTianQuanScene::mianFeiSpineStartSchedule(float) {
    // The row for this animation names no tool. The bag is sent home by mianFeiPourEndCallback
    // when the stream ends, independently of the cook's animation.
    setCookAnimation(0, "G_daomianfen01_3", false);
}

void VO_MakeTianTianQuanScene::waterSpineStartSchedule(float) {
    setCookAnimation(0, "G_daoniunai01_8", false);
}

void VO_MakeTianTianQuanScene::tangFeiSpineStartSchedule(float) {
    // This loop has no row in kStepRules and runs on until another step sets the cook's next
    // animation.
    setCookAnimation(0, "G_tangfen01_5", true);
}

void VO_MakeTianTianQuanScene::mianFeiPourEndCallback(engine::Node* stream) {
    stream->removeFromParent();
    flourPour_.remove();
    returnTool(kFlourBag);
}

void VO_MakeTianTianQuanScene::waterPourEndCallback(engine::Node* stream) {
    // The repeating sound has to be ended here, or it would start again every 4 s after the milk
    // is poured.
    sound_.stopLoop(this, &VO_MakeTianTianQuanScene::playDaoShuiMusic);
    stream->removeFromParent();
    milkPour_.remove();
    returnTool(kMilk);
}

void VO_MakeTianTianQuanScene::startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) {
    if (!sugarShake_.takeReport(sprite)) {
        return;
    }
    // The shake sprite stands only for the sugar.
    LMTouchableSprite* sugar = getTool(kSugar);
    // The shake sprite is the one reporting at this moment, so it is hidden and left in place;
    // tangFeiPourEndCallback removes it after the bounces.
    sprite->setVisible(false);
    sugar->setVisible(true);
    // The stream is a child of the sugar, at the middle of its lower edge, so it moves along with
    // the bounces. It has no end callback, since removeAllChildren clears it later.
    dishes::startStream("tangfen2.png", sugar, 5, engine::Vec2(sugar->getContentSize().width * 0.5f, 0.f),
                        engine::Vec2(0.5f, 0.78431374f),
                        {"tangfen2.png", "tangfen3.png", "tangfen2.png", "tangfen3.png"}, kPourFrameDelay,
                        kStreamLoops, nullptr);
    sugar->runAction(engine::Sequence::create(
        dishes::shakerBounces(engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::playTangFenMusic)),
        engine::CallFuncN::create(this, &VO_MakeTianTianQuanScene::tangFeiPourEndCallback)));
    scheduleOnce(&VO_MakeTianTianQuanScene::tangFeiSpineStartSchedule, 0.4f);
}

void VO_MakeTianTianQuanScene::tangFeiPourEndCallback(engine::Node* tool) {
    sugarShake_.remove();
    tool->removeAllChildren();
    returnTool(kSugar);
}

// ---- Stirring dial -----------------------------------------------------------------------------

void VO_MakeTianTianQuanScene::initAnimationSliderController() {
    // The hooks are set before the dial opens: one hears of each credited part of a turn, the
    // other of the full bar.
    stir_.setHooks([this](float fraction) { creditStirring(fraction); }, [this] { spinAnimationComplete(); });
    stir_.openDial(overlayLayer_, screen_, cook_.get(), turnDuration_, "VO_MakeTianTianQuanScene");
}

// The dial counts from the milk's return until mianTuanDisplay finishes the whisk; outside that
// span touches do not reach it.
bool VO_MakeTianTianQuanScene::dialCounts() const {
    return isToolDone(kMilk) && !isToolDone(kWhisk);
}

void VO_MakeTianTianQuanScene::creditStirring(float fraction) {
    // Tiny fractions are ignored, so a finger resting on the handle makes no sound. The gate then
    // holds back the next start for a second, because turning reports far more often than the
    // sound should begin.
    if (!rollSoundGate_ && fraction >= 0.0001f) {
        rollSoundGate_ = true;
        playJiaoBanMusic(0.f);
        runAction(engine::Sequence::create(
            engine::DelayTime::create(1.f),
            engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::playJiaoBanCallBack)));
    }
}

void VO_MakeTianTianQuanScene::spinAnimationComplete() {
    if (rollSoundGate_) {
        rollSoundGate_ = false;
        sound_.stop();
    }
    // The dial opens only on a cook, whom it leaves without her own update.
    cook_->clearTracks();
    // This undoes openStirringDial: the pose left by the dial is cleared and the cook updates
    // herself again. Without the update the closing animation would stand still.
    cook_->setToSetupPose();
    cook_->scheduleUpdate();
    cook_->setAnimation(0, "G_jiaoban04_9", false);
    stir_.hideHints();
    stir_.slideAway(screen_,
                    engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::spinAnimationCompleteCallBack),
                    false);
    // The dial slides out while the flash rises, and the dough appears at its peak. G_jiaoban04_9
    // has no row, so this flash is what carries the dish on.
    startPageFlash(&VO_MakeTianTianQuanScene::mianTuanDisplay);
}

void VO_MakeTianTianQuanScene::spinAnimationCompleteCallBack() {
    // The handle and the arrows go with the dial: nothing may reach them afterwards.
    stir_.closeDial();
    stir_.closeBar();
}

void VO_MakeTianTianQuanScene::mianTuanDisplay() {
    setCookAnimation(0, "G_miantuan01_10", true, CookPrep::Reset);
    // Marking the whisk done ends dialCounts, makes the rolling pin live and opens the rolling
    // branch of onTouchMoved.
    finishTool(kWhisk);
}

// ---- Touches -----------------------------------------------------------------------------------

bool VO_MakeTianTianQuanScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A busy scene still claims the touch, so its moves arrive. Rolling needs this: busy_ stays
    // set from the rolling pin's hit until the dough is finished.
    if (busy_) {
        return true;
    }
    // The tap at the cook's hand tips the donut towards the oil.
    if (fryingPhase_ == kOilPotShown && touchIn(*this, touch, kHandBox)) {
        setCookAnimation(0, "G_youguo02_12", true);
        // HomeShowPrompt reads the phase, so it must change before the call for the swipe hint to
        // replace the tap hint.
        fryingPhase_ = kAwaitingDrop;
        HomeShowPrompt(getTool(kMould));
    }
    if (dialCounts()) {
        stir_.grab(touch);
    }
    return true;
}

void VO_MakeTianTianQuanScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (dialCounts()) {
        stir_.turn(touch);
    }
    // Rolling: one swipe over the dough while its hint shows.
    if (isToolDone(kWhisk) && !isToolDone(kRollingPin)) {
        // The finger appears when G_miantuan02_10 has completed, so asking for it ignores swipes
        // made before the dough is ready. rolled_ makes the first swipe the only one.
        if (finger_ != nullptr && !rolled_ && touchIn(*this, touch, kRollingBox)) {
            rolled_ = true;
            HomeChangePrompt();
            setCookAnimation(0, "G_miantuan03_10", false, CookPrep::SetupPose);
        }
        return;
    }
    // Frying: the swipe that drops the donut into the pot, and the one that takes it out.
    if (fryingPhase_ == kAwaitingDrop) {
        if (touchIn(*this, touch, kDropBox)) {
            HomeChangePrompt();
            // This phase matches neither swipe, so further moves cannot restart the drop while its
            // animation runs.
            fryingPhase_ = kDropping;
            setCookAnimation(0, "G_youguo03_2_1_13", false, CookPrep::SetupPose);
        }
        return;
    }
    // A raw donut cannot be taken out; a done or a burnt one can.
    if (fryingPhase_ == kFrying && cookState_ >= kDone && touchIn(*this, touch, kTakeOutBox)) {
        HomeChangePrompt();
        sound_.stopLoop(this, &VO_MakeTianTianQuanScene::playJianZhaMusic);
        fryingPhase_ = kTakenOut;
        // The bar must stop here, or it would run on to BarEndBadCooking and offer a replay for a
        // donut already out of the pot.
        cookBar_.stop();
        // The two animations lead to different rows: the done donut goes on to cookSucessDisplay
        // behind a flash, the burnt one to AlertToReplay.
        setCookAnimation(0, cookState_ == kDone ? "G_youguo03_2_2_13" : "G_youguo03_2_3_13", false,
                         CookPrep::SetupPose);
    }
}

void VO_MakeTianTianQuanScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (stir_.release()) {
        // Letting go reopens the gate at once, so the next turn sounds without waiting for the one
        // second delay.
        rollSoundGate_ = false;
        sound_.stop();
    }
}

// ---- Rolling, cutting and frying ---------------------------------------------------------------

void VO_MakeTianTianQuanScene::youGuoDisplay() {
    setCookAnimation(0, "G_youguo01_12", false, CookPrep::Reset);
    // The mould is not finished yet, but the tap on the hand must get through, and onTouchBegan
    // ignores it while busy_ is set.
    busy_ = false;
    fryingPhase_ = kOilPotShown;
    HomeShowPrompt(getTool(kMould));
}

void VO_MakeTianTianQuanScene::initZhaTianTianQunProgress() {
    // The bar stands at 0.852 of the screen height, which is 852 on a screen 1000 high. Its three
    // callbacks mark the donut as done, then as burnt, then the end of the bar.
    cookBar_.start(toolLayer_, 1, "jindutiao1.png",
                   engine::Vec2(screen_.width * 0.5f, screen_.height * 0.852f), DishCookBar::kWindows,
                   engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::BarPositionToOkCooking),
                   engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::BarPositionToBadCooking),
                   engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::BarEndBadCooking));
}

void VO_MakeTianTianQuanScene::BarPositionToOkCooking() {
    cookBar_.showDone();
    // From here on the take-out swipe is accepted, and its finger is shown for the first time.
    cookState_ = kDone;
    setCookAnimation(0, "G_youguo03_1_1_13", false);
    HomeShowPrompt(getTool(kMould));
}

void VO_MakeTianTianQuanScene::BarPositionToBadCooking() {
    cookBar_.showBurnt();
    // The phase stays kFrying, so the donut can still be taken out, but that now leads to the
    // replay alert.
    cookState_ = kBurnt;
    setCookAnimation(0, "G_youguo03_1_5_13", false);
}

void VO_MakeTianTianQuanScene::BarEndBadCooking() {
    // Reached when the bar runs out with the donut still in the pot: the hint and the sizzling end
    // here because no swipe has ended them.
    HomeChangePrompt();
    sound_.stopLoop(this, &VO_MakeTianTianQuanScene::playJianZhaMusic);
    AlertToReplay();
}

void VO_MakeTianTianQuanScene::AlertToReplay() {
    busy_ = false;
    replayButton_ = DishCookBar::showReplayAlert(
        overlayLayer_, screen_, this, engine::menuSelector(&VO_MakeTianTianQuanScene::ClickBtToReplay));
}

void VO_MakeTianTianQuanScene::ClickBtToReplay(engine::Ref*) {
    replayButton_ = nullptr;
    DishCookBar::replay(overlayLayer_, screen_,
                        engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::cookFailedResetDisplay),
                        engine::CallFunc::create(this, &VO_MakeTianTianQuanScene::StartNewCooking));
}

void VO_MakeTianTianQuanScene::cookFailedResetDisplay() {
    cookBar_.remove();
    // The retry begins with the donut tipped towards the oil, the state after the tap on the hand,
    // so that tap is not asked for again.
    setCookAnimation(0, "G_youguo02_12", true, CookPrep::Reset);
    fryingPhase_ = kAwaitingDrop;
    HomeShowPrompt(getTool(kMould));
    // Without this the burnt state of the last try would remain, and a swipe could take the new
    // donut out as soon as it starts to fry.
    cookState_ = kRaw;
}

void VO_MakeTianTianQuanScene::cookSucessDisplay() {
    cookBar_.remove();
    // Finishing the mould makes the glaze live; its return later opens the eat layer. The waiting
    // animation is set afterwards and loops until the glaze reaches the cook.
    finishTool(kMould);
    setCookAnimation(0, "G_mojiang01_14", true, CookPrep::Reset);
}
