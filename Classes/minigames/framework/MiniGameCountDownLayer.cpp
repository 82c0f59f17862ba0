/*
 * Plays the count-down on one sprite with one action sequence, started in init. The sequence
 * alternates one-second animations with callbacks; the first three callbacks go through showStep,
 * which swaps the picture and undoes the previous fade and growth before the next second starts.
 * The last callback hands control to the delegate and takes the overlay down. scene() sets the
 * delegate only after init has returned, which is early enough because it is first read when the
 * sequence ends.
 */
#include "minigames/framework/MiniGameCountDownLayer.h"

#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

namespace {

constexpr const char* kCountSound = "Common_countdown.mp3";
constexpr const char* kGoSound = "Common_countdown_go.mp3";

// One picture's second: it grows to 1.5 while it fades out.
engine::FiniteTimeAction* oneSecond() {
    // Spawn runs both actions side by side, so the pair lasts one second, not two. ScaleTo has an
    // absolute target, so the growth shows only if the sprite is back below 1.5 when the pair
    // starts; init and showStep both set 0.5 for that.
    return engine::Spawn::create(engine::ScaleTo::create(1.f, 1.5f), engine::FadeOut::create(1.f));
}

void playEffect(const char* sound) {
    engine::AudioEngine::getInstance()->playEffect(sound);
}

} // namespace

MiniGameCountDownLayer* MiniGameCountDownLayer::create() {
    return engine::createWithInit<MiniGameCountDownLayer>();
}

engine::Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    MiniGameCountDownLayer* overlay = create();
    if (overlay != nullptr) {
        overlay->setDelegate(delegate);
    }
    return MiniGameSceneAssembly::containOverlay(overlay, 1);
}

bool MiniGameCountDownLayer::init() {
    ZBAD::showAD(true);
    if (!Layer::init()) {
        return false;
    }
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::createModal();
    number_ = MiniGameUtil::createCommonSprite("daojishi_3.png");
    if (popLayer_ == nullptr || number_ == nullptr) {
        return false;
    }
    addChild(popLayer_);
    number_->setPosition(kMiniGameSizeDevice.width / 2.f, kMiniGameSizeDevice.height / 2.f);
    number_->setScale(0.5f);
    popLayer_->addChild(number_);
    // One sequence for the four seconds, so each step comes exactly one second after the one
    // before (a sequence started from a callback would begin a frame late each time).
    number_->runAction(engine::Sequence::create(
        oneSecond(), engine::CallFuncN::create(this, &MiniGameCountDownLayer::action3Callback), oneSecond(),
        engine::CallFuncN::create(this, &MiniGameCountDownLayer::action2Callback), oneSecond(),
        engine::CallFuncN::create(this, &MiniGameCountDownLayer::action1Callback), oneSecond(),
        engine::CallFuncN::create(this, &MiniGameCountDownLayer::actionEndCallback), nullptr));
    // The first picture's sound is played here, since the callbacks only sound for the pictures
    // that follow it.
    playEffect(kCountSound);
    return true;
}

void MiniGameCountDownLayer::showStep(engine::Node* node, const char* picture, const char* sound) {
    // CallFuncN passes the node that runs the action, here number_; anything that is not a sprite
    // is ignored.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite == nullptr) {
        return;
    }
    // A frame of the sprite's current size: every later picture is drawn at the first one's size
    // (setTexture would take the new picture's own size).
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(MiniGameUtil::getUICommonPath(picture));
    // If the picture cannot be loaded, the old one stays, but the reset and the sound below still
    // happen and the timing does not change.
    if (texture != nullptr) {
        const engine::Size size = sprite->getContentSize();
        sprite->setSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0.f, 0.f, size.width, size.height)));
    }
    // The finished second left the sprite at scale 1.5 and opacity 0; without this reset the next
    // picture would be invisible.
    sprite->setScale(0.5f);
    sprite->setOpacity(255);
    playEffect(sound);
}

void MiniGameCountDownLayer::action3Callback(engine::Node* node) {
    showStep(node, "daojishi_2.png", kCountSound);
}

void MiniGameCountDownLayer::action2Callback(engine::Node* node) {
    showStep(node, "daojishi_1.png", kCountSound);
}

void MiniGameCountDownLayer::action1Callback(engine::Node* node) {
    showStep(node, "GO.png", kGoSound);
}

void MiniGameCountDownLayer::actionEndCallback(engine::Node* /*node*/) {
    // The delegate goes first: close() can drop the last reference to this layer, so no member may
    // be used after it.
    if (delegate_ != nullptr) {
        delegate_->goStart();
    }
    close();
}

void MiniGameCountDownLayer::close() {
    // This detaches the overlay from the container made by scene(); the container itself stays
    // where the game added it.
    removeFromParentAndCleanup(true);
}
