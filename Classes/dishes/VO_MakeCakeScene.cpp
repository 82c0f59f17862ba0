/*
 * Runs the cake dish as a chain of steps: a tool dragged onto the target arrow plays a cook
 * animation or a pour or shake gesture, the step table answers the animation's end, and the tool's
 * return to the shelf makes the next one live. Stirring and the spatula leave this path for a
 * while, as the player's hand then drives the cook's animation. The mould leads through the batter
 * and the oven, with phase_ telling what is awaited. busy_ keeps other drags and taps out while a
 * step runs, and currentTool_ remembers whose step it is. init has to load the cook and the tools
 * first, because the later steps use them untested.
 */
#include "dishes/VO_MakeCakeScene.h"

#include "dishes/DishSceneParts.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_PromptSp.h"
#include "template/KXPopLayer.h"
#include "template/KXUtilities.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kCookJson = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/DANGAOZHIZUO/DANGAOZHIZUO.atlas";
constexpr float kCookScale = 0.9f;
constexpr const char* kIdleAnimation = "G_wenqun03_1";
// One name for three places: the tap that starts the pour, the step rule that ends it and the
// listener for its sound events.
constexpr const char* kBatterPour = "G_xinxingrenqi03_9";
// Sixteen strokes fill the slider's bar; the sum of many small float steps may end a hair below
// the full bar, which still counts as full.
constexpr float kFullBar = 100.f - 1e-3f;

// Removes `node` from its parent and clears the pointer; nothing for null.
template <class Node> void removeAndClear(Node*& node) {
    if (node != nullptr) {
        node->removeFromParent();
        node = nullptr;
    }
}

// The registration the level tip reaches the cake through.
const bool kRegistered = [] {
    // Runs during static initialisation, before a scene exists; the bool is there to give the
    // lambda something to initialise.
    VO_MakeSceneEntry::setSceneBuilder(VO_MakeCakeScene::kDishNumber, &VO_MakeCakeScene::createScene);
    return true;
}();

} // namespace

// The order is the order of play: tools are fetched by their index, and toolMoveBackDesk makes
// index + 1 live. The tags choose the arrow's place in kArrowPlaces. A null animation marks a tool
// that is poured or shaken (flour, sugar, water); the last flag asks for a pose reset when the hit
// animation starts.
const std::array<VO_MakeCakeScene::ShelfTool, VO_MakeCakeScene::kToolCount> VO_MakeCakeScene::kTools{{
    {"tbweiqun.png", 110, 0.15f, 0.15f, "G_wenqun01_1", false},
    {"tbdangaopen.png", 111, 0.38f, 0.38f, "G_dangaopen01_2", false},
    {"tbmianfendai.png", 112, 0.62f, 0.62f, nullptr, false},
    {"tbjidan.png", 113, 0.85f, 0.85f, "G_dajidan01_4", true},
    {"tbtangfen.png", 114, 1.25f, 0.15f, nullptr, false},
    {"tbnailao.png", 115, 1.38f, 0.38f, "G_naillao01_6", true},
    {"tbdashuibei.png", 116, 1.25f, 0.62f, nullptr, false},
    {"tbjiaobanbang.png", 117, 1.38f, 0.85f, "G_jiaoban01_8", false},
    {"tbxinrongqi.png", 118, 1.25f, 0.15f, "G_xinxingrenqi01_9", false},
    {"tbshaozi.png", 119, 1.38f, 0.38f, "G_naiyoushaozi02_10", true},
    {"tbmodao.png", 120, 1.25f, 0.62f, "G_naiyoumodao01_11", false},
    {"tbguojiang.png", 121, 1.38f, 0.85f, "G_guojiang01_12", false},
}};

// Where the target arrow stands for each tool.
const std::array<DishTargetArrow::Place, 4> VO_MakeCakeScene::kArrowPlaces{{
    {110, 110, "nv1_shen2", {0.f, 10.f}, false, 0.f, true},
    {111, 111, "bone4", {0.f, 0.f}, true, 180.f, true},
    {112, 114, "bone4", {0.f, 0.f}, true, 0.f, true},
    {115, 121, "bone4", {10.f, -10.f}, true, 0.f, true},
}};

// The step machine, compared in this order; the first match acts: the follow-up animation, then
// the action, then the tool it finishes (at once, or sent home in the given seconds).
const VO_MakeCakeScene::StepRule VO_MakeCakeScene::kStepRules[] = {
    {"G_wenqun01_1", false, "G_wenqun02_1", true, CookPrep::Keep, nullptr, kApron},
    {"G_dangaopen01_2", false, "G_dangaopen02_2", true, CookPrep::Reset, nullptr, kCakePan},
    {"G_daomianfen01_3", false, "G_daomianfen02_3", true, CookPrep::Keep},
    {"G_dajidan01_4", false, "G_dajidan02_4", true, CookPrep::Reset, &VO_MakeCakeScene::restoreTimeScale,
     kEggs},
    {"G_naillao01_6", false, "G_naillao02_6", true, CookPrep::Reset, &VO_MakeCakeScene::restoreTimeScale,
     kCheese},
    {"G_daoshui01_7", false, "G_daoshui02_7", true, CookPrep::Reset},
    {"G_jiaoban01_8", false, nullptr, false, CookPrep::Keep, &VO_MakeCakeScene::openStirring},
    {"G_jiaoban02_8", true, "G_jiaoban03_8", true, CookPrep::ClearTracks},
    {"G_xinxingrenqi01_9", false, "G_xinxingrenqi02_9", true, CookPrep::Keep, &VO_MakeCakeScene::mouldOnCook},
    {kBatterPour, true, "G_wenqun02_1", true, CookPrep::Reset, &VO_MakeCakeScene::batterPoured},
    {"G_naiyoushaozi02_10", false, "G_naiyoushaozi03_10", false, CookPrep::Reset},
    {"G_naiyoushaozi03_10", false, "G_naiyoushaozi04_10", true, CookPrep::Reset, nullptr, kCreamSpoon, 0.2f},
    {"G_naiyoumodao01_11", false, nullptr, false, CookPrep::Keep, &VO_MakeCakeScene::openSpatula},
    {"G_naiyoumodao02_11", false, nullptr, false, CookPrep::Keep, &VO_MakeCakeScene::spatulaFollowUp},
    {"G_guojiang01_12", false, "G_guojiang02_12", false, CookPrep::Reset},
    {"G_guojiang02_12", false, "G_guojiang03_12", true, CookPrep::Reset, nullptr, kJam, 0.2f},
};

// ---- Creation --------------------------------------------------------------------------------

engine::Scene* VO_MakeCakeScene::createScene() {
    return sceneOf<VO_MakeCakeScene>(4);
}

