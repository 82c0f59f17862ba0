#pragma once
// Input scripts of the desktop host: a plain text file, one event a line, that the host replays on
// the fixed frame step, and that `--record` writes from a session in the window.
//
// Layout of a line (blank lines are skipped; a word starting with '#' starts a comment to the end
// of the line):
//   [FRAME] VERB ARGS...
// FRAME, a whole number, puts the line at that frame (counted from 0, the first frame after the
// launch); it may not lie before the frame the script has reached. Without it the line happens at
// the current frame. Coordinates are design points, origin top left, y down.
//   down X Y | move X Y | up X Y   the finger (touch id 0) goes down, moves, goes up
//   tap X Y                        down now, up one frame later; the script moves on two frames
//   drag X1 Y1 X2 Y2 FRAMES        down at (X1, Y1), FRAMES moves towards (X2, Y2), then up there;
//                                  the script moves on FRAMES + 2 frames
//   tilt X Y Z                     the accelerometer reads (X, Y, Z) in g from now on
//   shake                          a short burst of strong readings
//   back                           the back key is pressed and released
//   background | foreground        the app leaves the screen, comes back
//   wait N                         the script moves on N frames
//   screenshot NAME                this frame is written as NAME.png into the --shots folder
//   expect NAME                    before this frame runs, a node of the game's class NAME is in the
//                                  running scene or on the notification node
// Events at one frame are applied in the order of their lines.
#include <string>
#include <vector>

namespace desktop {

struct ScriptEvent {
    enum class Kind { DOWN, MOVE, UP, TILT, SHAKE, BACK, BACKGROUND, FOREGROUND, SCREENSHOT, EXPECT };
    long frame = 0;
    Kind kind = Kind::DOWN;
    double x = 0.0, y = 0.0, z = 0.0;
    std::string name; // SCREENSHOT, EXPECT
    int line = 0;     // the line it came from, for messages
};

// Reads a whole script. On the first line it cannot read it answers false, `events` is left
// empty and `error` is "FILE:LINE: what was expected"; nothing of the file is used then. Events
// come out sorted by frame, lines of one frame in file order.
bool parseScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);
// The same from text in memory; `source` names it in messages.
bool parseScriptText(const std::string& text, const std::string& source, std::vector<ScriptEvent>& events,
                     std::string& error);

// One event as a line of the format above, with its frame in front (no newline).
std::string formatEvent(const ScriptEvent& event);

// True when `name` can be a screenshot's file name: letters, digits, '-', '_' and '.', not starting
// with '.', at most 100 characters.
bool isSafeShotName(const std::string& name);

} // namespace desktop
