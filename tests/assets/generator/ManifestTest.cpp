/*
 * Feeds small manifest texts to parseManifest and expandSequences and checks either the entries
 * that come back or the message of the std::runtime_error thrown. Rejections run through tables of
 * cases: expectRejected places each bad line at a chosen line number, and errorOf turns the throw
 * into a string to search. Parsing comes first and expansion works on its result, so the sequence
 * tests chain the two. Numbers read through Entry::number are tested on a single parsed entry.
 */
#include "Manifest.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

using namespace assetgen;

namespace {

// The message of the error `run` throws, or "" when it throws none.
template <typename Run> std::string errorOf(Run run) {
    // Other exception types pass through and fail the test that called this.
    try {
        run();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // An empty message contains neither the expected place nor the expected text, so a line that
    // is wrongly accepted fails both searches in expectRejected.
    return "";
}

struct Case {
    const char* line;
    const char* message;
};

// Each case's line, read at line `lineNumber` of "bad.txt" by `read`, is rejected with its message,
// prefixed with the file and line.
template <size_t N, typename Read>
void expectRejected(const std::array<Case, N>& cases, int lineNumber, Read read) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Blank lines push the case down to its number: 3 gives two newlines, then the line.
        // lineNumber must be at least 1, as 0 would wrap to a huge count.
        std::string text = std::string(size_t(lineNumber - 1), '\n') + c.line + "\n";
        std::string message = errorOf([&] { read(text); });
        std::string where = "bad.txt:" + std::to_string(lineNumber) + ": ";
        // Place and message are searched for separately, so other words may stand between them.
        EXPECT_NE(message.find(where), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

TEST(ManifestTest, ReadsQuotedPathsQuotedValuesAndSkipsCommentsAndBlankLines) {
    std::vector<Entry> entries =
        parseManifest("# a comment\n"
                      "\n"
                      "picture \"common/jiantou 2.png\" size=60x40 text=\"GAME OVER\"\n"
                      "  folder Configs/Images\r\n",
                      "some.txt");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, "picture");
    EXPECT_EQ(entries[0].path, "common/jiantou 2.png");
    EXPECT_EQ(entries[0].get("size"), "60x40");
    EXPECT_EQ(entries[0].get("text"), "GAME OVER");
    EXPECT_EQ(entries[0].source, "some.txt:3");
    // The indent before the kind and the carriage return at the line's end must not get into the
    // path.
    EXPECT_EQ(entries[1].path, "Configs/Images");
    EXPECT_EQ(entries[1].source, "some.txt:4");
}

TEST(ManifestTest, MalformedLinesAreRejectedNamingFileAndLine) {
    // The size must match the list, since missing cases would hold null pointers that
    // expectRejected then reads as text.
    const std::array<Case, 9> cases{{
        {"picture", "expected a kind and a path"},
        {"sprite a.png size=2x2", "unknown kind 'sprite'"},
        {"picture a.png", "pictures need size=WxH"},
        {"picture \"a.png size=2x2", "unterminated quote"},
        {"picture a.png size", "expected key=value, got 'size'"},
        {"picture a.png size=4x4 colour=#ffffff", "'colour' is no attribute of picture"},
        {"picture a.png size=4x4 size=8x8", "'size' is given twice"},
        {"sound a.mp3 range=1..2", "'range' is no attribute of sound"},
        {"particles e.plist duration=-1", "finite duration above 0"},
    }};
    expectRejected(cases, 3, [](const std::string& text) { (void)parseManifest(text, "bad.txt"); });
}

TEST(ManifestTest, SequencesExpandOverTheirRangeWithTheNumberInTextAndLabel) {
    std::vector<Entry> entries = expandSequences(parseManifest(
        "pictures ui_gold_%d.png range=1..3 size=30x40 text=%d textshift=-1 label=gold%d\n", "m.txt"));
    ASSERT_EQ(entries.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].kind, "picture");
        EXPECT_EQ(entries[i].path, "ui_gold_" + std::to_string(i + 1) + ".png");
        // textshift=-1 is added to the number in text and label but not in the path: ui_gold_1.png
        // shows 0 and has the label gold0.
        EXPECT_EQ(entries[i].get("text"), std::to_string(i));
        EXPECT_EQ(entries[i].get("label"), "gold" + std::to_string(i));
        EXPECT_FALSE(entries[i].has("range"));
        EXPECT_EQ(entries[i].source, "m.txt:1");
    }
}

TEST(ManifestTest, BadSequencesAndNumbersAreRejectedNamingFileAndLine) {
    // The shifts just leave the int range: 1 + 2147483647 is one above its maximum, and
    // -2147483647 - 2 is one below its minimum.
    const std::array<Case, 9> cases{{
        {"pictures a.png range=1..2 size=2x2", "need a %d path"},
        // Expanded without a cap until memory ran out, and overflowed the shifted number.
        {"pictures a%d.png range=0..2147483647 size=2x2",
         "range=0..2147483647 names more than 1000 pictures"},
        {"pictures a%d.png range=1..1 size=2x2 text=%d textshift=2147483647",
         "textshift=2147483647 takes range=1..1 beyond"},
        {"pictures a%d.png range=-2147483647..-2147483647 size=2x2 text=%d textshift=-2",
         "textshift=-2 takes range"},
        {"pictures a%d.png range=1..1e12 size=2x2", "range=1..1e12 is not A..B"},
        {"pictures a%d.png range=nan..2 size=2x2", "is not A..B"},
        {"pictures a%d.png range=3..1 size=2x2", "range=3..1 is not A..B"},
        {"pictures a%d.png range=one..two size=2x2", "is not A..B"},
        {"pictures a%d.png range=1..2 size=2x2 textshift=x", "textshift must be a whole number"},
    }};
    expectRejected(cases, 2,
                   [](const std::string& text) { (void)expandSequences(parseManifest(text, "bad.txt")); });
    // Parsing accepts pitch=high; the error comes when number() converts it, and still names the
    // entry's line.
    Entry sound = parseManifest("sound a.mp3 pitch=high", "n.txt").front();
    std::string message = errorOf([&] { (void)sound.number("pitch", 1.f); });
    EXPECT_NE(message.find("n.txt:1: pitch=high is not a number"), std::string::npos) << message;
    // An absent attribute yields the fallback passed in.
    EXPECT_FLOAT_EQ(sound.number("length", 0.25f), 0.25f);
    // Endless or unknown values are not numbers either: a particle file must end.
    for (const char* value : {"inf", "nan", "1e60"}) {
        SCOPED_TRACE(value);
        std::string text = std::string("particles e.plist duration=") + value;
        // Unlike pitch above, a bad duration is already rejected by parseManifest. 1e60 is finite
        // as text but beyond the range of a float.
        message = errorOf([&] { (void)parseManifest(text, "p.txt"); });
        EXPECT_NE(message.find("is not a number"), std::string::npos) << message;
    }
}

} // namespace
