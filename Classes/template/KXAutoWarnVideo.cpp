/*
 * Shows and removes a bar that slides in from the right, in steps that each test the state again.
 * Public calls go through the frame loop to requestBuild or requestRemoval, which schedule
 * buildBar or slideOut for the next frame. slideOut ends in finishRemoval, which detaches the root
 * and drops both handles. root_ decides whether a bar counts as shown, so it is set after a
 * successful attach and cleared after the detach.
 */
#include "template/KXAutoWarnVideo.h"

#include "template/KXNotificationOverlay.h"
#include "template/ZBAD.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kBlinkHalfSeconds = 0.2f;
// The two keys differ, so a pending build and a pending removal of the same target stay separate.
const char* const kBuildKey = "KXAutoWarnVideo.build";
const char* const kRemoveKey = "KXAutoWarnVideo.remove";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// A one-shot on the next frame, keyed so a second request before it runs changes nothing.
void scheduleOnceOnNextFrame(void* target, const char* key, const std::function<void()>& work) {
    scheduler()->schedule([work](float) { work(); }, target, 0.f, 0, 0.f, false, key);
}

} // namespace

KXAutoWarnVideo* KXAutoWarnVideo::getInstance() {
    // Never destroyed, like the director; first use may come from a Java thread.
    static auto* const instance = new KXAutoWarnVideo();
    return instance;
}

void KXAutoWarnVideo::showWarnVideo() {
    scheduler()->runOnFrameLoop([this] { requestBuild(); });
}

void KXAutoWarnVideo::removeWarn() {
    scheduler()->runOnFrameLoop([this] { requestRemoval(); });
}

// Asks the overlay instead of testing root_ alone, so the answer follows the real attachment.
bool KXAutoWarnVideo::isShown() const {
    return KXNotificationOverlay::isAttached(root_.get());
}

engine::Sprite* KXAutoWarnVideo::getBar() const {
    return isShown() ? bar_.get() : nullptr;
}

void KXAutoWarnVideo::requestBuild() {
    if (!isShown()) {
        scheduleOnceOnNextFrame(this, kBuildKey, [this] { buildBar(); });
    }
}

void KXAutoWarnVideo::requestRemoval() {
    // While a build is still pending no bar is attached, so a removal asked for then does nothing
    // and the build goes on.
    if (isShown()) {
        scheduleOnceOnNextFrame(this, kRemoveKey, [this] { slideOut(); });
    }
}

void KXAutoWarnVideo::buildBar() {
    // Tested again because a frame has passed since the request, and the flag or the bar may have
    // changed meanwhile.
    if (manuallyCloseWarn_ || isShown()) {
        return;
    }
    engine::Sprite* bar = engine::Sprite::create("awv/bar.png");
    if (!bar) {
        return;
    }
    // Logged after the picture has loaded, so a missing picture counts no display.
    ZBAD::logFlurryEvent("DisplayAutoVideoButton");

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size barSize = bar->getContentSize();
    engine::Node* root = engine::Node::create();
    // The anchor is the middle of the right edge. With a 640 wide window and a 200 wide bar, x
    // starts at 840, so the bar covers 640 to 840 just outside; moving by -200 leaves it covering
    // 440 to 640.
    bar->setAnchorPoint({1.f, 0.5f});
    bar->setPosition(window.width + barSize.width, window.height / 2.f);
    bar->runAction(engine::MoveBy::create(kSlideSeconds, {-barSize.width, 0.f}));
    root->addChild(bar);

    // Each part of the bar is optional: a picture that gives no item leaves that part out and the
    // bar still appears.
    if (auto* play = engine::MenuItemImage::create("awv/f1.png", "awv/f2.png", this,
                                                   engine::menuSelector(&KXAutoWarnVideo::onPlay))) {
        engine::Menu* menu = engine::Menu::create(play);
        menu->setPosition(barSize.width / 2.f + 24.f, barSize.height / 2.f);
        bar->addChild(menu);
    }
    if (engine::Sprite* highlight = engine::Sprite::create("awv/bar1.png")) {
        highlight->setAnchorPoint(engine::Vec2::ZERO);
        highlight->setPosition(engine::Vec2::ZERO);
        // One blink takes 0.4 s, half fading in and half fading out, for as long as the bar lives.
        highlight->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeIn::create(kBlinkHalfSeconds), engine::FadeOut::create(kBlinkHalfSeconds))));
        bar->addChild(highlight);
    }
    if (auto* close = engine::MenuItemImage::create("awv/x1.png", "awv/x2.png", this,
                                                    engine::menuSelector(&KXAutoWarnVideo::onClose))) {
        engine::Menu* menu = engine::Menu::create(close);
        menu->setPosition(142.f, 127.f);
        menu->setVisible(false);
        bar->addChild(menu);
    }

    // The handles are set only on success, so a failed attach does not leave them pointing at a
    // bar that is not on screen.
    if (KXNotificationOverlay::attach(root, 1)) {
        root_ = root;
        bar_ = bar;
    }
}

void KXAutoWarnVideo::slideOut() {
    if (!isShown()) {
        return;
    }
    // Moves by the bar's own width, the reverse of the entrance. The removal is the last step of
    // the sequence, so the nodes stay attached until the slide has ended.
    bar_->runAction(
        engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, {bar_->getContentSize().width, 0.f}),
                                 engine::CallFunc::create([this] { finishRemoval(); })));
}

void KXAutoWarnVideo::finishRemoval() {
    // A second call finds root_ already null and stops here.
    if (!root_) {
        return;
    }
    // Detaching comes first because it needs the root that the next line lets go.
    KXNotificationOverlay::detach(root_.get());
    root_ = nullptr;
    bar_ = nullptr;
}

void KXAutoWarnVideo::onPlay(engine::Ref*) {
    ZBAD::logFlurryEvent("ClickAutoVideoButton");
    ZBAD::showRewardedVideo();
}

void KXAutoWarnVideo::onClose(engine::Ref*) {
    ZBAD::logFlurryEvent("ClickAutoVideoCloseButton");
    removeWarn();
}
