/*
 * Runs the burger-making scene as a chain of tool drags, taps and timed cook animations. Dropping
 * a tool on its target sets busy_ and currentTool_ and starts a step; when the cook's animation
 * completes, kStepRules picks the next animation, a follow-up action and the tool to finish. Steps
 * end in toolMoveBackDesk, which frees the shelf and wakes the tool with the next index, so index
 * order is play order. Frying, cutting and assembly are three shelf phases, swapped behind a
 * flash. Burnt food resets the scene to hot oil and the raw patty.
 */
#include "dishes/VO_MakeCheeseBurgerScene.h"

#include "dishes/DishSceneParts.h"
#include "dishes/GestureHandOff.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Menu.h"
#include "engine/services/AudioEngine.h"
#include "shell/VO_MakeSceneEntry.h"
#include "template/KXUtilities.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kCookJson = "Skeletal_animation/HANBAOZHIZUO/HANBAOZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/HANBAOZHIZUO/HANBAOZHIZUO.atlas";
constexpr float kCookScale = 1.f;
constexpr const char* kIdleAnimation = "G_wenqun03_1";
constexpr float kBlinkInterval = 5.f;
constexpr float kPlateScale = 0.55f;
// The fingertip of "common/ui_finger.png".
constexpr engine::Vec2 kFingerTip{0.0876289f, 0.831395f};
// Seconds between the food burning and the replay alert, which leaves time for the burnt animation
// to be seen.
constexpr float kAlertDelay = 2.f;
// The white flash the shelf changes phases behind.
constexpr DishToolShelf::Flash kPhaseFlash{
    {255, 255, 255, 100}, 0.2f, 0.4f, 0.4f, DishToolShelf::FlashAnchor::Centre};
// The drag handlers know the plate by this tag and put it back to kPlateScale where other tools
// get scale 1. The plate carries the tag from InitMyHamburgerTools on.
constexpr int kPlateTag = VO_MakeCheeseBurgerScene::kFirstToolTag + VO_MakeCheeseBurgerScene::kPlate;

// The registration the level tip reaches the burger through.
const bool kRegistered = [] {
    // Initialising the constant runs this call, so the registration happens during static
    // initialisation, without a call from elsewhere.
    VO_MakeSceneEntry::setSceneBuilder(VO_MakeCheeseBurgerScene::kDishNumber,
                                       &VO_MakeCheeseBurgerScene::createScene);
    return true;
}();

engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}

// A tap finger's press for ever: down to 0.7 in 0.3 s, a 0.1 s pause, back to 1 in 0.3 s.
engine::Action* fingerPress() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.7f),
                                                                  engine::DelayTime::create(0.1f),
                                                                  engine::ScaleTo::create(0.3f, 1.f)));
}

// A finger's swipe for ever: from `from` to `to` in 1 s, a 0.1 s pause, and back at once.
engine::Action* fingerSwipe(engine::Vec2 from, engine::Vec2 to) {
    // The zero-second move puts the finger back at the start in one step, so the gesture is seen
    // to go in one direction.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(1.f, to), engine::DelayTime::create(0.1f), engine::MoveTo::create(0.f, from)));
}

// Where the arrow stands for a tool.
constexpr std::array<DishTargetArrow::Place, 8> kArrowPlaces{{
    {100, 100, "nv2_shen", {0.f, 50.f}, false, 0.f, true},
    {101, 101, "GUO", {0.f, 0.f}, false, 0.f, true},
    {102, 102, "nv2_shen", {70.f, 110.f}, false, 0.f, true},
    {103, 104, "GUO", {0.f, 0.f}, false, 0.f, false},
    {105, 105, "anniu", {0.f, 30.f}, false, 0.f, true},
    {106, 106, "SL", {0.f, 0.f}, false, 0.f, true},
    {107, 108, "SHUCAI", {-10.f, -10.f}, true, -90.f, true},
    {109, 114, "MB3", {0.f, 50.f}, true, 0.f, true},
}};

// The fifteen tools by tool index: picture (null: the plate built at serving), the ingredient icon
// standing in for a transparent tool (null: none), where it starts and where it rests along the
// shelf as shares of the screen width, its height as a share of the shelf height, and the
// animation its drop starts (null: its step starts otherwise).
struct ShelfEntry {
    const char* picture;
    const char* icon;
    float startX;
    float homeX;
    float y;
    const char* stepStart;
};
// The position in this table is the tool index, and toolMoveBackDesk unlocks index + 1 after each
// finished tool, so reordering rows reorders the game. A startX above 1 lies beyond the right
// edge: the board waits at 1.2 and rests at 0.2, one screen width further left.
constexpr std::array<ShelfEntry, VO_MakeCheeseBurgerScene::kToolCount> kShelfTools{{
    {"ico_weiqun.png", nullptr, 0.1f, 0.1f, 0.5f, "G_wenqun01_1"},
    {"ico_guo.png", nullptr, 0.3f, 0.3f, 0.6f, "G_pingpan01_2"},
    {"ico_youping.png", nullptr, 0.48f, 0.48f, 0.6f, nullptr},
    {"ico_niuroubing.png", nullptr, 0.65f, 0.65f, 0.5f, nullptr},
    {"zhishi1.png", "ico_zhishi1.png", 0.89f, 0.89f, 0.5f, nullptr},
    {"anban.png", nullptr, 1.2f, 0.2f, 0.7f, "G_anban01_7"},
    {"ico_daozi.png", nullptr, 1.4f, 0.4f, 0.8f, "G_daozi01_8"},
    {"ico_fanqie.png", nullptr, 1.58f, 0.58f, 0.6f, "G_fanqie01_9"},
    {"ico_yangcong.png", nullptr, 1.85f, 0.85f, 0.6f, "G_chongtou01_10"},
    {"ico_mianbao.png", nullptr, 0.1f, 0.1f, 0.6f, "G_mianbao01_11"},
    {nullptr, nullptr, 0.34f, 0.34f, 0.6f, "G_shengcai01_12"},
    {"fanqie6.png", "ico_fanqie1.png", 0.59f, 0.59f, 0.6f, nullptr},
    {"yangcong6.png", "ico_yangcong1.png", 0.86f, 0.86f, 0.6f, nullptr},
    {"shengcai.png", "tbshengcai.png", 1.25f, 0.25f, 0.6f, nullptr},
    {"ico_shala.png", nullptr, 1.75f, 0.75f, 0.6f, "G_shalajiang01_13"},
}};

const ShelfEntry& shelfEntry(int index) {
    // There is no range check: the index must be from 0 to kToolCount - 1. A negative one would
    // become a huge subscript through the cast, so callers test the result of indexOf first.
    return kShelfTools[static_cast<std::size_t>(index)];
}

// Close-up places in the vegetable's own space: hand start, two hand places, knife start, two
// knife places.
struct CutPlaces {
    // The start places are used once when the close-up opens; the pairs are indexed by cutCount_,
    // 0 after the first cut and 1 after the second.
    engine::Vec2 handStart;
    std::array<engine::Vec2, 2> hand;
    engine::Vec2 knifeStart;
    std::array<engine::Vec2, 2> knife;
};
// The places step to the left at a fixed height: the hand goes 85, 55, 40 and the knife 97, 74,
// 55, so the knife stays to the right of the hand.
constexpr CutPlaces kTomatoPlaces{
    {85.f, 88.f}, {{{55.f, 88.f}, {40.f, 88.f}}}, {97.f, 58.f}, {{{74.f, 58.f}, {55.f, 58.f}}}};
constexpr CutPlaces kOnionPlaces{
    {130.f, 100.f}, {{{108.f, 100.f}, {80.f, 100.f}}}, {134.f, 65.f}, {{{115.f, 65.f}, {92.f, 65.f}}}};

} // namespace