bool VO_MakeCakeScene::init() {
    if (!initFrame()) {
        return false;
    }
    // The layers are taken before initScene_2, which puts the cook, the shelf and the speech
    // bubble on them.
    cookLayer_ = subLayers_.hold(0);
    adLayer_ = subLayers_.hold(6);
    buttonLayer_ = subLayers_.hold(5);
    topLayer_ = subLayers_.hold(7);
    talkLayer_ = subLayers_.hold(2);
    shelfLayer_ = subLayers_.hold(3);
    listenToTouches();

    // The height of the strip is kept because the mini-game button below is placed beneath it.
    const float adHeight = dishes::stripHeight(dishes::addAdStrip(adLayer_, screen_));
    initScene_2();
    // initScene_2 returns nothing, so a failure shows here as a missing cook or a short shelf.
    // Later steps use both without a test.
    if (cook_ == nullptr || getToolCount() != kToolCount) {
        engine::log("VO_MakeCakeScene: the cook or a tool could not be loaded");
        return false;
    }
    placeMiniGameButton(buttonLayer_, engine::Vec2(0.55f, -1.f),
                        engine::Vec2(0.f, screen_.height - adHeight));
    return true;
}

void VO_MakeCakeScene::initScene_2() {
    dishes::addScreenBackground("beijing2.png", cookLayer_, screen_, -1);
    cook_ = dishes::standCook(kCookJson, kCookAtlas, kCookScale, cookLayer_,
                              engine::Vec2(0.4f * screen_.width, 80.f), 0, kIdleAnimation);
    // Leaves the tools unplaced as well; init sees the null cook and fails.
    if (cook_ == nullptr) {
        return;
    }
    listenToCook(&VO_MakeCakeScene::Skeleton_2_AnimationStartListener,
                 &VO_MakeCakeScene::Skeleton_2_AnimationEndListener,
                 &VO_MakeCakeScene::Skeleton_2_AnimationCompleteListener,
                 &VO_MakeCakeScene::Skeleton_2_AnimationEventListener);
    // The blink period is drawn once per scene.
    startBlinking(drawBlinkInterval());
    // The tools are placed before the delayed speech, whose end makes the apron live.
    initTools();
    scheduleOnce(&VO_MakeCakeScene::womanSpeakSchedule, 0.3f);
}

void VO_MakeCakeScene::initTools() {
    // The board is decoration: without its picture the tools are placed all the same.
    if (engine::Sprite* board = engine::Sprite::create("diban.png")) {
        board->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        board->setPosition(0.5f * screen_.width, -50.f);
        shelfLayer_->addChild(board, 1);
    }
    // A false result needs no report here, since init compares the tool count.
    if (!placeShelfTools(shelfLayer_, kTools, kShelfY)) {
        return;
    }
    // The cream spoon stays invisible on the shelf; its bowl is what the player sees.
    LMTouchableSprite* spoon = shelf_.tool(kCreamSpoon);
    // Transparent rather than hidden: didStartMovingSprite brings the spoon back by raising its
    // opacity alone.
    spoon->setOpacity(0);
    spoon->setColor(DishToolShelf::kLit);
    creamBowl_ = dishes::pictureOrEmpty("tbnaiyou1.png");
    // At the x of the spoon's table entry, 1.38 screen widths, so the bowl waits to the right of
    // the screen until page 3 moves in.
    creamBowl_->setPosition(1.38f * screen_.width, 95.f);
    creamBowl_->setColor(DishToolShelf::kDark);
    shelfLayer_->addChild(creamBowl_, 1);

    targetArrow_.create(shelfLayer_, 5, 1.f);
}

// ---- Frame helpers ---------------------------------------------------------------------------

void VO_MakeCakeScene::womanSpeakSchedule(float) {
    engine::Sprite* bubble = engine::Sprite::create("dh1.png");
    if (bubble == nullptr) {
        // Without the bubble the finish has to be called directly; otherwise the apron would not
        // go live and the dish could not begin.
        womanSpeakFinish();
        return;
    }
    bubble->setAnchorPoint(engine::Vec2(0.f, 0.f));
    bubble->setOpacity(0);
    bubble->setPosition(boneIn("nv1_zuizc", engine::Vec2(65.f, -50.f), talkLayer_));
    talkLayer_->addChild(bubble, 5);
    // The speech lasts 0.3 + 3.5 + 0.3 = 4.1 s, and the apron goes live at its end.
    bubble->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.3f), engine::DelayTime::create(3.5f), engine::FadeOut::create(0.3f),
        engine::CallFunc::create(this, &VO_MakeCakeScene::womanSpeakFinish)));
}

void VO_MakeCakeScene::womanSpeakFinish() {
    // The first link of the chain; the later tools are woken by toolMoveBackDesk or by an arriving
    // page.
    makeToolLive(shelf_.tool(kApron));
}

void VO_MakeCakeScene::makeToolLive(engine::Node* tool) {
    // The cream spoon stays invisible on the shelf: its bowl goes live in its place.
    if (tool == getTool(kCreamSpoon)) {
        // The two halves are split: the spoon takes the touches, while the bowl gets the look of a
        // live tool.
        getTool(kCreamSpoon)->setTouchEnabled(true);
        DishToolShelf::makeLive(creamBowl_);
        return;
    }
    DishToolShelf::makeLive(tool);
}

void VO_MakeCakeScene::showToolTip(int tag) {
    // The table works by tag ranges: the eggs, tag 113, fall in 112 to 114 and get "bone4" with no
    // offset. A tag in no range leaves the arrow as it is.
    if (const DishTargetArrow::Place* place = DishTargetArrow::placeFor(tag, kArrowPlaces)) {
        targetArrow_.show(*place, bonePosition(place->bone) + place->offset, cook_.get());
    }
}

// ---- Drags -----------------------------------------------------------------------------------

void VO_MakeCakeScene::didStartMovingSprite(LMTouchableSprite* sprite) {
    // Tested before busy_, which stays set for the whole spatula step; the other order would
    // freeze the slider.
    if (sprite == sliderHandle_) {
        moveSliderHandle();
        return;
    }
    if (busy_) {
        return;
    }
    DishToolShelf::pickUp(sprite, 10);
    if (sprite == getTool(kWaterCup)) {
        // The cup is full while carried; toolMoveBackDesk gives it back its shelf picture.
        sprite->setTexture("shui1.png");
    } else if (sprite == getTool(kCreamSpoon)) {
        // Ends what the bowl was running as the live tool and undoes its scale, which may have
        // been caught midway.
        creamBowl_->stopAllActions();
        creamBowl_->setScale(1.f);
        creamBowl_->setTexture("tbnaiyou2.png");
        sprite->setOpacity(255);
        sprite->setTexture("naiyoushaozi.png");
        // The cream is a child of the spoon and travels with it. startStep drops it on a hit, and
        // toolMoveBackDesk drops it when the spoon comes home.
        if (engine::Sprite* cream = engine::Sprite::create("naiyou.png")) {
            cream->setPosition(94.f, 0.f);
            cream->setAnchorPoint(engine::Vec2(1.f, 0.f));
            sprite->addChild(cream, 5);
        }
    }
    showToolTip(sprite->getTag());
}

