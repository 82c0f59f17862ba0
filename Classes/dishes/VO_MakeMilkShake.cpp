/*
 * Runs the milk shake scene as a chain of drags, taps and one stirring dial that move the cook's
 * skeleton from step to step. Dragging the live tool onto the target arrow plays its animation
 * from kTools; when an animation completes, kStepRules decides what plays next, which tool is done
 * and which becomes live. Milk, sugar and stirring run partly outside that chain, through their
 * own callbacks. A tool's shelf index is also its row in kTools, so tools must be added in table
 * order. busy_ holds back further hits until a completion arrives.
 */
#include "dishes/VO_MakeMilkShake.h"

#include "dishes/DishSceneParts.h"

#include "dishes/VO_MakeCakeScene.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Menu.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_PromptSp.h"
#include "template/KXUtilities.h"

#include <string>

namespace {

constexpr const char* kCookJson = "Skeletal_animation/NAIXIZHIZUO/NAIXIZHIZUO.json";
constexpr const char* kCookAtlas = "Skeletal_animation/NAIXIZHIZUO/NAIXIZHIZUO.atlas";
constexpr float kCookScale = 0.9f;
constexpr float kCookY = 110.f;
constexpr const char* kIdleAnimation = "G_wenqun03_1";
// tapScoop starts this animation and kStepRules waits for it to complete, so both must use the
// same name. That rule marks the scoop done and makes the milk live.
constexpr const char* kScooping = "G_bingjilinshaozi02_4";
constexpr const char* kFinger = "common/ui_finger.png";
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The grey flash the second page of the shelf comes behind.
constexpr DishToolShelf::Flash kPageFlash{
    {DishToolShelf::kDark.r, DishToolShelf::kDark.g, DishToolShelf::kDark.b, 0},
    0.8f,
    0.3f,
    0.3f,
    DishToolShelf::FlashAnchor::BottomLeft};
// The white flash nothing in the flow asks for.
constexpr DishToolShelf::Flash kWhiteFlash{
    {250, 250, 250, 0}, 0.3f, 0.f, 0.3f, DishToolShelf::FlashAnchor::BottomLeft};
// The cook's hand the stirring rod, the cream and the straw are taken to.
constexpr const char* kHand = "nv4_zshou1";
// Tools of the second page use this height both where they start and at home, so sending one home
// from beside the screen moves it sideways only.
constexpr float kShelfY = 100.f;
constexpr float kApronY = 84.f;

// The registration the level tip reaches the milk shake through.
const bool kRegistered = [] {
    // The lambda runs during static initialisation, so the builder is registered without a call
    // from start-up code. The bool exists only to give the initialiser something to initialise.
    VO_MakeSceneEntry::setSceneBuilder(VO_MakeMilkShake::kDishNumber, &VO_MakeMilkShake::scene);
    return true;
}();

// A factory's new node placed, tagged when the tag is positive and added to the parent when there
// is one; null for a null node.
template <class Node>
Node* placed(Node* node, engine::Node* parent, engine::Vec2 position, int z, int tag, float scale,
             engine::Vec2 anchor) {
    if (node == nullptr) {
        return nullptr;
    }
    node->setPosition(position);
    node->setScale(scale);
    node->setAnchorPoint(anchor);
    if (tag > 0) {
        node->setTag(tag);
    }
    if (parent != nullptr) {
        parent->addChild(node, z);
    }
    return node;
}

} // namespace

// Rows are found by shelf index, so their order must match the tool constants and the order of
// shelf_.add. The two fractions are start and home in screen widths: on a 640 wide screen the cup
// starts at 960, past the right edge, and goes home to 320. Milk and sugar have no hit animation
// because didMoveSprite carries them to the cook instead. A null second picture means the tool
// looks the same in the hand.
const std::array<VO_MakeMilkShake::Tool, VO_MakeMilkShake::kToolCount> VO_MakeMilkShake::kTools{{
    {"tbweiqun.png", nullptr, 0.5f, 0.5f, "G_wenqun01_1", true, "nv3_shen2", false, {-20.f, 0.f}},
    {"TuBiao1.png", "tiehe1.png", 0.1f, 0.1f, "G_bingqilinhezi01_2", true, "tiehe1", true, {0.f, 100.f}},
    {"TuBiao2.png", "jiaobanji.png", 0.3f, 0.3f, "G_bingshaji01_3", true, "beizi02", true, {0.f, 0.f}},
    {"TuBiao3.png", "shaozi.png", 0.5f, 0.5f, "G_bingjilinshaozi01_4", false, "shaozi", true, {-35.f, -30.f}},
    {"TuBiao4.png", "niunai.png", 0.7f, 0.7f, nullptr, false, "nv3_shen2", false, {0.f, -100.f}},
    {"tbtangfen.png", "baitang.png", 0.9f, 0.9f, nullptr, false, "beizi02", true, {0.f, 100.f}},
    {"TuBiao6.png", "beizi.png", 1.5f, 0.5f, "G_beizi01_8", true, "beizi", true, {0.f, 100.f}},
    {"TuBiao7.png", "jiaoban1.png", 1.5f, 0.2f, "G_jiaobanbang01_9", false, kHand, false, {60.f, 20.f}},
    {"TuBiao8.png", nullptr, 1.5f, 0.5f, "G_jinaiyou01_10", true, kHand, false, {60.f, 20.f}},
    {"TuBiao9.png", nullptr, 1.5f, 0.8f, "G_xiguan01_11", true, kHand, false, {60.f, 20.f}},
}};

