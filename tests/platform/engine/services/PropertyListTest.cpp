/*
 * Checks the property list reader and writer as plain functions, without the services fixture. The
 * reader turns a document into a tree of values, or returns false with a reason and leaves the
 * caller's root as it was. The writer is tested through the reader: what it produces must read
 * back to equal values, including characters that XML cannot carry directly.
 */
#include "engine/services/PropertyList.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using engine::parsePropertyList;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(PropertyList, ReadsEveryValueKindAndNesting) {
    // A raw string keeps the markup free of escapes. The document combines each value kind with a
    // prolog, a comment, self-closing elements, entities, CDATA and containers inside containers.
    const char* document = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Test//DTD PLIST 1.0//EN" "plist.dtd">
<!-- state table -->
<plist version="1.0">
<dict>
    <key>none</key>
    <dict>
        <key>tap</key><string>walk</string>
    </dict>
    <key>walk</key>
    <dict>
        <key>loop</key><true/>
        <key>animation_name</key><string>walk &amp; wave &lt;1&gt; &#x41;&#66;</string>
        <key>speed</key><real> 1.5 </real>
        <key>count</key><integer>-42</integer>
        <key>big</key><integer>4294967296</integer>
        <key>off</key><false/>
        <key>empty</key><string/>
        <key>raw</key><string><![CDATA[a<b>&c]]></string>
        <key>frames</key>
        <array>
            <integer>1</integer>
            <array><string>inner</string></array>
            <dict/>
        </array>
    </dict>
</dict>
</plist>
)";
    Value root;
    std::string error;
    ASSERT_TRUE(parsePropertyList(document, root, &error)) << error;

    const ValueMap& states = root.asValueMap();
    EXPECT_EQ(states.at("none").asValueMap().at("tap"), Value("walk"));
    const ValueMap& walk = states.at("walk").asValueMap();
    EXPECT_EQ(walk.at("loop"), Value(true));
    EXPECT_EQ(walk.at("off"), Value(false));
    // Named and numeric references are both decoded: hexadecimal &#x41; is 65, the letter A, and
    // decimal &#66; is B.
    EXPECT_EQ(walk.at("animation_name"), Value("walk & wave <1> AB"));
    // The spaces around 1.5 in the document are ignored when the number is read.
    EXPECT_EQ(walk.at("speed"), Value(1.5));
    EXPECT_EQ(walk.at("count"), Value(-42));
    // 4294967296 is 2 to the power 32 and does not fit a 32-bit int, so this integer element comes
    // back as a double instead of wrapping to 0. The smaller -42 stays an int.
    EXPECT_EQ(walk.at("big"), Value(4294967296.0));
    EXPECT_EQ(walk.at("empty"), Value(""));
    // Inside CDATA the markup characters are plain text, so neither <b> nor &c is interpreted.
    EXPECT_EQ(walk.at("raw"), Value("a<b>&c"));
    EXPECT_EQ(walk.at("frames"),
              Value(ValueVector{Value(1), Value(ValueVector{Value("inner")}), Value(ValueMap{})}));
}

TEST(PropertyList, BareRootElementAndByteOrderMarkAreAccepted) {
    Value root;
    // The three leading bytes are the UTF-8 byte order mark, which is skipped. The plist wrapper
    // is optional, and so is a plus sign before an integer.
    ASSERT_TRUE(parsePropertyList("\xEF\xBB\xBF<array><true/><integer>+3</integer></array>", root));
    EXPECT_EQ(root, Value(ValueVector{Value(true), Value(3)}));
}

