/*
 * Holds one value of a type chosen at run time: nothing, a scalar, a string, a vector or a map.
 * type_ tells which storage counts, and whenever it says Vector or Map the matching pointer must
 * be set, since the accessors dereference it unchecked. Reads convert between scalars and strings
 * and fall back to zero, false or empty instead of failing. Containers are owned through pointers,
 * so copying a value copies its whole tree.
 */
#include "engine/services/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace engine {
namespace {

// A shared empty container lets the const accessors return a reference even when the value has
// another type.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

// Clamps instead of the undefined behaviour of an out-of-range float-to-int conversion.
int toIntClamped(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(v);
}

// Without a precision, to_chars writes the shortest text that reads back as the same number, so
// the float 0.1 becomes "0.1". Keeping T matters: widened to double, it would print extra digits.
template <typename T> std::string shortestText(T v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// strtod reads a leading number and ignores the rest, so "12abc" gives 12 and "abc" gives 0.
double parseNumber(const std::string& text) {
    return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}

} // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::Boolean) {
    scalar_.b = v;
}
Value::Value(int v) : type_(Type::Integer) {
    scalar_.i = v;
}
Value::Value(float v) : type_(Type::Float) {
    scalar_.f = v;
}
Value::Value(double v) : type_(Type::Double) {
    scalar_.d = v;
}
// Without this overload a string literal would pick the bool constructor, because pointer to bool
// is a built-in conversion. A null pointer becomes an empty string.
Value::Value(const char* v) : type_(Type::String), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    assignFrom(other);
}

Value::Value(Value&& other) noexcept
    : type_(other.type_), scalar_(other.scalar_), string_(std::move(other.string_)),
      vector_(std::move(other.vector_)), map_(std::move(other.map_)) {
    // The source has lost its containers, so its type must change too, or a later access would
    // dereference a null pointer.
    other.type_ = Type::None;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first leaves this value untouched if an allocation throws, and also works when
        // other sits inside this value's own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        scalar_ = other.scalar_;
        string_ = std::move(other.string_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::None;
    }
    return *this;
}

Value::~Value() = default;

void Value::assignFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = other.string_;
    vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
    map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

void Value::clear() {
    type_ = Type::None;
    scalar_ = {};
    string_.clear();
    vector_.reset();
    map_.reset();
}

// Only "", "0" and "false" are false among strings, so "no" and "0.0" are true. Containers and
// None give false.
bool Value::asBool() const {
    switch (type_) {
    case Type::Boolean:
        return scalar_.b;
    case Type::Integer:
        return scalar_.i != 0;
    case Type::Float:
        return scalar_.f != 0.0f;
    case Type::Double:
        return scalar_.d != 0.0;
    case Type::String:
        return !(string_.empty() || string_ == "0" || string_ == "false");
    default:
        return false;
    }
}

int Value::asInt() const {
    switch (type_) {
    case Type::Boolean:
        return scalar_.b ? 1 : 0;
    case Type::Integer:
        return scalar_.i;
    case Type::Float:
        return toIntClamped(scalar_.f);
    case Type::Double:
        return toIntClamped(scalar_.d);
    case Type::String:
        // Going through double makes "3.7" give 3 and clamps "99999999999" to the largest int.
        return toIntClamped(parseNumber(string_));
    default:
        return 0;
    }
}

float Value::asFloat() const {
    return type_ == Type::Float ? scalar_.f : static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (type_) {
    case Type::Boolean:
        return scalar_.b ? 1.0 : 0.0;
    case Type::Integer:
        return scalar_.i;
    case Type::Float:
        return scalar_.f;
    case Type::Double:
        return scalar_.d;
    case Type::String:
        return parseNumber(string_);
    default:
        return 0.0;
    }
}

// Containers and None give an empty string here; getDescription() is the one that spells them out.
std::string Value::asString() const {
    switch (type_) {
    case Type::Boolean:
        return scalar_.b ? "true" : "false";
    case Type::Integer:
        return std::to_string(scalar_.i);
    case Type::Float:
        return shortestText(scalar_.f);
    case Type::Double:
        return shortestText(scalar_.d);
    case Type::String:
        return string_;
    default:
        return "";
    }
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::Vector ? *vector_ : emptyVector();
}

const ValueMap& Value::asValueMap() const {
    return type_ == Type::Map ? *map_ : emptyMap();
}

// Unlike the const overload, this one turns a value of another type into an empty vector and
// discards what it held. On a non-const Value even a plain read picks this overload. The map
// version behaves alike.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) {
        clear();
        type_ = Type::Vector;
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) {
        clear();
        type_ = Type::Map;
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

std::string Value::getDescription() const {
    if (type_ == Type::None) {
        return "null";
    }
    std::string text;
    if (type_ == Type::Vector) {
        text = "[";
        for (const Value& item : *vector_) {
            // A length above 1 means that something follows the opening bracket, so a separator is
            // due: 1 and 2 give "[1, 2]".
            text += (text.size() > 1 ? ", " : "") + item.getDescription();
        }
        return text + "]";
    }
    if (type_ == Type::Map) {
        text = "{";
        for (const auto& [key, item] : *map_) {
            text += (text.size() > 1 ? ", " : "") + key + ": " + item.getDescription();
        }
        return text + "}";
    }
    return asString();
}

// Types must match before contents are compared, so the integer 1 differs from the double 1.0.
// Containers compare element by element through this same operator, and a NaN is unequal even to
// itself.
bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) {
        return false;
    }
    switch (a.type_) {
    case Value::Type::None:
        return true;
    case Value::Type::Boolean:
        return a.scalar_.b == b.scalar_.b;
    case Value::Type::Integer:
        return a.scalar_.i == b.scalar_.i;
    case Value::Type::Float:
        return a.scalar_.f == b.scalar_.f;
    case Value::Type::Double:
        return a.scalar_.d == b.scalar_.d;
    case Value::Type::String:
        return a.string_ == b.string_;
    case Value::Type::Vector:
        return *a.vector_ == *b.vector_;
    case Value::Type::Map:
        return *a.map_ == *b.map_;
    }
    return false;
}

// GoogleTest finds this function by its name and argument type and uses it to print values in
// failure messages.
void PrintTo(const Value& value, std::ostream* os) {
    *os << value.getDescription();
}

} // namespace engine