void VO_MakeCakeScene::didMoveSprite(LMTouchableSprite* sprite) {
    // Before busy_ for the same reason as in didStartMovingSprite.
    if (sprite == sliderHandle_) {
        moveSliderHandle();
        return;
    }
    if (busy_) {
        return;
    }
    // The cake tin goes into the oven; every other tool onto the arrow.
    if (sprite == cakeTin_) {
        // The tin has its own target and does not use the arrow, so a miss simply ends the check.
        if (DishTargetArrow::pointInside(sprite, oven_)) {
            cakeTinHit();
        }
        return;
    }
    // A hidden arrow counts as a miss, so a tool cannot start a step by passing over the place
    // where the arrow last stood.
    if (!targetArrow_.holdsCentreOf(sprite, DishTargetArrow::WhenHidden::Misses)) {
        return;
    }
    // Moves keep coming during a drag. Touch off and busy_ set before the step starts keep one hit
    // from starting it twice.
    sprite->setTouchEnabled(false);
    busy_ = true;
    targetArrow_.hide();
    // Remembered for endPour, which sends this tool home when the stream has run.
    currentTool_ = shelf_.indexOf(sprite);
    startStep(currentTool_);
}

void VO_MakeCakeScene::startStep(int index) {
    const ShelfTool& entry = kTools[static_cast<std::size_t>(index)];
    // No animation means that the player has to tilt or shake the device first; the cook's
    // animation then starts from the gesture's report.
    if (entry.hitAnimation == nullptr) {
        startGestureStep(index);
        return;
    }
    LMTouchableSprite* tool = shelf_.tool(index);
    tool->setVisible(false);
    if (index == kCreamSpoon) {
        tool->removeAllChildren();
    }
    // When this animation completes, the rule of the same name in kStepRules carries the step on.
    setCookAnimation(0, entry.hitAnimation, false, entry.resetOnHit ? CookPrep::Reset : CookPrep::Keep);
}

void VO_MakeCakeScene::toolMoveBackDesk(engine::Node* node) {
    // Every step that returns a tool ends here. Clearing busy_ lets the next drag in, and -1
    // stands for no current tool.
    busy_ = false;
    currentTool_ = -1;
    const int index = shelf_.standHome(node, node == cakeTin_ ? 1 : 2);
    // A node that the shelf does not know has no pictures to restore and no successor.
    if (index < 0) {
        return;
    }
    LMTouchableSprite* tool = shelf_.tool(index);
    if (index == kWaterCup) {
        tool->setTexture("tbdashuibei.png");
    } else if (index == kCreamSpoon) {
        // Undoes what picking up changed: the spoon turns transparent again and the bowl shows its
        // shelf picture.
        tool->setOpacity(0);
        tool->setTexture("tbnaiyou1.png");
        creamBowl_->setTexture("tbnaiyou1.png");
        tool->removeAllChildren();
    }
    // The chain moves on when the shelf settles the tool; otherwise the same tool remains the one
    // to use.
    if (!shelf_.settle(index)) {
        return;
    }
    // The eggs are the last tool of the first page, so their return brings in the second.
    if (index == kEggs) {
        moveInPageTool(2);
    }
    // The cake tin joins the shelf during the mould's step, which makes 13 entries and a bound of
    // 11: the spatula (10) still wakes the jam (11), and the jam opens the eating layer.
    if (index < getToolCount() - 2) {
        makeToolLive(shelf_.tool(index + 1));
        return;
    }
    openEatLayer();
}

// ---- Step machine ----------------------------------------------------------------------------

void VO_MakeCakeScene::Skeleton_2_AnimationCompleteListener(int track, int) {
    const StepRule* rule = cookListeners_.findRule(track, kStepRules);
    // Outside a running step the rules are ignored, except those marked whateverBusy: the stirring
    // and the batter pour play while busy_ is clear, because they wait on touches.
    if (rule == nullptr || !(rule->whateverBusy || busy_)) {
        return;
    }
    // The follow-up starts before the action and the tool's return, which may clear busy_ and wake
    // the next tool. For the eggs: "G_dajidan01_4" ends, "G_dajidan02_4" loops, the time scale
    // returns to 1, and the eggs go home and turn the page.
    if (rule->next != nullptr) {
        setCookAnimation(0, rule->next, rule->loop, rule->prep);
    }
    if (rule->action != nullptr) {
        (this->*rule->action)();
    }
    // A rule with a time lets the tool travel, such as 0.2 s for the cream spoon; one without
    // stands it home at once.
    if (rule->tool >= 0 && rule->homeSeconds > 0.f) {
        finishToolMovingHome(rule->tool, rule->homeSeconds);
    } else if (rule->tool >= 0) {
        shelf_.setDone(rule->tool);
        toolMoveBackDesk(shelf_.tool(rule->tool));
    }
}

void VO_MakeCakeScene::finishToolMovingHome(int index, float seconds) {
    // busy_ stays set during the trip, since toolMoveBackDesk clears it on arrival.
    shelf_.sendDoneToolHome(index, seconds,
                            engine::CallFuncN::create(this, &VO_MakeCakeScene::toolMoveBackDesk));
}

void VO_MakeCakeScene::restoreTimeScale() {
    cook_->setTimeScale(1.f);
}

void VO_MakeCakeScene::driveCookByHand(const char* animation, CookPrep prep) {
    // The cook's own update would play the animation on without the player; from here the dial or
    // the slider advances it.
    cook_->unscheduleUpdate();
    setCookAnimation(0, animation, false, prep);
    // Read after the animation is set, as the duration is that of the new track: 4 s gives a half
    // of 2 s. Without a track the half is 0, which both the dial and the slider take as a full bar
    // on the first move.
    engine::spine::TrackEntry* entry = cook_->getCurrent(0);
    halfDuration_ = entry != nullptr ? entry->getDuration() / 2 : 0.f;
}

void VO_MakeCakeScene::openStirring() {
    // Comes first, because the dial below is opened with the half duration found here.
    driveCookByHand("G_jiaoban02_8", CookPrep::Reset);
    // The dial is turned through the scene's touches, and onTouchBegan drops those while busy_ is
    // set.
    busy_ = false;
    initProcessBar();
    initAnimationSliderController();
}

void VO_MakeCakeScene::mouldOnCook() {
    // Cleared so that the tap on the batter gets through onTouchBegan.
    busy_ = false;
    // phase_ runs 0 batter awaits a tap, 1 batter pours, 2 tin goes to the oven, 3 oven dial
    // awaits a tap, 4 baking and after. It is set before the prompt, which chooses its finger path
    // by it.
    phase_ = 0;
    shelf_.setDone(kHeartMould);
    HomeShowPrompt(shelf_.tool(kHeartMould));
}

void VO_MakeCakeScene::batterPoured() {
    phase_ = 2;
    // The oven is built before the prompt, whose swipe for phase 2 ends on it and is left out when
    // there is none.
    initKaoXiang();
    initMoveCake();
    HomeShowPrompt(shelf_.tool(kHeartMould));
}

void VO_MakeCakeScene::openSpatula() {
    cook_->clearTracks();
    cook_->setToSetupPose();
    // busy_ stays set here, unlike in openStirring: the slider's handle reports through the drag
    // calls, which let it pass, while the other tools stay blocked.
    initProcessBar();
    initMoDaoAnimationSliderController();
}

