/*
 * Runs one round of the whack game with three counters: updateTime counts the seconds that drive
 * the waves, createWhack hands kinds to free items and raises them, and update counts frames
 * towards the end. These three act only while playState_ is kRunning, which is how the count-down
 * and the game over hold them. Taps come from the items' menus to selectCardItemMenuCallFunc,
 * which may shift frames_ and so the time left, but leaves the waves' seconds alone.
 */
#include "minigames/games/whack/MiniGameWhackBooLayer.h"

#include "minigames/games/shared/MiniGameRound.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/render/Menu.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

#include <string>
#include <vector>

int MiniGameWhackBooLayer::score = 0;

namespace {

const MiniGameSceneTable::Registrar registrar(MiniGameWhackBooLayer::kGameId, &MiniGameWhackBooLayer::scene);

// Indexed by kind, so the order has to follow the kind values from kWhackCoin to kWhackBomb.
const char* const kPictures[] = {"coins1.png", "coinsx2.png", "coins2.png", "time.png", "bomb.png"};

void playEffect(const char* file) {
    engine::AudioEngine::getInstance()->playEffect(file);
}

} // namespace

const char* MiniGameWhackBooLayer::pictureOf(int kind) {
    return kind >= kWhackCoin && kind <= kWhackBomb ? kPictures[kind] : kPictures[kWhackCoin];
}

engine::Scene* MiniGameWhackBooLayer::scene() {
    MiniGameWhackBooLayer* layer = create();
    const MiniGameSceneLayout layout{MiniGameUtil::getUICommonPath("gamebg.png"), 0, 4, true, 45, true};
    MiniGameCommomBgLayer* bar = nullptr;
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    if (scene == nullptr) {
        return nullptr;
    }
    layer->statusBar_ = bar;
    // update writes nothing to the bar until the count-down is over, so the first reading is set
    // here.
    bar->getScoreAndTimer(45, 0);
    layer->initCountDownLayer();
    return scene;
}

MiniGameWhackBooLayer* MiniGameWhackBooLayer::create() {
    return engine::createWithInit<MiniGameWhackBooLayer>();
}

bool MiniGameWhackBooLayer::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    ZBAD::showAD(true);
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);

    best_ = engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0);
    designSize_ = kMiniGameSizeDevice;
    // A static outlives the layer, so the last game's points would carry over without this.
    score = 0;
    frameLimit_ = kFrameLimit;
    frames_ = 0;
    playState_ = kRunning;
    secondsPlayed_ = 0;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize_);
    layoutScale_ = 1.f;
    initAllCardItem();

    scheduleUpdate();
    schedule(&MiniGameWhackBooLayer::createWhack, kSpawnInterval);
    schedule(&MiniGameWhackBooLayer::updateTime, 1.f);
    return true;
}

void MiniGameWhackBooLayer::initAllCardItem() {
    const float a = 200.f * layoutScale_;
    const float b = 185.f * layoutScale_;
    // Puts the middle column at half the width and the middle row at 0.4 x the height; rows run
    // downward, as i * b is subtracted.
    const float x0 = designSize_.width * 0.5f - a;
    const float y0 = designSize_.height * 0.4f + b;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            engine::Sprite* hole = engine::Sprite::create(MiniGameUtil::getWhackBooPath("dong2.png"));
            if (hole == nullptr) {
                hole = engine::Sprite::create();
            }
            hole->setPosition(x0 + j * a, y0 - i * b);
            addChild(hole);
            const engine::Size holeSize = hole->getContentSize();

            MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(
                "coins2.png", "coins2.png", "coins2.png",
                [this](engine::Ref* sender) { selectCardItemMenuCallFunc(sender); });
            if (item == nullptr) {
                engine::log("MiniGameWhackBooLayer: the item of hole " + std::to_string(3 * i + j + 1) +
                            " cannot be built");
                // This hole stays without menu and front edge, and items_ then holds fewer than
                // nine, so the tag, not the index, tells an item's hole.
                continue;
            }
            item->setTag(3 * i + j + 1);
            item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            const engine::Vec2 rest(holeSize.width * 0.5f, holeSize.height * 0.25f);
            item->setPosition(rest);
            item->setInitPosition(rest);
            item->setVisible(false);
            items_.pushBack(item);

            engine::Menu* menu = engine::Menu::create();
            // At the hole's own origin, so the item's rest place, given in hole coordinates, holds
            // inside the menu.
            menu->setPosition(0.f, 0.f);
            menu->addChild(item);
            hole->addChild(menu, 1);

            if (engine::Sprite* edge = engine::Sprite::create(MiniGameUtil::getWhackBooPath("dong1.png"))) {
                // Drawn over the item's menu (z 2 above 1), so the item seems to come up from
                // behind the edge.
                edge->setPosition(holeSize.width * 0.5f, holeSize.height * 0.5f);
                hole->addChild(edge, 2);
            }
        }
    }
}

