/*
 * Pins down how JsonUtil resolves JSON pointers, which value types each lookup accepts and the
 * exact text it throws otherwise. Most tests read the shared kDocument through parse; thrownText
 * turns a failing lookup into a string that can be compared in full.
 */
#include "KVJsonUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

using kavuna::JsonUtil;

namespace {

// The ASSERT macros need a function returning void, so a parse error is recorded with EXPECT and
// the document is returned all the same.
rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

// The text the lookup throws, or "" when it does not throw.
std::string thrownText(const std::function<void()>& lookup) {
    // Other exception types are not caught and fail the test. A lookup that does not throw gives
    // "", which matches none of the expected texts.
    try {
        lookup();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// The values sit on the borders between types: 3.0 is a double although it is whole, 4294967296 is
// 2^32 and does not fit a 32-bit int, and 1 is a number, not a boolean.
const char* const kDocument = R"({"package":"com.a","count":3,"ratio":3.0,"two":2,"big":4294967296,)"
                              R"("flag":true,"one":1,"apps":[{"name":"x"},7],"empty":"","a/b":5,"m~n":6})";

TEST(JsonUtilTest, LookupsReturnValuesOfTheirOwnType) {
    const auto doc = parse(kDocument);
    EXPECT_EQ(JsonUtil::stringValue("/package", doc), "com.a");
    EXPECT_EQ(JsonUtil::stringValue("/empty", doc), "");
    EXPECT_EQ(JsonUtil::intValue("/count", doc), 3);
    EXPECT_DOUBLE_EQ(JsonUtil::doubleValue("/ratio", doc), 3.0);
    // An int is accepted where a double is asked for. This does not hold for every number: "/big"
    // is refused as a double in the next test.
    EXPECT_DOUBLE_EQ(JsonUtil::doubleValue("/two", doc), 2.0);
    EXPECT_TRUE(JsonUtil::booleanValue("/flag", doc));
    // Array steps and escaped keys (RFC 6901).
    EXPECT_EQ(JsonUtil::stringValue("/apps/0/name", doc), "x");
    EXPECT_EQ(JsonUtil::intValue("/apps/1", doc), 7);
    // In a pointer ~1 stands for a slash and ~0 for a tilde. Written plainly, "/a/b" would look
    // for a member "b" inside "a".
    EXPECT_EQ(JsonUtil::intValue("/a~1b", doc), 5);
    EXPECT_EQ(JsonUtil::intValue("/m~0n", doc), 6);
}

TEST(JsonUtilTest, FailedLookupsThrowTheirExactTexts) {
    const auto doc = parse(kDocument);
    struct Case {
        std::function<void()> lookup;
        const char* text;
    };
    // A missing value and one of the wrong type give different texts, and both quote the path as
    // it was passed. The last case has no leading slash, so it is no valid pointer, and it is
    // reported as not found.
    const std::array<Case, 12> cases{{
        {[&] { (void)JsonUtil::stringValue("/missing", doc); },
         R"(Deserialize Error: "/missing" is not found)"},
        {[&] { (void)JsonUtil::stringValue("/count", doc); },
         R"(Deserialize Error: "/count" value is not string)"},
        {[&] { (void)JsonUtil::booleanValue("/missing", doc); },
         R"(Deserialize Error: "/missing" is not found)"},
        {[&] { (void)JsonUtil::booleanValue("/one", doc); },
         R"(Deserialize Error: "/one" value is not boolean)"},
        {[&] { (void)JsonUtil::intValue("/missing", doc); }, R"(Deserialize Error: "/missing" is not found)"},
        {[&] { (void)JsonUtil::intValue("/ratio", doc); }, R"(Deserialize Error: "/ratio" value is not int)"},
        {[&] { (void)JsonUtil::intValue("/big", doc); }, R"(Deserialize Error: "/big" value is not int)"},
        {[&] { (void)JsonUtil::intValue("/package", doc); },
         R"(Deserialize Error: "/package" value is not int)"},
        {[&] { (void)JsonUtil::doubleValue("/big", doc); },
         R"(Deserialize Error: "/big" value is not double)"},
        {[&] { (void)JsonUtil::doubleValue("/flag", doc); },
         R"(Deserialize Error: "/flag" value is not double)"},
        {[&] { (void)JsonUtil::doubleValue("/apps/9", doc); },
         R"(Deserialize Error: "/apps/9" is not found)"},
        {[&] { (void)JsonUtil::stringValue("package", doc); },
         R"(Deserialize Error: "package" is not found)"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(thrownText(c.lookup), c.text);
    }
}

TEST(JsonUtilTest, ContainsTellsWhetherThePointerResolves) {
    const auto doc = parse(kDocument);
    EXPECT_TRUE(JsonUtil::contains("", doc));
    EXPECT_TRUE(JsonUtil::contains("/apps/0", doc));
    // "apps" has two elements, so index 2 is the first one past its end.
    EXPECT_FALSE(JsonUtil::contains("/apps/2", doc));
    EXPECT_FALSE(JsonUtil::contains("/nothing", doc));
    // An invalid pointer gives false here and does not throw.
    EXPECT_FALSE(JsonUtil::contains("no slash", doc));
}

TEST(JsonUtilTest, EmptyPathReadsTheRoot) {
    // The empty pointer names the whole document. A bare string can thus be read, and an array at
    // the root fails by its type and not as missing.
    EXPECT_EQ(JsonUtil::stringValue("", parse(R"("root")")), "root");
    EXPECT_EQ(thrownText([] { (void)JsonUtil::intValue("", parse("[1]")); }),
              R"(Deserialize Error: "" value is not int)");
}

} // namespace
