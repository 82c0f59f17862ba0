/*
 * Looks up typed values in a parsed document by JSON Pointer. Each typed getter passes a type test
 * to lookup, which resolves the path, throws through fail when the value is absent or refused, and
 * otherwise returns a reference into the caller's document.
 */
#include "KVJsonUtil.h"

#include <rapidjson/pointer.h>

#include <stdexcept>

namespace kavuna {

namespace {

const rapidjson::Value* resolve(const std::string& path, const rapidjson::Value& document) {
    const rapidjson::Pointer pointer(path.c_str(), path.size());
    // A pointer that does not parse, such as "a/b" without the leading "/", is treated like a
    // missing value.
    if (!pointer.IsValid()) {
        return nullptr;
    }
    return pointer.Get(document);
}

[[noreturn]] void fail(const std::string& path, const char* ending) {
    // `ending` brings the closing quote of the path with it.
    throw std::runtime_error("Deserialize Error: \"" + path + ending);
}

// The value at `path` when `accepts` it, else throws the lookup's error text.
template <typename Accepts>
const rapidjson::Value& lookup(const std::string& path, const rapidjson::Value& document, Accepts accepts,
                               const char* wrongTypeEnding) {
    const rapidjson::Value* value = resolve(path, document);
    if (value == nullptr) {
        fail(path, "\" is not found");
    }
    // The test must come before the getters, since RapidJSON's typed getters require the matching
    // type.
    if (!accepts(*value)) {
        fail(path, wrongTypeEnding);
    }
    return *value;
}

} // namespace

// A JSON null counts as present, though every typed getter refuses it.
bool JsonUtil::contains(const std::string& path, const rapidjson::Value& document) {
    return resolve(path, document) != nullptr;
}

std::string JsonUtil::stringValue(const std::string& path, const rapidjson::Value& document) {
    const auto& value = lookup(
        path, document, [](const rapidjson::Value& v) { return v.IsString(); }, "\" value is not string");
    // Passing the length keeps text after an embedded 0 character.
    return std::string(value.GetString(), value.GetStringLength());
}

bool JsonUtil::booleanValue(const std::string& path, const rapidjson::Value& document) {
    return lookup(
               path, document, [](const rapidjson::Value& v) { return v.IsBool(); },
               "\" value is not boolean")
        .GetBool();
}

int JsonUtil::intValue(const std::string& path, const rapidjson::Value& document) {
    return lookup(
               path, document, [](const rapidjson::Value& v) { return v.IsInt(); }, "\" value is not int")
        .GetInt();
}

double JsonUtil::doubleValue(const std::string& path, const rapidjson::Value& document) {
    const auto& value = lookup(
        path, document, [](const rapidjson::Value& v) { return v.IsDouble() || v.IsInt(); },
        "\" value is not double");
    // 3 gives 3.0, while the integer 3000000000 does not fit an int and has already thrown.
    return value.IsDouble() ? value.GetDouble() : static_cast<double>(value.GetInt());
}

} // namespace kavuna