void MiniGameWhackBooLayer::initCountDownLayer() {
    MiniGameSceneAssembly::attachOverlay(this, MiniGameCountDownLayer::scene(this));
    // init leaves the state at kRunning, so this is what holds the timers and the clock back until
    // goStart.
    playState_ = kWaiting;
}

void MiniGameWhackBooLayer::goStart() {
    playState_ = kRunning;
}

bool MiniGameWhackBooLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void MiniGameWhackBooLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MiniGameWhackBooLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MiniGameWhackBooLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void MiniGameWhackBooLayer::updateTime(float /*dt*/) {
    if (playState_ == kRunning) {
        ++secondsPlayed_;
    }
}

void MiniGameWhackBooLayer::createWhack(float /*dt*/) {
    if (playState_ != kRunning) {
        return;
    }
    const int s = secondsPlayed_;
    waves_.tick(s);
    for (whackSelectState& entry : waves_.spawnList()) {
        if (entry.kind != kWhackNone && !entry.taken) {
            // Marked before a hole is looked for, so a kind that finds none is dropped and not
            // tried again on a later tick.
            entry.taken = true;
            initWhackType(entry.kind);
        }
    }
    for (MiniGameWhackItem* item : items_) {
        if (item->getKind() != kWhackNone && item->getState() == MiniGameWhackItem::kIdle) {
            item->setBusy(true);
            item->setPicture(pictureOf(item->getKind()));
            item->goOut(engine::Vec2(0.f, kRise * layoutScale_), s);
        }
    }
}

void MiniGameWhackBooLayer::initWhackType(int kind) {
    std::vector<MiniGameWhackItem*> free;
    for (MiniGameWhackItem* item : items_) {
        if (!item->isBusy()) {
            free.push_back(item);
        }
    }
    // With every item busy the kind is skipped this tick (there is nothing to pick from).
    if (free.empty()) {
        return;
    }
    MiniGameWhackItem* item =
        free[static_cast<std::size_t>(MiniGameWhackWaves::draw(static_cast<int>(free.size())))];
    // Taken at once, so another kind of the same tick cannot pick this item.
    item->setBusy(true);
    item->initCardPicType(kind);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<MiniGameWhackItem*>(sender);
    if (item == nullptr || item->getState() != MiniGameWhackItem::kUp) {
        return;
    }
    switch (item->getKind()) {
    case kWhackShielded:
        if (item->isShieldUp()) {
            // The first tap breaks the shield and returns before the item fades or scores; the
            // second finds the shield down and goes on as a hit.
            item->setShieldUp(false);
            item->setPicture(pictureOf(kWhackCoin));
            playEffect("WhackBoo_baohu.mp3");
            return;
        }
        playEffect("WhackBoo_normal.mp3");
        break;
    case kWhackBomb:
        // Time is moved through the frame count: at frame 1000 a bomb makes it 1300 and the clock
        // falls from 28 to 23.
        frames_ += kTimeBonusFrames;
        playEffect("WhackBoo_boom.mp3");
        break;
    case kWhackClock:
        // May go below 0: at frame 120 it becomes -180, which leaves 2880 frames, more than at the
        // start.
        frames_ -= kTimeBonusFrames;
        playEffect("WhackBoo_time.mp3");
        break;
    case kWhackDouble:
        playEffect("WhackBoo_coin.mp3");
        break;
    default:
        playEffect("WhackBoo_normal.mp3");
        break;
    }
    item->bSelectedAndFadeOut();
    item->displayScore();
}

void MiniGameWhackBooLayer::update(float /*dt*/) {
    if (playState_ != kRunning) {
        return;
    }
    ++frames_;
    const int secondsLeft = MiniGameRound::secondsLeft(frameLimit_, frames_);
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(secondsLeft, score);
    }
    // Not an equality test, since a bomb can jump past 0: at frame 2600 it gives 2900, and the
    // next update reads -201 / 60 = -3.
    if (secondsLeft <= 0) {
        MiniGameRound::showGameOver(this, this);
        playState_ = kEnded;
    }
}

void MiniGameWhackBooLayer::ToResult() {
    // With a best of 0 or more, a score below 0 leaves it as it was, since only a greater score
    // replaces it.
    best_ = MiniGameRound::recordBestScore(kBestScoreKey, score, best_);
    MiniGameRound::showResult(score, best_);
}
