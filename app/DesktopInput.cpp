#include "DesktopInput.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"

namespace desktop {

using engine::EventKeyboard;
using engine::EventTouch;

void DesktopInput::mouseButton(const engine::GLView& view, bool pressed, int x, int y) {
    if (pressed == fingerDown_) {
        return;
    }
    fingerDown_ = pressed;
    view.handleTouches(pressed ? EventTouch::EventCode::BEGAN : EventTouch::EventCode::ENDED,
                       {{0, engine::Vec2(float(x), float(y))}});
}

void DesktopInput::mouseMotion(const engine::GLView& view, int x, int y) {
    if (fingerDown_) {
        view.handleTouches(EventTouch::EventCode::MOVED, {{0, engine::Vec2(float(x), float(y))}});
    }
}

void DesktopInput::arrowKey(EventKeyboard::KeyCode key, bool pressed) {
    switch (key) {
    case EventKeyboard::KeyCode::KEY_LEFT_ARROW:
        left_ = pressed;
        break;
    case EventKeyboard::KeyCode::KEY_RIGHT_ARROW:
        right_ = pressed;
        break;
    case EventKeyboard::KeyCode::KEY_UP_ARROW:
        up_ = pressed;
        break;
    case EventKeyboard::KeyCode::KEY_DOWN_ARROW:
        down_ = pressed;
        break;
    default:
        break;
    }
}

void DesktopInput::backKey(bool pressed) {
    engine::Director::getInstance()->queueKey(EventKeyboard::KeyCode::KEY_BACK, pressed);
}

engine::Acceleration DesktopInput::nextReading(double timestamp) {
    engine::Acceleration a;
    a.x = (right_ ? kTilt : 0.0) - (left_ ? kTilt : 0.0);
    a.y = (up_ ? kTilt : 0.0) - (down_ ? kTilt : 0.0);
    a.z = kRestZ;
    if (shakeFramesLeft_ > 0) {
        double s = (shakeFramesLeft_ % 2 == 0) ? kShakeStrength : -kShakeStrength;
        a.x += s;
        a.y += s;
        --shakeFramesLeft_;
    }
    a.timestamp = timestamp;
    return a;
}

void DesktopInput::sendReading(double timestamp) {
    engine::Director::getInstance()->queueAcceleration(nextReading(timestamp));
}

} // namespace desktop
