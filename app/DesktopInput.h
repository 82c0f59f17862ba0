#pragma once
// Turns the desktop's input into the device's: the left mouse button is one finger (touch id 0),
// the arrow keys tilt the device (accelerometer readings in g, sent once a frame while the
// accelerometer is on), the space bar shakes it for a moment, Escape and Backspace are the back key.
// A replayed input script drives the same inputs through touch(), setTilt(), shake() and back().
// With a recorder set, every input is also written to it as a script line of the current frame.
#include "InputScript.h"

#include "engine/Types.h"
#include "engine/core/Event.h"

#include <fstream>
#include <string>

namespace engine {
class GLView;
}

namespace desktop {

// Writes input events as script lines (InputScript.h) to a file, one a line, flushed as they come.
class InputRecorder {
public:
    // Opens (truncates) `path`; isOpen() tells whether it worked.
    explicit InputRecorder(const std::string& path);
    [[nodiscard]] bool isOpen() const { return out_.good(); }
    void record(const ScriptEvent& event);

private:
    std::ofstream out_;
};

class DesktopInput {
public:
    // Reading at rest: the device lying flat, screen up.
    static constexpr double kRestZ = -1.0;
    // Tilt per held arrow key, in g.
    static constexpr double kTilt = 0.5;
    // A shake: this many frames of strong readings, alternating in sign.
    static constexpr int kShakeFrames = 10;
    static constexpr double kShakeStrength = 2.0;

    // `recorder` (may be null) must outlive this input; events carry the frame set last.
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    void setFrame(long frame) { frame_ = frame; }

    // The window's events.
    void mouseButton(const engine::GLView& view, bool pressed, int x, int y);
    void mouseMotion(const engine::GLView& view, int x, int y);
    void arrowKey(engine::EventKeyboard::KeyCode key, bool pressed);
    void backKey(bool pressed);

    // The device's inputs; coordinates in design points (origin top left, y down).
    void touch(ScriptEvent::Kind kind, const engine::Vec2& viewPoint);
    void setTilt(double x, double y, double z);
    void shake();
    void back();
    // Background and foreground are the app's; only their record is kept here.
    void recordLifeCycle(ScriptEvent::Kind kind);

    // The reading for this frame (tilt plus any shake), advancing the shake.
    [[nodiscard]] engine::Acceleration nextReading(double timestamp);
    // Queues this frame's reading with the director (dropped there while the accelerometer is off).
    void sendReading(double timestamp);

private:
    void record(ScriptEvent::Kind kind, double x = 0.0, double y = 0.0, double z = 0.0);
    void updateArrowTilt();

    InputRecorder* recorder_ = nullptr;
    long frame_ = 0;
    bool fingerDown_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    double tiltX_ = 0.0, tiltY_ = 0.0, tiltZ_ = kRestZ;
    int shakeFramesLeft_ = 0;
};

} // namespace desktop
