/*
 * A window-sized node that passes keyboard, touch and accelerometer events on to its own hooks,
 * whose versions here do nothing. Each kind of input has one listener, held by a reference and
 * registered with the event dispatcher while that input is enabled. Touch settings are read when
 * the listener is built, so changing one while touches are enabled replaces the listener.
 */
#include "engine/core/Layer.h"

#include "WindowSized.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace engine {

Layer* Layer::create() {
    return createWithInit<Layer>();
}

Layer::~Layer() = default;

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    detail::makeWindowSized(*this);
    return true;
}

void Layer::dropListener(RefPtr<EventListener>& listener) {
    if (listener) {
        // The dispatcher needs the pointer, so the listener is removed there first and our
        // reference is cleared afterwards. An empty reference is left alone.
        getEventDispatcher()->removeEventListener(listener.get());
        listener = nullptr;
    }
}

// ---- Key pad -----------------------------------------------------------------------------

void Layer::setKeypadEnabled(bool enabled) {
    // Enabling twice must not get past this point: a second listener would be registered and would
    // overwrite the reference needed to remove the first.
    if (enabled == isKeypadEnabled()) {
        return;
    }
    if (!enabled) {
        dropListener(keyboardListener_);
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    // The callbacks capture a plain this and do not keep the layer alive. They depend on the
    // listener being removed by the time the layer is gone, which Node's destructor requests for
    // every listener of the node.
    listener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) { onKeyPressed(code, event); };
    listener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    keyboardListener_ = listener;
}

void Layer::onKeyPressed(EventKeyboard::KeyCode /*keyCode*/, Event* /*event*/) {}

void Layer::onKeyReleased(EventKeyboard::KeyCode /*keyCode*/, Event* /*event*/) {}

// ---- Touches -----------------------------------------------------------------------------

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) {
        return;
    }
    if (enabled) {
        registerTouchListener();
    } else {
        dropListener(touchListener_);
    }
}

void Layer::setTouchMode(Touch::DispatchMode mode) {
    if (mode == touchMode_) {
        return;
    }
    // The mode decides which listener class is used, so a live listener cannot be switched in
    // place. While touches are disabled the value is just stored for the next time they are
    // enabled.
    touchMode_ = mode;
    if (isTouchEnabled()) {
        dropListener(touchListener_);
        registerTouchListener();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == swallowsTouches_) {
        return;
    }
    // Only the one-by-one listener receives this flag. In the other mode the listener is still
    // rebuilt, but the flag has no influence on it.
    swallowsTouches_ = swallows;
    if (isTouchEnabled()) {
        dropListener(touchListener_);
        registerTouchListener();
    }
}

void Layer::registerTouchListener() {
    if (touchMode_ == Touch::DispatchMode::ONE_BY_ONE) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallowsTouches_);
        // Unlike the other touch callbacks this one returns a value, so the hook's answer must be
        // passed back to the dispatcher.
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        touchListener_ = listener;
        return;
    }
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) {
        onTouchesCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;
}

bool Layer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return false;
}
void Layer::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchesBegan(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
void Layer::onTouchesMoved(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
void Layer::onTouchesEnded(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/, Event* /*event*/) {}

// ---- Accelerometer -----------------------------------------------------------------------

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == isAccelerometerEnabled()) {
        return;
    }
    if (!enabled) {
        dropListener(accelerationListener_);
        return;
    }
    // The sensor is switched on before the listener is registered. This is a static call on
    // Device, so the switch does not belong to one layer.
    Device::setAccelerometerEnabled(true);
    auto* listener = EventListenerAcceleration::create(
        [this](Acceleration* acceleration, Event* event) { onAcceleration(acceleration, event); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    accelerationListener_ = listener;
}

void Layer::onAcceleration(Acceleration* /*acceleration*/, Event* /*event*/) {}

} // namespace engine
