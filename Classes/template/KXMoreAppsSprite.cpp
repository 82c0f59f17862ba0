#include "template/KXMoreAppsSprite.h"

#include "template/KXPromotionButton.h"
#include "template/ZBAD.h"
#include "template/ZBSpread.h"

#include "engine/core/ActionInterval.h"
#include "engine/services/AudioEngine.h"

namespace {

constexpr float kPollSeconds = 0.5f;

} // namespace

KXMoreAppsSprite* KXMoreAppsSprite::create() {
    return engine::createWithInit<KXMoreAppsSprite>();
}

bool KXMoreAppsSprite::init() {
    if (!engine::Node::init()) {
        return false;
    }
    item_ = KXPromotionButton::addTo(this, "common/ui_btnn_1.png", "common/ui_btnn_2.png", this,
                                     engine::menuSelector(&KXMoreAppsSprite::toMore));
    if (!item_) {
        return false;
    }

    item_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(KXPromotionButton::createWobble(), engine::DelayTime::create(2.f))));
    item_->setVisible(false);
    schedule(&KXMoreAppsSprite::setMoreAppsMenu, kPollSeconds);
    return true;
}

void KXMoreAppsSprite::setMoreAppsMenu(float) {
    item_->setVisible(ZBAD::hasMoreApps());
}

void KXMoreAppsSprite::toMore(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect("sub_button.mp3", false, 1.f, 0.f, 1.f);
    ZBSpread::showMoreApp();
}
