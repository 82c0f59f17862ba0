/*
 * Turns drags of a slider handle into animation time for the skeleton. The layer is the handle's
 * delegate: didMoveSprite forwards to didStartMovingSprite, which corrects the handle's position,
 * derives a progress from it and passes the change to the skeleton's update. lastHandlePosition_,
 * progress_ and appliedProgress_ carry the last accepted step into the next one, so init sets them
 * once the handle stands at the left end.
 */
#include "samples/SpineTestD.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/spine/SkeletonAnimation.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "samples/SkeletonLogListeners.h"
#include "template/KXDesignSize.h"

#include <cmath>

engine::Scene* SpineTestD::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be built, the scene is still returned, just empty.
    if (SpineTestD* layer = SpineTestD::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool SpineTestD::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    skeletonNode_ = samples::addRunningSpineboy(this, "SpineTestD");
    if (skeletonNode_ == nullptr) {
        return false;
    }

    const engine::Size window = engine::Director::getInstance()->getWinSize();

    handle_ = LMTouchableSprite::create("pgu_ui_get_1.png");
    if (handle_ == nullptr) {
        engine::log("SpineTestD: the slider handle pgu_ui_get_1.png cannot be loaded");
        return false;
    }
    handle_->setPosition(engine::Vec2(window.width * 0.5f, 100));
    handle_->setDelegate(this);
    addChild(handle_);

    // Kept so that each slider step can cancel the vertical part of a drag.
    handleHeight_ = handle_->getPositionY();
    endMargin_ = handle_->getContentSize().width * 0.5f;
    handle_->setPositionX(endMargin_);
    lastHandlePosition_ = handle_->getPosition();
    direction_ = kRightward;
    progress_ = 0.f;
    appliedProgress_ = 0.f;

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void SpineTestD::onEnter() {
    engine::Layer::onEnter();
}

void SpineTestD::onExit() {
    engine::Layer::onExit();
}

void SpineTestD::didStartMovingSprite(LMTouchableSprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    const float width = kSizeDevice.width;
    const float margin = endMargin_;
    // With a width of 640 and a margin of 40 the travel is 560, so a handle at x = 320 has
    // progress 280 / 560 = 0.5.
    const float travel = width - 2 * margin;
    sprite->setPositionY(handleHeight_);

    if (travel <= 0.f) {
        // No room to slide: the handle stays where it was and the animation does not move.
        sprite->setPosition(lastHandlePosition_);
        progress_ = 0.f;
    } else {
        const float x = sprite->getPositionX();
        // Clamping comes before the division, which keeps the candidate between 0 and 1.
        if (margin > x) {
            sprite->setPositionX(margin);
        }
        if (width - margin < x) {
            sprite->setPositionX(width - margin);
        }
        const float candidate = (sprite->getPositionX() - margin) / travel;
        // Sweeping right at progress 0.6, a drag to 0.4 puts the handle back at its last x; an
        // equal candidate passes.
        if ((direction_ == kRightward && progress_ > candidate) ||
            (direction_ == kLeftward && progress_ < candidate)) {
            sprite->setPositionX(lastHandlePosition_.x);
        }
        // A handle at an end is exactly 0 or 1, whatever the division rounds to.
        const float held = sprite->getPositionX();
        // The turn below needs exact ends: a full sweep rounded to just under 1 would leave the
        // direction unchanged.
        if (held <= margin) {
            progress_ = 0.f;
        } else if (held >= width - margin) {
            progress_ = 1.f;
        } else {
            progress_ = (held - margin) / travel;
        }
    }
    // Saved after all corrections, so a refused drag returns to an accepted place and not to the
    // finger.
    lastHandlePosition_ = sprite->getPosition();
    engine::logFormat(">>>: %f", static_cast<double>(progress_));

    if (direction_ == kRightward && progress_ >= 1.f) {
        direction_ = kLeftward;
    } else if (direction_ == kLeftward && progress_ <= 0.f) {
        direction_ = kRightward;
    }
    // The absolute value lets leftward sweeps advance the animation too: 0.75 to 0.65 gives 0.05
    // s. A refused step gives 0.
    skeletonNode_->update(std::fabs(progress_ - appliedProgress_) * 0.5f);
    appliedProgress_ = progress_;
}

void SpineTestD::didMoveSprite(LMTouchableSprite* sprite) {
    didStartMovingSprite(sprite);
}

void SpineTestD::didEndMovingSprite(LMTouchableSprite* /*sprite*/) {}

void SpineTestD::toMiniMainPage(engine::Ref* /*sender*/) {
    if (engine::Scene* page = MiniGameMainPage::scene(4, true)) {
        engine::Director::getInstance()->pushScene(page);
    }
}
