/*
 * Builds the fishing layer and steps its game once per frame. scene() creates the layer, wraps it
 * in a scene, stores the status bar and then puts the count-down over it; goStart() later turns
 * waiting into running. While running, update() advances the clock, then the hook, then the shell
 * and bubble timers. Shells read and change hookState_, catching_ and shellsOnScreen_ from their
 * own updates, so a catch and the line meet in those fields. When the clock runs out the game-over
 * overlay goes up, and ToResult() stores the best score and shows the result.
 */
#include "minigames/games/fishing/MiniGameFishingScene.h"

#include "minigames/games/fishing/BubbleTag.h"
#include "minigames/games/fishing/FishTag.h"
#include "minigames/games/fishing/ShellTag.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Constructed during static initialisation, so the game's id and scene factory reach the table
// without a call from other code.
const MiniGameSceneTable::Registrar registrar(MiniGameFishingScene::kGameId, &MiniGameFishingScene::scene);

constexpr int kSceneryZ = 0;
constexpr int kLineZ = 1;
constexpr int kCreatureZ = 2;
constexpr int kBubbleZ = 10;
constexpr int kOverlayZ = 10;
constexpr float kDegreesToRadians = 0.017453292f;
// Seconds between two starts of the reel effect, which is played without looping.
constexpr float kReelRepeatSeconds = 2.f;

std::string path(const std::string& file) {
    return MiniGameUtil::getFishingPath(file);
}

// The pattern must hold exactly one int conversion. The buffer takes 31 characters and snprintf
// cuts off the rest, so names such as "y16.png" fit easily.
std::string numbered(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

engine::Scene* MiniGameFishingScene::scene() {
    MiniGameFishingScene* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    const MiniGameSceneLayout layout{"", -2, 0, true, 45, false};
    MiniGameCommomBgLayer* bar = nullptr;
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    if (scene == nullptr) {
        return nullptr;
    }
    // The bar exists only after assembly, and the count-down needs the layer to be in its scene
    // already, so both steps come last.
    layer->statusBar_ = bar;
    layer->initCountDownLayer();
    return scene;
}

MiniGameFishingScene* MiniGameFishingScene::create() {
    return engine::createWithInit<MiniGameFishingScene>();
}

MiniGameFishingScene::MiniGameFishingScene()
    : best_(engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0)) {
    // Delays are drawn in whole seconds and kept in frames: a draw of 5 to 15 gives 300 to 900
    // frames.
    specialDelay_ = createRandomInt(5, 15) * 60;
    shellDelay_ = createRandomInt(3, 8) * 60;
    bubbleDelay_ = createRandomInt(3, 6) * 60;
}

