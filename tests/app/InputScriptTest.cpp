// Reading input scripts: what each verb becomes, where lines land in time, and the message a
// line that cannot be read gives (with nothing of the script kept).
#include "InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

using Kind = ScriptEvent::Kind;

// The expectation does not stop the test, so after a failed parse the callers still get whatever
// events came back. That is why they assert the event count before indexing.
std::vector<ScriptEvent> parse(const std::string& text) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(parseScriptText(text, "s.txt", events, error)) << error;
    return events;
}

// The script keeps a running frame. "wait 10" moves it to 10 and gives no event, the tap takes
// frames 10 and 11, and "expect" lands on 12. A leading number sets the frame outright, so the
// tilt lands on 30. Shake, back and background take no frames, so "wait 2" leads to 32.
TEST(InputScriptTest, VerbsLandAtTheFrameTheScriptHasReached) {
    const std::vector<ScriptEvent> events = parse("# a comment\n"
                                                  "\n"
                                                  "wait 10\n"
                                                  "tap 100 200   # down, then up\n"
                                                  "expect VO_HallScene\n"
                                                  "30 tilt 0.5 -0.25 -1\n"
                                                  "shake\n"
                                                  "back\n"
                                                  "background\n"
                                                  "wait 2\n"
                                                  "foreground\n"
                                                  "screenshot hall-1\n");
    // Twelve lines give nine events: the comment, the blank line and the two waits give none, and
    // the tap gives two. The assertion guards the indexing below.
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events[0].kind, Kind::DOWN);
    EXPECT_EQ(events[0].frame, 10);
    EXPECT_EQ(events[1].kind, Kind::UP);
    EXPECT_EQ(events[1].frame, 11);
    EXPECT_EQ(events[2].kind, Kind::EXPECT);
    EXPECT_EQ(events[2].frame, 12);
    EXPECT_EQ(events[2].name, "VO_HallScene");
    EXPECT_EQ(events[3].kind, Kind::TILT);
    EXPECT_EQ(events[3].frame, 30);
    EXPECT_DOUBLE_EQ(events[3].y, -0.25);
    EXPECT_EQ(events[4].kind, Kind::SHAKE);
    EXPECT_EQ(events[5].kind, Kind::BACK);
    EXPECT_EQ(events[6].kind, Kind::BACKGROUND);
    EXPECT_EQ(events[7].kind, Kind::FOREGROUND);
    EXPECT_EQ(events[7].frame, 32);
    EXPECT_EQ(events[8].kind, Kind::SCREENSHOT);
    EXPECT_EQ(events[8].line, 12);
}

// A drag of N frames becomes one DOWN, N MOVEs and one UP. Here that is 1 + 4 + 1 events, and the
// tap adds two more, which makes 8. Each step is the whole way divided by N: 40 / 4 = 10 across
// and 80 / 4 = 20 down.
TEST(InputScriptTest, DragMovesInEqualStepsAndEndsWhereItWasSent) {
    const std::vector<ScriptEvent> events = parse("drag 0 0 40 80 4\ntap 1 1\n");
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, Kind::DOWN);
    // The DOWN sits on frame 0, so the index of a MOVE is also its frame.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(events[std::size_t(i)].kind, Kind::MOVE);
        EXPECT_EQ(events[std::size_t(i)].frame, i);
        EXPECT_DOUBLE_EQ(events[std::size_t(i)].x, 10.0 * i);
        EXPECT_DOUBLE_EQ(events[std::size_t(i)].y, 20.0 * i);
    }
    // The UP has a frame of its own after the last MOVE and repeats the end point, so the finger
    // does not lift on a moving frame.
    EXPECT_EQ(events[5].kind, Kind::UP);
    EXPECT_EQ(events[5].frame, 5);
    EXPECT_DOUBLE_EQ(events[5].x, 40.0);
    // The next line starts after the drag's frames.
    EXPECT_EQ(events[6].frame, 6);
}