template <int Kind> void VO_MakeCheeseBurgerScene::openCloseUp() {
    // Rule actions are called without arguments, so the kind of close-up is bound as a template
    // argument and each vegetable gets its own member pointer for the table.
    ShowPopLayer(Kind);
}

// The step machine, compared in this order; the first match acts.
const VO_MakeCheeseBurgerScene::StepRule VO_MakeCheeseBurgerScene::kStepRules[] = {
    {"G_wenqun01_1", true, "G_wenqun02_1", true, nullptr, kApron},
    {"G_pingpan01_2", true, "G_pingpan02_2", true, &VO_MakeCheeseBurgerScene::addStoveTapFinger},
    {"G_dianhuo01_3", true, "G_dianhuo02_3", true, nullptr, kPan},
    {"G_daoyou01_4", true, "G_daoyou02_4", true},
    {"G_daoyou02_4", true, "G_daoyou03_4", true, &VO_MakeCheeseBurgerScene::oilHot},
    {"G_shenniuroubing01_5", true, "G_shenniuroubing02_5", true,
     &VO_MakeCheeseBurgerScene::ShowCookingStatusBar},
    {"G_shenniuroubing02_6", false, "G_shenniuroubing04_6", true, &VO_MakeCheeseBurgerScene::addPanTapFinger},
    {"G_shenniuroubing03_5", false, "G_shenniuroubing04_5", true, &VO_MakeCheeseBurgerScene::pattyFlipped},
    {"G_shenniuroubing05_5", false, "G_shenniuroubing06_5", true},
    {"G_zhishipian02_6", false, "G_zhishipian03_6", true, &VO_MakeCheeseBurgerScene::addPanTapFinger},
    {"G_zhishipian04_6", false, "G_zhishipian05_6", true},
    {"G_anban01_7", false, "G_anban02_7", true, nullptr, kBoard},
    {"G_daozi01_8", false, "G_daozi02_8", true, nullptr, kKnife},
    {"G_fanqie01_9", false, "G_fanqie02_9", true, &VO_MakeCheeseBurgerScene::openCloseUp<kTomatoCloseUp>},
    {"G_chongtou01_10", false, "G_chongtou02_10", true,
     &VO_MakeCheeseBurgerScene::openCloseUp<kOnionCloseUp>},
    {"G_mianbao01_11", false, "G_mianbao02_11", true, nullptr, kBun},
    {"G_shengcai01_12", false, "G_shengcai02_12", true, nullptr, kLettuce},
    {"G_shalajiang01_13", false, "G_shalajiang02_13", false},
    {"G_shalajiang02_13", false, nullptr, false, &VO_MakeCheeseBurgerScene::sauceDone},
};

// ---- Creation --------------------------------------------------------------------------------

engine::Scene* VO_MakeCheeseBurgerScene::createScene() {
    return sceneOf<VO_MakeCheeseBurgerScene>(4);
}

VO_MakeCheeseBurgerScene::~VO_MakeCheeseBurgerScene() {
    // The blink timer is started in InitGirl, the two sound timers by the sound loops; all three
    // call back into this object.
    unschedule(&VO_MakeCheeseBurgerScene::WomanZhayanSchedule);
    unschedule(&VO_MakeCheeseBurgerScene::SoundJianzha_Schedule);
    unschedule(&VO_MakeCheeseBurgerScene::SoundJianniurou_Schedule);
}

bool VO_MakeCheeseBurgerScene::init() {
    if (!initFrame()) {
        return false;
    }
    cookLayer_ = subLayers_.hold(0);
    adLayer_ = subLayers_.hold(6);
    buttonLayer_ = subLayers_.hold(5);
    topLayer_ = subLayers_.hold(7);
    subLayers_.hold(2); // the talk layer, left empty
    shelfLayer_ = subLayers_.hold(3);
    GameSharedService::getGameInstance()->setSceneId(kDishNumber);

    adStrip_ = dishes::addAdStrip(adLayer_, screen_, 5);
    const float adHeight = dishes::stripHeight(adStrip_);
    dishes::addScreenBackground("beijing1.png", cookLayer_, screen_, 0);
    InitGirl();
    // InitGirl returns early when the cook fails to load and leaves cook_ null. The tools, the
    // arrow and every later step read her bones, so the scene cannot go on without her.
    if (cook_ == nullptr) {
        engine::log("VO_MakeCheeseBurgerScene: the cook could not be loaded");
        return false;
    }
    initTools();
    // initTools stops at the first tool that cannot be placed, so a short count is how the failure
    // shows here.
    if (getToolCount() != kFirstShelfToolCount) {
        engine::log("VO_MakeCheeseBurgerScene: a tool could not be loaded");
        return false;
    }

    // Stays 0 when the done button cannot be created, which lets the mini-game button move up to
    // just under the ad strip instead of failing.
    float doneHeight = 0.f;
    doneItem_ =
        engine::MenuItemImage::create("common/ui_done_3.png", "common/ui_done_4.png", this,
                                      engine::menuSelector(&VO_MakeCheeseBurgerScene::doneMenuItemCallback));
    if (doneItem_ != nullptr) {
        engine::Menu* menu = engine::Menu::create(doneItem_, nullptr);
        menu->setAnchorPoint(engine::Vec2(0.f, 0.f));
        menu->setPosition(0.f, 0.f);
        buttonLayer_->addChild(menu);
        const engine::Size size = doneItem_->getContentSize();
        doneHeight = size.height;
        // Half a width from the right edge keeps the button on screen, and 1.7 heights keep it
        // under the ad strip. With a screen 1136 high, a strip of 90 and a button of 100, y is
        // 1136 - 90 - 170 = 876.
        doneItem_->setPosition(screen_.width - size.width / 2,
                               screen_.height - adHeight - 1.7f * size.height);
        DishFinishChain::addDoneArrow(doneItem_);
        doneItem_->setVisible(false);
    }
    placeMiniGameButton(buttonLayer_, engine::Vec2(-0.55f, 0.f),
                        engine::Vec2(screen_.width, screen_.height - adHeight - 2.f * doneHeight));
    listenToTouches();
    return true;
}

void VO_MakeCheeseBurgerScene::InitGirl() {
    cook_ = dishes::standCook(kCookJson, kCookAtlas, kCookScale, cookLayer_,
                              engine::Vec2(0.5f * screen_.width, 20.f), 4, kIdleAnimation);
    if (cook_ == nullptr) {
        return;
    }
    // The listeners drive the whole step machine: the complete listener moves from step to step,
    // the event listener acts in the middle of an animation.
    listenToCook(&VO_MakeCheeseBurgerScene::SkeletonAnimationStartListener,
                 &VO_MakeCheeseBurgerScene::SkeletonAnimationEndListener,
                 &VO_MakeCheeseBurgerScene::SkeletonAnimationCompleteListener,
                 &VO_MakeCheeseBurgerScene::SkeletonAnimationEventListener);
    blinkInterval_ = kBlinkInterval;
    schedule(&VO_MakeCheeseBurgerScene::WomanZhayanSchedule, kBlinkInterval);
}

engine::Vec2 VO_MakeCheeseBurgerScene::shelfPlace(float fx, float fy) const {
    // Depends on shelfHeight_, so initTools has to measure the shelf board before it places a
    // tool. On a 640 wide screen with a shelf of 200, shares (0.3, 0.6) give (192, 120).
    return engine::Vec2(fx * screen_.width, fy * shelfHeight_);
}

