// UTF-8 <-> UTF-16 conversions used for every text between native code and Java.
#include "engine/android/TextEncoding.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using engine::utf16ToUtf8;
using engine::utf8ToUtf16;
using Units = std::vector<std::uint16_t>;

// The length travels with the pointer, so a zero unit inside the text does not end it and an empty
// vector is simply a length of 0.
std::string toUtf8(const Units& units) {
    return utf16ToUtf8(units.data(), units.size());
}

TEST(TextEncodingTest, ValidTextConvertsBothWaysUnchanged) {
    struct Case {
        const char* name;
        std::string utf8;
        Units utf16;
    };
    // The embedded NUL string is built with an explicit length of 3, since the plain constructor
    // would stop at the zero. For the astral row, U+1F600 less 0x10000 is 0xF600: its top ten
    // bits, 0x3D, give 0xD83D and its low ten, 0x200, give 0xDE00.
    const std::array<Case, 6> cases = {{
        {"empty", "", {}},
        {"ascii", "Hello", {'H', 'e', 'l', 'l', 'o'}},
        {"embedded NUL", std::string("a\0b", 3), {'a', 0, 'b'}},
        {"two-byte", "ü", {0x00FC}},
        {"three-byte", "日本", {0x65E5, 0x672C}},
        {"astral plane", "😀𝄞", {0xD83D, 0xDE00, 0xD834, 0xDD1E}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(toUtf8(c.utf16), c.utf8);
    }
}

TEST(TextEncodingTest, EachInvalidUtf8StretchBecomesOneReplacementCharacter) {
    struct Case {
        const char* name;
        std::string utf8;
        Units utf16;
    };
    // A truncated but so far valid prefix counts as one stretch, so E6 97 gives one U+FFFD. ED A0
    // 80 gives three, because A0 may not follow ED and each byte then fails alone.
    const std::array<Case, 9> cases = {{
        {"stray continuation byte", "a\x80z", {'a', 0xFFFD, 'z'}},
        {"byte that never starts a sequence", "\xFF", {0xFFFD}},
        {"overlong two-byte NUL (modified UTF-8)", "\xC0\x80", {0xFFFD, 0xFFFD}},
        {"overlong three-byte form", "\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"encoded surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"sequence cut by the end", "ok\xE6\x97", {'o', 'k', 0xFFFD}},
        {"sequence cut by ASCII",
         "\xF0\x9F\x98"
         "x",
         {0xFFFD, 'x'}},
        {"valid text around a bad byte", "ü\xFE日", {0x00FC, 0xFFFD, 0x65E5}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(TextEncodingTest, UnpairedSurrogatesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        Units utf16;
        std::string utf8;
    };
    // U+FFFD is EF BF BD in UTF-8. The literals are split before "b" and "c" because those letters
    // are hex digits and would otherwise be read into the \xBD escape.
    const std::array<Case, 4> cases = {{
        {"lone high surrogate at the end", {'a', 0xD83D}, "a\xEF\xBF\xBD"},
        {"high surrogate before a letter",
         {0xD83D, 'b'},
         "\xEF\xBF\xBD"
         "b"},
        {"lone low surrogate",
         {0xDE00, 'c'},
         "\xEF\xBF\xBD"
         "c"},
        {"pair in the wrong order", {0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toUtf8(c.utf16), c.utf8);
    }
}

} // namespace