// The step machine, compared in this order; the first match acts.
const VO_MakeMilkShake::StepRule VO_MakeMilkShake::kStepRules[] = {
    {"G_wenqun01_1", 2, "G_wenqun02_1", true, -1, -1, [](VO_MakeMilkShake& dish) { dish.initTool(); }},
    {"G_bingqilinhezi01_2", 2, "G_bingqilinhezi02_2", false, -1, kBlender, nullptr},
    {"G_bingshaji01_3", 2, "G_bingshaji02_3", false, kBlender, kScoop, nullptr},
    {"G_bingjilinshaozi01_4", 0, nullptr, false, -1, -1,
     [](VO_MakeMilkShake& dish) {
         // Nothing plays on from here by itself. The finger shown now is what tapScoop requires,
         // and the first accepted tap starts kScooping.
         if (dish.getTapCount(kScoop) <= 2) {
             dish.HomeShowPrompt(dish.getTool(kScoop));
         }
     }},
    {kScooping, 0, nullptr, false, kScoop, kMilk, nullptr},
    {"G_daoniunai01_5", 3, "G_daoniunai02_5", true, -1, kSugar, nullptr},
    {"G_jiaoban01_7", 2, "G_jiaoban03_7", false, -1, -1,
     [](VO_MakeMilkShake& dish) {
         // Ends the loop that tapBlender started. The rule has already put the next animation on
         // track 2 when this runs.
         dish.iceMakerSound_.stopLoop(&dish, &VO_MakeMilkShake::playIceCreamMusic);
     }},
    {"G_jiaoban03_7", 3, "G_jiaoban04_7", false, -1, -1,
     [](VO_MakeMilkShake& dish) { dish.moveInTool(dish.getTool(kSugar)); }},
    {"G_beizi01_8", 3, "G_beizi02_8", false, -1, -1,
     [](VO_MakeMilkShake& dish) {
         // The pour sound is timed against G_beizi02_8, which has just started: on after 1 s, off
         // after 2 s. The next rule stops it as well, when that animation ends.
         dish.scheduleOnce(&VO_MakeMilkShake::playDaoShuiMusic, 1.f);
         dish.scheduleOnce(&VO_MakeMilkShake::stopDaoShuiMusic, 2.f);
     }},
    // The pour sound stops before the cook goes on.
    {"G_beizi02_8", 0, nullptr, false, -1, -1,
     [](VO_MakeMilkShake& dish) {
         dish.stopDaoShuiMusic(0.f);
         dish.playCook(2, "G_beizi03_8", true, false);
         dish.moveInTool(dish.getTool(kCup));
     }},
    {"G_jiaobanbang01_9", 2, "G_jiaobanbang02_9", true, -1, -1,
     [](VO_MakeMilkShake& dish) { dish.openStirring(); }},
    {"G_jinaiyou01_10", 2, "G_jinaiyou02_10", false, -1, -1, nullptr},
    {"G_jinaiyou02_10", 3, "G_jinaiyou03_10", true, -1, kStraw, nullptr},
    {"G_xiguan01_11", 3, "G_xiguan02_11", true, -1, -1, [](VO_MakeMilkShake& dish) { dish.celebrateOut(); }},
};

// ---- Creation --------------------------------------------------------------------------------

bool VO_MakeMilkShake::init() {
    // Each failure from here on returns false, so the scene is not used without its frame, its
    // background or its cook.
    if (!initFrame()) {
        return false;
    }
    backgroundLayer_ = KXBgLayer::layerWithFile("beijing4.png");
    if (backgroundLayer_ == nullptr) {
        return false;
    }
    subLayers_.hold(0, backgroundLayer_);
    cookLayer_ = subLayers_.hold(2);
    buttonLayer_ = subLayers_.hold(3);
    shelfLayer_ = subLayers_.hold(5);
    dialLayer_ = subLayers_.hold(6);
    adLayer_ = subLayers_.hold(8);
    listenToOwnTouches();

    // Both buttons hang below the advert strip, so its height is needed first. With a screen 960
    // high and a strip of 100, the mini game button gets a y of 760.
    const float adHeight = dishes::stripHeight(dishes::addAdStrip(adLayer_, screen_));
    placeMiniGameButton(buttonLayer_, engine::Vec2(0.5f, 0.f),
                        engine::Vec2(0.f, screen_.height - 2.f * adHeight));
    addDoneButton(adHeight);
    initBodyAnimation();
    // initBodyAnimation returns nothing; a null cook_ is its only sign of failure. Later steps use
    // cook_ without testing it, so the scene must not go on without one.
    if (cook_ == nullptr) {
        engine::log("VO_MakeMilkShake: the cook could not be loaded");
        return false;
    }
    return true;
}