// Places one tool, dark and not yet live, and returns null if it cannot be placed. Callers add
// tools in index order, since the rest of the scene looks them up on the shelf by that index.
LMTouchableSprite* VO_MakeCheeseBurgerScene::addTool(int index) {
    const ShelfEntry& entry = shelfEntry(index);
    const engine::Vec2 start = shelfPlace(entry.startX, entry.y);
    // For a tool with an icon, the icon is what the player sees at rest, while the tool itself
    // lies invisible on the same spot and takes the drag.
    if (entry.icon != nullptr) {
        engine::Sprite* icon = dishes::pictureOrEmpty(entry.icon);
        icon->setColor(DishToolShelf::kDark);
        icon->setPosition(start);
        shelfLayer_->addChild(icon, 2);
        icons_[static_cast<std::size_t>(index)] = icon;
    }
    LMTouchableSprite* added = shelf_.place(shelfLayer_, entry.picture, kFirstToolTag + index, start,
                                            shelfPlace(entry.homeX, entry.y), this, name_);
    if (added != nullptr && entry.icon != nullptr) {
        added->setOpacity(0);
    } else if (added != nullptr) {
        added->setColor(DishToolShelf::kDark);
    }
    return added;
}

void VO_MakeCheeseBurgerScene::initTools() {
    engine::Sprite* shelfBoard = dishes::pictureOrEmpty("diban.png");
    shelfBoard->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    shelfBoard->setPosition(0.5f * screen_.width, -60.f);
    const engine::Size board = shelfBoard->getContentSize();
    // The extra 0.5 makes the board overlap both screen edges. A board 800 wide on a 640 screen
    // gets 0.8 + 0.5 = 1.3 and covers 1040. A picture without a width counts as scale 1 and so
    // avoids a division by zero.
    shelfBoard->setScaleX((board.width > 0.f ? screen_.width / board.width : 1.f) + 0.5f);
    shelfLayer_->addChild(shelfBoard, 0);
    // The board hangs 60 below the screen's edge, so only the rest of its height counts as shelf:
    // a picture 260 high gives 200.
    shelfHeight_ = board.height - 60.f;

    for (int i = 0; i < kFirstShelfToolCount; ++i) {
        if (addTool(i) == nullptr) {
            return;
        }
    }
    // The same bone and offset as the first entry of kArrowPlaces, so the arrow points at the
    // apron's target before the first drag.
    targetArrow_.create(cook_.get(), 5, 0.7f)
        ->setPosition(bonePosition("nv2_shen") + engine::Vec2(0.f, 50.f));
    // Only the apron starts live. Each later tool is woken by toolMoveBackDesk when the one before
    // it is done.
    makeToolLive(shelf_.tool(kApron));
}

// ---- Frame helpers ---------------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::playOnClearedTrack(int track, const char* animation, bool loop) {
    cook_->clearTrack(track);
    setCookAnimation(track, animation, loop);
}

void VO_MakeCheeseBurgerScene::emptySlots(std::initializer_list<const char*> slots) {
    for (const char* slot : slots) {
        // A null attachment empties the slot, so its picture vanishes from the cook while the
        // animation runs on. An animation that keys the slot can fill it again.
        cook_->setAttachment(slot, nullptr);
    }
}

void VO_MakeCheeseBurgerScene::WomanZhayanSchedule(float) {
    // The blink has track 5 to itself, so it lies over the step animations on tracks 0, 1 and 2
    // without stopping them.
    cook_->setAnimation(5, "G_zhayan", false);
}

void VO_MakeCheeseBurgerScene::playToolAnimation(engine::Node* target) {
    // The pulse starts from the tool's own scale: the plate stands smaller than the rest.
    const float scale = target->getScale();
    // A tool at scale 1 pulses between 1 and 0.7, the plate between 0.55 and 0.25.
    DishToolShelf::pulse(target, scale, scale - 0.3f);
}

void VO_MakeCheeseBurgerScene::makeToolLive(engine::Node* target) {
    // The current scale is taken as the resting one, so a tool must not be in the middle of a
    // pulse when it is made live; a scale of 0.8 read then would become its new full size.
    const float scale = target->getScale();
    DishToolShelf::makeLive(target, scale, scale - 0.3f);
}

// Moves the pulse from an invisible tool to its icon. It has to follow makeToolLive, which has
// just started the pulse on the tool itself, and does nothing for tools without an icon.
void VO_MakeCheeseBurgerScene::pulseIconInstead(int toolIndex) {
    engine::Sprite* icon = iconOf(toolIndex);
    LMTouchableSprite* transparent = getTool(toolIndex);
    if (icon == nullptr || transparent == nullptr) {
        return;
    }
    icon->setColor(DishToolShelf::kLit);
    transparent->stopAllActions();
    // Stopping the pulse can leave the tool at any scale in between, so its full size is set
    // again.
    transparent->setScale(1.f);
    playToolAnimation(icon);
}

void VO_MakeCheeseBurgerScene::showToolTip(int tag) {
    // The bone is read at each drag start, so the arrow stands where the cook's body or the pan is
    // at that moment. A tag outside the table's ranges leaves the arrow as it is.
    if (const DishTargetArrow::Place* place = DishTargetArrow::placeFor(tag, kArrowPlaces)) {
        targetArrow_.show(*place, bonePosition(place->bone) + place->offset, cook_.get());
    }
}

// ---- Drags -----------------------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::didStartMovingSprite(LMTouchableSprite* sprite) {
    // While a step runs, a drag start changes nothing: no arrow, no scale and no picture.
    if (busy_) {
        return;
    }
    sprite->stopAllActions();
    sprite->setScale(sprite->getTag() == kPlateTag ? kPlateScale : 1.f);
    showToolTip(sprite->getTag());
    if (engine::Sprite* icon = iconOf(sprite->getTag() - kFirstToolTag)) {
        // A transparent tool shows beside its icon, under the finger: the drag keeps this offset.
        sprite->setOpacity(255);
        sprite->setPosition(sprite->getPosition() + engine::Vec2(-40.f, 40.f));
        // The icon stops pulsing as long as its tool is out; otherwise both would draw the eye.
        icon->stopAllActions();
        icon->setScale(1.f);
    }
}

bool VO_MakeCheeseBurgerScene::hitsTarget(LMTouchableSprite* sprite, int index) const {
    // Most tools hit when their centre is on the arrow. The cheese and the tomato are tested by
    // overlap, and the cheese is refused altogether while burnt_ is set.
    if (index != kCheese && index != kTomato) {
        return targetArrow_.holdsCentreOf(sprite, DishTargetArrow::WhenHidden::StillHits);
    }
    // The cheese and the tomato hit with a box a fifth larger than their pictures.
    return !(index == kCheese && burnt_) && targetArrow_.overlaps(sprite, 1.2f);
}

// The step starts as soon as the dragged tool reaches the target, without waiting for the finger
// to lift. From then on the tool takes no touches and busy_ blocks further hits.
void VO_MakeCheeseBurgerScene::didMoveSprite(LMTouchableSprite* sprite) {
    const int index = shelf_.indexOf(sprite);
    if (busy_ || index < 0 || !hitsTarget(sprite, index)) {
        return;
    }
    sprite->setTouchEnabled(false);
    // The patty and the cheese stay visible because their own steps go on moving the sprite; the
    // others seem to pass into the cook's hands.
    if (index != kPatty && index != kCheese) {
        sprite->setVisible(false);
    }
    // These are set before startTool because the callbacks it starts depend on them: rules can
    // require busy_, and the cooking bar tells patty from cheese by currentTool_.
    busy_ = true;
    targetArrow_.hide();
    currentTool_ = index;
    startTool(sprite, index);
}

