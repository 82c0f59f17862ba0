/*
 * Turns two flags into engine listeners bound to one sprite. The setters act at once only while
 * the sprite is running; otherwise the flag waits for attach(), and detach() takes the listeners
 * off without changing the flags. Each held pointer doubles as the record of a registration, so
 * registering or removing twice does nothing.
 */
#include "template/LMSpriteListeners.h"

#include "engine/core/EventDispatcher.h"

#include <utility>

LMSpriteListeners::LMSpriteListeners(engine::Node& sprite, TouchBegan touchBegan, Reading reading)
    : sprite_(sprite), touchBegan_(std::move(touchBegan)), reading_(std::move(reading)) {}

void LMSpriteListeners::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (!sprite_.isRunning()) {
        return;
    }
    if (enabled) {
        registerTouch();
    } else {
        remove(touchListener_);
    }
}

void LMSpriteListeners::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_) {
        return;
    }
    accelerometerEnabled_ = enabled;
    if (!sprite_.isRunning()) {
        return;
    }
    if (enabled) {
        registerAccelerometer();
    } else {
        remove(accelerometerListener_);
    }
}

void LMSpriteListeners::attach() {
    if (touchEnabled_) {
        registerTouch();
    }
    if (accelerometerEnabled_) {
        registerAccelerometer();
    }
}

void LMSpriteListeners::detach() {
    remove(touchListener_);
    remove(accelerometerListener_);
}

void LMSpriteListeners::registerTouch() {
    // A set pointer means a setter or an earlier attach() has already registered; a second
    // listener would report the same touch twice.
    if (touchListener_) {
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = touchBegan_;
    touchListener_ = listener;
    sprite_.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, &sprite_);
}

void LMSpriteListeners::registerAccelerometer() {
    if (accelerometerListener_) {
        return;
    }
    auto* listener = engine::EventListenerAcceleration::create(reading_);
    accelerometerListener_ = listener;
    sprite_.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, &sprite_);
}

void LMSpriteListeners::remove(engine::RefPtr<engine::EventListener>& listener) {
    if (listener) {
        sprite_.getEventDispatcher()->removeEventListener(listener.get());
        // The parameter refers to the member itself, so clearing it lets the guard in
        // registerTouch() or registerAccelerometer() pass on the next attach().
        listener = nullptr;
    }
}