bool MiniGameFishingScene::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    const engine::Size design = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, design);
    highResolution_ = MiniGameUtil::shouldShowHighRetinaImages();
    // Speeds and small offsets are multiplied by this factor, so a line step of 1 becomes 2 with
    // the high-resolution pictures.
    scaleFactor_ = highResolution_ ? 2 : 1;
    const float scale = static_cast<float>(scaleFactor_);

    engine::Sprite* sea = engine::Sprite::create(path("sea.png"));
    engine::Sprite* sky = engine::Sprite::create(path("bg.png"));
    engine::Sprite* boat = engine::Sprite::create(path("chuan.png"));
    line_ = engine::Sprite::create(path("xian.png"));
    hook_ = engine::Sprite::create(path("gou.png"));
    // All five are checked before the first is added, so a missing picture fails init before any
    // child is placed.
    if (sea == nullptr || sky == nullptr || boat == nullptr || line_ == nullptr || hook_ == nullptr) {
        engine::log("MiniGameFishingScene: the pictures of sea, boat, line or hook cannot be loaded");
        return false;
    }

    // The sea is stretched across the width only; the sky stands on the water line.
    const engine::Size seaSize = sea->getContentSize();
    // The water line is the sea picture's height, capped so that 300 points stay free above it.
    // With a design height of 1024 the cap is 724: a sea 800 high gives 724, one 600 high gives
    // 600.
    waterLine_ = std::min(seaSize.height, static_cast<float>(static_cast<int>(design.height - 300.f)));
    const float stretch = design.width / seaSize.width;
    sea->setScaleX(stretch);
    sea->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    sea->setPosition(design.width / 2.f, 0.f);
    addChild(sea, kSceneryZ);
    sky->setScaleX(stretch);
    sky->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    sky->setPosition(design.width / 2.f, waterLine_);
    addChild(sky, kSceneryZ);

    // The boat's left edge stands at the middle, a fifth of it under water.
    const engine::Size boatSize = boat->getContentSize();
    boat->setAnchorPoint(engine::Vec2(0.f, 0.f));
    boat->setPosition(design.width / 2.f, waterLine_ - 0.2f * boatSize.height);
    addChild(boat, kSceneryZ);
    // The 0.2 cancels the boat's sinking, so the target lies on the water line, 40 percent along
    // the boat. ShellTag compares its position with this point to notice the landing.
    boatTarget_ = boat->getPosition() + engine::Vec2(0.4f * boatSize.width, 0.2f * boatSize.height);

    lineSize_ = line_->getContentSize();
    // Anchored at the top centre, the line grows downwards when its y scale rises and turns about
    // its upper end when it swings.
    line_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    line_->setScaleY(lineStretch_);
    line_->setRotation(0.f);
    lineOrigin_ = engine::Vec2(design.width / 2.f + 2.f * scale, waterLine_ + 0.63f * boatSize.height);
    line_->setPosition(lineOrigin_);
    // Height of the hook when the line hangs straight down at its starting length; a reel ends
    // once the hook is above it.
    hookRestY_ = lineOrigin_.y - lineSize_.height * kStartStretch;
    addChild(line_, kLineZ);

    // The first leg of a shell's flight ends here, a tenth of the design size to the left of and
    // above the line's origin, so the shell goes up before it comes down to the boat.
    midPoint_ = engine::Vec2(lineOrigin_.x - 0.1f * design.width, lineOrigin_.y + 0.1f * design.height);

    hook_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    hookSize_ = hook_->getContentSize();
    hook_->setPosition(lineOrigin_.x, lineOrigin_.y - lineSize_.height * kStartStretch);
    addChild(hook_, kLineZ);

    lineSpeed_ = scale;

    scheduleUpdate();
    setTouchMode(engine::Touch::DispatchMode::ALL_AT_ONCE);
    setTouchEnabled(true);
    return true;
}

void MiniGameFishingScene::initCountDownLayer() {
    MiniGameSceneAssembly::attachOverlay(this, MiniGameCountDownLayer::scene(this));
    // playState_ starts as running, so it has to be set to waiting here to hold update() back
    // until goStart().
    playState_ = kWaiting;
}

void MiniGameFishingScene::goStart() {
    playState_ = kRunning;
    // None of the steps in update() adds fish, so the first ones have to come from here.
    for (int i = 0; i < kFirstFish; ++i) {
        addOneFishToScene();
    }
}

// ---- Frame step -------------------------------------------------------------------------------

void MiniGameFishingScene::update(float /*dt*/) {
    if (playState_ != kRunning) {
        // The reel effect repeats on a schedule of its own and has to be ended here when play
        // stops in the middle of a reel.
        if (reelSound_ >= 0) {
            stopSoundLagan();
        }
        return;
    }
    resumeAfterPause();
    // Comes after the pause step, so a reel sound restarted there without a catch is ended in the
    // same frame.
    if (!catching_ && reelSound_ >= 0) {
        stopSoundLagan();
    }
    ++framesSinceSpecial_;
    // The frame that reaches the limit sets kEnded here but still finishes the steps below; the
    // next update returns early.
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

void MiniGameFishingScene::resumeAfterPause() {
    if (statusBar_ == nullptr || !statusBar_->isPausePressed()) {
        return;
    }
    // The pause button stopped every effect; the reel sound comes back on the second frame.
    if (!resumeMark_) {
        // The first frame after a pause only sets this mark. The second restarts the sound if an
        // id is still held, then clears both flags so that the next pause begins the same two
        // steps.
        resumeMark_ = true;
        return;
    }
    if (reelSound_ >= 0) {
        playSoundLagan();
    }
    statusBar_->setPausePressed(false);
    resumeMark_ = false;
}

void MiniGameFishingScene::GameTimeUpdate() {
    ++frames_;
    // The cast drops the fraction: on the first frame (2700 - 1) / 60 is 44.98, so the bar gets
    // 44.
    const int seconds = static_cast<int>(static_cast<float>(frameLimit_ - frames_) / 60.f);
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(seconds, score_);
    }
    if (frames_ == frameLimit_) {
        MiniGameSceneAssembly::attachOverlay(this, MiniGameGameOver::scene(this));
        // Keeps update() from coming back here, so the overlay is attached once.
        playState_ = kEnded;
    }
}