// Writes events as text and parses them again. The input has awkward numbers, an exponent, and
// pairs of events on the same frame (5 and 9), which must be accepted because a frame may repeat
// but not go back.
TEST(InputScriptTest, FormattedEventsReadBackAsTheSameEvents) {
    const std::vector<ScriptEvent> events =
        parse("3 down 123.456001 7\n4 move 1e-3 2\n5 up 0 0\n5 tilt 0.3 0 -1\n6 shake\n7 back\n"
              "8 background\n9 foreground\n9 screenshot a.b\n9 expect KXUI::KXPopLayer\n");
    std::string text;
    for (const ScriptEvent& event : events) {
        text += formatEvent(event) + "\n";
    }
    const std::vector<ScriptEvent> again = parse(text);
    ASSERT_EQ(again.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(again[i].frame, events[i].frame) << i;
        EXPECT_EQ(again[i].kind, events[i].kind) << i;
        // These comparisons are exact, not approximate: the formatted text has to carry enough
        // digits to give back the identical value.
        EXPECT_EQ(again[i].x, events[i].x) << i;
        EXPECT_EQ(again[i].y, events[i].y) << i;
        EXPECT_EQ(again[i].z, events[i].z) << i;
        EXPECT_EQ(again[i].name, events[i].name) << i;
    }
    // Exactness must not cost readability: 0.3 is written as 0.3, not with a long tail of digits,
    // and whole numbers have no decimal point.
    EXPECT_EQ(formatEvent(events[3]), "5 tilt 0.3 0 -1");
}

TEST(InputScriptTest, ABadLineNamesItsFileAndLineAndKeepsNothing) {
    struct Case {
        const char* text;
        // Just the start of the expected message, so the wording after it can change without
        // touching the table.
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "s.txt:2: a verb (down"},
        {"tap 1\n", "s.txt:1: \"tap X Y\""},
        {"tap 1 2 3\n", "s.txt:1: \"tap X Y\""},
        {"tap x 2\n", "s.txt:1: \"tap X Y\" with numbers, not \"x\""},
        {"tilt nan 0 0\n", "s.txt:1: \"tilt X Y Z\" with numbers, not \"nan\""},
        {"tilt 1e300 0 0\n", "s.txt:1: \"tilt X Y Z\" with numbers"},
        {"wait -1\n", "s.txt:1: \"wait N\" with N a whole number"},
        {"wait 1.5\n", "s.txt:1: \"wait N\" with N a whole number"},
        {"drag 0 0 1 1 0\n", "s.txt:1: \"drag X1 Y1 X2 Y2 FRAMES\" with FRAMES a whole number"},
        {"10 tap 1 1\n5 back\n", "s.txt:2: frame 5 lies before frame 12"},
        {"7\n", "s.txt:1: a verb after the frame number"},
        {"12345678901 back\n", "s.txt:1: a frame number of at most 9 digits"},
        {"screenshot ../x\n", "s.txt:1: \"screenshot NAME\" with NAME of letters"},
        {"screenshot a/b\n", "s.txt:1: \"screenshot NAME\" with NAME of letters"},
        {"screenshot .hidden\n", "s.txt:1: \"screenshot NAME\" with NAME of letters"},
        {"expect a-b\n", "s.txt:1: \"expect NAME\" with NAME a class name"},
        {"expect\n", "s.txt:1: \"expect NAME\""},
    };
    for (const Case& c : cases) {
        // Starts with one stale event, so the emptiness check below fails if the parser merely
        // returns without clearing the list.
        std::vector<ScriptEvent> events(1);
        std::string error;
        EXPECT_FALSE(parseScriptText(c.text, "s.txt", events, error)) << c.text;
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave " << error;
        EXPECT_TRUE(events.empty()) << c.text;
    }
}

TEST(InputScriptTest, AMissingFileIsNamed) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(parseScript("/nonexistent/script.txt", events, error));
    // No line was read, so the message has the path without a line number.
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot be read");
}

} // namespace
} // namespace desktop
