#pragma once
// The device's accelerometer switch and reading interval. Readings reach acceleration listeners
// only while the accelerometer is on; the host (or a test) reports them through
// Director::queueAcceleration, at the interval it reads from here. A device without an
// accelerometer simply never reports one.
namespace engine {

class Device {
public:
    static void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] static bool isAccelerometerEnabled();
    // Seconds between readings; values <= 0 are refused with a log line. Default 1/60 s.
    static void setAccelerometerInterval(float seconds);
    [[nodiscard]] static float getAccelerometerInterval();
    // Back to off and 1/60 s (tests, director reset).
    static void reset();
};

} // namespace engine
