#pragma once

#include <rapidjson/document.h>

#include <string>

// Typed lookups in a parsed JSON document by JSON Pointer (RFC 6901; "" is the root). A lookup
// whose path does not resolve, or whose value has another type, throws std::runtime_error with
// the text "Deserialize Error: \"<path>\" is not found" or "Deserialize Error: \"<path>\" value
// is not <type>". No value is ever converted from another JSON type.

namespace kavuna {

class JsonUtil {
public:
    // Whether the pointer resolves to a value in the document.
    [[nodiscard]] static bool contains(const std::string& path, const rapidjson::Value& document);

    // A JSON string.
    [[nodiscard]] static std::string stringValue(const std::string& path, const rapidjson::Value& document);
    // true or false.
    [[nodiscard]] static bool booleanValue(const std::string& path, const rapidjson::Value& document);
    // An integer that fits in a signed 32-bit int.
    [[nodiscard]] static int intValue(const std::string& path, const rapidjson::Value& document);
    // A number stored as floating point, or an integer that fits in a signed 32-bit int.
    [[nodiscard]] static double doubleValue(const std::string& path, const rapidjson::Value& document);
};

} // namespace kavuna