void VO_MakeCheeseBurgerScene::startTool(LMTouchableSprite* sprite, int index) {
    // The assembly's tools are done as soon as they are dropped.
    if (index >= kBun) {
        // Marked early because the plate and the ingredients after it share one cook animation.
        // The toolMoveBackDesk call that ends their step then finds them done.
        shelf_.setDone(index);
    }
    // The apron's animation plays on track 0, the others' on track 1.
    if (const char* animation = shelfEntry(index).stepStart) {
        // For tools with a stepStart this is the whole step; the rule for that animation's name
        // takes over when it completes.
        setCookAnimation(index == kApron ? 0 : 1, animation, false,
                         index == kKnife ? CookPrep::Reset : CookPrep::Keep);
        return;
    }
    switch (index) {
    case kOilBottle:
        startOilStep();
        break;
    case kPatty:
        startPattyStep(sprite);
        break;
    case kCheese:
        startCheeseStep(sprite);
        break;
    default:
        // The ingredients dropped on the cook: her animation goes on to its next event.
        cook_->resume();
        break;
    }
}

void VO_MakeCheeseBurgerScene::didEndMovingSprite(LMTouchableSprite* sprite) {
    targetArrow_.hide();
    sprite->setScale(sprite->getTag() == kPlateTag ? kPlateScale : 1.f);
    // A missed drop and a finished step end in the same callback; toolMoveBackDesk tells them
    // apart by whether the tool is done.
    shelf_.dropBack(sprite, engine::CallFuncN::create(this, &VO_MakeCheeseBurgerScene::toolMoveBackDesk));
}

// The end of every tool's turn. It unlocks the shelf first, then either leaves an unfinished tool
// waiting for another try or hands the turn to the next index.
void VO_MakeCheeseBurgerScene::toolMoveBackDesk(engine::Node* node) {
    busy_ = false;
    currentTool_ = -1;
    const int index = shelf_.indexOf(node);
    if (!shelf_.settle(index)) {
        // The tool was not used, so it becomes invisible again and its icon stands for it.
        if (iconOf(index) != nullptr) {
            node->setOpacity(0);
        }
        return;
    }
    // Compares with the tools placed so far. The onion, last of the first shelf, does not get here
    // as done until InitMyHamburgerTools has added the assembly tools, so it is the sauce that
    // opens the eating layer.
    if (index >= getToolCount() - 1) {
        openEatLayer();
        return;
    }
    // This order matters: makeToolLive starts a pulse on the tool, and pulseIconInstead then moves
    // it to the icon if there is one.
    makeToolLive(shelf_.tool(index + 1));
    pulseIconInstead(index + 1);
    if (index == kBun) {
        // The plate comes next: the patty on it lights up with it.
        cookedPatty_->setColor(DishToolShelf::kLit);
        cheeseOnPatty_->setColor(DishToolShelf::kLit);
    }
}

// Ends a tool's turn after a pause, without moving it. The delay runs on the tool itself, so
// calling stopAllActions on it in that time would cancel the hand-over and leave the shelf locked.
void VO_MakeCheeseBurgerScene::homeAfter(int index, float seconds) {
    LMTouchableSprite* waiting = getTool(index);
    if (waiting == nullptr) {
        return;
    }
    waiting->runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFuncN::create(this, &VO_MakeCheeseBurgerScene::toolMoveBackDesk)));
}

// ---- Step machine ----------------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::SkeletonAnimationEndListener(int) {
    engine::log("--- EndListener");
}

void VO_MakeCheeseBurgerScene::SkeletonAnimationCompleteListener(int track, int) {
    // The animation that has just completed on this track selects the rule. For example, when
    // G_dianhuo01_3 ends, G_dianhuo02_3 starts looping, the pan is marked done, and 0.2 s later
    // the oil bottle comes alive.
    const StepRule* rule = cookListeners_.findRule(track, kStepRules);
    // Rules for burnt food and later steps do not ask for busy_, so they still run after the shelf
    // has been unlocked.
    if (rule == nullptr || (rule->onlyWhileBusy && !busy_)) {
        return;
    }
    cook_->clearTrack(track);
    // The next animation starts before the action runs, so an action may replace it. A looping
    // animation can have a rule too: G_daoyou02_4 gives way to G_daoyou03_4 when its first round
    // completes.
    if (rule->next != nullptr) {
        setCookAnimation(track, rule->next, rule->loop);
    }
    if (rule->action != nullptr) {
        (this->*rule->action)();
    }
    if (rule->doneTool >= 0) {
        shelf_.setDone(rule->doneTool);
        homeAfter(rule->doneTool, 0.2f);
    }
}

void VO_MakeCheeseBurgerScene::oilHot() {
    startFryingLoop();
    // The bottle has to be marked done before toolMoveBackDesk, or it would count as a missed drop
    // and the patty would stay dark.
    shelf_.setDone(kOilBottle);
    toolMoveBackDesk(shelf_.tool(kOilBottle));
    TipMoveToCooking(shelf_.tool(kPatty));
}

void VO_MakeCheeseBurgerScene::pattyFlipped() {
    // Needs no setDone: the G_fanniurou event has already marked the patty during the flip
    // animation that leads here.
    toolMoveBackDesk(shelf_.tool(kPatty));
    TipMoveToCooking(shelf_.tool(kCheese));
}

void VO_MakeCheeseBurgerScene::sauceDone() {
    setCookAnimation(0, "G_shalajiang03_13", true, CookPrep::Reset);
    // The sauce was marked done when it was dropped. One second later its turn ends, and as the
    // last tool it opens the eating layer.
    homeAfter(kSauce, 1.f);
}

void VO_MakeCheeseBurgerScene::SkeletonAnimationEventListener(int track, const engine::spine::Event& event) {
    const std::string* current = cookListeners_.currentAnimation(track);
    // No animation is known for this track, so there is nothing to match the event with.
    if (current == nullptr) {
        return;
    }
    const std::string& animation = *current;
    const std::string& name = event.getName();
    if (busy_ && animation == "G_shenniuroubing03_5" && name == "G_fanniurou") {
        // The patty is turned over at this point of the flip, so it counts as cooked before the
        // animation ends. pattyFlipped relies on this mark.
        shelf_.setDone(currentTool_);
        if (cookBar_.frame() != nullptr) {
            cookBar_.frame()->setVisible(false);
        }
        return;
    }
    // The remaining events belong to the one long assembly animation. Each marks the moment an
    // ingredient has been laid down, and the argument names that ingredient.
    if (animation != "G_shengcai01_12") {
        return;
    }
    if (name == "G_niurou") {
        sendNextIngredient(kPlate);
    } else if (name == "G_fanqie") {
        sendNextIngredient(kTomatoSlices);
    } else if (name == "G_chongtou") {
        sendNextIngredient(kOnionSlices);
    }
}

void VO_MakeCheeseBurgerScene::sendNextIngredient(int doneIndex) {
    // Freezes the assembly animation where it is until the next ingredient is dropped and
    // startTool resumes it.
    cook_->pause();
    shelf_.setDone(currentTool_);
    if (doneIndex != kOnionSlices) {
        toolMoveBackDesk(shelf_.tool(doneIndex));
        return;
    }
    // The shelf slides one screen to the left and brings the lettuce and the sauce home.
    const engine::Vec2 left(-screen_.width, 0.f);
    // The onion slices are left out because their own move below carries the callback. The lettuce
    // goes from 1.25 to 0.25 of the width, while the bun goes from 0.1 to -0.9 and off the screen.
    const std::array<engine::Node*, 8> sliding{{getTool(kBun), getTool(kPlate), getTool(kTomatoSlices),
                                                icons_[kTomatoSlices], icons_[kOnionSlices],
                                                getTool(kLettuce), icons_[kLettuce], getTool(kSauce)}};
    for (engine::Node* node : sliding) {
        if (node != nullptr) {
            node->runAction(engine::MoveBy::create(0.2f, left));
        }
    }
    // The 0.1 s after the slide lets the other nodes arrive first, since the callback makes the
    // lettuce live and starts its pulse.
    shelf_.tool(kOnionSlices)
        ->runAction(engine::Sequence::create(
            engine::MoveBy::create(0.2f, left), engine::DelayTime::create(0.1f),
            engine::CallFuncN::create(this, &VO_MakeCheeseBurgerScene::toolMoveBackDesk)));
}

