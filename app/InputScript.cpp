/*
 * Turns script text into a list of events sorted by frame, and turns single events back into
 * script lines. The parser reads line by line and keeps a cursor, the frame the script has
 * reached; a line may set it, and verbs that take time move it on. Compound verbs are unfolded
 * here into plain down, move and up events, so whoever replays the list meets only the kinds of
 * ScriptEvent. Both directions rely on the same verb words, which is what lets a recorded session
 * be parsed again.
 */
#include "InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

// The most frames one line may add, so a typo cannot ask for a run of years.
constexpr long kMaxFrameStep = 1000000;

using Kind = ScriptEvent::Kind;

// Accepts a word only if the whole of it is a finite number of magnitude at most 1e6. On failure
// `value` keeps what it held.
bool readNumber(const std::string& word, double& value) {
    if (word.empty()) {
        return false;
    }
    // strtod reports a range error only through errno and never clears it, so a leftover value
    // would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(word.c_str(), &end);
    // A stop before the terminator means trailing characters, as in "12px". The isfinite test is
    // needed because strtod also reads "inf" and "nan".
    if (*end != '\0' || errno != 0 || !std::isfinite(parsed) || std::fabs(parsed) > 1e6) {
        return false;
    }
    value = parsed;
    return true;
}

// Only digits pass, so a sign, a point or a blank is refused. Nine digits give at most 999999999,
// which fits even a 32-bit long, so strtol cannot overflow.
bool readCount(const std::string& word, long& value) {
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 9) {
        return false;
    }
    value = std::strtol(word.c_str(), nullptr, 10);
    return true;
}

std::string formatNumber(double value) {
    char text[32];
    // Nine significant digits are enough for a float to read back as the same value. Trailing
    // zeros are dropped: 0.5 is written as "0.5".
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// One line's verb and what it takes after it.
struct Verb {
    const char* word;
    int numbers;         // numeric arguments
    bool takesName;      // one name argument instead
    const char* expects; // for messages
};

// The parser checks argument counts against this table before it acts on a verb. A new verb also
// needs a branch in parseScriptText, and one with more than drag's five numbers needs a larger
// `numbers` array there.
constexpr Verb kVerbs[] = {
    {"down", 2, false, "down X Y"},
    {"move", 2, false, "move X Y"},
    {"up", 2, false, "up X Y"},
    {"tap", 2, false, "tap X Y"},
    {"drag", 5, false, "drag X1 Y1 X2 Y2 FRAMES"},
    {"tilt", 3, false, "tilt X Y Z"},
    {"shake", 0, false, "shake"},
    {"back", 0, false, "back"},
    {"background", 0, false, "background"},
    {"foreground", 0, false, "foreground"},
    {"wait", 1, false, "wait N"},
    {"screenshot", 0, true, "screenshot NAME"},
    {"expect", 0, true, "expect NAME"},
};

// The words must match those in kVerbs, or recorded lines would not parse. Tap, drag and wait have
// no kind of their own: the parser turns them into other events or into a move of the cursor.
const char* kindWord(Kind kind) {
    switch (kind) {
    case Kind::DOWN:
        return "down";
    case Kind::MOVE:
        return "move";
    case Kind::UP:
        return "up";
    case Kind::TILT:
        return "tilt";
    case Kind::SHAKE:
        return "shake";
    case Kind::BACK:
        return "back";
    case Kind::BACKGROUND:
        return "background";
    case Kind::FOREGROUND:
        return "foreground";
    case Kind::SCREENSHOT:
        return "screenshot";
    case Kind::EXPECT:
        return "expect";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

bool isIdentifierText(const std::string& name) {
    if (name.empty() || name.size() > 200) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The colon lets a class name carry its namespace, as in "game::Menu".
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == ':';
    });
}

} // namespace

bool isSafeShotName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') {
        return false;
    }
    // Slashes and backslashes are not in the set, so a name cannot point into another folder, and
    // the test of the first character has already ruled out "..".
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

