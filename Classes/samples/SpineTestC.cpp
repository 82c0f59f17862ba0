/*
 * Shows a looping skeleton animation whose slot attachment is swapped at run time. The touch
 * listener does both jobs of a tap, the shared debug step and the new dress, and it is registered
 * only once the skeleton has loaded, so it needs no null test for that. Picking the dress name is
 * a separate static function of the random number, which gives the same name for the same number.
 */
#include "samples/SpineTestC.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/services/Random.h"
#include "engine/spine/SkeletonAnimation.h"
#include "samples/SkeletonLogListeners.h"

#include <cstdio>

engine::Scene* SpineTestC::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SpineTestC* layer = SpineTestC::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool SpineTestC::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    samples::addCloseButtonAndTitle(this, [this](engine::Ref* sender) { menuCloseCallback(sender); });

    skeletonNode_ = engine::spine::SkeletonAnimation::create("ipad/armature/skeleton_2.json",
                                                             "ipad/armature/three.atlas", 1.0f);
    if (skeletonNode_ == nullptr) {
        engine::log("SpineTestC: the skeleton ipad/armature/skeleton_2.json cannot be loaded");
        return false;
    }
    samples::installSkeletonLogListeners(skeletonNode_);
    // Set after the log listeners are installed, so the start of "hug" can be reported.
    skeletonNode_->setAnimation(0, "hug", true);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    skeletonNode_->setPosition(engine::Vec2(window.width / 2, 200));
    addChild(skeletonNode_);
    skeletonNode_->scheduleUpdate();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        samples::stepDebugToggle(skeletonNode_);
        // The first name is the slot, the second the attachment put into it; "dress_5" is never
        // picked as a dress. The draw may repeat, so a tap can leave the dress unchanged.
        skeletonNode_->setAttachment("dress_5", dressFor(engine::Random::nextInt31()));
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

std::string SpineTestC::dressFor(std::int32_t randomValue) {
    char name[32];
    // A negative value (the source draws none) still names one of the four dresses.
    const int remainder = ((randomValue % 4) + 4) % 4;
    // For 7 the remainder is 3 and the name "dress_4"; for -1, C++ gives the remainder -1, the
    // added 4 makes it 3, and the name is "dress_4" again.
    std::snprintf(name, sizeof name, "dress_%d", remainder + 1);
    return name;
}

// Ends the director, and with it the whole run, not just this scene.
void SpineTestC::menuCloseCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance()->end();
}