void VO_MakeMilkShake::listenToOwnTouches() {
    // The listener swallows: it sits at z 1, under the shelf whose tools take their own drags. The
    // layer's own touch mode stays as it is.
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    // Scene graph priority orders this listener by where the layer is drawn, so nodes drawn above
    // it are offered the touch first.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void VO_MakeMilkShake::addDoneButton(float adHeight) {
    doneItem_ = engine::MenuItemImage::create("common/ui_done_3.png", "common/ui_done_4.png",
                                              [this](engine::Ref* sender) { doneItemCallBack(sender); });
    // Without the pictures there is no menu and no arrow, and doneItem_ stays null. The scene
    // itself still starts.
    if (doneItem_ == nullptr) {
        return;
    }
    engine::Menu* menu = engine::Menu::createWithItem(doneItem_);
    menu->setPosition(0.f, 0.f);
    adLayer_->addChild(menu);
    const engine::Size item = doneItem_->getContentSize();
    // The button sits at the right edge, 12 below the strip. On a 640 by 960 screen with a strip
    // of 100 and an item of 80 by 60, its centre is at x 600 and y 960 - 100 - 30 - 12 = 818.
    doneItem_->setPosition(screen_.width - 0.5f * item.width,
                           screen_.height - adHeight - 0.5f * item.height - 12.f);
    doneItem_->setVisible(false);
    doneArrow_ = DishFinishChain::addDoneArrow(doneItem_);
    if (doneArrow_ != nullptr) {
        doneArrow_->setVisible(false);
    }
}

void VO_MakeMilkShake::initBodyAnimation() {
    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Vec2(0.f, 0.f));
    holder->setPosition(0.f, 0.f);
    cookLayer_->addChild(holder);

    engine::spine::SkeletonAnimation* cook =
        engine::spine::SkeletonAnimation::create(kCookJson, kCookAtlas, kCookScale);
    if (cook == nullptr) {
        return;
    }
    cook_ = cook;
    holder->addChild(cook_.get());
    cook_->setPosition(0.5f * screen_.width, kCookY);
    // The listeners are attached before the first setAnimation, so the idle animation's own start
    // is reported too.
    listenToCook(&VO_MakeMilkShake::SkeletonAnimationStartListener,
                 &VO_MakeMilkShake::SkeletonAnimationEndListener,
                 &VO_MakeMilkShake::SkeletonAnimationCompleteListener,
                 &VO_MakeMilkShake::SkeletonAnimationEventListener);
    cook_->setAnimation(1, kIdleAnimation, true);
    // The skeleton advances, and so reports completions, only while its update is scheduled.
    // openStirring takes this away and spinAnimationComplete gives it back.
    cook_->scheduleUpdate();
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create(this, &VO_MakeMilkShake::afterTalk)));
}

// ---- Factories -------------------------------------------------------------------------------

LMTouchableSprite* VO_MakeMilkShake::lmtouchableSpriteInitFunc(engine::Node* parent, const char* file,
                                                               engine::Vec2 position, int z, int tag,
                                                               float scale, engine::Vec2 anchor) {
    LMTouchableSprite* sprite = LMTouchableSprite::create(file);
    if (sprite == nullptr) {
        engine::logFormat("VO_MakeMilkShake: no tool picture %s", file != nullptr ? file : "(null)");
        return nullptr;
    }
    sprite->setDelegate(this);
    // A tool starts untouchable and dark. It waits like this until setToolStatus is called for it,
    // which is how the steps keep their order.
    sprite->setTouchEnabled(false);
    sprite->setColor(DishToolShelf::kDark);
    return placed(sprite, parent, position, z, tag, scale, anchor);
}

engine::Sprite* VO_MakeMilkShake::spriteInitFunc(engine::Node* parent, const char* file,
                                                 engine::Vec2 position, int z, int tag, float scale,
                                                 engine::Vec2 anchor) {
    return placed(engine::Sprite::create(file != nullptr ? file : ""), parent, position, z, tag, scale,
                  anchor);
}

VO_PromptSp* VO_MakeMilkShake::promptInitFunc(engine::Node* parent, const char* file, engine::Vec2 position,
                                              int z, int tag, float scale, engine::Vec2 anchor) {
    return placed(VO_PromptSp::spriteWithFileName(file), parent, position, z, tag, scale, anchor);
}

VO_Element* VO_MakeMilkShake::elementInitFunc(engine::Node* parent, const char* file, engine::Vec2 position,
                                              int z, int tag, float scale, engine::Vec2 anchor) {
    return placed(VO_Element::spriteWithFileName(file), parent, position, z, tag, scale, anchor);
}

// ---- Helpers ---------------------------------------------------------------------------------

void VO_MakeMilkShake::playCook(int track, const char* animation, bool loop, bool clear) {
    if (clear) {
        cook_->clearTracks();
    }
    cook_->setToSetupPose();
    cook_->setAnimation(track, animation, loop);
}

// Clears two slots of the skeleton by giving them no attachment. A later playCook resets the slots
// to the setup pose, so this has to come after the last animation change. Running it twice does no
// harm.
void VO_MakeMilkShake::emptyFinishedDrinkSlots() {
    cook_->setAttachment("naiyou04", nullptr);
    cook_->setAttachment("naixi4", nullptr);
}

// ---- Pages -----------------------------------------------------------------------------------