void VO_MakeCakeScene::spatulaFollowUp() {
    cook_->setAnimation(0, "G_naiyoumodao03_11", true);
}

void VO_MakeCakeScene::Skeleton_2_AnimationEventListener(int track, const engine::spine::Event& event) {
    // No animation on the track, or a different one, means that the event is not from the batter
    // pour.
    const std::string* animation = cookListeners_.currentAnimation(track);
    if (animation == nullptr || *animation != kBatterPour) {
        return;
    }
    if (event.getName() == "G_daoyeti01") {
        // The two events enclose the flow of the batter in the animation: the first starts the
        // repeated sound, the second stops it through the same callback.
        sound_.startLoop(this, "pour_water.mp3", &VO_MakeCakeScene::playDaoShuiMusic, 5.f);
    } else if (event.getName() == "G_daoyeti02") {
        sound_.stopLoop(this, &VO_MakeCakeScene::playDaoShuiMusic);
    }
}

void VO_MakeCakeScene::playDaoShuiMusic(float) {
    sound_.play("pour_water.mp3");
}

void VO_MakeCakeScene::playTangFenMusic() {
    sound_.play("shake_salt.mp3");
}

void VO_MakeCakeScene::playJiaoBanMusic() {
    engine::log("VO_MakeCakeScene::didStartMovingSprite sliderController playJiaoBanMusic");
    sound_.play("roll_flour.mp3");
}

void VO_MakeCakeScene::playJiaoBanCallBack() {
    // One second after a stirring sound began, the next credited move may start another.
    stirSoundPlaying_ = false;
}

// ---- Shelf pages -----------------------------------------------------------------------------

void VO_MakeCakeScene::moveInPageTool(int page) {
    engine::CallFuncN* arrived = engine::CallFuncN::create(this, &VO_MakeCakeScene::moveInPageCallBack);
    if (page == 2) {
        // The first pair names the tools that leave, the second those that arrive.
        shelf_.turnPage(kCakePan, kEggs, kSugar, kStirringRod, screen_.width, 0.3f, arrived);
    } else if (page == 3) {
        shelf_.turnPage(kSugar, kStirringRod, kHeartMould, kJam, screen_.width, 0.3f, arrived);
        // The bowl is no shelf tool and has to be moved separately. It takes the same 0.3 s and
        // ends 20 points above the spoon's home.
        creamBowl_->runAction(
            engine::MoveTo::create(0.3f, getHomePosition(kCreamSpoon) + engine::Vec2(0.f, 20.f)));
    }
}

void VO_MakeCakeScene::moveInPageCallBack(engine::Node* node) {
    // Of the arriving tools just the first of each page goes live; the others wait for the one
    // before them to be finished.
    if (node == getTool(kSugar) || node == getTool(kHeartMould)) {
        makeToolLive(node);
    }
}

// ---- Pour and shake --------------------------------------------------------------------------

void VO_MakeCakeScene::startGestureStep(int index) {
    LMTouchableSprite* tool = shelf_.tool(index);
    const engine::Size size = tool->getContentSize();
    const bool flour = index == kFlourBag;
    // The sugar box stands one flour bag high over the arrow; the pourers beside it.
    const engine::Vec2 offset = index == kSugar
                                    ? engine::Vec2(0.f, shelf_.tool(kFlourBag)->getContentSize().height)
                                    : engine::Vec2(0.6f * size.width, (flour ? 2.4f : 1.2f) * size.height);
    // Reckoned from the arrow: a cup of 100 x 120 goes 60 points right and 144 up, while a flour
    // bag of that size goes 288 up.
    const engine::Vec2 target = getTargetArrow()->getPosition() + offset;
    // The carried tool flies for 0.4 s to the spot where the hidden gesture sprite is placed
    // below, so the exchange on arrival shows no jump.
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.4f, target),
        engine::CallFuncN::create(this, &VO_MakeCakeScene::toolMoveToTargetCallback)));
    if (index == kSugar) {
        sugarShake_.place("tbtangfen.png", this, shelfLayer_, 2, target, name_);
        return;
    }
    (flour ? flourPour_ : waterPour_)
        .place(flour ? "mianfendai2.png" : "shui1.png", this, shelfLayer_, 4, target, name_);
}

void VO_MakeCakeScene::toolMoveToTargetCallback(engine::Node* node) {
    // One callback serves all arrivals and tells them apart by the node. The wake call hides the
    // tool and shows its gesture sprite.
    if (node == getTool(kFlourBag)) {
        flourPour_.wake(node);
    } else if (node == getTool(kWaterCup)) {
        waterPour_.wake(node);
    } else if (node == getTool(kSugar)) {
        sugarShake_.wake(node);
    } else if (node == cakeTin_) {
        // The oven stands at 10 on the same layer, so 11 brings the tin in front of it.
        shelfLayer_->reorderChild(cakeTin_, 11);
        cakeTin_->setTexture("kaoxiang1.png");
        // The second, short leg inside the oven, given in the oven's own space; its end opens the
        // wait for the oven dial.
        cakeTin_->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.2f, dishes::nodePointIn(oven_, engine::Vec2(172.f, 122.f), shelfLayer_)),
            engine::CallFuncN::create(this, &VO_MakeCakeScene::cakeMoveEnd)));
    }
}

void VO_MakeCakeScene::startPourOut(LMPourOutAccelerateSprite* sprite) {
    // Both pours report here. takeReport is true for the hand-off that placed this sprite, so the
    // water is tried when the flour does not know it.
    if (flourPour_.takeReport(sprite)) {
        startPourMianFeiAnimation();
    } else if (waterPour_.takeReport(sprite)) {
        startPourWaterAnimation();
    }
}

void VO_MakeCakeScene::addFallingPicture(const char* first, const char* second, engine::Node* parent,
                                         engine::Vec2 position, engine::Vec2 anchor,
                                         void (VO_MakeCakeScene::*end)(engine::Node*)) {
    // Four frames of 0.2 s, three times over, make a stream of 2.4 s. `end` then receives the
    // stream's node and must remove it; with a null `end` the parent has to clear it away.
    dishes::startStream(first, parent, 5, position, anchor, {first, second, first, second}, 0.2f, 3,
                        end != nullptr ? engine::CallFuncN::create(this, end) : nullptr);
}

void VO_MakeCakeScene::startPourMianFeiAnimation() {
    // The spout is a point of the sprite's picture, converted to the layer while the bag is
    // tilted, so the stream starts at its mouth at the angle reached.
    const engine::Vec2 spout =
        dishes::nodePointIn(flourPour_.sprite(), engine::Vec2(12.f, 255.f), shelfLayer_) -
        engine::Vec2(86.f, 0.f);
    addFallingPicture("mianfendai3.png", "mianfendai4.png", shelfLayer_, spout, engine::Vec2(0.f, 0.8761905f),
                      &VO_MakeCakeScene::mianFeiPourEndCallback);
    // The cook reacts 0.4 s after the stream has started to fall.
    scheduleOnce(&VO_MakeCakeScene::mianFeiSpineStartSchedule, 0.4f);
}

