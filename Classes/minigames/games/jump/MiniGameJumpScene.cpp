/*
 * Builds the scene layer of the tilt jump and steers it from start to result. scene() creates the
 * layer, has it wrapped in a scene, keeps the status bar it gets back and adds the tap overlay
 * last. From then on playState_ decides what a frame does: goStart() releases the jumper, update()
 * passes the score on while it jumps, and a state of kEnded, set through setPlayState(), brings up
 * the game-over overlay. ToResult() then settles the best score and shows the result over the
 * running scene.
 */
#include "minigames/games/jump/MiniGameJumpScene.h"

#include "minigames/games/jump/JumpGameLayer.h"
#include "minigames/games/jump/Jumper.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

namespace {

// Constructed during static initialisation, which hands the game id and the factory to the scene
// table.
const MiniGameSceneTable::Registrar registrar(MiniGameJumpScene::kGameId, &MiniGameJumpScene::scene);

} // namespace

engine::Scene* MiniGameJumpScene::scene() {
    MiniGameJumpScene* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    MiniGameSceneLayout layout;
    layout.hasTimer = false;
    layout.seconds = 0;
    MiniGameCommomBgLayer* bar = nullptr;
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    if (scene == nullptr) {
        return nullptr;
    }
    layer->statusBar_ = bar;
    // The overlay goes in last because it is attached to the scene that this layer has just
    // joined.
    return layer->initTapLayer() ? scene : nullptr;
}

MiniGameJumpScene* MiniGameJumpScene::create() {
    return engine::createWithInit<MiniGameJumpScene>();
}

MiniGameJumpScene::MiniGameJumpScene()
    : best_(engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0)) {}

bool MiniGameJumpScene::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;

    // The sky strip: one picture repeated upward over the camera's whole world by the texture's
    // wrapping (clamped across).
    engine::Texture2D* sky =
        engine::TextureCache::getInstance()->addImage(MiniGameUtil::getJumpPath("bj1.png"));
    if (sky == nullptr) {
        return false;
    }
    sky->setTexParameters(
        {engine::gl::LINEAR, engine::gl::LINEAR, engine::gl::CLAMP_TO_EDGE, engine::gl::REPEAT});
    skyStrip_ = engine::Sprite::createWithTexture(sky);
    if (skyStrip_ == nullptr) {
        return false;
    }
    engine::Rect rect = skyStrip_->getTextureRect();
    rect.size.height = kWorldHeights * designSize_.height;
    // Only the height grows, so the rectangle reaches past the texture and the vertical REPEAT
    // fills the rest. A design height of 1000 gives a strip 100000 high.
    skyStrip_->setTextureRect(rect);
    skyStrip_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    skyStrip_->setPosition(0.f, 0.f);
    addChild(skyStrip_, -1);

    skyPicture_ = engine::Sprite::create(MiniGameUtil::getJumpPath("bj3.png"));
    if (skyPicture_ == nullptr) {
        return false;
    }
    const engine::Size picture = skyPicture_->getContentSize();
    skyPicture_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    skyPicture_->setPosition(0.f, 0.f);
    // An empty picture would divide by zero. The two axes scale separately, so the picture fills
    // the window even if its proportions differ.
    if (picture.width > 0.f && picture.height > 0.f) {
        skyPicture_->setScale(designSize_.width / picture.width, designSize_.height / picture.height);
    }
    addChild(skyPicture_, -1);

    gameLayer_ = JumpGameLayer::createLevel();
    if (gameLayer_ == nullptr) {
        return false;
    }
    addChild(gameLayer_, 1);
    // Scheduled last, so update() can rely on gameLayer_ being set.
    scheduleUpdate();
    return true;
}

bool MiniGameJumpScene::initTapLayer() {
    return MiniGameSceneAssembly::attachOverlay(this, MiniGameTapLayer::scene(this));
}

void MiniGameJumpScene::placeSky(float x, float y) {
    skyStrip_->setPosition(x, y);
    skyPicture_->setPosition(x, y);
}

void MiniGameJumpScene::goStart() {
    playState_ = kRunning;
    gameLayer_->getJumper()->setState(Jumper::kStartPressed);
}

void MiniGameJumpScene::update(float /*dt*/) {
    if (playState_ == kRunning && gameLayer_->getJumper()->getState() == Jumper::kJumping) {
        if (statusBar_ != nullptr) {
            statusBar_->getScoreAndTimer(0, score_);
        }
    } else if (playState_ == kEnded) {
        MiniGameSceneAssembly::attachOverlay(this, MiniGameGameOver::scene(this));
        // Leaving kEnded makes this branch run once; otherwise each frame would add another
        // overlay.
        playState_ = kOverlayShown;
    }
}

// best_ is raised before the result screen is built, so a record shows as its own best: score 55
// against best 40 passes 55 and 55, while score 30 passes 30 and 40.
void MiniGameJumpScene::ToResult() {
    // An equal score is written again.
    if (score_ >= best_) {
        best_ = score_;
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey(kBestScoreKey, score_);
        store->flush();
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Scene* result = MiniGameResult::scene(score_, best_);
    if (running != nullptr && result != nullptr) {
        // The result is added as a child above the game, which stays in place beneath it.
        running->addChild(result, 10);
    }
}