void VO_MakeMilkShake::afterTalk() {
    if (engine::Sprite* board = spriteInitFunc(
            shelfLayer_, "diban.png", engine::Vec2(0.5f * screen_.width, 40.f), 0, 0, 1.f, kCentre)) {
        board->setScaleX(1.3f);
    }
    // The apron starts below the screen at y -150 and slides up to kApronY. It is the first tool
    // added, which gives it index 0, the row that kTools keeps for it.
    LMTouchableSprite* apron = lmtouchableSpriteInitFunc(
        shelfLayer_, kTools[kApron].picture, engine::Vec2(0.5f * screen_.width, -150.f), 2, 0, 1.f, kCentre);
    if (apron == nullptr) {
        return;
    }
    const engine::Vec2 home(0.5f * screen_.width, kApronY);
    apron->runAction(engine::MoveTo::create(0.3f, home));
    // The shelf is given the home position, not the current one, so a dropped apron returns to its
    // resting place even if it was grabbed while still sliding in.
    shelf_.add(apron, home);
    setToolStatus(apron);
}

void VO_MakeMilkShake::initTool() {
    // The mini game button is switched off once the apron is on.
    if (miniGameButton_ != nullptr) {
        miniGameButton_->setEnabled(false);
    }
    sceneChange();
}

void VO_MakeMilkShake::sceneChange() {
    flashShelf(kPageFlash, &VO_MakeMilkShake::afterSceneChange);
}

// Plays a flash over the shelf layer at z 1 and calls atPeak in the middle of it, so new content
// can appear while the screen is covered. When the flash is over, clearFlashLayer removes the
// node.
void VO_MakeMilkShake::flashShelf(const DishToolShelf::Flash& flash, void (VO_MakeMilkShake::*atPeak)()) {
    DishToolShelf::flash(shelfLayer_, 1, engine::Vec2(0.f, 0.f), screen_, flash,
                         engine::CallFunc::create(this, atPeak),
                         engine::CallFuncN::create([this](engine::Node* node) { clearFlashLayer(node); }))
        ->setTag(kFlashTag);
}

void VO_MakeMilkShake::afterSceneChange() {
    busy_ = false;
    // The apron already holds index 0, so the loop starts at the next row. If a picture is missing
    // the loop stops altogether: skipping one tool would shift the later ones to the wrong rows.
    for (int index = kIceCreamBox; index < kToolCount; ++index) {
        const Tool& entry = kTools[static_cast<std::size_t>(index)];
        LMTouchableSprite* tool = lmtouchableSpriteInitFunc(
            shelfLayer_, entry.picture, engine::Vec2(entry.startX * screen_.width, kShelfY), 2, 0, 1.f,
            kCentre);
        if (tool == nullptr) {
            return;
        }
        shelf_.add(tool, engine::Vec2(entry.homeX * screen_.width, kShelfY));
    }
    // Only the ice cream box becomes live here. Each later tool gets its turn from a step rule or
    // from the callback that ends the step before it.
    setToolStatus(getTool(kIceCreamBox));
}

void VO_MakeMilkShake::clearFlashLayer(engine::Ref* flash) {
    if (auto* node = dynamic_cast<engine::Node*>(flash)) {
        node->removeFromParent();
    }
}

// ---- Shelf -----------------------------------------------------------------------------------

void VO_MakeMilkShake::showToolTip(LMTouchableSprite* tool) {
    const int index = shelf_.indexOf(tool);
    if (index < 0) {
        return;
    }
    if (getTargetArrow() == nullptr) {
        targetArrow_.create(cook_.get(), 5, 0.f)->setPosition(110.f, 170.f);
    }
    const Tool& entry = kTools[static_cast<std::size_t>(index)];
    if (index == kBlender) {
        // Put back on top of everything the skeleton holds, blinking from the start again.
        engine::RefPtr<engine::Sprite> arrow = getTargetArrow();
        // The RefPtr keeps the arrow alive here, because leaving the parent gives up the parent's
        // reference to it.
        arrow->removeFromParent();
        cook_->addChild(arrow.get(), 5);
        targetArrow_.startBlinking();
    }
    const engine::Vec2 bone =
        entry.arrowOnSlot ? slotBonePosition(entry.arrowBone) : bonePosition(entry.arrowBone);
    // The offset is added in the cook's space. For the apron it is (-20, 0), so a bone at (300,
    // 400) puts the arrow at (280, 400).
    targetArrow_.standAt(bone + entry.arrowOffset, cook_.get(), true);
}

// The argument is the tool whose step has just ended, not the one that moves. After the sugar the
// cup slides in; after the cup the rod, the cream and the straw come together, and only the rod is
// made live. For other tools nothing happens.
void VO_MakeMilkShake::moveInTool(engine::Ref* tool) {
    const int index = shelf_.indexOf(tool);
    if (index == kSugar) {
        shelf_.sendHome(kCup, 0.3f, nullptr);
    } else if (index == kCup) {
        for (const int parked : {kStirringRod, kCream, kStraw}) {
            shelf_.sendHome(parked, 0.3f, nullptr);
        }
        setToolStatus(getTool(kStirringRod));
    }
}

