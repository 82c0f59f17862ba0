#include "template/KXAddShortcut.h"

#include "template/KXNotificationOverlay.h"
#include "template/ZBAD.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr int kOfferEvery = 5;
const char* const kBuildKey = "KXAddShortcut.build";

} // namespace

KXAddShortcut* KXAddShortcut::getInstance() {
    // Never destroyed, like the director.
    static auto* const instance = new KXAddShortcut();
    return instance;
}

bool KXAddShortcut::isShown() const {
    return KXNotificationOverlay::isAttached(root_.get());
}

KXAddShortcutLayer* KXAddShortcut::getDialog() const {
    return isShown() ? layer_.get() : nullptr;
}

bool KXAddShortcut::hasShortcut() const {
    return engine::UserDefault::getInstance()->getBoolForKey(kHasShortcutKey, false);
}

void KXAddShortcut::turnoffShortcut() {
    engine::UserDefault::getInstance()->setBoolForKey(kHasShortcutKey, true);
}

void KXAddShortcut::showDialog(bool force) {
    if (isShown() || hasShortcut()) {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int count = store->getIntegerForKey(kResumeCountKey, 0) + 1;
    store->setIntegerForKey(kResumeCountKey, count);
    store->flush();
    if (count % kOfferEvery != 0 && !force) {
        return;
    }
    if (!force) {
        ZBAD::logFlurryEvent("AutoDisplay3344qInterstitial");
    }
    // A pending build is not scheduled again (the scheduler keeps one timer per key).
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { buildDialog(); }, this, 0.f, 0,
                                                              0.f, false, kBuildKey);
}

void KXAddShortcut::buildDialog() {
    if (isShown()) {
        return;
    }
    KXAddShortcutLayer* layer = KXAddShortcutLayer::create();
    if (!layer) {
        return;
    }
    engine::Node* root = engine::Node::create();
    layer->setDelegate(this);
    root->addChild(layer);
    if (KXNotificationOverlay::attach(root, 0)) {
        root_ = root;
        layer_ = layer;
    }
}

void KXAddShortcut::onRemoveDialog() {
    KXNotificationOverlay::detach(root_.get());
    root_ = nullptr;
    layer_ = nullptr;
}