// ---- Page flash and finish -------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::addFlash(void (VO_MakeCheeseBurgerScene::*behind)(),
                                        void (VO_MakeCheeseBurgerScene::*after)()) {
    // The first callback rearranges the shelf while the flash hides it, the second starts play on
    // the new shelf.
    DishToolShelf::flash(topLayer_, 0, DishCookBar::windowOrigin(screen_), screen_, kPhaseFlash,
                         engine::CallFunc::create(this, behind), engine::CallFunc::create(this, after));
}

void VO_MakeCheeseBurgerScene::doneMenuItemCallback(engine::Ref*) {
    DishFinishChain::releaseBalloons(this, adLayer_);
}

void VO_MakeCheeseBurgerScene::showDoneButton(bool shown) {
    if (doneItem_ != nullptr) {
        doneItem_->setVisible(shown);
    }
}

void VO_MakeCheeseBurgerScene::makeFinish() {
    // The cook takes her finishing pose before the shared finish sequence of the base class runs.
    setCookAnimation(0, "G_mianbao03_11", true, CookPrep::Reset);
    DishMakeScene::makeFinish();
}

void VO_MakeCheeseBurgerScene::CheerfulBalloonActionEnd() {
    audio()->resumeBackgroundMusic();
    audio()->stopAllEffects();
    DishMakeScene::CheerfulBalloonActionEnd();
}

// ---- Touches ---------------------------------------------------------------------------------

bool VO_MakeCheeseBurgerScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Fingers can be tapped only while a step runs and no close-up is open. The touch is accepted
    // in any case, which lets onTouchMoved follow it for the cutting swipe.
    if (closeUpOpen_ || !busy_) {
        return true;
    }
    const auto touches = [touch](engine::Sprite* finger) {
        // A bounding box is given in the parent's space, so the touch is converted to that space.
        // The fingers have different parents, hence the lookup for each one.
        return finger->getBoundingBox().containsPoint(
            KXUtilities::getPointInParentNode(touch, finger->getParent()));
    };
    if (stoveFinger_ != nullptr && stoveFinger_->isVisible() && touches(stoveFinger_)) {
        // Removing the finger also sets its pointer to null, so a second tap cannot light the
        // stove again.
        removeFinger(stoveFinger_);
        playOnClearedTrack(1, "G_dianhuo01_3", false);
        dishes::playEffectOnce("switch.mp3");
    }
    if (flipFinger_ != nullptr && touches(flipFinger_)) {
        removeFinger(flipFinger_);
        setCookAnimation(2, "G_shenniuroubing03_5", false, CookPrep::Reset);
        // The patty has been turned in time, so the bar must not run on to its burnt callback.
        cookBar_.stop();
        dishes::playEffectOnce("fangroufanrou.mp3");
    }
    // A burnt slice cannot be served, even if its finger is still there.
    if (!burnt_ && cheeseFinger_ != nullptr && cheeseFinger_->isVisible() && touches(cheeseFinger_)) {
        serveCheese();
    }
    return true;
}

void VO_MakeCheeseBurgerScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!closeUpOpen_ || cutArrow_ == nullptr || cutFinger_ == nullptr || !cutArrow_->isVisible() ||
        !cutFinger_->isVisible()) {
        return;
    }
    // The arrow sits on the knife, so the touch is tested in the knife's space. cut() hides the
    // arrow at once, so one swipe through it counts as one cut.
    const engine::Vec2 point = KXUtilities::getPointInParentNode(touch, cutArrow_->getParent());
    if (cutArrow_->getBoundingBox().containsPoint(point)) {
        cut();
    }
}

// ---- Frying ----------------------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::putFinger(engine::Sprite*& finger, engine::Node* parent, engine::Vec2 at,
                                         int z, engine::Action* gesture, float rotation) {
    removeFinger(finger);
    finger = dishes::pictureOrEmpty("common/ui_finger.png");
    // With the anchor on the fingertip, the position is the point the finger touches, and the
    // press and the rotation turn around it.
    finger->setAnchorPoint(kFingerTip);
    finger->setRotation(rotation);
    finger->setPosition(at);
    parent->addChild(finger, z);
    finger->runAction(gesture);
}

void VO_MakeCheeseBurgerScene::removeFinger(engine::Sprite*& finger) {
    if (finger == nullptr) {
        return;
    }
    finger->setVisible(false);
    finger->stopAllActions();
    finger->removeFromParent();
    // The touch handlers take a non-null pointer as "the finger is shown", so it is cleared once
    // the sprite has left its parent.
    finger = nullptr;
}

void VO_MakeCheeseBurgerScene::addStoveTapFinger() {
    // This finger is a child of the cook, so the bone position fits as it is. The pan finger sits
    // on the shelf layer and needs boneIn to convert the place.
    putFinger(stoveFinger_, cook_.get(), bonePosition("anniu"), 0, fingerPress());
}

void VO_MakeCheeseBurgerScene::addPanTapFinger() {
    // The slot decides what the tap does: cheeseFinger_ serves the cheese, flipFinger_ turns the
    // patty.
    putFinger(currentTool_ == kCheese ? cheeseFinger_ : flipFinger_, shelfLayer_,
              boneIn("GUO", engine::Vec2(0.f, 0.f), shelfLayer_), 10, fingerPress());
}

void VO_MakeCheeseBurgerScene::startOilStep() {
    pour_ = LMPourOutAccelerateSprite::spriteWithFileName("youping1.png");
    if (pour_ == nullptr) {
        return;
    }
    shelfLayer_->addChild(pour_, 4);
    engine::Sprite* arrow = getTargetArrow();
    // didMoveSprite has hidden the arrow, but its position still marks the target; it is converted
    // because the bottle stands on another layer.
    pour_->setPosition(dishes::nodePointIn(arrow->getParent(), arrow->getPosition(), shelfLayer_));
    pour_->setPourOutAngleRange(0.f, -60.f, 0.f);
    pour_->setDelegate(this);
    // The bottle listens to both tilt and touch; startPourOut goes on from there.
    pour_->startAccelerateTipAction();
    pour_->setAccelerometerEnabled(true);
    pour_->setTouchEnabled(true);
}

void VO_MakeCheeseBurgerScene::startPourOut(LMPourOutAccelerateSprite* sprite) {
    if (sprite == nullptr || sprite != pour_) {
        return;
    }
    // The pouring has begun, so the tilt input and its hint stop before the bottle gets its fixed
    // angle and open picture.
    sprite->setAccelerometerEnabled(false);
    sprite->stopAccelerateTipAction();
    sprite->setRotation(-10.f);
    sprite->setTexture("youping2.png");
    // The stream calls EnddaoyouAction when it is finished, which clears the pouring bottle away.
    dishes::startStream("youping3.png", sprite, 0, engine::Vec2(2.f, 85.f), engine::Vec2(1.f, 1.f),
                        {"youping3.png", "youping4.png"}, 0.15f, 4,
                        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::EnddaoyouAction), -78.f);
    // Runs on the scene and not on the bottle, so it does not depend on the bottle staying there.
    // The oil shows in the pan 0.3 s after the pour starts.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::StartguoyouSpine)));
    pourSound_.play("pour_water.mp3");
}