// Runs when carryToCook's move ends. The sprite that reacts to tilting or shaking was placed when
// the move began, so it exists by now and only has to be woken. The shaker takes the icon's
// position and rotation first, so the exchange does not show as a jump.
void VO_MakeMilkShake::afterMoveTool(engine::Ref* tool) {
    const int index = shelf_.indexOf(tool);
    LMTouchableSprite* icon = getTool(index);
    if (index == kMilk) {
        icon->setVisible(false);
        pour_.wake(icon);
    } else if (index == kSugar && shaker_.sprite() != nullptr) {
        shaker_.sprite()->setPosition(icon->getPosition());
        shaker_.sprite()->setRotation(icon->getRotation());
        shaker_.wake(icon);
    }
}

// Runs when a dropped tool has arrived back home, and undoes what didStartMovingSprite changed.
// The apron is left out because it has no carried picture.
void VO_MakeMilkShake::afterToolEndMove(engine::Ref* tool) {
    const int index = shelf_.indexOf(tool);
    LMTouchableSprite* sprite = getTool(index);
    if (sprite == nullptr || index == kApron) {
        return;
    }
    sprite->setTexture(kTools[static_cast<std::size_t>(index)].picture);
    if (index == kIceCreamBox) {
        sprite->getParent()->reorderChild(sprite, 2);
    } else if (index == kBlender) {
        if (blenderJug_ != nullptr) {
            // The lid is a child of the jug and goes with it, so both pointers are cleared
            // together. The next pick-up sees a null jug and builds the pair again.
            blenderJug_->removeFromParent();
        }
        blenderJug_ = nullptr;
        blenderLid_ = nullptr;
    }
}

// ---- Drags -----------------------------------------------------------------------------------

void VO_MakeMilkShake::didStartMovingSprite(LMTouchableSprite* sprite) {
    const int index = shelf_.indexOf(sprite);
    if (index < 0) {
        return;
    }
    // The pick-up comes first because the ice cream box is put back to z 2 further down, and
    // pickUp would otherwise have the last word.
    DishToolShelf::pickUp(sprite, 5);
    showToolTip(sprite);
    const Tool& entry = kTools[static_cast<std::size_t>(index)];
    if (entry.carriedPicture != nullptr) {
        sprite->setTexture(entry.carriedPicture);
    }
    if (index == kIceCreamBox) {
        sprite->getParent()->reorderChild(sprite, 2);
    } else if (index == kBlender && blenderJug_ == nullptr) {
        blenderJug_ = spriteInitFunc(sprite, "jiaobanji2.png", engine::Vec2(0.f, 0.f), 0, 0, 1.f, kCentre);
        if (blenderJug_ != nullptr) {
            const engine::Size jug = blenderJug_->getContentSize();
            // The jug hangs under the blender. Its anchor is its centre, so a jug 200 high is
            // placed at y -100 and reaches from -200 up to the blender's lower edge at 0.
            blenderJug_->setPosition(0.45f * sprite->getContentSize().width, -0.5f * jug.height);
            blenderLid_ =
                spriteInitFunc(blenderJug_, "jiaobanji3.png",
                               engine::Vec2(0.5f * jug.width, 0.48f * jug.height), 0, 0, 1.f, kCentre);
        }
    }
}

void VO_MakeMilkShake::didMoveSprite(LMTouchableSprite* sprite) {
    const int index = shelf_.indexOf(sprite);
    // The arrow is tested before its overlap is asked for. busy_ makes a hit count once, although
    // this method runs for each movement of the finger.
    if (index < 0 || getTargetArrow() == nullptr || busy_ || !targetArrow_.overlaps(sprite, 1.f)) {
        return;
    }
    busy_ = true;
    // busy_ is cleared by a completion on any track, even a loop that is still running, so the
    // tool's own touch is switched off as well.
    sprite->setTouchEnabled(false);
    targetArrow_.hide();
    // These two leave before the animation below, since their hitAnimation is null. Their cook
    // animations start later, once something has been poured or shaken.
    if (index == kMilk || index == kSugar) {
        carryToCook(sprite, index == kMilk ? engine::Vec2(-20.f, 245.f) : engine::Vec2(-100.f, 250.f));
        return;
    }
    const Tool& entry = kTools[static_cast<std::size_t>(index)];
    sprite->setVisible(false);
    // The scoop and the rod are not done on the hit, because tapping and stirring still follow.
    // They are marked by the kScooping rule and by spinAnimationCompleteCallBack.
    if (entry.doneOnHit) {
        shelf_.setDone(index);
    }
    playCook(1, entry.hitAnimation, false, true);
    if (index == kCream) {
        cook_->scheduleUpdate();
    }
}

// Moves the icon beside the cook and puts the pouring or shaking sprite at the same target. The
// target is worked out in the cook's space and then converted to the shelf's: a bone at (0, 200)
// with the milk's offset (-20, 245) gives (-20, 445) before conversion.
void VO_MakeMilkShake::carryToCook(LMTouchableSprite* tool, engine::Vec2 offset) {
    const engine::Vec2 target =
        dishes::nodePointIn(cook_.get(), bonePosition("nv3_shen2") + offset, shelfLayer_);
    tool->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, target),
        engine::CallFuncN::create([this](engine::Node* node) { afterMoveTool(node); })));
    if (tool == getTool(kMilk)) {
        pour_.place("niunai.png", this, shelfLayer_, 2, target, "VO_MakeMilkShake");
    } else {
        shaker_.place("baitang.png", this, shelfLayer_, 2, target, "VO_MakeMilkShake");
    }
}