void VO_MakeCakeScene::startPourWaterAnimation() {
    waterPour_.sprite()->setTexture("shui3.png");
    // Taken from the cup as it is tilted now, in the same way as the flour's spout.
    const engine::Vec2 spout =
        dishes::nodePointIn(waterPour_.sprite(), engine::Vec2(10.f, 174.f), shelfLayer_) -
        engine::Vec2(58.f, 0.f);
    addFallingPicture("shui4.png", "shui5.png", shelfLayer_, spout, engine::Vec2(1.f, 1.f),
                      &VO_MakeCakeScene::waterPourEndCallback);
    scheduleOnce(&VO_MakeCakeScene::waterSpineStartSchedule, 0.4f);
    // Runs until waterPourEndCallback stops it, replayed through playDaoShuiMusic.
    sound_.startLoop(this, "pour_water.mp3", &VO_MakeCakeScene::playDaoShuiMusic, 4.f);
}

void VO_MakeCakeScene::mianFeiSpineStartSchedule(float) {
    setCookAnimation(0, "G_daomianfen01_3", false);
}

void VO_MakeCakeScene::waterSpineStartSchedule(float) {
    setCookAnimation(0, "G_daoshui01_7", false);
}

void VO_MakeCakeScene::tangFeiSpineStartSchedule(float) {
    // Looped and without a rule in kStepRules, so it plays on until a later step sets another
    // animation.
    setCookAnimation(0, "G_tangfen01_5", true);
}

void VO_MakeCakeScene::endPour(dishes::PourHandOff& pour, engine::Node* falling) {
    falling->removeFromParent();
    pour.remove();
    // currentTool_ is still the pouring tool, as busy_ has kept other drags out since the hit;
    // toolMoveBackDesk resets it when the tool arrives.
    finishToolMovingHome(currentTool_, 0.2f);
}

void VO_MakeCakeScene::mianFeiPourEndCallback(engine::Node* node) {
    endPour(flourPour_, node);
}

void VO_MakeCakeScene::waterPourEndCallback(engine::Node* node) {
    // The loop would otherwise go on sounding after the stream and the cup have gone.
    sound_.stopLoop(this, &VO_MakeCakeScene::playDaoShuiMusic);
    endPour(waterPour_, node);
}

void VO_MakeCakeScene::startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) {
    if (!sugarShake_.takeReport(sprite)) {
        return;
    }
    // The shaken sprite gives way to the real box, which was hidden at the same spot and now does
    // the bouncing.
    sprite->setVisible(false);
    LMTouchableSprite* box = shelf_.tool(kSugar);
    box->setVisible(true);
    // The stream is a child of the box, at the middle of its lower edge, so it rises and falls
    // with the bounces. It has no end callback; tangFeiPourEndCallback removes it.
    addFallingPicture("tangfen2.png", "tangfen3.png", box, engine::Vec2(box->getContentSize().width / 2, 0.f),
                      engine::Vec2(0.5f, 0.78431374f), nullptr);
    box->runAction(engine::Sequence::create(
        dishes::shakerBounces(engine::CallFunc::create(this, &VO_MakeCakeScene::playTangFenMusic)),
        engine::CallFuncN::create(this, &VO_MakeCakeScene::tangFeiPourEndCallback)));
    scheduleOnce(&VO_MakeCakeScene::tangFeiSpineStartSchedule, 0.4f);
}

void VO_MakeCakeScene::tangFeiPourEndCallback(engine::Node* node) {
    sugarShake_.remove();
    // Takes away the falling sugar before the box travels home.
    node->removeAllChildren();
    finishToolMovingHome(kSugar, 0.2f);
}

// ---- Touches ---------------------------------------------------------------------------------

bool VO_MakeCakeScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The touch is claimed even when it is ignored; its move and end are still delivered, and the
    // end must release the dial.
    if (busy_) {
        return true;
    }
    // The dial and the phases are checked independently; a touch outside the handle's box grabs
    // nothing.
    if (dialCounts()) {
        stir_.grab(touch);
    }
    if (phase_ == 0) {
        tapBatter(touch);
    } else if (phase_ == 3) {
        tapOvenDial(touch);
    }
    return true;
}

void VO_MakeCakeScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // Harmless without a grab, as turn tests for it itself.
    if (dialCounts()) {
        stir_.turn(touch);
    }
}

void VO_MakeCakeScene::onTouchEnded(engine::Touch*, engine::Event*) {
    // Not tied to dialCounts, so a grab ends with its touch even if the step changed meanwhile.
    stir_.release();
    stopStirSound();
}

void VO_MakeCakeScene::tapBatter(engine::Touch* touch) {
    const engine::Vec2 point = KXUtilities::getPointInParentNode(touch, cook_.get());
    const engine::Vec2 hand = bonePosition("nv1_ygebo2") + engine::Vec2(30.f, 0.f);
    // A box of 260 x 200 in the cook's space. With the bone at (170, 300) the hand is at (200,
    // 300), and x from 70 to 330 and y from 200 to 400 count as a hit.
    if (!engine::Rect(hand.x - 130.f, hand.y - 100.f, 260.f, 200.f).containsPoint(point)) {
        return;
    }
    HomeChangePrompt();
    setCookAnimation(0, kBatterPour, false);
    // Leaving phase 0 keeps a second tap from restarting the pour.
    phase_ = 1;
}

void VO_MakeCakeScene::tapOvenDial(engine::Touch* touch) {
    const engine::Vec2 point = KXUtilities::getPointInParentNode(touch, oven_);
    const engine::Vec2 dial = ovenDial_->getPosition();
    // The box reaches 50 points left of and below the dial's position and 100 right and up: for
    // (308, 194), x from 258 to 408 and y from 144 to 294.
    if (!engine::Rect(dial.x - 50.f, dial.y - 50.f, 150.f, 150.f).containsPoint(point)) {
        return;
    }
    ovenDial_->setTexture("kaoxiang5.png");
    HomeChangePrompt();
    dishes::playEffectOnce("oven_start.mp3");
    // Past phase 3 a further tap cannot start the timer again.
    phase_ = 4;
    ovenTimer_->setVisible(true);
    needle_->setRotation(120.f);
    // Two turns of one second each bring the needle from 120 to 0, so the baking takes 2 s.
    needle_->runAction(engine::Sequence::create(engine::RotateTo::create(1.f, 60.f),
                                                engine::RotateTo::create(1.f, 0.f),
                                                engine::CallFuncN::create(this, &VO_MakeCakeScene::timeEnd)));
}

// ---- Stirring dial ---------------------------------------------------------------------------

void VO_MakeCakeScene::initProcessBar() {
    // This is the slider's own count; the dial keeps another, which openBar restarts.
    advancedTime_ = 0.f;
    stir_.openBar(shelfLayer_, screen_);
}

