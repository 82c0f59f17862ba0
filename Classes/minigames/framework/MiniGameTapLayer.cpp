/*
 * Builds a dimmed overlay with an animated hand and waits for one touch. The pop layer records the
 * touch and the per-frame update polls that record, so the start signal is sent from the frame
 * loop and not from the touch handler. Both factories end in init(), which must succeed before the
 * delegate is stored.
 */
#include "minigames/framework/MiniGameTapLayer.h"

#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

MiniGameTapLayer* MiniGameTapLayer::create(MiniGameTapLayerFinishedDelegate* delegate) {
    MiniGameTapLayer* overlay = engine::createWithInit<MiniGameTapLayer>();
    if (overlay != nullptr) {
        overlay->setDelegate(delegate);
    }
    return overlay;
}

engine::Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    MiniGameTapLayer* overlay = create(nullptr);
    if (overlay != nullptr) {
        overlay->setDelegate(delegate);
    }
    return MiniGameSceneAssembly::containOverlay(overlay, 1);
}

bool MiniGameTapLayer::init() {
    ZBAD::showAD(true);
    if (!Layer::init()) {
        return false;
    }
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::createModal();
    engine::Sprite* hand = MiniGameUtil::createCommonSprite("shouzhi1.png");
    if (popLayer_ == nullptr || hand == nullptr) {
        return false;
    }
    // 128 of 255 is about half opacity.
    popLayer_->setOpacity(128);
    addChild(popLayer_);
    hand->setPosition(kMiniGameSizeDevice.width / 2.f, kMiniGameSizeDevice.height / 2.f);
    // The hand hangs on the pop layer, so removing the overlay takes both away.
    popLayer_->addChild(hand);

    engine::Animation* animation = engine::Animation::create();
    animation->addSpriteFrameWithFile(MiniGameUtil::getUICommonPath("shouzhi1.png"));
    animation->addSpriteFrameWithFile(MiniGameUtil::getUICommonPath("shouzhi2.png"));
    animation->setDelayPerUnit(0.1f);
    if (engine::Animate* animate = engine::Animate::create(animation)) {
        hand->runAction(engine::RepeatForever::create(animate));
    }
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float /*dt*/) {
    if (!popLayer_->isTouched()) {
        return;
    }
    if (delegate_ != nullptr) {
        delegate_->goStart();
    }
    // Comes last because the removal may destroy this overlay; no member may be used after it.
    close();
}

void MiniGameTapLayer::close() {
    removeFromParentAndCleanup(true);
}