void VO_MakeMilkShake::didEndMovingSprite(LMTouchableSprite* sprite) {
    const int index = shelf_.indexOf(sprite);
    if (index < 0) {
        return;
    }
    // On its way home the tool is drawn above the tools resting at z 2.
    sprite->getParent()->reorderChild(sprite, 3);
    DishToolShelf::sendTo(sprite, getHomePosition(index), 0.4f,
                          engine::CallFuncN::create([this](engine::Node* node) { afterToolEndMove(node); }));
}

// ---- Step machine ----------------------------------------------------------------------------

void VO_MakeMilkShake::SkeletonAnimationStartListener(int track) {
    const std::string* name = cookListeners_.currentAnimation(track);
    engine::logFormat("VO_MakeMilkShake: %s started on track %d", name != nullptr ? name->c_str() : "(none)",
                      track);
}

// Advances the scene by one step. The order matters: the next animation starts first, then the
// tools change state, and the rule's own action comes last so that it finds all this in place.
// openStirring depends on it, as it reads the animation just set on track 2. Looping animations
// arrive here on every round; without a rule they only clear busy_.
void VO_MakeMilkShake::SkeletonAnimationCompleteListener(int track, int loopCount) {
    engine::logFormat("VO_MakeMilkShake: completion on track %d (loop %d)", track, loopCount);
    busy_ = false;
    const StepRule* rule = cookListeners_.findRule(track, kStepRules);
    if (rule == nullptr) {
        return;
    }
    if (rule->next != nullptr) {
        playCook(rule->track, rule->next, rule->loop, false);
    }
    // -1 names no tool: the shelf ignores it.
    shelf_.setDone(rule->doneTool);
    setToolStatus(getTool(rule->liveTool));
    if (rule->then != nullptr) {
        rule->then(*this);
    }
}

// Stops the cook's update, so the stirring animation no longer runs by itself while the dial is
// open. Half its length is kept for the dial: an animation of 4 s gives 2, and a missing track
// entry gives 0. That value must be set before initAnimationSliderController passes it on.
void VO_MakeMilkShake::openStirring() {
    cook_->unscheduleUpdate();
    engine::spine::TrackEntry* entry = cook_->getCurrent(2);
    halfDuration_ = entry != nullptr ? entry->getDuration() / 2 : 0.f;
    initProcessBar();
    initAnimationSliderController();
    showSliderMovingTip(kFitnessSliderMoveToMaximum, true);
}

void VO_MakeMilkShake::SkeletonAnimationEventListener(int track, const engine::spine::Event& event) {
    engine::logFormat("VO_MakeMilkShake: event %s on track %d", event.getName().c_str(), track);
    if (event.getName() != "Shaozi01" && event.getName() != "Shaozi02") {
        return;
    }
    // The scooping stops in mid-animation until the player taps again. Clearing scoopTapped_ lets
    // tapScoop accept that tap, and the new finger shows where to make it.
    cook_->pause();
    scoopTapped_ = false;
    HomeShowPrompt(getTool(kScoop));
}

// ---- Taps ------------------------------------------------------------------------------------

bool VO_MakeMilkShake::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // All of these are offered each touch, and their own conditions on the finished tools decide
    // which one acts. The stirring takes touches only between the cup and the end of the rod's
    // step.
    tapScoop(touch);
    tapBlender(touch);
    if (isToolDone(kCup) && !isToolDone(kStirringRod)) {
        stir_.grab(touch);
    }
    // Returning true claims every touch, even one that hit nothing, because otherwise the moves
    // and the end of the touch would not be delivered and stir_ would not be released.
    return true;
}

// Accepts one tap for each finger shown. The first starts kScooping; later ones resume it where an
// event paused it. If both events come once, that makes three taps in all.
void VO_MakeMilkShake::tapScoop(engine::Touch* touch) {
    if (finger_ == nullptr || !isToolDone(kBlender) || isToolDone(kScoop) || scoopTapped_) {
        return;
    }
    const engine::Vec2 point = KXUtilities::getPointInParentNode(touch, cook_.get());
    const engine::Vec2 scoop = slotBonePosition("shaozi");
    // The tap area lies to the left of and below the slot. With the slot at (300, 400) it covers x
    // 200 to 300 and y 150 to 400, in the cook's space.
    if (!engine::Rect(scoop.x - 100.f, scoop.y - 250.f, 100.f, 250.f).containsPoint(point)) {
        return;
    }
    HomeChangePrompt();
    scoopTapped_ = true;
    if (++scoopTaps_ == 1) {
        playCook(1, kScooping, false, true);
    } else {
        cook_->resume();
    }
}

// Starts the blending once the sugar is in and until the cup is placed. The finger's own box is
// the tap area, so the touch is converted to the shelf layer, the finger's parent.
void VO_MakeMilkShake::tapBlender(engine::Touch* touch) {
    // The finger is tested first, so its box is read only while it is shown.
    if (finger_ == nullptr || blenderJug_ == nullptr || blenderLid_ == nullptr || !isToolDone(kSugar) ||
        isToolDone(kCup)) {
        return;
    }
    const engine::Vec2 point = KXUtilities::getPointInParentNode(touch, shelfLayer_);
    if (!finger_->getBoundingBox().containsPoint(point)) {
        return;
    }
    HomeChangePrompt();
    playCook(2, "G_jiaoban01_7", false, true);
    iceMakerSound_.startLoop(this, "icemaker.mp3", &VO_MakeMilkShake::playIceCreamMusic, 2.f);
}

