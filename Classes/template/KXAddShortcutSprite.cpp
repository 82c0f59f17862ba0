/*
 * Builds a self-animating button and shrinks it away when a notification arrives. init creates the
 * item, starts its two animations, then registers the sprite as an observer; the destructor
 * unregisters it, so the notification centre keeps no pointer to a destroyed sprite. onPress and
 * hideMenu both come in as callbacks on this same object.
 */
#include "template/KXAddShortcutSprite.h"

#include "template/KXAddShortcut.h"
#include "template/KXPromotionButton.h"
#include "template/ZBAD.h"

#include "engine/core/ActionInterval.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"

KXAddShortcutSprite* KXAddShortcutSprite::create() {
    return engine::createWithInit<KXAddShortcutSprite>();
}

bool KXAddShortcutSprite::init() {
    if (!engine::Node::init()) {
        return false;
    }
    engine::MenuItemImage* item =
        KXPromotionButton::addTo(this, "shortcut/add_2_screen.png", "shortcut/add_2_screen.png", this,
                                 engine::menuSelector(&KXAddShortcutSprite::onPress));
    if (!item) {
        return false;
    }
    item_ = item;

    // Starts at scale 0 so the button can grow in: it waits 0.5 s, reaches 1.1 at 0.7 s and
    // settles at 1.0 at 0.9 s.
    item->setScale(0.f);
    item->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                             engine::ScaleTo::create(0.2f, 1.1f),
                                             engine::ScaleTo::create(0.2f, 1.f)));
    // Runs beside the entrance but waits 2 s first, so the two do not set the scale at the same
    // time.
    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(2.f), KXPromotionButton::createWobble())));
    // Hidden rather than removed, so item_ stays valid for hideMenu.
    if (KXAddShortcut::getInstance()->hasShortcut()) {
        item->setVisible(false);
    }
    engine::NotificationCenter::getInstance()->addObserver(
        this, engine::callfuncOSelector(&KXAddShortcutSprite::hideMenu), KXAddShortcut::kHideMenuNotification,
        nullptr);
    return true;
}

KXAddShortcutSprite::~KXAddShortcutSprite() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void KXAddShortcutSprite::onPress(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect("sub_button.mp3", false, 1.f, 0.f, 1.f);
    ZBAD::logFlurryEvent("Display3344qInterstitial");
    KXAddShortcut::getInstance()->showDialog(true);
}

void KXAddShortcutSprite::hideMenu(engine::Ref*) {
    // The wobble repeats for ever and would keep setting the scale, so it has to stop before the
    // shrink starts.
    item_->stopAllActions();
    item_->runAction(engine::ScaleTo::create(0.3f, 0.f));
}
