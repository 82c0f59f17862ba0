/*
 * Supplies the parts that several skeleton screens put together in their init methods or call on a
 * tap. The functions keep no state of their own: the debug step reads where it is from the node,
 * and the listeners live on the node they report on. Listeners go on before the first animation is
 * set, so that its start can be logged too.
 */
#include "samples/SkeletonLogListeners.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/spine/SkeletonAnimation.h"

namespace samples {

void installSkeletonLogListeners(engine::spine::SkeletonAnimation* node) {
    if (node == nullptr) {
        return;
    }
    // Captures the bare pointer, without a reference count; the node owns this listener, so a
    // counted reference would keep the node alive through itself.
    node->setStartListener([node](int trackIndex) {
        const engine::spine::TrackEntry* entry = node->getCurrent(trackIndex);
        engine::logFormat("%d start: %s", trackIndex,
                          entry != nullptr ? entry->getAnimationName().c_str() : "(none)");
    });
    node->setEndListener([](int trackIndex) { engine::logFormat("%d end", trackIndex); });
    node->setCompleteListener(
        [](int trackIndex, int loopCount) { engine::logFormat("%d complete: %d", trackIndex, loopCount); });
    node->setEventListener([](int trackIndex, const engine::spine::Event& event) {
        engine::logFormat("%d event: %s, %d, %f, %s", trackIndex, event.getName().c_str(), event.intValue,
                          static_cast<double>(event.floatValue), event.stringValue.c_str());
    });
}

// Does not call scheduleUpdate on the node; that is left to the caller.
engine::spine::SkeletonAnimation* addRunningSpineboy(engine::Layer* layer, const std::string& scene) {
    auto* node =
        engine::spine::SkeletonAnimation::create("armature/spineboy.json", "armature/spineboy.atlas", 1.0f);
    if (node == nullptr) {
        engine::log(scene + ": the skeleton armature/spineboy.json cannot be loaded");
        return nullptr;
    }
    installSkeletonLogListeners(node);
    node->setAnimation(0, "run", true);
    // A step of zero time applies the first frame of "run", so the node is not first seen in its
    // setup pose.
    node->update(0);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    node->setPosition(engine::Vec2(window.width / 2, 200));
    layer->addChild(node);
    return node;
}

// The bones flag and the time scale are themselves the state: off/1, on/1, on/0.3, then off/1
// again. Turning the bones on leaves the time scale alone, so code that changes either value also
// moves this cycle.
void stepDebugToggle(engine::spine::SkeletonAnimation* node) {
    if (node == nullptr) {
        return;
    }
    if (!node->getDebugBonesEnabled()) {
        node->setDebugBonesEnabled(true);
    } else if (node->getTimeScale() == 1.0f) {
        node->setTimeScale(0.3f);
    } else {
        node->setTimeScale(1.0f);
        node->setDebugBonesEnabled(false);
    }
}

void addCloseButtonAndTitle(engine::Layer* layer, const std::function<void(engine::Ref*)>& onClose) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    if (auto* close = engine::MenuItemImage::create("CloseNormal.png", "CloseSelected.png", onClose)) {
        const engine::Size item = close->getContentSize();
        // Half the item's size in from the corner: with the origin at (0, 0), a visible width of
        // 960 and a 40 by 40 button, the centre is at (940, 20).
        close->setPosition(
            engine::Vec2(origin.x + visible.width - item.width / 2, origin.y + item.height / 2));
        // The null ends the variable-length item list.
        engine::Menu* menu = engine::Menu::create(close, nullptr);
        // With the menu at zero, the item's position above reads directly as layer coordinates.
        menu->setPosition(engine::Vec2::ZERO);
        layer->addChild(menu, 1);
    }
    if (engine::Label* title = engine::Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24)) {
        // One full text height below the top edge: a visible height of 640 and a text height of 30
        // give y = 610.
        title->setPosition(engine::Vec2(origin.x + visible.width / 2,
                                        origin.y + visible.height - title->getContentSize().height));
        layer->addChild(title, 1);
    }
}

} // namespace samples
