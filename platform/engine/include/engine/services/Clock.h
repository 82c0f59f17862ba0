#pragma once
// The engine's wall clock: the current time in seconds since the Unix epoch, as a double. Game code
// that needs the time of day (count-downs across restarts, "how long was the app away") reads it
// here and nowhere else, so that hosts and tests can fix it. By default it follows the system
// clock; fixTime() stops it at a chosen reading, advanceBy() moves a fixed clock, and
// followSystemTime() goes back to the system clock. Safe to call from any thread.
namespace engine {

class Clock {
public:
    Clock() = delete;

    // Seconds since 1970-01-01 00:00 UTC: the fixed reading when one is set, else the system's.
    [[nodiscard]] static double nowSeconds();

    // Stops the clock at `seconds` (a value that is not finite is refused with a log line).
    static void fixTime(double seconds);
    // Moves a fixed clock by `seconds` (may be negative); on the system clock a log line and
    // nothing else. A step that is not finite is refused with a log line.
    static void advanceBy(double seconds);
    static void followSystemTime();
    [[nodiscard]] static bool isFixed();
};

} // namespace engine