void VO_MakeCheeseBurgerScene::StartguoyouSpine() {
    // Starts the chain G_daoyou01_4, 02 and 03; the step into 03 calls oilHot and ends the oil
    // step.
    setCookAnimation(2, "G_daoyou01_4", false);
}

void VO_MakeCheeseBurgerScene::EnddaoyouAction() {
    if (pour_ != nullptr) {
        pour_->stopAllActions();
        pour_->removeFromParent();
        pour_ = nullptr;
    }
    pourSound_.stop();
    LMTouchableSprite* bottle = shelf_.tool(kOilBottle);
    // The shelf bottle was hidden at the drop. It reappears where it was left and slides home,
    // still locked; oilHot is what marks it done.
    bottle->setVisible(true);
    bottle->setTouchEnabled(false);
    bottle->runAction(engine::MoveTo::create(0.2f, getHomePosition(kOilBottle)));
}

void VO_MakeCheeseBurgerScene::TipMoveToCooking(engine::Sprite* target) {
    // The old finger goes first, even when the target turns out not to be on the shelf.
    removeFinger(guideFinger_);
    const int index = shelf_.indexOf(target);
    if (index < 0) {
        return;
    }
    const engine::Vec2 home = getHomePosition(index);
    putFinger(guideFinger_, shelfLayer_, home, 10,
              fingerSwipe(home, boneIn("GUO", engine::Vec2(0.f, 0.f), shelfLayer_)));
}

void VO_MakeCheeseBurgerScene::startPattyStep(LMTouchableSprite* patty) {
    removeFinger(guideFinger_);
    patty->setTexture("ico_niuroubing1.png");
    const engine::Vec2 home = getHomePosition(kPatty);
    // The sprite leaves to the left, to x = -64 on a 640 screen, changes its picture there, jumps
    // unseen to 150 below the screen and rises into its home place, as if a fresh patty had been
    // put out.
    patty->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, engine::Vec2(-0.1f * screen_.width, patty->getPositionY() - 20.f)),
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::PutNewNR),
        engine::MoveTo::create(0.f, engine::Vec2(home.x, -150.f)), engine::MoveTo::create(0.1f, home)));
    playOnClearedTrack(2, "G_shenniuroubing01_5", false);
    emptySlots({"reyou1", "reyou2", "reyou3"});
    // The plain oil sound makes way for the patty's own loop. ResetGirlStatus swaps them back for
    // a replay.
    fryingSound_.stopLoop(this, &VO_MakeCheeseBurgerScene::SoundJianzha_Schedule);
    pattySound_.startLoop(this, "xunhuanyoujian.wav", &VO_MakeCheeseBurgerScene::SoundJianniurou_Schedule,
                          3.f);
    dishes::playEffectOnce("fangroufanrou.mp3");
}

void VO_MakeCheeseBurgerScene::PutNewNR() {
    shelf_.tool(kPatty)->setTexture("ico_niuroubing.png");
}

void VO_MakeCheeseBurgerScene::startCheeseStep(LMTouchableSprite* cheese) {
    // A new try begins, so its tap must count again; onTouchBegan ignores the cheese finger while
    // burnt_ is set.
    burnt_ = false;
    ShowCookingStatusBar();
    removeFinger(guideFinger_);
    cheese->stopAllActions();
    cheese->setPosition(getHomePosition(kCheese));
    // Loops on track 2 until the bar reports the right moment and BarPositionToOkCooking replaces
    // it.
    setCookAnimation(2, "G_zhishipian06_6", true);
}

void VO_MakeCheeseBurgerScene::ShowCookingStatusBar() {
    const float adHeight = dishes::stripHeight(adStrip_);
    // The patty and the cheese share this bar and its callbacks, which tell them apart by
    // currentTool_.
    cookBar_.start(
        buttonLayer_, 0, "jindutiao2.png",
        engine::Vec2(0.5f * screen_.width, screen_.height - 1.5f * adHeight), DishCookBar::kWindows,
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::BarPositionToOkCooking),
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::BarPositionToBadCooking), nullptr);
}

void VO_MakeCheeseBurgerScene::BarPositionToOkCooking() {
    cookBar_.showDone();
    // When this animation completes, its rule moves on and calls addPanTapFinger, so the tap
    // finger appears a little after the bar reaches the good range.
    playOnClearedTrack(2, currentTool_ == kCheese ? "G_zhishipian02_6" : "G_shenniuroubing02_6", false);
}

// The food stayed too long. The flag and the removed finger end the chance to tap, the burnt
// animation plays, and the alert follows after kAlertDelay.
void VO_MakeCheeseBurgerScene::BarPositionToBadCooking() {
    burnt_ = true;
    cookBar_.showBurnt();
    cook_->clearTrack(2);
    if (currentTool_ == kCheese) {
        setCookAnimation(2, "G_zhishipian04_6", false);
        removeFinger(cheeseFinger_);
    } else {
        removeFinger(flipFinger_);
        setCookAnimation(2, "G_shenniuroubing05_5", false, CookPrep::Reset);
        // The cheese must not invite a drag after a burnt patty: its icon stops pulsing, and the
        // tool goes home, locked and faded out.
        icons_[kCheese]->stopAllActions();
        icons_[kCheese]->setScale(1.f);
        LMTouchableSprite* cheese = shelf_.tool(kCheese);
        cheese->setTouchEnabled(false);
        cheese->runAction(engine::Spawn::create(engine::MoveTo::create(0.1f, getHomePosition(kCheese)),
                                                engine::FadeOut::create(0.1f)));
    }
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kAlertDelay),
                                 engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::AlertToReplay)));
}

void VO_MakeCheeseBurgerScene::AlertToReplay() {
    busy_ = false;
    // Both marks are taken back, whichever of the two burnt, because a replay starts from the raw
    // patty.
    shelf_.setDone(kPatty, false);
    shelf_.setDone(kCheese, false);
    DishCookBar::showReplayAlert(topLayer_, screen_, this,
                                 engine::menuSelector(&VO_MakeCheeseBurgerScene::ClickBtToReplay));
}

void VO_MakeCheeseBurgerScene::ClickBtToReplay(engine::Ref*) {
    // ResetGirlStatus first puts the pan and the shelf back; StartNewCooking then gives the patty
    // to the player.
    DishCookBar::replay(topLayer_, screen_,
                        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::ResetGirlStatus),
                        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::StartNewCooking));
}

void VO_MakeCheeseBurgerScene::ResetGirlStatus() {
    burnt_ = false;
    cookBar_.remove();
    removeFinger(cheeseFinger_);
    removeFinger(guideFinger_);
    icons_[kCheese]->setColor(DishToolShelf::kDark);
    shelf_.tool(kPatty)->setTouchEnabled(false);
    LMTouchableSprite* cheese = shelf_.tool(kCheese);
    cheese->setTouchEnabled(false);
    cheese->setOpacity(0);
    // The same loop that follows the pouring, so the replay starts with hot oil and skips the
    // bottle.
    setCookAnimation(2, "G_daoyou03_4", true, CookPrep::Reset);
    stopPattyLoop();
    // Silences everything, so the frying loop has to be started after it and not before.
    audio()->stopAllEffects();
    startFryingLoop();
}

void VO_MakeCheeseBurgerScene::StartNewCooking() {
    topLayer_->removeAllChildren();
    busy_ = false;
    // The patty is unlocked directly, since no tool has finished a turn that could wake it through
    // toolMoveBackDesk.
    shelf_.tool(kPatty)->setTouchEnabled(true);
    TipMoveToCooking(shelf_.tool(kPatty));
}