TEST(PropertyList, MalformedDocumentsFailWithReasonAndLeaveRootUntouched) {
    struct Case {
        const char* name;
        std::string document;
        const char* reason;
    };
    // Each case breaks one rule, and its reason is a fragment that must occur in the error text.
    // Rewording the parser's messages therefore means updating this table.
    const std::array<Case, 12> cases{{
        {"empty", "", "end of document"},
        {"plain text", "hello", "expected an element"},
        {"unclosed dict", "<plist><dict><key>a</key><integer>1</integer>", "end of document"},
        {"mismatched end tag", "<plist><array></dict></plist>", "expected </array>"},
        {"key without value", "<dict><key>a</key></dict>", "has no value"},
        {"value without key", "<dict><string>a</string></dict>", "expected <key>"},
        {"bad integer", "<integer>12abc</integer>", "bad integer"},
        {"empty real", "<real></real>", "bad real"},
        {"unknown element", "<plist><colour>red</colour></plist>", "unknown element"},
        {"element inside text", "<string>a<b/>c</string>", "expected </string>"},
        {"unknown entity", "<string>&nbsp;</string>", "unknown entity"},
        {"second root", "<true/><false/>", "content after the root"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand so that a parser writing partial results into the root before it fails
        // would be caught.
        Value root("untouched");
        std::string error;
        EXPECT_FALSE(parsePropertyList(c.document, root, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(root, Value("untouched"));
    }
}

TEST(PropertyList, MarkupThatIsNotWellFormedXmlIsRefused) {
    // The length of 20 counts 8 bytes of opening tag, 3 of text and 9 of closing tag. Without it
    // the string would stop at the zero byte and test an unclosed element instead. The others hold
    // a bad character in a name, stray brackets in a tag and an unquoted attribute.
    const std::array<std::string, 4> documents{{
        std::string("<string>a\0b</string>", 20),
        "<dict><key%>a</key><true/></dict>",
        "<plist><dict]></dict></plist>",
        "<plist version=1.0><true/></plist>",
    }};
    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        Value root("untouched");
        std::string error;
        EXPECT_FALSE(parsePropertyList(document, root, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(root, Value("untouched"));
    }
}

TEST(PropertyList, ExcessiveNestingIsRejectedInsteadOfOverflowingTheStack) {
    // The arrays are never closed, so the document is also incomplete. The error must still name
    // the nesting, which shows that the depth limit stops the parser before it reaches the end.
    std::string document;
    for (int i = 0; i < 100000; ++i) {
        document += "<array>";
    }
    Value root;
    std::string error;
    EXPECT_FALSE(parsePropertyList(document, root, &error));
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

TEST(PropertyList, WrittenDocumentReadsBackToTheSameValues) {
    // The values are picked to be hard to carry: markup characters in text and in a key, a
    // carriage return that XML readers normally turn into a newline, and control and zero bytes
    // that XML 1.0 forbids. The lowest int has no positive counterpart, so reading its digits
    // before applying the sign would overflow, and 1e300 lies beyond the range of float.
    Value original(ValueMap{
        {"text", Value("<tag> & \"quotes\"\nline\ttab\r\x01 \xE3\x81\x82")},
        {"nul", Value(std::string("a\0b", 3))},
        {"key with <markup> & amp", Value(1)},
        {"min", Value(std::numeric_limits<int>::min())},
        {"tenth", Value(0.1)},
        {"huge", Value(1e300)},
        {"flag", Value(false)},
        {"nested", Value(ValueVector{Value(ValueMap{{"x", Value(true)}}), Value(ValueVector{})})},
    });
    Value read;
    std::string error;
    ASSERT_TRUE(parsePropertyList(engine::writePropertyList(original), read, &error)) << error;
    EXPECT_EQ(read, original);

    // Floats come back as doubles that convert to the very same float.
    Value floatRoot;
    ASSERT_TRUE(parsePropertyList(engine::writePropertyList(Value(0.1f)), floatRoot));
    // The type changes on the way while the value survives: enough digits are written for 0.1f to
    // convert back exactly, though it differs from the double 0.1.
    EXPECT_EQ(floatRoot.getType(), Value::Type::Double);
    EXPECT_EQ(floatRoot.asFloat(), 0.1f);
}
