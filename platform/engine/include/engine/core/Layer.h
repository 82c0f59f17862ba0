#pragma once
// A window-sized node that can take input for its subclass: the key pad (key presses routed to
// onKeyPressed / onKeyReleased), touches (one by one or all at once, routed to the virtual touch
// handlers) and accelerometer readings (onAcceleration). Each switch registers a listener with
// the layer's scene-graph priority; switching off removes it.
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

#include <vector>

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    Layer() = default;
    ~Layer() override;
    bool init() override;

    // ---- Key pad --------------------------------------------------------------------------
    virtual void setKeypadEnabled(bool enabled);
    [[nodiscard]] bool isKeypadEnabled() const { return keyboardListener_ != nullptr; }
    void setKeyboardEnabled(bool enabled) { setKeypadEnabled(enabled); }
    virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

    // ---- Touches --------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchListener_ != nullptr; }
    // Changing the mode or swallowing while touch is on re-registers the listener.
    virtual void setTouchMode(Touch::DispatchMode mode);
    [[nodiscard]] Touch::DispatchMode getTouchMode() const { return touchMode_; }
    virtual void setSwallowsTouches(bool swallows);
    [[nodiscard]] bool isSwallowsTouches() const { return swallowsTouches_; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

    // ---- Accelerometer --------------------------------------------------------------------
    // Also switches the device's accelerometer on (it is not switched off again).
    virtual void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] bool isAccelerometerEnabled() const { return accelerationListener_ != nullptr; }
    virtual void onAcceleration(Acceleration* acceleration, Event* event);

private:
    void registerTouchListener();
    void dropListener(RefPtr<EventListener>& listener);

    RefPtr<EventListener> keyboardListener_;
    RefPtr<EventListener> touchListener_;
    RefPtr<EventListener> accelerationListener_;
    Touch::DispatchMode touchMode_ = Touch::DispatchMode::ALL_AT_ONCE;
    bool swallowsTouches_ = true;
};

} // namespace engine
