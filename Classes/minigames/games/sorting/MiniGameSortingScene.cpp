/*
 * Runs one round of the sorting game: it builds the boxes and the queue, judges swipes, and moves
 * and scores items. The touch handlers move no item themselves; they leave a verdict in
 * rightSwipe_, target_, sortStage_ and busy_, and the next update acts on it through
 * ChangeSortArray. A right swipe then sets the queue moving at once, while the count, the score
 * and a new box follow 15 frames later in finishSort.
 */
#include "minigames/games/sorting/MiniGameSortingScene.h"

#include "minigames/games/shared/MiniGameRound.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const MiniGameSceneTable::Registrar registrar(MiniGameSortingScene::kGameId, &MiniGameSortingScene::scene);

// At 60 frames a second this is the 15 frames of kSortFrames, so the moves end about when
// finishSort takes the front item away; change the two together.
constexpr float kMoveSeconds = 0.25f;
constexpr int kQueueLength = 4;

// Box places as fractions of the design size: lower left, lower right, upper right, upper left.
constexpr float kBoxPlaces[4][2] = {{0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.3f}, {0.2f, 0.3f}};

// The lowest draw of r = createRandomInt(0, 99) that gives kind A, B, C (D below that), by the
// kinds in play.
struct KindOdds {
    int fromA;
    int fromB;
    int fromC;
};
// The rows are for 2, 3 and 4 kinds in play. The first gives A for 51 to 99 (49 in 100) and B for
// 0 to 50, so its fromC is not reached. The last gives A 19, B 20, C 30 and D 31 in 100.
constexpr KindOdds kOdds[] = {{51, 0, 100}, {71, 41, 0}, {81, 61, 31}};

std::string picture(int kind) {
    char name[24];
    std::snprintf(name, sizeof name, "d%d.png", kind);
    return MiniGameUtil::getSortingPath(name);
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

engine::Scene* MiniGameSortingScene::scene() {
    return MiniGameRound::createCountDownScene<MiniGameSortingScene>(
        MiniGameSceneLayout{MiniGameUtil::getUICommonPath("gamebg.png"), -2, 0, true, 45, false});
}

MiniGameSortingScene* MiniGameSortingScene::create() {
    return engine::createWithInit<MiniGameSortingScene>();
}

bool MiniGameSortingScene::init() {
    best_ = engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0);
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    const float w = designSize_.width;
    const float h = designSize_.height;
    sortLayer_ = engine::Layer::create();
    addChild(sortLayer_.get(), 1);
    MiniGameUtil::scaleLayerToMiddleTop(sortLayer_.get(), designSize_);
    // Needs sortLayer_ and designSize_, and has to come before the box loop, where getBoxKind
    // reads the kinds drawn here.
    InitSortArray();

    if (engine::Sprite* frame = engine::Sprite::create(MiniGameUtil::getSortingPath("kuang.png"))) {
        frame->setPosition(w / 2.f, 0.2f * h);
        sortLayer_->addChild(frame, 0);
    }
    for (int box = 0; box < 4; ++box) {
        boxPositions_[static_cast<std::size_t>(box)] =
            engine::Vec2(kBoxPlaces[box][0] * w, kBoxPlaces[box][1] * h);
        engine::Sprite* sprite = engine::Sprite::create(MiniGameUtil::getSortingPath("xiangzi.png"));
        if (sprite == nullptr) {
            continue;
        }
        sprite->setTag(kFirstBoxTag + box);
        sprite->setScale(0.8f);
        sprite->setPosition(boxPositions_[static_cast<std::size_t>(box)]);
        sortLayer_->addChild(sprite, 0);
        if (engine::Sprite* kind = engine::Sprite::create(picture(getBoxKind(box)))) {
            kind->setScale(0.6f);
            const engine::Size size = sprite->getContentSize();
            kind->setPosition(0.5f * size.width, 0.4f * size.height);
            sprite->addChild(kind);
        }
        sprite->setVisible(box < 2);
    }
    scheduleUpdate();
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void MiniGameSortingScene::initCountDownLayer() {
    MiniGameSceneAssembly::attachOverlay(this, MiniGameCountDownLayer::scene(this));
    // The member starts as kRunning, so without this the clock would run beneath the count-down;
    // goStart sets it back.
    playState_ = kWaiting;
}

void MiniGameSortingScene::goStart() {
    playState_ = kRunning;
}

// ---- Queue ------------------------------------------------------------------------------------

void MiniGameSortingScene::ConfirmActorId() {
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        int kind = createRandomInt(1, 16);
        // Draws again while the kind is among the i slots already filled; with 16 kinds for four
        // slots a free one is always left.
        while (std::find(kinds_.begin(), kinds_.begin() + static_cast<std::ptrdiff_t>(i), kind) !=
               kinds_.begin() + static_cast<std::ptrdiff_t>(i)) {
            kind = createRandomInt(1, 16);
        }
        kinds_[i] = kind;
    }
}