void VO_MakeCakeScene::initAnimationSliderController() {
    // The hooks are set before the dial accepts turns, so the first credited move is already
    // heard.
    stir_.setHooks([this](float fraction) { creditStirring(fraction); }, [this] { fillStirring(); });
    if (stir_.openDial(topLayer_, screen_, cook_.get(), halfDuration_, name_)) {
        showArcMovingTip(kFitnessSliderMoveToMaximum, true);
    }
}

bool VO_MakeCakeScene::dialCounts() const {
    // Stirring is open after the water is done and until the rod is; outside that span touches do
    // not reach the dial.
    return isToolDone(kWaterCup) && !isToolDone(kStirringRod);
}

void VO_MakeCakeScene::showArcMovingTip(FitnessSliderMoveState, bool) {
    // The arrows exist from the first call on. Calling showHints again would start a second chase
    // on top of the running one.
    if (stir_.hint(0) == nullptr) {
        stir_.showHints();
    }
}

void VO_MakeCakeScene::creditStirring(float fraction) {
    // The threshold, 0.036 degrees of turn, keeps the tremble of a resting finger silent. The flag
    // spaces the sounds: a new one waits for the second to pass or for the finger to lift.
    if (!stirSoundPlaying_ && fraction >= 0.0001f) {
        stirSoundPlaying_ = true;
        playJiaoBanMusic();
        runAction(
            engine::Sequence::create(engine::DelayTime::create(1.f),
                                     engine::CallFunc::create(this, &VO_MakeCakeScene::playJiaoBanCallBack)));
    }
    engine::logFormat("VO_MakeTianTianQuanScene::onTouchMoved myFitnessTime=%f,skeletonAnimDurationTimey=%f,"
                      "delt= %f,delt*skeletonAnimDurationTime= %f",
                      static_cast<double>(stir_.advancedTime()), static_cast<double>(halfDuration_),
                      static_cast<double>(fraction), static_cast<double>(halfDuration_ * fraction));
}

bool VO_MakeCakeScene::stopStirSound() {
    if (!stirSoundPlaying_) {
        return false;
    }
    stirSoundPlaying_ = false;
    // Reached only while a stirring sound is marked as playing, so lifting a finger elsewhere does
    // not cut off another sound.
    sound_.stop();
    return true;
}

void VO_MakeCakeScene::fillStirring() {
    // The bar can fill while the finger is still down, so the sound has to be stopped here and not
    // at the touch's end.
    if (stopStirSound()) {
        engine::log("VO_MakeCakeScene::didStartMovingSprite sliderController unschedule playJiaoBanMusic");
    }
    spinAnimationComplete();
}

void VO_MakeCakeScene::spinAnimationComplete() {
    // Gives the cook back her own update, which driveCookByHand took away; the closing animation
    // would stand still without it.
    cook_->scheduleUpdate();
    setCookAnimation(0, "G_jiaoban05_8", false, CookPrep::Reset);
    stir_.hideHints();
    // The bar does not slide along; it stays for the 0.3 s and is removed by the callback.
    stir_.slideAway(screen_, engine::CallFunc::create(this, &VO_MakeCakeScene::spinAnimationCompleteCallBack),
                    false);
}

void VO_MakeCakeScene::spinAnimationCompleteCallBack() {
    stir_.closeBar();
    // The handle goes with the dial: later touches must not find it.
    stir_.closeDial();
    // The next page waits for the dial to be gone; its arrival makes the mould live.
    moveInPageTool(3);
}

// ---- Spatula slider --------------------------------------------------------------------------

void VO_MakeCakeScene::initMoDaoAnimationSliderController() {
    track_ = engine::Sprite::create("ui_hdt.png");
    sliderHandle_ = LMTouchableSprite::create("ui_ht.png");
    // Both or neither: with the pointers cleared, the drag calls and the hint finger treat the
    // slider as absent.
    if (track_ == nullptr || sliderHandle_ == nullptr) {
        engine::log("VO_MakeCakeScene: no spatula slider pictures");
        track_ = nullptr;
        sliderHandle_ = nullptr;
        return;
    }
    track_->setPosition(0.9f * screen_.width, 0.5f * screen_.height);
    track_->setRotation(90.f);
    shelfLayer_->addChild(track_, 0);
    const engine::Size size = track_->getContentSize();
    sliderHandle_->setDelegate(this);
    sliderHandle_->setTouchEnabled(true);
    // The handle starts at the left end of the slider's way, which is centred on the track.
    // Positions are in the track's own space, so the way runs along x although the track is turned
    // 90 degrees.
    sliderHandle_->setPosition(size.width / 2 - kSliderLength / 2, size.height / 2 - 2.f);
    track_->addChild(sliderHandle_, 2);
    // Dragging may move the handle off the track; moveSliderHandle puts it back on this row.
    handleRow_ = sliderHandle_->getPositionY();
    lastSliderPosition_ = sliderHandle_->getPosition();
    sliderMinimum_ = size.width / 2 - kSliderLength / 2;
    sliderDirection_ = kFitnessSliderMoveToMaximum;
    sliderProgress_ = 0.f;
    // Called after track_ is set, since that is how HomeShowPrompt recognises the slider.
    HomeShowPrompt(getTool(kSpatula));
    showSliderMovingTip(kFitnessSliderMoveToMaximum, true);
    // Supplies the half duration by which moveSliderHandle measures its strokes.
    driveCookByHand("G_naiyoumodao02_11", CookPrep::Keep);
}

void VO_MakeCakeScene::showSliderMovingTip(FitnessSliderMoveState state, bool changed) {
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        // Made on the first call; later calls just turn the arrows and, on a change of direction,
        // restart the chase.
        if (arrows_[i] == nullptr) {
            arrows_[i] = dishes::pictureOrEmpty("ui_hdt_n1.png");
            arrows_[i]->setTag(kArrowTags[i]);
            // A quarter, half and three quarters along the slider.
            arrows_[i]->setPosition(sliderMinimum_ + kSliderLength * 0.25f * static_cast<float>(i + 1),
                                    handleRow_);
            track_->addChild(arrows_[i]);
        }
        arrows_[i]->setScaleX(state == kFitnessSliderMoveToMaximum ? 1.f : -1.f);
        if (changed) {
            // A chase stopped while its arrow is lit would leave the lit picture behind, so the
            // normal one is put back.
            arrows_[i]->stopAllActions();
            arrows_[i]->setTexture("ui_hdt_n1.png");
        }
    }
    if (changed) {
        // The order is reversed on the way back, so that the light always runs the way the handle
        // should go.
        dishes::StirringDial::runHintChase(
            state == kFitnessSliderMoveToMaximum ? arrows_ : std::array{arrows_[2], arrows_[1], arrows_[0]});
    }
}