bool parseScriptText(const std::string& text, const std::string& source, std::vector<ScriptEvent>& events,
                     std::string& error) {
    events.clear();
    // Events gather here and reach the caller only after the last line has passed, so a failure
    // halfway leaves `events` empty.
    std::vector<ScriptEvent> parsed;
    long cursor = 0;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Returns false so that a caller can report and leave in one statement. It reads lineNumber by
    // reference and thus names the line being parsed.
    auto fail = [&](const std::string& message) {
        error = source + ":" + std::to_string(lineNumber) + ": " + message;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream wordsIn(line);
        std::vector<std::string> words;
        // A word starting with '#' starts a comment that runs to the end of the line.
        for (std::string word; wordsIn >> word && word[0] != '#';) {
            words.push_back(word);
        }
        if (words.empty()) {
            continue;
        }
        std::size_t next = 0;
        long frame = 0;
        // A leading number moves the cursor forward: "120 down 5 5" puts the touch at frame 120
        // and leaves the cursor there. A number equal to the cursor is accepted, a smaller one is
        // not.
        if (readCount(words[0], frame)) {
            if (frame < cursor) {
                return fail("frame " + words[0] + " lies before frame " + std::to_string(cursor) +
                            ", which the script has reached");
            }
            cursor = frame;
            next = 1;
        } else if (words[0].find_first_not_of("0123456789") == std::string::npos) {
            // Digits that readCount refused can only be too many digits. Without this branch they
            // would be reported as an unknown verb.
            return fail("a frame number of at most 9 digits");
        }
        if (next >= words.size()) {
            return fail("a verb after the frame number");
        }
        const std::string& word = words[next];
        const Verb* verb = nullptr;
        for (const Verb& candidate : kVerbs) {
            if (word == candidate.word) {
                verb = &candidate;
            }
        }
        if (verb == nullptr) {
            return fail("a verb (down, move, up, tap, drag, tilt, shake, back, background, foreground, wait, "
                        "screenshot, expect), not \"" +
                        word + "\"");
        }
        // What is left after the optional frame and the verb: "120 tilt 0 0 -1" has five words and
        // next = 1, which leaves 5 - 1 - 1 = 3. Surplus words fail just like missing ones.
        const std::size_t argumentCount = words.size() - next - 1;
        const std::size_t wanted = verb->takesName ? 1 : std::size_t(verb->numbers);
        if (argumentCount != wanted) {
            return fail(std::string("\"") + verb->expects + "\"");
        }
        double numbers[5] = {};
        if (!verb->takesName) {
            for (int i = 0; i < verb->numbers; ++i) {
                if (!readNumber(words[next + 1 + std::size_t(i)], numbers[i])) {
                    return fail(std::string("\"") + verb->expects + "\" with numbers, not \"" +
                                words[next + 1 + std::size_t(i)] + "\"");
                }
            }
        }
        // Serves as the template for the events of this line: add() copies it for its line number
        // and fills in the rest.
        ScriptEvent event;
        event.frame = cursor;
        event.line = lineNumber;
        auto add = [&](Kind kind, long at, double x, double y, double z = 0.0) {
            ScriptEvent e = event;
            e.kind = kind;
            e.frame = at;
            e.x = x;
            e.y = y;
            e.z = z;
            parsed.push_back(e);
        };
        const std::string verbWord = verb->word;
        if (verbWord == "down") {
            add(Kind::DOWN, cursor, numbers[0], numbers[1]);
        } else if (verbWord == "move") {
            add(Kind::MOVE, cursor, numbers[0], numbers[1]);
        } else if (verbWord == "up") {
            add(Kind::UP, cursor, numbers[0], numbers[1]);
        } else if (verbWord == "tap") {
            // A tap at frame 10 goes down at 10 and up at 11, and the next line starts at 12.
            add(Kind::DOWN, cursor, numbers[0], numbers[1]);
            add(Kind::UP, cursor + 1, numbers[0], numbers[1]);
            cursor += 2;
        } else if (verbWord == "drag") {
            const double steps = numbers[4];
            // Checked before the conversion to long below, which would silently cut off a
            // fraction.
            if (steps < 1.0 || steps > double(kMaxFrameStep) || std::floor(steps) != steps) {
                return fail("\"drag X1 Y1 X2 Y2 FRAMES\" with FRAMES a whole number from 1 to " +
                            std::to_string(kMaxFrameStep));
            }
            const long count = long(steps);
            // With "drag 0 0 100 0 4" at frame 10 the finger goes down at 10, moves to x = 25, 50,
            // 75 and 100 at frames 11 to 14 and goes up at 15; the cursor ends at 16. The last
            // move has t = 1, so it already lies on the end point.
            add(Kind::DOWN, cursor, numbers[0], numbers[1]);
            for (long i = 1; i <= count; ++i) {
                const double t = double(i) / double(count);
                add(Kind::MOVE, cursor + i, numbers[0] + (numbers[2] - numbers[0]) * t,
                    numbers[1] + (numbers[3] - numbers[1]) * t);
            }
            add(Kind::UP, cursor + count + 1, numbers[2], numbers[3]);
            cursor += count + 2;
        } else if (verbWord == "tilt") {
            add(Kind::TILT, cursor, numbers[0], numbers[1], numbers[2]);
        } else if (verbWord == "shake") {
            add(Kind::SHAKE, cursor, 0.0, 0.0);
        } else if (verbWord == "back") {
            add(Kind::BACK, cursor, 0.0, 0.0);
        } else if (verbWord == "background") {
            add(Kind::BACKGROUND, cursor, 0.0, 0.0);
        } else if (verbWord == "foreground") {
            add(Kind::FOREGROUND, cursor, 0.0, 0.0);
        } else if (verbWord == "wait") {
            // Zero is allowed and leaves the cursor where it is. No event is stored for a wait.
            if (numbers[0] < 0.f || numbers[0] > float(kMaxFrameStep) ||
                std::floor(numbers[0]) != numbers[0]) {
                return fail("\"wait N\" with N a whole number from 0 to " + std::to_string(kMaxFrameStep));
            }
            cursor += long(numbers[0]);
        } else if (verbWord == "screenshot") {
            if (!isSafeShotName(words[next + 1])) {
                return fail("\"screenshot NAME\" with NAME of letters, digits, '-', '_' and '.', not "
                            "starting with '.'");
            }
            // The template itself is stored here, because add() has no parameter for a name; its
            // frame and line are already set.
            event.kind = Kind::SCREENSHOT;
            event.name = words[next + 1];
            parsed.push_back(event);
        } else if (verbWord == "expect") {
            if (!isIdentifierText(words[next + 1])) {
                return fail("\"expect NAME\" with NAME a class name");
            }
            event.kind = Kind::EXPECT;
            event.name = words[next + 1];
            parsed.push_back(event);
        }
        // The limit is 100000000 frames. A nine-digit frame followed by the longest drag gives at
        // most 1001000001, so the cursor still fits a 32-bit long when it gets here.
        if (cursor > 100 * kMaxFrameStep) {
            return fail("a script of at most " + std::to_string(100 * kMaxFrameStep) + " frames");
        }
    }
    // A drag's moves can reach past later lines' frames; replay wants one frame after another.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    events = std::move(parsed);
    error.clear();
    return true;
}

bool parseScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
    // Emptied before the file is opened, so that an unreadable file leaves no old events behind
    // either.
    events.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseScriptText(text.str(), path, events, error);
}

// Writes as many arguments as kVerbs asks for, for example "12 down 100 50.5". The event's `line`
// is not written.
std::string formatEvent(const ScriptEvent& event) {
    std::string line = std::to_string(event.frame) + " " + kindWord(event.kind);
    switch (event.kind) {
    case Kind::DOWN:
    case Kind::MOVE:
    case Kind::UP:
        line += " " + formatNumber(event.x) + " " + formatNumber(event.y);
        break;
    case Kind::TILT:
        line += " " + formatNumber(event.x) + " " + formatNumber(event.y) + " " + formatNumber(event.z);
        break;
    case Kind::SCREENSHOT:
    case Kind::EXPECT:
        line += " " + event.name;
        break;
    default:
        break;
    }
    return line;
}

} // namespace desktop
