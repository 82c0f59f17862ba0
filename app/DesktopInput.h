#pragma once
// Turns the desktop's input into the device's: the left mouse button is one finger (touch id 0),
// the arrow keys tilt the device (accelerometer readings in g, sent once a frame while the
// accelerometer is on), the space bar shakes it for a moment, Escape and Backspace are the back key.
#include "engine/core/Event.h"

namespace engine {
class GLView;
}

namespace desktop {

class DesktopInput {
public:
    // Reading at rest: the device lying flat, screen up.
    static constexpr double kRestZ = -1.0;
    // Tilt per held arrow key, in g.
    static constexpr double kTilt = 0.5;
    // A shake: this many frames of strong readings, alternating in sign.
    static constexpr int kShakeFrames = 10;
    static constexpr double kShakeStrength = 2.0;

    void mouseButton(const engine::GLView& view, bool pressed, int x, int y);
    void mouseMotion(const engine::GLView& view, int x, int y);
    void arrowKey(engine::EventKeyboard::KeyCode key, bool pressed);
    void shake() { shakeFramesLeft_ = kShakeFrames; }
    void backKey(bool pressed);

    // The reading for this frame (tilt plus any shake), advancing the shake.
    [[nodiscard]] engine::Acceleration nextReading(double timestamp);
    // Queues this frame's reading with the director (dropped there while the accelerometer is off).
    void sendReading(double timestamp);

private:
    bool fingerDown_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    int shakeFramesLeft_ = 0;
};

} // namespace desktop
