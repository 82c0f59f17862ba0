#include "engine/core/EventListener.h"

#include "engine/Log.h"

namespace engine {

namespace {

template <class T> T* autoreleased(T* listener) {
    listener->autorelease();
    return listener;
}

} // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new EventListenerKeyboard());
}

EventListenerAcceleration*
EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback) {
    auto* listener = new EventListenerAcceleration();
    listener->onAccelerationEvent = std::move(callback);
    return autoreleased(listener);
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    if (eventName.empty()) {
        log("EventListenerCustom: empty event name");
        return nullptr;
    }
    auto* listener = new EventListenerCustom();
    listener->eventName_ = eventName;
    listener->onCustomEvent = std::move(callback);
    return autoreleased(listener);
}

} // namespace engine