// ---- Hint finger -----------------------------------------------------------------------------

void VO_MakeMilkShake::HomeShowPrompt(engine::Ref* tool) {
    const int index = shelf_.indexOf(tool);
    engine::Vec2 bone;
    if (index == kScoop) {
        bone = slotBonePosition("shaozi") + engine::Vec2(-100.f, -90.f);
    } else if (index == kBlender && blenderJug_ != nullptr && blenderLid_ != nullptr && finger_ == nullptr) {
        bone = slotBonePosition("zhabingji3_1") + engine::Vec2(-20.f, -40.f);
    } else {
        return;
    }
    // The anchor (0, 1) puts the picture's upper left corner on the point, so the finger, and with
    // it tapBlender's tap area, extends to the right and down.
    finger_ = promptInitFunc(shelfLayer_, kFinger, dishes::nodePointIn(cook_.get(), bone, shelfLayer_), 30, 0,
                             1.f, engine::Vec2(0.f, 1.f));
    if (finger_ != nullptr) {
        finger_->promptPlayClickAnimation();
    }
}

void VO_MakeMilkShake::HomeChangePrompt(int type, engine::Ref* finger) {
    auto* node = dynamic_cast<engine::Node*>(finger);
    if (type != 0 || node == nullptr) {
        return;
    }
    // finger_ is cleared before the node is removed, so the taps that test it do not find a finger
    // that has left the scene.
    if (node == finger_) {
        finger_ = nullptr;
    }
    node->removeFromParent();
}

// ---- Pour ------------------------------------------------------------------------------------

void VO_MakeMilkShake::startPourOut(LMPourOutAccelerateSprite* sprite) {
    // The sprite may report more than once while it is tilted. Only a report that takeReport
    // accepts starts the pour.
    if (pour_.takeReport(sprite)) {
        startPourMilkAnimation();
    }
}

void VO_MakeMilkShake::startPourMilkAnimation() {
    dishes::startStream("niunai2.png", shelfLayer_, 5,
                        dishes::nodePointIn(pour_.sprite(), engine::Vec2(30.f, 170.f), shelfLayer_),
                        engine::Vec2(0.65f, 1.f), {"niunai2_1.png", "niunai2_2.png", "niunai2_3.png"}, 0.1f,
                        3,
                        engine::CallFuncN::create([this](engine::Node* node) { milkPourEndCallback(node); }));
    // The cook's part begins 0.4 s after the stream.
    scheduleOnce(&VO_MakeMilkShake::milkSpineStartSchedule, 0.4f);
    pourSound_.startLoop(this, "pour_water.mp3", &VO_MakeMilkShake::playDaoShuiMusic, 4.f);
}

// Clears up after the stream and marks the milk done. It does not make the sugar live; the rule
// for G_daoniunai01_5 does that when the cook's animation completes.
void VO_MakeMilkShake::milkPourEndCallback(engine::Node* stream) {
    stopDaoShuiMusic(0.f);
    stream->removeFromParent();
    pour_.remove();
    // Only the milk's hit places the pour sprite, so the milk is on the shelf.
    getTool(kMilk)->setVisible(false);
    shelf_.setDone(kMilk);
}

// ---- Sugar -----------------------------------------------------------------------------------

void VO_MakeMilkShake::startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) {
    if (shaker_.takeReport(sprite)) {
        startSugarShakeAnimation();
    }
}

void VO_MakeMilkShake::startSugarShakeAnimation() {
    // The stream is added to the shaker itself and moves with its bounces. It starts at the middle
    // of the lower edge, so a shaker 120 wide puts it at x 60.
    LMShakeAccelerateSprite* shaker = shaker_.sprite();
    dishes::startStream(
        "tangfen2.png", shaker, 2, engine::Vec2(shaker->getContentSize().width * 0.5f, 0.f),
        engine::Vec2(0.5f, 0.8562092f), {"tangfen2.png", "tangfen3.png", "tangfen2.png"}, 0.2f, 3,
        engine::CallFuncN::create([this](engine::Node* node) { tangFeiPourEndCallback(node); }));
    sugarSound_.startLoop(this, "shake_salt.mp3", &VO_MakeMilkShake::playSugarMusic, 0.5f);
    // The bounces get no callback, because the end of the stream is what ends this step.
    shaker->runAction(dishes::shakerBounces(nullptr));
}

void VO_MakeMilkShake::tangFeiPourEndCallback(engine::Node* sugar) {
    sugar->removeFromParent();
    // The sugar fell from the shaker, which only the sugar's hit places. The emptied shaker stays
    // on the shelf, hidden.
    LMShakeAccelerateSprite* shaker = shaker_.sprite();
    shaker->setVisible(false);
    shaker->removeAllChildren();
    // The local pointer was taken earlier because shaker_ gives up its sprite here.
    shaker_.forget();
    getTool(kSugar)->setVisible(false);
    shelf_.setDone(kSugar);
    sugarCompleteCallBack(0.f);
}

