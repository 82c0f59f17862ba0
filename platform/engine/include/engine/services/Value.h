#pragma once
// A variant value (nothing, bool, int, float, double, text, list or dictionary) as read from
// property-list files and kept in the key-value store. Values own their contents; copies are deep.
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;

// Dictionaries iterate in key order, so walking one gives the same order on every run.
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { None, Boolean, Integer, Float, Double, String, Vector, Map };

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] Type getType() const { return type_; }
    [[nodiscard]] bool isNull() const { return type_ == Type::None; }

    // Conversions between the scalar kinds. Numbers convert to each other (a float outside the
    // int range clamps, NaN gives 0); text parses as a number ("" or text that is not a number
    // gives 0); bool is 0 or 1. asBool: numbers are true when not 0, text is true unless it is
    // empty, "0" or "false". Lists, dictionaries and nothing give false / 0 / "".
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] int asInt() const;
    [[nodiscard]] float asFloat() const;
    [[nodiscard]] double asDouble() const;
    // Numbers in their shortest exact decimal form, bools as "true" / "false".
    [[nodiscard]] std::string asString() const;

    // The list or dictionary held; an empty one when the value holds something else.
    [[nodiscard]] const ValueVector& asValueVector() const;
    [[nodiscard]] const ValueMap& asValueMap() const;
    // Mutable access: a value of another kind first becomes an empty list / dictionary.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Readable text of the value for log lines: scalars as asString(), lists as "[a, b]",
    // dictionaries as "{key: value, ...}" in key order, nothing as "null".
    [[nodiscard]] std::string getDescription() const;

    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

private:
    void assignFrom(const Value& other);
    void clear();

    Type type_ = Type::None;
    union {
        bool b;
        int i;
        float f;
        double d;
    } scalar_{};
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

// Lets test failures print values readably.
void PrintTo(const Value& value, std::ostream* os);

} // namespace engine