void VO_MakeCakeScene::moveSliderHandle() {
    HomeChangePrompt();
    const bool forward = sliderDirection_ == kFitnessSliderMoveToMaximum;
    // The drag has already moved the handle; its x is held within the slider's length before it is
    // judged.
    float x = std::clamp(sliderHandle_->getPositionX(), sliderMinimum_, sliderMinimum_ + kSliderLength);
    // A push against the way to go is refused.
    const float p = (x - sliderMinimum_) / kSliderLength;
    // Going forward from 0.4, a drag to 0.3 is refused and the handle returns to its last x, which
    // adds no progress.
    if (forward ? sliderProgress_ > p : sliderProgress_ < p) {
        x = lastSliderPosition_.x;
    }
    sliderHandle_->setPosition(x, handleRow_);
    const float lastProgress = sliderProgress_;
    sliderProgress_ = (x - sliderMinimum_) / kSliderLength;
    lastSliderPosition_ = sliderHandle_->getPosition();
    // At the end it was going to, the way to go turns.
    const bool changed = sliderProgress_ == (forward ? 1.f : 0.f);
    if (changed) {
        // The next stroke has to go the other way, so holding the handle at one end does not fill
        // the bar.
        sliderDirection_ = forward ? kFitnessSliderMoveToMinimum : kFitnessSliderMoveToMaximum;
    }
    // A whole stroke is worth half of the half duration: with 2 s it advances 1 s, and the
    // animation of 4 s is through after four strokes.
    const float advance = halfDuration_ * std::fabs(sliderProgress_ - lastProgress) * 0.5f;
    cook_->update(advance);
    showSliderMovingTip(sliderDirection_, changed);
    advancedTime_ += advance;
    // Full at eight half durations: with 2 s that is 16 s, or 16 strokes of 1 s. A half duration
    // of 0 counts as full and avoids the division.
    const float percentage = halfDuration_ > 0.f ? advancedTime_ / (8.f * halfDuration_) * 100.f : 100.f;
    const bool full = percentage >= kFullBar;
    stir_.bar()->setPercentage(full ? 100.f : percentage);
    engine::logFormat("didStartMovingSprite sliderMoDaoController myFitnessTime=%f",
                      static_cast<double>(advancedTime_));
    engine::logFormat("didStartMovingSprite sliderMoDaoController Percentage=%f",
                      static_cast<double>(percentage));
    if (full) {
        sliderHandle_->setTouchEnabled(false);
        for (engine::Sprite* arrow : arrows_) {
            arrow->setVisible(false);
            arrow->stopAllActions();
        }
        // Her own update must run again before the closing loop, which the hand no longer
        // advances.
        cook_->scheduleUpdate();
        setCookAnimation(0, "G_naiyoumodao05_11", true, CookPrep::Reset);
        // The slider is taken down by a timer because this code runs inside the handle's own drag
        // report; the handle must still exist when the call returns.
        scheduleOnce(&VO_MakeCakeScene::initPageThirdSchedule, 0.3f);
        finishToolMovingHome(kSpatula, 0.3f);
    } else if (percentage >= 75.f && !fourthAnimation_) {
        // Set once at 75 percent, after 12 strokes. Without the flag each further move would
        // restart the animation. The half duration stays that of the first animation, so the bar
        // does not jump.
        fourthAnimation_ = true;
        setCookAnimation(0, "G_naiyoumodao04_11", false);
    }
}

void VO_MakeCakeScene::initPageThirdSchedule(float) {
    busy_ = false;
    stir_.closeBar();
    // The handle and the arrows go with the track.
    removeAndClear(track_);
    // They were children of the track; the cleared pointers keep later calls from reaching removed
    // sprites.
    sliderHandle_ = nullptr;
    arrows_.fill(nullptr);
}

// ---- Hint finger -----------------------------------------------------------------------------

void VO_MakeCakeScene::HomeShowPrompt(engine::Node* tool) {
    // The spatula's prompt is for the slider, and that needs the track to be open.
    const bool slider = tool == getTool(kSpatula) && track_ != nullptr;
    // Without a finger sprite there is no hint, but the step itself can be played.
    if (showNewFinger(shelfLayer_, slider ? 10 : 30) == nullptr) {
        return;
    }
    finger_->setAnchorPoint(engine::Vec2(0.f, 1.f));
    if (slider) {
        finger_->setScaleX(-1.f);
        const float row = track_->getContentSize().height / 2;
        // The finger's two ends in the layer's space, one slider length apart, converted because
        // the track is turned.
        const engine::Vec2 a = dishes::nodePointIn(track_, engine::Vec2(380.f, row), shelfLayer_);
        const engine::Vec2 b =
            dishes::nodePointIn(track_, engine::Vec2(380.f - kSliderLength, row), shelfLayer_);
        finger_->setPosition(b);
        // One round takes 2.2 s: half a second each way and a rest of 0.6 s at either end.
        finger_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(0.5f, a), engine::DelayTime::create(0.6f),
                                     engine::MoveTo::create(0.5f, b), engine::DelayTime::create(0.6f))));
        return;
    }
    // The mould has two prompts, told apart by phase_: first from the hand with the batter to the
    // mould, later from the tin to the oven.
    if (tool == getTool(kHeartMould) && phase_ == 0) {
        swipeFinger(boneIn("nv1_ygebo2", engine::Vec2(20.f, 0.f), shelfLayer_),
                    boneIn("bone4", engine::Vec2(-10.f, -10.f), shelfLayer_));
    } else if (tool == getTool(kHeartMould) && phase_ == 2 && oven_ != nullptr) {
        const engine::Size oven = oven_->getContentSize();
        swipeFinger(boneIn("bone4", engine::Vec2(0.f, -20.f), shelfLayer_),
                    dishes::nodePointIn(oven_, engine::Vec2(oven.width / 2, oven.height / 2), shelfLayer_));
    } else if (tool == cakeTin_) {
        const engine::Size dial = ovenDial_->getContentSize();
        const engine::Size finger = finger_->getContentSize();
        // Shifted by a share of the finger's size, so that the mirrored finger points at the dial
        // and does not hang from its corner.
        finger_->setPosition(
            dishes::nodePointIn(ovenDial_, engine::Vec2(0.5f * dial.width, 0.6f * dial.height), shelfLayer_) -
            engine::Vec2(0.5f * finger.width, 0.7f * finger.height));
        finger_->setScaleX(-1.f);
        finger_->runAction(fingerTap());
    }
}

// ---- Mould and oven --------------------------------------------------------------------------

void VO_MakeCakeScene::initKaoXiang() {
    oven_ = engine::Sprite::create("kaoxiang.png");
    ovenDial_ = engine::Sprite::create("kaoxiang6.png");
    ovenTimer_ = engine::Sprite::create("kaoxiang7.png");
    needle_ = engine::Sprite::create("kaoxiang8.png");
    if (oven_ == nullptr || ovenDial_ == nullptr || ovenTimer_ == nullptr || needle_ == nullptr) {
        engine::log("VO_MakeCakeScene: no oven pictures");
        // All four or none: later code tests oven_ alone, or nothing at all, and takes the other
        // three for granted.
        oven_ = ovenDial_ = ovenTimer_ = needle_ = nullptr;
        return;
    }
    oven_->setPosition(boneIn("nv1_ygebo2", engine::Vec2(20.f, 40.f), shelfLayer_));
    shelfLayer_->addChild(oven_, 10);
    // The dial and the timer are children of the oven and the needle is one of the timer, so
    // removing the oven removes them all.
    ovenDial_->setPosition(308.f, 194.f);
    oven_->addChild(ovenDial_, 1);
    const engine::Size size = oven_->getContentSize();
    // Stands on top of the oven: a timer 100 points high has its centre 40 above the upper edge
    // and overlaps it by 10.
    ovenTimer_->setPosition(size.width / 2, size.height + 0.4f * ovenTimer_->getContentSize().height);
    // Shown when the dial is tapped.
    ovenTimer_->setVisible(false);
    oven_->addChild(ovenTimer_, 1);
    needle_->setPosition(ovenTimer_->getContentSize().width / 2, ovenTimer_->getContentSize().height / 2);
    ovenTimer_->addChild(needle_, 1);
}

