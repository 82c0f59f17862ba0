/*
 * Pins down how a Value converts between kinds, copies, gives access to containers and describes
 * itself. Scalars run through a table of expected readings, while the container tests change
 * nested content in place through the references that the accessors return.
 */
#include "engine/services/Value.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(Value, ScalarsConvertBetweenKinds) {
    struct Case {
        const char* name;
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        const char* asString;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Truth is not taken from the integer reading: 0.1 and "abc" are true although both give 0.
    // Out-of-range doubles clamp and NaN gives 0, because a plain cast to int would be undefined
    // for them.
    const std::array<Case, 11> cases{{
        {"true", Value(true), true, 1, 1.0, "true"},
        {"negative int", Value(-7), true, -7, -7.0, "-7"},
        {"zero int", Value(0), false, 0, 0.0, "0"},
        {"float truncates", Value(2.75f), true, 2, 2.75, "2.75"},
        {"double shortest text", Value(0.1), true, 0, 0.1, "0.1"},
        {"huge double clamps", Value(1e30), true, std::numeric_limits<int>::max(), 1e30, "1e+30"},
        {"nan gives zero", Value(nan), true, 0, nan, "nan"},
        {"numeric text", Value("12.5"), true, 12, 12.5, "12.5"},
        {"text false", Value("false"), false, 0, 0.0, "false"},
        {"other text", Value("abc"), true, 0, 0.0, "abc"},
        {"nothing", Value(), false, 0, 0.0, ""},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // NaN differs from itself, so this is false only for the NaN row, which EXPECT_DOUBLE_EQ
        // could never pass.
        if (c.asDouble == c.asDouble) {
            EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        } else {
            EXPECT_TRUE(std::isnan(c.value.asDouble()));
        }
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, CopiesAreDeepAndIndependent) {
    Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value("two")})}});
    Value copy = original;
    // Changes the list inside the map: if copies shared inner containers, the original's list
    // would grow from 2 to 3 as well.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3));
    copy.asValueMap()["extra"] = Value(true);

    EXPECT_EQ(original.asValueMap().size(), 1u);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_NE(original, copy);
}

TEST(Value, ContainerAccessOnOtherKindsGivesEmptyOrConverts) {
    // Being const selects the read-only accessors, which give an empty container and leave the
    // value alone.
    const Value text("x");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());

    // On a non-const value the accessor turns the 5 into a map, so even a mere look through it
    // changes the kind.
    Value becomesMap(5);
    becomesMap.asValueMap()["k"] = Value(1);
    EXPECT_EQ(becomesMap.getType(), Value::Type::Map);
    EXPECT_EQ(becomesMap.asValueMap().at("k").asInt(), 1);
}

TEST(Value, DescriptionShowsNestedContentInKeyOrder) {
    // The keys are given as b, a, c to show the sorting. Texts appear without quotes, and an empty
    // value reads "null" here although its asString() is "".
    Value value(
        ValueMap{{"b", Value(ValueVector{Value(1), Value(false)})}, {"a", Value("text")}, {"c", Value()}});
    EXPECT_EQ(value.getDescription(), "{a: text, b: [1, false], c: null}");
}
