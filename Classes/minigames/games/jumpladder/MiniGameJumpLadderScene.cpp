/*
 * Runs the ladder climb: builds the staircase and scenery, turns button presses into jumps and
 * ends the game on a bomb or at the frame limit. The first jump carries the climber up the stairs;
 * after that it hops on the spot while steps, scenery and mid-ground move down and to the left.
 * steps_ is ordered from lowest to highest and stepIndex_ is the climber's place in it, so adding
 * and removing steps must keep the two in agreement. A jump locks the buttons, and landOnStep()
 * judges the landing and unlocks them. update() counts frames only while the state is kRunning.
 */
#include "minigames/games/jumpladder/MiniGameJumpLadderScene.h"

#include "minigames/games/shared/MiniGameRound.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/Menu.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

#include <cstdio>
#include <string>

namespace {

const MiniGameSceneTable::Registrar registrar(MiniGameJumpLadderScene::kGameId,
                                              &MiniGameJumpLadderScene::scene);

constexpr int kFirstSteps = 6;
constexpr int kSceneryPictures = 6;
constexpr float kJumpSeconds = 0.2f;
constexpr float kStepDx = 62.f; // times the step unit
constexpr float kStepDy = 44.f;

std::string path(const char* file) {
    return MiniGameUtil::getGetJumpLadderPath(file);
}

std::string sceneryPicture() {
    char name[32];
    std::snprintf(name, sizeof name, "beidaoju%d.png",
                  MiniGameJumpLadderScene::random() % kSceneryPictures + 1);
    return path(name);
}

// Bomb chance in percent by the number of safe steps made since the last bomb.
int bombChance(int safeRun) {
    // At least two safe steps follow each bomb, so bombs are never neighbours and either the
    // one-step or the two-step jump reaches a safe step.
    if (safeRun < 2) {
        return 0;
    }
    if (safeRun == 2) {
        return 20;
    }
    // Runs of 3 to 5 safe steps give 30 percent, longer ones 50.
    return safeRun <= 5 ? 30 : 50;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

engine::Scene* MiniGameJumpLadderScene::scene() {
    MiniGameJumpLadderScene* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    // The 45 seconds correspond to kFrameLimit at 60 frames a second. The game ends by its frame
    // count, so the two values have to change together.
    const MiniGameSceneLayout layout{path("beijing.png"), -2, 0, true, 45, false};
    MiniGameCommomBgLayer* bar = nullptr;
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    if (scene == nullptr) {
        return nullptr;
    }
    layer->statusBar_ = bar;
    scene->addChild(layer->buttonLayer_, 3);
    scene->addChild(layer->midLayer_, -1);
    // The holds are dropped only after the scene has taken both layers; released earlier, the
    // layers could be destroyed while buttonLayer_ and midLayer_ still point to them.
    layer->buttonLayerHold_ = nullptr;
    layer->midLayerHold_ = nullptr;
    layer->initCountDownLayer();
    return scene;
}

MiniGameJumpLadderScene* MiniGameJumpLadderScene::create() {
    return engine::createWithInit<MiniGameJumpLadderScene>();
}

std::int32_t MiniGameJumpLadderScene::random() {
    return engine::Random::nextInt31();
}

int MiniGameJumpLadderScene::wrappedRemainder(std::int32_t draw, std::uint32_t factor, int divisor) {
    // The product wraps modulo 2^32 (defined for unsigned values) and is then read as signed.
    const std::uint32_t product = factor * static_cast<std::uint32_t>(draw);
    // The remainder takes the sign of the wrapped product. With factor 5 and divisor 10, a draw of
    // 500000000 gives 2500000000, read as -1794967296, and the result is -6.
    return static_cast<int>(static_cast<std::int32_t>(product) % divisor);
}

bool MiniGameJumpLadderScene::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    firstJump_ = true;
    safeRun_ = 0;
    frameLimit_ = kFrameLimit;
    frames_ = 0;
    score_ = 0;
    playState_ = kRunning;
    best_ = engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0);
    // Set before the builders below run, since steps, scenery and button spacing are all
    // multiplied by it.
    stepUnit_ = 2.f;