int MiniGameSortingScene::confirmNameId() {
    const KindOdds& odds = kOdds[std::clamp(kindsInPlay_, 2, 4) - 2];
    const int r = createRandomInt(0, 99);
    if (r >= odds.fromA) {
        return kinds_[0];
    }
    if (r >= odds.fromB) {
        return kinds_[1];
    }
    return r >= odds.fromC ? kinds_[2] : kinds_[3];
}

void MiniGameSortingScene::SortInitOneActor(int i) {
    int kind = confirmNameId();
    // Allows three of a kind in a row and draws again for a fourth. lastKind_ starts at 0, which
    // is no kind, so the first item begins a run of 1.
    while (kind == lastKind_ && sameKindRun_ == 3) {
        kind = confirmNameId();
    }
    if (kind == lastKind_) {
        ++sameKindRun_;
    } else {
        lastKind_ = kind;
        sameKindRun_ = 1;
    }
    SortActor* item = SortActor::create(kind, engine::Vec2());
    if (item == nullptr) {
        return;
    }
    const float height = item->getPictureSprite()->getContentSize().height;
    // Slot 0 is the front, and higher slots stack upward by the picture's height: at 90 high, slot
    // 3 stands 270 above the front. The picture is moved, not its node.
    item->getPictureSprite()->setPosition(designSize_.width / 2.f,
                                          0.2f * designSize_.height + static_cast<float>(i) * height);
    sortLayer_->addChild(item, 1);
    queue_.pushBack(item);
}

void MiniGameSortingScene::InitSortArray() {
    ConfirmActorId();
    for (int i = 0; i < kQueueLength; ++i) {
        SortInitOneActor(i);
    }
}

// ---- Swipes -----------------------------------------------------------------------------------

bool MiniGameSortingScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchStart_ = touch->getLocation();
    return true;
}

void MiniGameSortingScene::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // swipeUsed_ stays set until the finger lifts, so one touch sorts at most one item even if it
    // is still moving after busy_ clears.
    if (busy_ || swipeUsed_) {
        return;
    }
    const float dx = touch->getLocation().x - touchStart_.x;
    // The start is compared with 0.4 x the height, not the width.
    if (std::fabs(dx) > 0.1f * designSize_.width && touchStart_.x < 0.4f * designSize_.height) {
        judgeSwipe(dx);
    }
}

void MiniGameSortingScene::judgeSwipe(float dx) {
    const SortActor* front = queue_.front();
    if (front == nullptr) {
        return;
    }
    const int kind = front->getKind();
    const bool more = kindsInPlay_ > 2;
    rightSwipe_ = false;
    // Boxes 1 and 2 are on the right, 0 and 3 on the left. The test for D already opens at three
    // kinds, without effect, as the odds give no D before four.
    if (dx > 0.f && (kind == kinds_[1] || (more && kind == kinds_[2]))) {
        rightSwipe_ = true;
        target_ = boxPositions_[kind == kinds_[1] ? 1 : 2];
    } else if (dx < 0.f && (kind == kinds_[0] || (more && kind == kinds_[3]))) {
        rightSwipe_ = true;
        target_ = boxPositions_[kind == kinds_[0] ? 0 : 3];
    }
    if (rightSwipe_) {
        char sound[24];
        std::snprintf(sound, sizeof sound, "slRight%d.mp3", createRandomInt(1, 3));
        engine::AudioEngine::getInstance()->playEffect(sound);
    } else {
        engine::AudioEngine::getInstance()->playEffect("slWrong.mp3");
    }
    sortStage_ = 1;
    busy_ = true;
    swipeUsed_ = true;
}

void MiniGameSortingScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    swipeUsed_ = false;
}

void MiniGameSortingScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // A cancelled touch must clear swipeUsed_ as well, or the next touch would be ignored until it
    // ended.
    onTouchEnded(touch, event);
}

// ---- Frame step and result --------------------------------------------------------------------

void MiniGameSortingScene::update(float /*dt*/) {
    if (playState_ == kRunning) {
        GameTimeUpdate();
    }
    ChangeSortArray();
}

void MiniGameSortingScene::GameTimeUpdate() {
    ++frames_;
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(MiniGameRound::secondsLeft(frameLimit_, frames_), score_);
    }
    // Equality is enough because frames_ rises by one from 0 and kEnded stops the count. With
    // busy_ cleared, the ChangeSortArray call of this same update returns at once, so an item
    // still on its way is not scored.
    if (frames_ == frameLimit_) {
        MiniGameRound::showGameOver(this, this);
        playState_ = kEnded;
        busy_ = false;
    }
}

void MiniGameSortingScene::ChangeSortArray() {
    if (!busy_) {
        return;
    }
    if (sortStage_ == 1) {
        if (rightSwipe_) {
            sortRight();
        } else if (SortActor* front = queue_.front()) {
            front->getPictureSprite()->runAction(engine::Blink::create(kMoveSeconds, 5));
        }
        sortStage_ = 2;
        sortFrames_ = 0;
        return;
    }
    ++sortFrames_;
    if (sortFrames_ == kSortFrames) {
        if (rightSwipe_) {
            finishSort();
        }
        busy_ = false;
        sortStage_ = 0;
        rightSwipe_ = false;
    }
}

void MiniGameSortingScene::sortRight() {
    // Added first, at slot 4, so the loop below moves it to slot 3 with the others; the queue
    // holds five until finishSort. Its kind is drawn by the old kindsInPlay_, so the sixth sort
    // still adds A or B.
    SortInitOneActor(kQueueLength);
    bool first = true;
    for (SortActor* item : queue_) {
        engine::Sprite* sprite = item->getPictureSprite();
        const engine::Vec2 before = sprite->getPosition();
        if (first) {
            sprite->runAction(engine::Spawn::create(engine::MoveTo::create(kMoveSeconds, target_),
                                                    engine::ScaleTo::create(kMoveSeconds, 0.1f)));
            first = false;
        } else {
            sprite->runAction(engine::MoveTo::create(kMoveSeconds, target_));
        }
        // Each item's old place is the next one's target: the front goes to the box, the second to
        // slot 0, the new one to slot 3.
        target_ = before;
    }
}

void MiniGameSortingScene::finishSort() {
    if (SortActor* front = queue_.front()) {
        front->removeFromParent();
        queue_.erase(0);
    }
    ++sortedCount_;
    // Sort 6 shows the box tagged 102 and lets C be drawn; sort 12 shows 103 and adds D.
    if (sortedCount_ == 6 || sortedCount_ == 12) {
        if (engine::Node* box = sortLayer_->getChildByTag(kFirstBoxTag + (sortedCount_ == 6 ? 2 : 3))) {
            box->setVisible(true);
        }
        kindsInPlay_ = sortedCount_ == 6 ? 3 : 4;
    }
    score_ = sortedCount_;
}

void MiniGameSortingScene::ToResult() {
    // Recorded first, so that a new record reaches the result screen as the best too.
    best_ = MiniGameRound::recordBestScore(kBestScoreKey, score_, best_);
    MiniGameRound::showResult(score_, best_);
}