// Runs one step of the current state, then places the hook from angle and length whatever that
// state was. The angle changes only while swinging, so a shot and its reel run along one straight
// line.
void MiniGameFishingScene::fishHookUpdate() {
    const engine::Size design = kMiniGameSizeDevice;
    switch (hookState_) {
    case kSwingRising:
        // One degree a frame, so the way from -60 to 60 takes 120 frames. At 60 the state turns
        // and the next frame gives 59.
        swingAngle_ += 1.f;
        if (swingAngle_ >= kMaxSwing) {
            hookState_ = kSwingFalling;
        }
        line_->setRotation(swingAngle_);
        break;
    case kSwingFalling:
        swingAngle_ -= 1.f;
        if (swingAngle_ <= -kMaxSwing) {
            hookState_ = kSwingRising;
        }
        line_->setRotation(swingAngle_);
        break;
    case kShooting: {
        lineStretch_ += lineSpeed_;
        line_->setScaleY(lineStretch_);
        // Where the previous frame left the hook.
        const engine::Vec2 at = hook_->getPosition();
        // The top edge needs no test: the swing stays within 60 degrees of straight down, so a
        // lengthening line always lowers the hook.
        if (at.x < 0.f || at.x > design.width || at.y < 0.f) {
            hookState_ = kReeling;
        }
        break;
    }
    case kReeling:
        lineStretch_ -= lineSpeed_;
        line_->setScaleY(lineStretch_);
        // Reads the height the previous frame left, as the hook is placed only after the switch.
        // Leaving kReeling is also the signal on which a hooked shell starts its flight to the
        // boat.
        if (hook_->getPositionY() > hookRestY_) {
            hookState_ = savedSwingState_;
            // A catch may have changed the speed, so it returns to its base value; clearing
            // catching_ lets the next shot hook something.
            lineSpeed_ = static_cast<float>(scaleFactor_);
            catching_ = false;
            stopSoundLagan();
        }
        break;
    default:
        break;
    }
    const float length = lineSize_.height * lineStretch_;
    const float a = swingAngle_ * kDegreesToRadians;
    // A positive angle carries the hook to the left. At 60 degrees and a length of 100 it sits
    // about 86.6 left of the origin and 50 below it.
    hook_->setPosition(lineOrigin_.x - std::sin(a) * length, lineOrigin_.y - std::cos(a) * length);
    hook_->setRotation(swingAngle_);
}

// ---- Spawning ---------------------------------------------------------------------------------

void MiniGameFishingScene::addOneFishToScene() {
    const engine::Size design = kMiniGameSizeDevice;
    const float scale = static_cast<float>(scaleFactor_);
    const int kind = createRandomInt(1, 16);
    FishTag* fish = FishTag::create(path(numbered("y%d.png", kind)));
    if (fish == nullptr) {
        return;
    }
    const engine::Size size = fish->getContentSize();
    fish->setSize(size);
    const float direction = createRandomInt(0, 9) < 5 ? -1.f : 1.f;
    // The sign is the direction, negative for leftwards, and the size is 1 to 2 times the scale. A
    // draw of 4 with scale 2 and direction -1 gives -2.8.
    fish->setSpeed((static_cast<float>(createRandomInt(0, 10)) / 10.f + 1.f) * scale * direction);
    fish->setKind(kind);
    // Keeps fish out of the lowest tenth of the design height and two of their own heights under
    // the water line.
    const float y = static_cast<float>(createRandomInt(static_cast<int>(design.height * 0.1f),
                                                       static_cast<int>(waterLine_ - 2.f * size.height)));
    // Fish start 1 to 1.5 widths outside the edge and so arrive at different moments: one 100 wide
    // with a draw of 3 starts at x -130 on the left.
    const float away = static_cast<float>(createRandomInt(0, 5)) / 10.f + 1.f;
    float x = 0.f;
    if (direction > 0.f) {
        fish->setScaleX(-1.f);
        x = -size.width * away;
    } else {
        x = size.width * away + design.width;
    }
    fish->setAnchorPoint(engine::Vec2(0.3f, 0.5f));
    fish->setPosition(x, y);
    fish->scheduleUpdate();
    addChild(fish, kCreatureZ);

    // The delay is looked at only when a fish is added, so a special one comes with the first
    // spawn after it has passed. The fish built above is converted; its kind, height and side stay
    // as drawn.
    if (framesSinceSpecial_ > specialDelay_) {
        const int n = createRandomInt(11, 12);
        fish->setTexture(path(numbered("y%d_1.png", n)));
        fish->setSpecial(true);
        // The sign is carried over so that the fish still swims inwards from the side where it was
        // placed.
        fish->setSpeed(dynamicValue(2.1f) * (fish->getSpeed() < 0.f ? -1.f : 1.f));
        engine::Animation* animation = engine::Animation::create();
        for (int frame = 1; frame <= 4; ++frame) {
            char name[32];
            std::snprintf(name, sizeof name, "y%d_%d.png", n, frame);
            animation->addSpriteFrameWithFile(path(name));
        }
        animation->setDelayPerUnit(0.1f);
        if (engine::Animate* animate = engine::Animate::create(animation)) {
            fish->runAction(engine::RepeatForever::create(animate));
        }
        framesSinceSpecial_ = 0;
        specialDelay_ = createRandomInt(5, 15) * 60;
    }
}

