/*
 * Runs one round of the flying game from the tap overlay to the result screen. scene() assembles
 * the pieces and attaches the overlay; goStart() then sets the bird flying and shifts the
 * distances. While the round runs, update() counts frames, works out the score from the bird's x
 * and, at the frame limit, takes the finger control away. The play state carries the flow: once it
 * becomes kEnded, the next update() puts up the game-over overlay, whose callback ToResult() saves
 * a better score and shows the result.
 */
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include "minigames/games/birdfly/Bird.h"
#include "minigames/games/birdfly/BirdFlyElement.h"
#include "minigames/games/birdfly/BirdFlyGameLayer.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Built during static initialisation, this hands the scene table the game's id together with the
// function that makes its scene.
const MiniGameSceneTable::Registrar registrar(MiniGameBirdFlyScene::kGameId, &MiniGameBirdFlyScene::scene);

} // namespace

engine::Scene* MiniGameBirdFlyScene::scene() {
    MiniGameBirdFlyScene* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    MiniGameSceneLayout layout;
    layout.background = MiniGameUtil::getBirdFlyPath("beijing.png");
    layout.hasTimer = true;
    // 1200 frames at 60 a second give the 20 s shown at the start.
    layout.seconds = kStartFrameLimit / 60;
    MiniGameCommomBgLayer* bar = nullptr;
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    if (scene == nullptr) {
        return nullptr;
    }
    layer->statusBar_ = bar;
    layer->initTapLayer();
    // playState_ starts as kRunning and only initTapLayer() makes it kWaiting here, so this test
    // tells whether the overlay was attached.
    return layer->playState_ == kWaiting ? scene : nullptr;
}

MiniGameBirdFlyScene* MiniGameBirdFlyScene::create() {
    return engine::createWithInit<MiniGameBirdFlyScene>();
}

// Without a stored score the best is 0.
MiniGameBirdFlyScene::MiniGameBirdFlyScene()
    : best_(engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0)) {}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    sceneryLayer_ = engine::Layer::create();
    if (sceneryLayer_ == nullptr) {
        return false;
    }
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize_);
    MiniGameUtil::scaleLayerToMiddleBottom(sceneryLayer_, designSize_);
    addChild(sceneryLayer_, 0);
    gameLayer_ = BirdFlyGameLayer::createLevel();
    if (gameLayer_ == nullptr) {
        return false;
    }
    addChild(gameLayer_, 2);
    LoadMiddleLayer();
    scheduleUpdate();
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    struct Row {
        const char* pattern;
        int first;
        int last;
        int kind;
    };
    const Row rows[] = {{"yun%d.png", 1, 3, BirdFlyElement::kCloud},
                        {"bj%d.png", 3, 5, BirdFlyElement::kGroundScenery}};
    for (const Row& row : rows) {
        const int count = createRandomInt(3, 5);
        // x adds up along the row. With a design width of 960 it starts at 192 and grows by 288 to
        // 768 for each picture, so the first one stands between 480 and 960.
        float x = 0.2f * designSize_.width;
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, row.pattern, createRandomInt(row.first, row.last));
            BirdFlyElement* element = BirdFlyElement::create();
            engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getBirdFlyPath(name));
            if (element == nullptr || picture == nullptr) {
                // Skipped before x moves on, so a picture that fails to load leaves no extra gap
                // in the row.
                continue;
            }
            element->setKind(row.kind);
            element->setPicture(picture);
            element->addChild(picture);
            x += float(createRandomInt(int(0.3f * designSize_.width), int(0.8f * designSize_.width)));
            if (row.kind == BirdFlyElement::kCloud) {
                // Overwritten by each cloud, so after the loop it holds the x of the last one;
                // groundFarEnd_ works the same way.
                cloudFarEnd_ = x;
                element->setPosition(x, float(createRandomInt(int(0.4f * designSize_.height),
                                                              int(0.6f * designSize_.height))));
            } else {
                // Anchored at the bottom middle, the picture stands on y = 0 instead of being half
                // below it.
                picture->setAnchorPoint(engine::Vec2(0.5f, 0.f));
                groundFarEnd_ = x;
                element->setPosition(x, 0.f);
            }
            element->scheduleUpdate();
            sceneryLayer_->addChild(element);
        }
    }
}

void MiniGameBirdFlyScene::placeScenery(float x, float y) {
    sceneryLayer_->setPosition(x, y);
}

void MiniGameBirdFlyScene::initTapLayer() {
    if (MiniGameSceneAssembly::attachOverlay(this, MiniGameTapLayer::scene(this))) {
        playState_ = kWaiting;
    }
}

// Both states are needed: the play layer's update() and GameTimeUpdate() do nothing unless the
// game is running and the bird is flying.
void MiniGameBirdFlyScene::goStart() {
    playState_ = kRunning;
    Bird* bird = gameLayer_->getBird();
    bird->setState(Bird::kFlying);
    bird->setHorizontalSpeed(dynamicValue(3.5f));
    bird->setVerticalSpeed(dynamicValue(3.f));
    // The bird glided while the overlay waited: distances count from where it is now.
    const float offset = std::fabs(gameLayer_->getPositionX());
    gameLayer_->shiftDistancesBy(offset);
    startOffset_ = offset;
}

void MiniGameBirdFlyScene::update(float /*dt*/) {
    GameTimeUpdate();
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    Bird* bird = gameLayer_->getBird();
    if (playState_ != kRunning || bird->getState() != Bird::kFlying) {
        return;
    }
    ++frames_;
    // The fraction is cut off: after the first frame 1199 / 60 = 19.98 shows as 19. A changed
    // frame limit shows up here on the next frame.
    const int seconds = int(float(frameLimit_ - frames_) / 60.f);
    // One point for every 10 units: a bird at 1500 with a start offset of 200 scores 130.
    score_ = int((bird->getPositionX() - startOffset_) / 10.f);
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(seconds, score_);
    }
    // Reaching the limit does not end the round here. Clearing only the control would leave a held
    // finger lifting the bird, because the touch handlers ignore its release from then on.
    if (frames_ >= frameLimit_) {
        gameLayer_->setControl(false);
        gameLayer_->setTouching(false);
    }
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    if (playState_ != kEnded) {
        return;
    }
    MiniGameSceneAssembly::attachOverlay(this, MiniGameGameOver::scene(this));
    // Leaving kEnded at once keeps the overlay from being attached again on the next frame.
    playState_ = kOverlayShown;
}

void MiniGameBirdFlyScene::ToResult() {
    // An equal score writes nothing. best_ is updated before the result screen is made, so that
    // screen receives the new best.
    if (score_ > best_) {
        best_ = score_;
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey(kBestScoreKey, score_);
        store->flush();
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Scene* result = MiniGameResult::scene(score_, best_);
    if (running != nullptr && result != nullptr) {
        running->addChild(result, 10);
    }
}
