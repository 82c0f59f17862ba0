/*
 * Window events and replayed script events meet in the same calls here, which keep the state of
 * the simulated device, queue touches and keys with the director and pass inputs to the recorder.
 * Touches and keys are queued at once, while tilt and shake only change fields that sendReading
 * later turns into one acceleration reading. Recorded events take the frame last given to
 * setFrame, so it has to be set before the inputs of that frame arrive.
 */
#include "DesktopInput.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"

namespace desktop {

using engine::EventKeyboard;
using engine::EventTouch;
using Kind = ScriptEvent::Kind;

InputRecorder::InputRecorder(const std::string& path) : out_(path, std::ios::trunc) {
    out_ << "# input recorded by the desktop host: FRAME VERB ARGS, design points, readings in g\n";
    out_.flush();
}

void InputRecorder::record(const ScriptEvent& event) {
    out_ << formatEvent(event) << '\n';
    out_.flush();
}

void DesktopInput::record(Kind kind, double x, double y, double z) {
    if (recorder_ == nullptr) {
        return;
    }
    ScriptEvent event;
    event.frame = frame_;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.z = z;
    recorder_->record(event);
}

// A press while the finger is down, or a release while it is up, is dropped here. The flag is also
// set by replayed touches, as both go through touch().
void DesktopInput::mouseButton(const engine::GLView& view, bool pressed, int x, int y) {
    if (pressed == fingerDown_) {
        return;
    }
    touch(pressed ? Kind::DOWN : Kind::UP, view.frameToView(engine::Vec2(float(x), float(y))));
}

void DesktopInput::mouseMotion(const engine::GLView& view, int x, int y) {
    if (fingerDown_) {
        touch(Kind::MOVE, view.frameToView(engine::Vec2(float(x), float(y))));
    }
}

void DesktopInput::touch(Kind kind, const engine::Vec2& viewPoint) {
    EventTouch::EventCode code = EventTouch::EventCode::MOVED;
    if (kind == Kind::DOWN) {
        code = EventTouch::EventCode::BEGAN;
        fingerDown_ = true;
    } else if (kind == Kind::UP) {
        code = EventTouch::EventCode::ENDED;
        fingerDown_ = false;
    }
    // Replay calls touch() with view points too, so what is recorded below can be fed back without
    // another conversion.
    engine::Director::getInstance()->queueTouches(code, {{0, viewPoint}});
    record(kind, viewPoint.x, viewPoint.y);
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
        return;
    }
    updateArrowTilt();
}

void DesktopInput::updateArrowTilt() {
    // Opposite arrows cancel out: left and right held together give 0.5 - 0.5 = 0. Right and up
    // together give (0.5, 0.5).
    const double x = (right_ ? kTilt : 0.0) - (left_ ? kTilt : 0.0);
    const double y = (up_ ? kTilt : 0.0) - (down_ ? kTilt : 0.0);
    // A repeated key event changes nothing and so adds no line to the record. Comparing z as well
    // lets an arrow key restore the rest value after setTilt was given another one.
    if (x != tiltX_ || y != tiltY_ || tiltZ_ != kRestZ) {
        setTilt(x, y, kRestZ);
    }
}

void DesktopInput::setTilt(double x, double y, double z) {
    tiltX_ = x;
    tiltY_ = y;
    tiltZ_ = z;
    record(Kind::TILT, x, y, z);
}

void DesktopInput::shake() {
    // A shake during a shake starts the count again at 10 instead of adding to it.
    shakeFramesLeft_ = kShakeFrames;
    record(Kind::SHAKE);
}

void DesktopInput::backKey(bool pressed) {
    engine::Director::getInstance()->queueKey(EventKeyboard::KeyCode::KEY_BACK, pressed);
    // Only the press is recorded, because one BACK line stands for press and release when back()
    // replays it.
    if (pressed) {
        record(Kind::BACK);
    }
}

void DesktopInput::back() {
    engine::Director::getInstance()->queueKey(EventKeyboard::KeyCode::KEY_BACK, true);
    engine::Director::getInstance()->queueKey(EventKeyboard::KeyCode::KEY_BACK, false);
    record(Kind::BACK);
}

void DesktopInput::recordLifeCycle(Kind kind) {
    record(kind);
}

engine::Acceleration DesktopInput::nextReading(double timestamp) {
    engine::Acceleration a;
    a.x = tiltX_;
    a.y = tiltY_;
    a.z = tiltZ_;
    if (shakeFramesLeft_ > 0) {
        // The count runs from 10 down to 1, so the first frame adds 2 and the last subtracts 2.
        // With x tilted to 0.5 the readings alternate between 2.5 and -1.5.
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