void MiniGameFishingScene::addShelleToScene() {
    const engine::Size design = kMiniGameSizeDevice;
    ++shellTimer_;
    // The timer keeps counting while two shells are out, so a new one can follow as soon as a
    // place is free if the delay has passed by then.
    if (shellTimer_ <= shellDelay_ || shellsOnScreen_ >= kMaxShells) {
        return;
    }
    // Reset before the creation, so a shell that cannot be built is tried again only after a fresh
    // delay.
    shellTimer_ = 0;
    shellDelay_ = createRandomInt(3, 8) * 60;
    ShellTag* shell = ShellTag::create(path("beike1.png"));
    if (shell == nullptr) {
        return;
    }
    shell->setSize(shell->getContentSize());
    shell->setLifetime(createRandomInt(4, 6) * 60);
    const float x = design.width * static_cast<float>(createRandomInt(2, 8)) / 10.f;
    const float r = engine::Random::next0ToBelow1();
    // The height varies within a tenth of the design height: with 1000 points, scale 1 and r at
    // 0.5 the shell lies at 25 + 50 = 75.
    shell->setPosition(x, 25.f * static_cast<float>(scaleFactor_) + design.height * r / 10.f);
    shell->scheduleUpdate();
    // Starts invisible for the fade-in, whose 1.5 s are 90 frames at 60 a second, the same as
    // ShellTag::kOpenFrame.
    shell->setOpacity(0);
    addChild(shell, kCreatureZ);
    shell->runAction(engine::FadeIn::create(1.5f));
    // Counted only once the shell is a child; ShellTag lowers the count when it lands or has faded
    // out.
    ++shellsOnScreen_;
}

void MiniGameFishingScene::addBubbleToScene() {
    const engine::Size design = kMiniGameSizeDevice;
    const float scale = static_cast<float>(scaleFactor_);
    ++bubbleTimer_;
    if (bubbleTimer_ < bubbleDelay_) {
        return;
    }
    bubbleTimer_ = 0;
    bubbleDelay_ = createRandomInt(3, 6) * 60;
    const int count = createRandomInt(1, 4);
    for (int i = 0; i < count; ++i) {
        BubbleTag* bubble = BubbleTag::create(path("pao.png"));
        if (bubble == nullptr) {
            return;
        }
        const float h = bubble->getContentSize().height;
        // Starts a full picture height below the bottom edge, so the bubble rises into view.
        bubble->setPosition(design.width * static_cast<float>(createRandomInt(2, 8)) / 10.f, -h);
        bubble->setScale(static_cast<float>(createRandomInt(0, 10)) / 10.f);
        // Rise per half second: a draw of 5 at scale 1 gives 1.5 * 30 = 45 points, or 90 a second.
        // MoveBy is relative, so each repetition climbs on from where the last one ended.
        const float step = (static_cast<float>(createRandomInt(0, 10)) / 10.f + 1.f) * 30.f * scale;
        bubble->setTopY(waterLine_ - static_cast<float>(createRandomInt(30, 100)) * scale - h);
        addChild(bubble, kBubbleZ);
        bubble->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(0.f, step)),
                                     engine::MoveBy::create(0.5f, engine::Vec2(0.f, step)))));
        bubble->scheduleUpdate();
    }
}