// Starts the sugar's loop on cleared tracks and prepares the blending. The cup is made live
// although it is still beside the screen; it slides in only after the blending animations, through
// moveInTool.
void VO_MakeMilkShake::sugarCompleteCallBack(float) {
    playCook(1, "G_tangfen02_6", true, true);
    sugarSound_.stopLoop(this, &VO_MakeMilkShake::playSugarMusic);
    setToolStatus(getTool(kCup));
    HomeShowPrompt(getTool(kBlender));
}

// ---- Stirring --------------------------------------------------------------------------------

void VO_MakeMilkShake::initAnimationSliderController() {
    // The hooks are set before the dial opens, so its first movement already finds them.
    stir_.setHooks([this](float) { startMixSound(); }, [this] { spinAnimationComplete(); });
    stir_.openDial(dialLayer_, screen_, cook_.get(), halfDuration_, "VO_MakeMilkShake");
}

void VO_MakeMilkShake::startMixSound() {
    // The dial can report again and again during one drag. The flag keeps that to a single sound
    // loop.
    if (!mixPlaying_) {
        mixPlaying_ = true;
        mixSound_.startLoop(this, "mix.mp3", &VO_MakeMilkShake::playJiaoBanMusic, kMixInterval);
    }
}

void VO_MakeMilkShake::stopMixSound() {
    if (mixPlaying_) {
        mixPlaying_ = false;
        mixSound_.stopLoop(this, &VO_MakeMilkShake::playJiaoBanMusic);
    }
}

void VO_MakeMilkShake::onTouchEnded(engine::Touch*, engine::Event*) {
    // Lifting the finger pauses the stirring, and the next touch can grab the handle again. When
    // nothing was held, the sound call does nothing.
    stir_.release();
    stopMixSound();
}

// Ends the stirring while the finger may still be down. The loop is stopped directly and
// mixPlaying_ is left as it is, so further reports from the same drag do not start the sound
// again. The cook's update must be running again for the cream's animation to complete later.
void VO_MakeMilkShake::spinAnimationComplete() {
    mixSound_.stopLoop(this, &VO_MakeMilkShake::playJiaoBanMusic);
    cook_->scheduleUpdate();
    playCook(4, "G_jiaobanbang03_9", true, true);
    stir_.hideHints();
    stir_.slideAway(screen_, engine::CallFunc::create(this, &VO_MakeMilkShake::spinAnimationCompleteCallBack),
                    true);
}

void VO_MakeMilkShake::spinAnimationCompleteCallBack() {
    // The bar, the handle and the tips go with their parents: no pointer may outlive them.
    stir_.closeBar();
    stir_.closeDial();
    // Marking the rod done also stops onTouchBegan from offering touches to stir_. The next row in
    // kTools is the cream, which becomes live.
    shelf_.setDone(kStirringRod);
    setToolStatus(getTool(kStirringRod + 1));
}

// ---- Sound loops -----------------------------------------------------------------------------

// ---- Finish chain ----------------------------------------------------------------------------

void VO_MakeMilkShake::celebrateOut() {
    openEatLayer();
}

// The slots are emptied before the base class goes on, so it works with the finished cook.
void VO_MakeMilkShake::makeFinish() {
    emptyFinishedDrinkSlots();
    DishMakeScene::makeFinish();
}

void VO_MakeMilkShake::CheerfulBalloonActionEnd() {
    emptyFinishedDrinkSlots();
    DishMakeScene::CheerfulBalloonActionEnd();
}

// The button goes straight to CheerfulBalloonActionEnd and not through makeFinish, which is why
// both empty the slots themselves.
void VO_MakeMilkShake::doneItemCallBack(engine::Ref*) {
    dishes::playEffectOnce("sub_button.mp3");
    CheerfulBalloonActionEnd();
}

// ---- Offered operations ----------------------------------------------------------------------

void VO_MakeMilkShake::showTalk() {
    engine::Sprite* bubble = engine::Sprite::create("dh2.png");
    if (bubble == nullptr) {
        afterTalk();
        return;
    }
    // The bubble is a child of the cook and is placed by its upper middle, 30 to the left of the
    // bone, so it grows downwards from there.
    cook_->addChild(bubble);
    bubble->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    bubble->setPosition(bonePosition("xz_zui1") + engine::Vec2(-30.f, 0.f));
    bubble->setScale(0.f);
    // The bubble waits 1.5 s, opens in 0.3 s, stays for 2.5 s and closes in 0.3 s, so afterTalk
    // comes after 4.6 s. Without the picture it is called at once, and the first tool still
    // appears.
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.5f), engine::ScaleTo::create(0.3f, 1.f), engine::DelayTime::create(2.5f),
        engine::ScaleTo::create(0.3f, 0.f), engine::CallFunc::create(this, &VO_MakeMilkShake::afterTalk)));
}

void VO_MakeMilkShake::playSceneReplaceAnimation() {
    // Uses the same path as the page change, so clearFlashLayer removes this flash too.
    flashShelf(kWhiteFlash, &VO_MakeMilkShake::afterPlayplaySceneReplaceAnimation);
}
