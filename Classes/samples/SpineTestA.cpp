/*
 * Shows mixing and queueing of animations on one track, with a picture that follows a bone. All of
 * it is set up in init, in an order that matters: listeners and mixes first, then the first
 * animation, then the queue behind it. After that two updates run side by side, the skeleton's own
 * and the layer's, which copies the bone's position to the picture. Taps go to the shared debug
 * toggle.
 */
#include "samples/SpineTestA.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/spine/SkeletonAnimation.h"
#include "samples/SkeletonLogListeners.h"

#include <array>

namespace {

// Cross-fade time in seconds, used for all the pairs in init.
constexpr float kMix = 0.2f;

// The arguments of one addAnimation call. In Spine a delay above zero counts from the start of the
// previous entry, while zero waits for the previous animation's end less the mix time.
struct Queued {
    const char* name;
    bool loop;
    float delay;
};

} // namespace

engine::Scene* SpineTestA::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SpineTestA* layer = SpineTestA::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool SpineTestA::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    samples::addCloseButtonAndTitle(this, [this](engine::Ref* sender) { menuCloseCallback(sender); });

    skeletonNode_ = engine::spine::SkeletonAnimation::create("ipad/armature/spineboy.json",
                                                             "ipad/armature/spineboy.atlas", 1.0f);
    if (skeletonNode_ == nullptr) {
        engine::log("SpineTestA: the skeleton ipad/armature/spineboy.json cannot be loaded");
        return false;
    }
    skeletonNode_->setScale(0.5f);
    samples::installSkeletonLogListeners(skeletonNode_);

    static const std::array<std::pair<const char*, const char*>, 6> kMixes = {{
        {"walk", "jump"},
        {"jump", "run"},
        {"run", "walk"},
        {"walk", "run"},
        {"run", "jump"},
        {"jump", "walk"},
    }};
    // A mix applies in one direction only, so the table lists all six ordered pairs of the three
    // animations. They are set before queueing because Spine uses the mix time to work out a zero
    // delay.
    for (const auto& [from, to] : kMixes) {
        skeletonNode_->setMix(from, to, kMix);
    }

    skeletonNode_->setAnimation(0, "walk", true);
    // The first jump comes 3 s into the looping walk, and the second walk 5 s into the looping
    // run; loops have no end of their own to wait for, hence the explicit delays.
    static const std::array<Queued, 7> kQueue = {{
        {"jump", false, 3.f},
        {"run", true, 0.f},
        {"walk", false, 5.f},
        {"run", false, 0.f},
        {"jump", false, 0.f},
        {"walk", false, 0.f},
        {"run", true, 0.f},
    }};
    for (size_t i = 0; i < kQueue.size(); ++i) {
        engine::spine::TrackEntry* entry =
            skeletonNode_->addAnimation(0, kQueue[i].name, kQueue[i].loop, kQueue[i].delay);
        // The listener belongs to this one entry, so the second jump, at index 4, does not log
        // "jumped!".
        if (i == 0 && entry != nullptr) {
            entry->setStartListener([](int) { engine::log("jumped!"); });
        }
    }

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    skeletonNode_->setPosition(engine::Vec2(window.width / 2, 200));
    addChild(skeletonNode_);

    scheduleUpdate();
    skeletonNode_->scheduleUpdate();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch for this listener.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        samples::stepDebugToggle(skeletonNode_);
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    gunTipBone_ = skeletonNode_->findBone("gunTip");
    gunTipSprite_ = engine::Sprite::create("HelloWorld.png");
    if (gunTipSprite_ != nullptr) {
        gunTipSprite_->setScale(0.5f);
        // As a child of the skeleton node, the picture shares the bone's coordinate space and
        // needs no conversion in update. It also inherits the node's scale: 0.5 times its own 0.5
        // shows it at a quarter size.
        skeletonNode_->addChild(gunTipSprite_);
    }
    return true;
}

void SpineTestA::update(float /*dt*/) {
    if (gunTipBone_ != nullptr && gunTipSprite_ != nullptr) {
        gunTipSprite_->setPosition(engine::Vec2(gunTipBone_->getWorldX(), gunTipBone_->getWorldY()));
    }
}

void SpineTestA::menuCloseCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance()->end();
}