void MiniGameFishingScene::addPopUp(const std::string& picture, const engine::Vec2& at, float rise) {
    engine::Sprite* popUp = engine::Sprite::create(picture);
    if (popUp == nullptr) {
        return;
    }
    popUp->setPosition(at);
    addChild(popUp, kOverlayZ);
    popUp->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(0.f, rise)),
                                              engine::FadeOut::create(0.5f)));
}

// The pointers are a snapshot and carry no ownership; one may dangle once its fish has been
// removed from the layer, so the list should not be kept across frames.
std::vector<FishTag*> MiniGameFishingScene::getFish() const {
    std::vector<FishTag*> found;
    for (engine::Node* child : getChildren()) {
        if (auto* fish = dynamic_cast<FishTag*>(child)) {
            found.push_back(fish);
        }
    }
    return found;
}

std::vector<ShellTag*> MiniGameFishingScene::getShells() const {
    std::vector<ShellTag*> found;
    for (engine::Node* child : getChildren()) {
        if (auto* shell = dynamic_cast<ShellTag*>(child)) {
            found.push_back(shell);
        }
    }
    return found;
}

std::vector<BubbleTag*> MiniGameFishingScene::getBubbles() const {
    std::vector<BubbleTag*> found;
    for (engine::Node* child : getChildren()) {
        if (auto* bubble = dynamic_cast<BubbleTag*>(child)) {
            found.push_back(bubble);
        }
    }
    return found;
}

// ---- Reel sound -------------------------------------------------------------------------------

void MiniGameFishingScene::_playSoundLagan(float /*dt*/) {
    // The new id replaces the held one, so a later stop reaches the latest start of the effect.
    reelSound_ =
        static_cast<int>(engine::AudioEngine::getInstance()->playEffect(kReelSound, false, 1.f, 0.f, 1.f));
}

void MiniGameFishingScene::playSoundLagan() {
    if (reelSound_ >= 0) {
        engine::AudioEngine::getInstance()->stopEffect(static_cast<std::uint32_t>(reelSound_));
        reelSound_ = -1;
    }
    // Played directly so that the sound begins with the catch; the schedule then takes care of the
    // repeats.
    _playSoundLagan(0.f);
    schedule(&MiniGameFishingScene::_playSoundLagan, kReelRepeatSeconds);
}

void MiniGameFishingScene::stopSoundLagan() {
    // A reel that caught nothing also ends here with no id held, and then only the schedule is
    // cancelled.
    if (reelSound_ >= 0) {
        engine::AudioEngine::getInstance()->stopEffect(static_cast<std::uint32_t>(reelSound_));
        reelSound_ = -1;
    }
    unschedule(&MiniGameFishingScene::_playSoundLagan);
}

// ---- Input and result -------------------------------------------------------------------------

void MiniGameFishingScene::onTouchesBegan(const std::vector<engine::Touch*>& /*touches*/,
                                          engine::Event* /*event*/) {
    // Relies on both swing states being numbered below kShooting. Touches during a shot or a reel
    // are ignored, and the saved state lets the swing go on in its old direction afterwards.
    if (hookState_ < kShooting) {
        savedSwingState_ = hookState_;
        hookState_ = kShooting;
    }
}

void MiniGameFishingScene::onTouchesMoved(const std::vector<engine::Touch*>& /*touches*/,
                                          engine::Event* /*event*/) {}

void MiniGameFishingScene::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/,
                                          engine::Event* /*event*/) {}

void MiniGameFishingScene::onTouchesCancelled(const std::vector<engine::Touch*>& touches,
                                              engine::Event* event) {
    onTouchesEnded(touches, event);
}

void MiniGameFishingScene::ToResult() {
    // An equal score writes nothing. The save comes before the scene check, so a new best is kept
    // even when no scene is running, and the result receives the updated value.
    if (score_ > best_) {
        best_ = score_;
        engine::UserDefault::getInstance()->setIntegerForKey(kBestScoreKey, best_);
        engine::UserDefault::getInstance()->flush();
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        return;
    }
    if (engine::Scene* result = MiniGameResult::scene(score_, best_)) {
        running->addChild(result, kOverlayZ);
    }
}