void VO_MakeCheeseBurgerScene::serveCheese() {
    cookBar_.remove();
    removeFinger(cheeseFinger_);
    busy_ = false;
    // Only marked here. The turn ends in StartCookingVegetables, after the flash, so the board
    // does not wake while the serving still plays.
    shelf_.setDone(kCheese);
    // The cook stands still until InitMyVegetablesTools resumes her behind the flash.
    cook_->pause();
    // The cheese and the patty vanish from the cook's pan as separate sprites take their place,
    // which can then jump to the plate.
    emptySlots({"zhishi3", "niurou1", "niurouyan1", "niurouyan2"});

    cookedPatty_ = dishes::pictureOrEmpty("niurou5.png");
    cookedPatty_->setPosition(boneIn("GUO", engine::Vec2(10.f, 20.f), shelfLayer_));
    shelfLayer_->addChild(cookedPatty_, 3);
    cheeseOnPatty_ = dishes::pictureOrEmpty("zhishi3.png");
    cheeseOnPatty_->setPosition(cookedPatty_->getContentSize().width / 2,
                                cookedPatty_->getContentSize().height / 2);
    cookedPatty_->addChild(cheeseOnPatty_);

    plate_ = LMTouchableSprite::create("canpan.png");
    if (plate_ == nullptr) {
        engine::log("VO_MakeCheeseBurgerScene: no plate picture");
        return;
    }
    plate_->setDelegate(this);
    shelfLayer_->addChild(plate_, 2);
    plate_->setTouchEnabled(false);
    plate_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float row = 1.3f * shelfHeight_;
    plate_->setPosition(1.2f * screen_.width, row);
    // A plate 200 wide on a 640 screen stops with its centre at 640 - 120 = 520, which leaves 20
    // free at the right edge.
    const float x = screen_.width - 0.6f * plate_->getContentSize().width;
    plate_->runAction(engine::MoveTo::create(0.2f, engine::Vec2(x, row)));
    // The plate needs 0.2 s and the patty 0.3 s, so the plate is in place when the patty lands 20
    // above its centre. The patty lies one layer higher.
    cookedPatty_->runAction(engine::Sequence::create(
        engine::JumpTo::create(0.3f, engine::Vec2(x, row + 20.f), 50.f, 1), engine::DelayTime::create(0.2f),
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::ReadyToVegetables)));
}

void VO_MakeCheeseBurgerScene::ReadyToVegetables() {
    if (cookedPatty_ != nullptr && plate_ != nullptr) {
        // Holds the patty between its two parents: leaving the shelf layer gives up that layer's
        // reference and could destroy it.
        const engine::RefPtr<engine::Sprite> keep = cookedPatty_;
        // Converted while the patty is still on the shelf layer, where its position has meaning.
        // As a child of the plate it then moves and scales with it.
        const engine::Vec2 onPlate = dishes::nodePointIn(shelfLayer_, cookedPatty_->getPosition(), plate_);
        // No cleanup, because this method is called from an action sequence running on the patty
        // itself.
        cookedPatty_->removeFromParentAndCleanup(false);
        cookedPatty_->setPosition(onPlate);
        plate_->addChild(cookedPatty_);
    }
    addFlash(&VO_MakeCheeseBurgerScene::InitMyVegetablesTools,
             &VO_MakeCheeseBurgerScene::StartCookingVegetables);
}

void VO_MakeCheeseBurgerScene::startFryingLoop() {
    fryingSound_.startLoop(this, "jianzha.mp3", &VO_MakeCheeseBurgerScene::SoundJianzha_Schedule, 2.f);
}

void VO_MakeCheeseBurgerScene::stopPattyLoop() {
    pattySound_.stopLoop(this, &VO_MakeCheeseBurgerScene::SoundJianniurou_Schedule);
}

void VO_MakeCheeseBurgerScene::SoundJianzha_Schedule(float) {
    // Plays the sound again at each tick. The name has to match the one startFryingLoop gives, or
    // the loop would change its sound after the first round.
    fryingSound_.play("jianzha.mp3");
}

void VO_MakeCheeseBurgerScene::SoundJianniurou_Schedule(float) {
    pattySound_.play("xunhuanyoujian.wav");
}

// ---- Vegetables ------------------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::InitMyVegetablesTools() {
    stopPattyLoop();
    setCookAnimation(0, "G_anban03_7", false, CookPrep::Reset);
    cook_->resume();
    if (plate_ != nullptr) {
        // Parks the plate beyond the right edge until the assembly shelf needs it.
        plate_->setPosition(shelfPlace(1.5f, 0.7f));
    }
    for (int i = kBoard; i <= kOnion; ++i) {
        shelf_.tool(i)->setPosition(getHomePosition(i));
    }
    // Sends the used tools off to the left by mirroring their start share: the apron goes to -0.1
    // and the cheese to -0.89 of the width.
    for (int i = kApron; i <= kCheese; ++i) {
        shelf_.tool(i)->setPosition(shelfPlace(-shelfEntry(i).startX, shelfEntry(i).y));
    }
    icons_[kCheese]->setPosition(shelf_.tool(kCheese)->getPosition());
}

void VO_MakeCheeseBurgerScene::StartCookingVegetables() {
    topLayer_->removeAllChildren();
    // Ends the turn of the cheese, marked done in serveCheese, and so wakes the board.
    toolMoveBackDesk(shelf_.tool(kCheese));
}

void VO_MakeCheeseBurgerScene::ShowPopLayer(int kind) {
    // Sends touches to the cutting swipe: onTouchBegan stops testing the tap fingers and
    // onTouchMoved starts testing the arrow.
    closeUpOpen_ = true;
    if (miniGameButton_ != nullptr) {
        miniGameButton_->setEnabled(false);
    }
    closeUpKind_ = kind;
    const CutPlaces& places = kind == kTomatoCloseUp ? kTomatoPlaces : kOnionPlaces;

    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), screen_.width, screen_.height);
    shade->setAnchorPoint(engine::Vec2(0.f, 0.f));
    shade->setPosition(0.f, 0.f);
    topLayer_->addChild(shade);
    shade->runAction(engine::FadeTo::create(0.2f, 100));

    engine::Sprite* board = dishes::pictureOrEmpty("texie1.png");
    board->setPosition(screen_.width / 2, screen_.height / 2);
    topLayer_->addChild(board, 1);
    vegetable_ = dishes::pictureOrEmpty(kind == kTomatoCloseUp ? "fanqie1.png" : "yangcong1.png");
    vegetable_->setPosition(324.f, 390.f);
    board->addChild(vegetable_);
    // The cutting places are given in the vegetable's space, but the hand and the knife are
    // children of the board. The vegetable must already have its place on the board for this to
    // convert correctly.
    const auto onBoard = [this, board](engine::Vec2 point) {
        return dishes::nodePointIn(vegetable_, point, board);
    };

    hand_ = dishes::pictureOrEmpty("texieshou.png");
    hand_->setAnchorPoint(engine::Vec2(1.f, 0.48f));
    hand_->setPosition(onBoard(places.handStart));
    board->addChild(hand_);
    std::transform(places.hand.begin(), places.hand.end(), handPlaces_.begin(), onBoard);
    knife_ = dishes::pictureOrEmpty("texiedao.png");
    knife_->setAnchorPoint(engine::Vec2(0.308411f, 0.844221f));
    knife_->setPosition(onBoard(places.knifeStart));
    board->addChild(knife_);
    std::transform(places.knife.begin(), places.knife.end(), knifePlaces_.begin(), onBoard);

    cutArrow_ = dishes::pictureOrEmpty("jiantou.png");
    cutArrow_->setPosition(100.f, 476.f);
    cutArrow_->setOpacity(100);
    cutArrow_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeTo::create(0.5f, 100))));
    // As a child of the knife, the arrow follows it from cut to cut and needs no moves of its own.
    knife_->addChild(cutArrow_);

    const engine::Vec2 arrow = cutArrow_->getPosition();
    const float half = cutArrow_->getContentSize().height / 2;
    const engine::Vec2 top(arrow.x, arrow.y + half);
    // The finger swipes from the arrow's top edge to its bottom edge. With the centre at 476 and a
    // height of 200 that is from 576 to 376.
    putFinger(cutFinger_, knife_, top, 10, fingerSwipe(top, engine::Vec2(arrow.x, arrow.y - half)), -40.f);
}

