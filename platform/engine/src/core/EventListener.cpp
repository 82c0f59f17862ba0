/*
 * Builds the event listeners, each through createWithInit with a lambda as its initialiser. The
 * touch and keyboard listeners get no callbacks here, so the caller assigns them afterwards, while
 * the acceleration and custom ones take theirs as an argument.
 */
#include "engine/core/EventListener.h"

#include "engine/Log.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createWithInit<EventListenerTouchOneByOne>([](EventListenerTouchOneByOne&) { return true; });
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createWithInit<EventListenerTouchAllAtOnce>([](EventListenerTouchAllAtOnce&) { return true; });
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createWithInit<EventListenerKeyboard>([](EventListenerKeyboard&) { return true; });
}

EventListenerAcceleration*
EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback) {
    return createWithInit<EventListenerAcceleration>([&](EventListenerAcceleration& listener) {
        // The callback is captured by reference and moved into the listener, so this lambda must
        // not outlive the call to create.
        listener.onAccelerationEvent = std::move(callback);
        return true;
    });
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    // Callers must be ready for null: an empty name is refused before a listener is created.
    if (eventName.empty()) {
        log("EventListenerCustom: empty event name");
        return nullptr;
    }
    return createWithInit<EventListenerCustom>([&](EventListenerCustom& listener) {
        listener.eventName_ = eventName;
        listener.onCustomEvent = std::move(callback);
        return true;
    });
}

} // namespace engine