    propLayer_ = engine::Layer::create();
    // These two layers are not children of this one, so the holds keep them alive until scene()
    // places them.
    buttonLayerHold_ = engine::Layer::create();
    midLayerHold_ = engine::Layer::create();
    buttonLayer_ = buttonLayerHold_.get();
    midLayer_ = midLayerHold_.get();
    addChild(propLayer_.get(), 1);
    MiniGameUtil::scaleLayerToMiddleTop(propLayer_.get(), designSize_);

    initDaojuBeijing();
    InitPropArray();
    // SortInitOneActor() skips a step it cannot create, so a failure shows up here as a short
    // count. The climber is made along with step 0.
    if (steps_.size() != kFirstSteps || climber_ == nullptr) {
        engine::log("MiniGameJumpLadderScene: the first staircase cannot be built");
        return false;
    }

    midGround_ = engine::Sprite::create(path("zhongjing.png"));
    // The mid-ground is optional; moveBg() tests for it.
    if (midGround_ != nullptr) {
        midGround_->setAnchorPoint(engine::Vec2(0.f, 0.f));
        midGround_->setPosition(0.f, 0.f);
        midLayer_->addChild(midGround_);
    }
    if (!createButtons()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

bool MiniGameJumpLadderScene::createButtons() {
    oneStepButton_ =
        engine::MenuItemImage::create(path("anniu3.png"), path("anniu4.png"), this,
                                      engine::menuSelector(&MiniGameJumpLadderScene::oneGridItemClick));
    twoStepButton_ =
        engine::MenuItemImage::create(path("anniu1.png"), path("anniu2.png"), this,
                                      engine::menuSelector(&MiniGameJumpLadderScene::twoGridItemClick));
    // Both buttons are needed: setButtonsEnabled() uses them without a test, and a null one would
    // end the item list below early.
    if (oneStepButton_ == nullptr || twoStepButton_ == nullptr) {
        engine::log("MiniGameJumpLadderScene: the jump buttons cannot be built");
        return false;
    }
    engine::Menu* menu = engine::Menu::create(oneStepButton_, twoStepButton_, nullptr);
    menu->alignItemsHorizontallyWithPadding(10.f * stepUnit_);
    menu->setPosition(designSize_.width / 2.f, 0.15f * designSize_.height);
    buttonLayer_->addChild(menu);
    return true;
}

void MiniGameJumpLadderScene::initCountDownLayer() {
    MiniGameSceneAssembly::attachOverlay(this, MiniGameCountDownLayer::scene(this));
    // update() does nothing in this state, so the count-down costs no playing time; goStart() sets
    // the clock going.
    playState_ = kWaiting;
}

void MiniGameJumpLadderScene::goStart() {
    playState_ = kRunning;
}

// ---- Staircase and scenery --------------------------------------------------------------------

void MiniGameJumpLadderScene::InitPropArray() {
    for (int i = 0; i < kFirstSteps; ++i) {
        SortInitOneActor(i);
    }
    engine::logFormat("prop NUM = %zd", static_cast<std::ptrdiff_t>(steps_.size()));
}

// Step 0 is a plain cloud to stand on, steps 1 to 4 carry props and step 5 is a bomb, after which
// the safe run starts from zero.
void MiniGameJumpLadderScene::SortInitOneActor(int i) {
    LadderProp* step = nullptr;
    if (i == 0) {
        step = LadderProp::create(false, LadderProp::kPlainCloud);
    } else if (i == kFirstSteps - 1) {
        step = LadderProp::create(true, 0);
        safeRun_ = 0;
    } else {
        step = LadderProp::create(false, -1);
    }
    if (step == nullptr) {
        return;
    }
    step->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The offset comes from this step's own cloud. With a cloud 100 wide, step 3 stands at x = 60
    // + 62 * 2 * 3 = 432, and 264 above the height of step 0.
    const float x = 0.6f * step->getCloudSprite()->getContentSize().width + kStepDx * stepUnit_ * i;
    const float y = 0.3f * designSize_.height + kStepDy * stepUnit_ * i;
    step->setPosition(x, y);
    propLayer_->addChild(step, 1);
    steps_.pushBack(step);
    if (i == 0) {
        stepIndex_ = 0;
        climber_ = engine::Sprite::create(path("ren1.png"));
        if (climber_ != nullptr) {
            climber_->setAnchorPoint(engine::Vec2(0.6f, 0.f));
            climber_->setPosition(step->getPosition());
            propLayer_->addChild(climber_, 2);
        }
    }
}

void MiniGameJumpLadderScene::addPropActor() {
    if (steps_.empty()) {
        return;
    }
    // The draw is taken even when the chance is zero. After two safe steps the chance is 20, so a
    // draw of 117 leaves 17 and makes a bomb, while 120 leaves 20 and does not.
    const bool bomb = random() % 100 < bombChance(safeRun_);
    LadderProp* step = bomb ? LadderProp::create(true, 0) : LadderProp::create(false, -1);
    if (step == nullptr) {
        engine::log("MiniGameJumpLadderScene: a new step cannot be built");
        return;
    }
    // Changed only once the step exists, so a failed creation leaves the run as it was.
    safeRun_ = bomb ? 0 : safeRun_ + 1;
    // The new step is placed from where the last one stands now, so the staircase has to be at
    // rest. The locked buttons see to that.
    const engine::Vec2 last = steps_.back()->getPosition();
    step->setPosition(last.x + kStepDx * stepUnit_, last.y + kStepDy * stepUnit_);
    propLayer_->addChild(step, 1);
    steps_.pushBack(step);
    engine::logFormat("addPropActor prop NUM = %zd", static_cast<std::ptrdiff_t>(steps_.size()));
}

// Adds as many steps as the climber goes up, which keeps the number of steps above it constant.
// Even after a first jump of two there are three left, enough for another jump of two.
void MiniGameJumpLadderScene::ChangePropArray(int n) {
    addPropActor();
    if (n == 2) {
        addPropActor();
    }
    // The new steps are already in the list and move with the rest. Each step gets its own action,
    // because one action instance drives a single node.
    for (LadderProp* step : steps_) {
        step->runAction(engine::MoveBy::create(kJumpSeconds, stepMove(n)));
    }
}

void MiniGameJumpLadderScene::initDaojuBeijing() {
    const engine::Vec2 places[] = {{123.f, 342.f}, {262.f, 396.f}};
    for (const engine::Vec2& place : places) {
        engine::Sprite* sprite = engine::Sprite::create(sceneryPicture());
        if (sprite == nullptr) {
            continue;
        }
        sprite->setPosition(place.x * stepUnit_, place.y * stepUnit_);
        propLayer_->addChild(sprite, 0);
        scenery_.pushBack(sprite);
    }
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int n) {
    engine::Sprite* first = scenery_.front();
    // Only the oldest piece is tested, so at most one is replaced per jump. A piece 100 wide goes
    // once its x is below -100.
    if (first != nullptr && first->getPositionX() < -first->getContentSize().width) {
        first->removeFromParent();
        scenery_.eraseObject(first);
        engine::Sprite* sprite = engine::Sprite::create(sceneryPicture());
        if (sprite != nullptr) {
            // Two separate statements fix the order of the draws. j1 lies between -9 and 9; the
            // product for j2 is even, so j2 is -2, 0 or 2.
            const int j1 = wrappedRemainder(random(), 5, 10);
            const int j2 = wrappedRemainder(random(), 10, 4);
            const engine::Size size = sprite->getContentSize();
            // The new piece starts beyond the upper right corner, out of sight, and joins the move
            // below at once.
            sprite->setPosition(designSize_.width + 1.5f * size.width + static_cast<float>(j1),
                                designSize_.height + size.height + static_cast<float>(j2));
            propLayer_->addChild(sprite, 0);
            scenery_.pushBack(sprite);
        }
    }
    for (engine::Sprite* sprite : scenery_) {
        sprite->runAction(engine::MoveBy::create(kJumpSeconds, stepMove(n)));
    }
    engine::logFormat("updateBeiJingDaoju daojuBeijing NUM = %zd",
                      static_cast<std::ptrdiff_t>(scenery_.size()));
}

void MiniGameJumpLadderScene::moveBg(int n) {
    if (midGround_ != nullptr) {
        midGround_->runAction(engine::MoveBy::create(kJumpSeconds, stepMove(n)));
        // The test reads the position from before the move just started.
        if (midGround_->getPositionX() < -midGround_->getContentSize().width) {
            midGround_->removeFromParent();
            // Once cleared, later jumps skip the mid-ground; it is not replaced.
            midGround_ = nullptr;
        }
    }
    updateBeiJingDaoju(n);
    ChangePropArray(n);
}

// The world's shift for n steps, opposite to the climb: n = 2 gives (-248, -176).
engine::Vec2 MiniGameJumpLadderScene::stepMove(int n) const {
    return {-kStepDx * static_cast<float>(n) * stepUnit_, -kStepDy * static_cast<float>(n) * stepUnit_};
}

// ---- Jumps ------------------------------------------------------------------------------------

void MiniGameJumpLadderScene::oneGridItemClick(engine::Ref* /*sender*/) {
    jump(1);
}

void MiniGameJumpLadderScene::twoGridItemClick(engine::Ref* /*sender*/) {
    jump(2);
}

void MiniGameJumpLadderScene::jump(int n) {
    // landOnStep() unlocks the buttons after a bomb too, so this test is what stops further jumps
    // while the explosion plays.
    if (bombHit_ || climber_ == nullptr) {
        return;
    }
    setButtonsEnabled(false);
    // Advanced at take-off; landOnStep() reads it as the index of the step being landed on.
    stepIndex_ += n;
    engine::AudioEngine::getInstance()->playEffect("touchWrong.mp3");

    const float rise = kStepDy * stepUnit_;
    // Only this jump moves the climber across the screen: one step is (124, 88) with an arc of
    // 132, two steps are (248, 176) with an arc of 220. Later jumps have no net movement and arcs
    // of 176 or 264.
    if (firstJump_) {
        firstJump_ = false;
        const engine::Vec2 delta(kStepDx * static_cast<float>(n) * stepUnit_, rise * static_cast<float>(n));
        climber_->runAction(engine::JumpBy::create(kJumpSeconds, delta, rise * (n == 1 ? 1.5f : 2.5f), 1));
    } else {
        climber_->runAction(
            engine::JumpBy::create(kJumpSeconds, engine::Vec2(), rise * (n == 1 ? 2.f : 3.f), 1));
        moveBg(n);
    }

    // Started after the world's move, so in the frame both end the steps have arrived when the
    // end of the jump looks at them.
    engine::Animation* animation = engine::Animation::create();
    for (const char* frame : {"ren1.png", "ren2.png", "ren3.png", "ren4.png"}) {
        animation->addSpriteFrameWithFile(path(frame));
    }
    // Four frames of 0.05 s add up to kJumpSeconds. A change to either puts the landing callback
    // out of step with the moves.
    animation->setDelayPerUnit(0.05f);
    animation->setRestoreOriginalFrame(true);
    engine::FiniteTimeAction* end =
        n == 1 ? engine::CallFuncN::create(this, &MiniGameJumpLadderScene::jumpOneGridEndCallBack)
               : engine::CallFuncN::create(this, &MiniGameJumpLadderScene::jumpTwoGridEndCallBack);
    // Runs alongside the jump action; the callback at its end is what unlocks the buttons.
    climber_->runAction(engine::Sequence::create(engine::Animate::create(animation), end));
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack(engine::Node* /*sender*/) {
    landOnStep(1);
}

void MiniGameJumpLadderScene::jumpTwoGridEndCallBack(engine::Node* /*sender*/) {
    landOnStep(2);
}

void MiniGameJumpLadderScene::landOnStep(int n) {
    LadderProp* step = steps_.at(static_cast<std::size_t>(stepIndex_));
    if (step == nullptr) {
        engine::logFormat("MiniGameJumpLadderScene: no step at index %d", stepIndex_);
    } else if (step->isBomb()) {
        // The bomb step is hidden but stays in steps_, so the indices are unaffected. Landing on
        // it scores nothing.
        step->stopAllActions();
        step->setVisible(false);
        propBombRunAction();
    } else {
        score_ += n;
        step->propFadeOut();
        for (int i = 0; i < n; ++i) {
            LadderProp* lowest = steps_.front();
            // Steps are dropped only once their centre has passed the left edge, and at most n of
            // them per landing.
            if (lowest != nullptr && lowest->getPositionX() < 0.f) {
                lowest->removeFromParent();
                steps_.erase(0);
                // Each removal at the front shifts the rest down by one. With the climber at index
                // 3, two removals must leave 1, or the next landing would look at the wrong step.
                --stepIndex_;
            }
        }
        if (n == 1) {
            engine::logFormat("jumpOneGridEndCallBack prop NUM = %zd",
                              static_cast<std::ptrdiff_t>(steps_.size()));
        }
    }
    if (n == 2) {
        engine::logFormat("jumpTwoGridEndCallBack prop NUM = %zd",
                          static_cast<std::ptrdiff_t>(steps_.size()));
    }
    setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::setButtonsEnabled(bool enabled) {
    oneStepButton_->setEnabled(enabled);
    twoStepButton_->setEnabled(enabled);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    engine::Sprite* blast = engine::Sprite::create(path("baozha_1.png"));
    if (blast != nullptr) {
        blast->setPosition(climber_->getPosition());
        propLayer_->addChild(blast, 3);
        engine::Animation* animation = engine::Animation::create();
        for (const char* frame : {"baozha_1.png", "baozha_2.png", "baozha_3.png"}) {
            animation->addSpriteFrameWithFile(path(frame));
        }
        animation->setDelayPerUnit(0.1f);
        blast->runAction(engine::Animate::create(animation));
    }
    // The sound and the flags come outside the picture test, so the game still ends when the
    // explosion picture is missing.
    engine::AudioEngine::getInstance()->playEffect("WhackBoo_boom.mp3");
    bombHit_ = true;
    bombFrames_ = 0;
}

// ---- Frame step and result --------------------------------------------------------------------

void MiniGameJumpLadderScene::update(float /*dt*/) {
    if (playState_ != kRunning) {
        return;
    }
    GameTimeUpdate();
    // Tested again because the clock may just have ended the game; if the bomb delay ran out in
    // the same frame, the game-over overlay would otherwise be shown twice.
    if (playState_ == kRunning) {
        hitBombProcess();
    }
}

void MiniGameJumpLadderScene::GameTimeUpdate() {
    ++frames_;
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(MiniGameRound::secondsLeft(frameLimit_, frames_), score_);
    }
    // Equality is enough, as frames_ rises by one per call and stops once the state is kEnded. The
    // status bar has received the final time by then.
    if (frames_ == frameLimit_) {
        showGameOver();
    }
}

void MiniGameJumpLadderScene::hitBombProcess() {
    if (!bombHit_) {
        return;
    }
    ++bombFrames_;
    // 18 frames are 0.3 s at 60 frames a second, as long as the explosion's three pictures of 0.1
    // s.
    if (bombFrames_ == kBombDelayFrames) {
        showGameOver();
    }
}

void MiniGameJumpLadderScene::showGameOver() {
    MiniGameRound::showGameOver(this, this);
    // Stops update(), so neither the clock nor the bomb delay can end the game again.
    playState_ = kEnded;
}

void MiniGameJumpLadderScene::ToResult() {
    // The returned best replaces best_ first, so the result screen gets the value with this game
    // already counted.
    best_ = MiniGameRound::recordBestScore(kBestScoreKey, score_, best_);
    MiniGameRound::showResult(score_, best_);
}