void VO_MakeCakeScene::initMoveCake() {
    const engine::Vec2 spot = boneIn("bone4", engine::Vec2(-5.f, -50.f), shelfLayer_);
    // The tin becomes a shelf entry, with one spot as both its start and its home, so that drags
    // and indexOf work for it as for the tools.
    cakeTin_ = shelf_.place(shelfLayer_, "xinxingrongqi.png", kCakeTinTag, spot, spot, this, name_);
    if (cakeTin_ == nullptr) {
        return;
    }
    // Under the shelf's tools, and touchable at once.
    shelfLayer_->reorderChild(cakeTin_, 0);
    cakeTin_->setTouchEnabled(true);
    const engine::Vec2 centre(cakeTin_->getContentSize().width / 2, cakeTin_->getContentSize().height / 2);
    // The batter and the rim are laid over the tin; a missing picture leaves that part out and the
    // tin usable.
    for (const char* picture : {"dangaoye1.png", "xinxingrongqi1.png"}) {
        if (engine::Sprite* child = engine::Sprite::create(picture)) {
            child->setPosition(centre);
            cakeTin_->addChild(child, 1);
        }
    }
}

void VO_MakeCakeScene::cakeTinHit() {
    // The drag may still report moves, so touch goes off and busy_ on before the tin starts its
    // way.
    cakeTin_->setTouchEnabled(false);
    HomeChangePrompt();
    cakeTin_->setVisible(false);
    busy_ = true;
    currentTool_ = shelf_.indexOf(cakeTin_);
    oven_->setTexture("kaoxiang2.png");
    // The first leg, to the oven's opening; toolMoveToTargetCallback recognises the tin and adds
    // the second.
    cakeTin_->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, dishes::nodePointIn(oven_, engine::Vec2(170.f, 124.f), shelfLayer_)),
        engine::CallFuncN::create(this, &VO_MakeCakeScene::toolMoveToTargetCallback)));
}

void VO_MakeCakeScene::cakeMoveEnd(engine::Node*) {
    oven_->runAction(dishes::framesAnimation({"kaoxiang2.png", "kaoxiang3.png"}, 0.2f, 1));
    // Cleared before the wait for the dial, as a busy scene would ignore the tap that phase 3 is
    // for.
    busy_ = false;
    phase_ = 3;
    HomeShowPrompt(cakeTin_);
}

void VO_MakeCakeScene::timeEnd(engine::Node*) {
    dishes::playEffectOnce("oven_end.mp3");
    oven_->setTexture("kaoxiang4.png");
    // The oven opens behind a black flash.
    constexpr DishToolShelf::Flash kPhotoFlash{
        {0, 0, 0, 0}, 0.2f, 1.f, 0.2f, DishToolShelf::FlashAnchor::BottomLeft};
    // The flash layer is remembered so that its closing callback can remove it and clear the
    // pointer.
    flashLayer_ = DishToolShelf::flash(
        buttonLayer_, 30, engine::Vec2(0.f, 0.f), screen_, kPhotoFlash,
        engine::CallFunc::create(this, &VO_MakeCakeScene::cakeDisplay),
        engine::CallFuncN::create([this](engine::Node* node) { removPhotoLightLayer(node); }));
}

void VO_MakeCakeScene::cakeDisplay() {
    cakeTin_->setTexture("kaohaodangao.png");
    cakeTin_->setVisible(false);
    oven_->removeFromParent();
    // The dial, the timer and the needle left with the oven. phase_ stays at 4, so no tap asks for
    // them again.
    oven_ = ovenDial_ = ovenTimer_ = needle_ = nullptr;
    setCookAnimation(0, "G_naiyoushaozi01_10", true);
    // The mould was marked done in mouldOnCook and is stood home only now, which ends its long
    // step and makes the cream bowl live.
    toolMoveBackDesk(shelf_.tool(kHeartMould));
}

void VO_MakeCakeScene::removPhotoLightLayer(engine::Ref*) {
    removeAndClear(flashLayer_);
}

// ---- Offered operations ----------------------------------------------------------------------

void VO_MakeCakeScene::tool_Scene1_MoveDesk(engine::Node* node) {
    if (auto* tool = dynamic_cast<LMTouchableSprite*>(node)) {
        tool->setTouchEnabled(true);
    }
}

void VO_MakeCakeScene::showScene2() {
    engine::LayerColor* black =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), screen_.width, screen_.height);
    flashPopLayer_ = KXUI::KXPopLayer::create(black);
    if (flashPopLayer_ == nullptr) {
        return;
    }
    flashPopLayer_->setIsSelfDismiss(false);
    adLayer_->addChild(flashPopLayer_, 5);
    // initScene_2 runs at 0.5 s, when the black is opaque, and the picture is clear again after
    // 1.2 s; the last call then takes the layer away.
    black->runAction(engine::Sequence::create(
        engine::FadeTo::create(0.5f, 255), engine::CallFunc::create(this, &VO_MakeCakeScene::initScene_2),
        engine::DelayTime::create(0.2f), engine::FadeTo::create(0.5f, 0),
        engine::CallFunc::create(this, &VO_MakeCakeScene::clearFlashLayer)));
}

void VO_MakeCakeScene::clearFlashLayer() {
    removeAndClear(flashPopLayer_);
}

void VO_MakeCakeScene::yaoShuiFinishBackDesk(engine::Node* node) {
    busy_ = false;
    currentTool_ = -1;
    node->setScale(1.f);
    showToolTip(112);
    fourthAnimation_ = true;
}

void VO_MakeCakeScene::laJiMoveBackDesk(engine::Node* node) {
    // The node must still be on a layer, as its parent is used directly.
    node->getParent()->reorderChild(node, 1);
    busy_ = false;
    currentTool_ = -1;
    tool_Scene1_MoveDesk(node);
}

void VO_MakeCakeScene::tailCompletedEffect(float) {
    if (engine::ParticleSystem* stars = engine::ParticleSystem::create("star_blink.plist")) {
        stars->setPosition(screen_.width / 2, screen_.height / 2);
        // The effect removes itself when it has run, so no pointer to it is kept.
        stars->setAutoRemoveOnFinish(true);
        addChild(stars, 100);
    }
}