void VO_MakeCheeseBurgerScene::cut() {
    // With both hidden, onTouchMoved ignores the rest of the swipe until NewCutAction shows them
    // again.
    cutArrow_->setVisible(false);
    cutFinger_->setVisible(false);
    // EndTxAction leaves the count at -1, so the three cuts of a vegetable count 0, 1 and 2, and
    // the first two also index the stored places.
    ++cutCount_;
    const auto call = [this](void (VO_MakeCheeseBurgerScene::*step)()) {
        return engine::CallFunc::create(this, step);
    };
    // Every cut presses the knife down; the first two then move the hand and the knife on, the
    // third ends the close-up.
    const bool more = cutCount_ <= 1;
    knife_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.15f, 0.9f), call(&VO_MakeCheeseBurgerScene::SoundQiecaiAction),
        call(&VO_MakeCheeseBurgerScene::QieshucaiAction), engine::DelayTime::create(0.1f),
        more ? engine::ScaleTo::create(0.2f, 1.f) : nullptr,
        more ? call(&VO_MakeCheeseBurgerScene::MoveLeftHand) : nullptr,
        more ? engine::DelayTime::create(0.1f) : nullptr,
        more ? engine::MoveTo::create(0.3f, knifePlaces_[static_cast<std::size_t>(cutCount_)]) : nullptr,
        call(more ? &VO_MakeCheeseBurgerScene::NewCutAction : &VO_MakeCheeseBurgerScene::CutEndAction)));
}

void VO_MakeCheeseBurgerScene::SoundQiecaiAction() {
    dishes::playEffectOnce("cut.mp3");
}

void VO_MakeCheeseBurgerScene::QieshucaiAction() {
    // After the close-up has ended the sprite pointers are null, so a late call must not touch
    // them. The other cutting callbacks test the same flag.
    if (!closeUpOpen_) {
        return;
    }
    // The three cuts at counts 0, 1 and 2 show pictures 2, 3 and 4; CutEndAction raises the count
    // to 3 for picture 5.
    const std::string picture = std::string(closeUpKind_ == kTomatoCloseUp ? "fanqie" : "yangcong") +
                                std::to_string(cutCount_ + 2) + ".png";
    vegetable_->setTexture(picture);
}

void VO_MakeCheeseBurgerScene::MoveLeftHand() {
    if (!closeUpOpen_ || cutCount_ < 0 || cutCount_ >= static_cast<int>(handPlaces_.size())) {
        return;
    }
    hand_->runAction(engine::MoveTo::create(0.2f, handPlaces_[static_cast<std::size_t>(cutCount_)]));
}

void VO_MakeCheeseBurgerScene::NewCutAction() {
    if (!closeUpOpen_) {
        return;
    }
    cutArrow_->setVisible(true);
    cutFinger_->setVisible(true);
}

void VO_MakeCheeseBurgerScene::CutEndAction() {
    // Raised once more without a cut, so that the QieshucaiAction below shows the last picture.
    ++cutCount_;
    knife_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.4f, 1.f),
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::QieshucaiAction),
        engine::DelayTime::create(0.2f), engine::FadeOut::create(0.5f), engine::DelayTime::create(0.2f),
        engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::EndTxAction)));
    // The 0.6 s equals the knife's 0.4 s rise plus its 0.2 s wait, so hand and knife fade
    // together.
    hand_->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.6f), engine::FadeOut::create(0.5f)));
}

void VO_MakeCheeseBurgerScene::EndTxAction() {
    closeUpOpen_ = false;
    // Ready for the next vegetable, whose first cut raises it to 0.
    cutCount_ = -1;
    if (miniGameButton_ != nullptr) {
        miniGameButton_->setEnabled(true);
    }
    topLayer_->removeAllChildren();
    // removeAllChildren has taken the whole close-up away, so the pointers into it are cleared;
    // onTouchMoved tests two of them for null.
    vegetable_ = hand_ = knife_ = cutArrow_ = cutFinger_ = nullptr;
    setCookAnimation(0, "G_daozi02_8", true, CookPrep::Reset);
    if (currentTool_ < 0 || currentTool_ >= getToolCount()) {
        return;
    }
    // The sliced tomato makes the onion live; the sliced onion ends the vegetables.
    const bool tomato = currentTool_ == kTomato;
    shelf_.tool(currentTool_)->setTexture(tomato ? "ico_fanqie1.png" : "ico_yangcong1.png");
    shelf_.sendDoneToolHome(
        currentTool_, 0.2f,
        tomato ? static_cast<engine::FiniteTimeAction*>(
                     engine::CallFuncN::create(this, &VO_MakeCheeseBurgerScene::toolMoveBackDesk))
               : engine::CallFunc::create(this, &VO_MakeCheeseBurgerScene::ReadyToHamburger));
}

void VO_MakeCheeseBurgerScene::ReadyToHamburger() {
    addFlash(&VO_MakeCheeseBurgerScene::InitMyHamburgerTools,
             &VO_MakeCheeseBurgerScene::StartCookingHamburger);
}

// ---- Assembly --------------------------------------------------------------------------------

void VO_MakeCheeseBurgerScene::InitMyHamburgerTools() {
    setCookAnimation(0, "G_mianbao03_11", true, CookPrep::Reset);
    for (int i = kBoard; i <= kOnion; ++i) {
        // The cutting tools go off to the left, the board to -0.2 and the onion to -0.85 of the
        // width, to make room for the bun and the plate.
        shelf_.tool(i)->setPosition(shelfPlace(-shelfEntry(i).homeX, shelfEntry(i).y));
    }
    if (addTool(kBun) == nullptr) {
        return;
    }
    if (plate_ == nullptr) {
        engine::log("VO_MakeCheeseBurgerScene: no plate for the assembly shelf");
        return;
    }
    // The plate built at serving comes next, dark with the patty and the cheese on it.
    const ShelfEntry& plate = shelfEntry(kPlate);
    // The tag has to be set before the first drag, since the drag handlers choose the plate's
    // scale and arrow place by it.
    plate_->setTag(kPlateTag);
    plate_->setScale(kPlateScale);
    plate_->setTouchEnabled(false);
    plate_->setPosition(shelfPlace(plate.startX, plate.y));
    // Plate, patty and cheese are darkened one by one; toolMoveBackDesk lights them again when the
    // bun is done.
    plate_->setColor(DishToolShelf::kDark);
    cookedPatty_->setColor(DishToolShelf::kDark);
    cheeseOnPatty_->setColor(DishToolShelf::kDark);
    // add takes no index, so the plate has to come after the bun and before the tomato slices to
    // match kPlate.
    shelf_.add(plate_, shelfPlace(plate.homeX, plate.y));
    for (int i = kTomatoSlices; i < kToolCount; ++i) {
        if (addTool(i) == nullptr) {
            return;
        }
    }
}

void VO_MakeCheeseBurgerScene::StartCookingHamburger() {
    // Ends the onion's turn, held back until the new tools were on the shelf, and so wakes the
    // bun.
    toolMoveBackDesk(shelf_.tool(kOnion));
}
